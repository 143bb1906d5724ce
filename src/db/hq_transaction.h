#pragma once
// Changes of several statements on the head-office connection that stand or fall together.
#include <functional>

// Runs `work` inside one transaction of the head-office connection: committed when it answers
// true, rolled back when it answers false or the commit fails. False after any failure, with
// Err() holding that failure (the rollback does not replace it).
bool RunHQTransaction(const std::function<bool()>& work);
