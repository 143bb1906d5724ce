#pragma once
// The store check benchmark (zrxbench check): the program's check, the per-cell-query way and
// the floor, over every store of the list.
#include <QString>

// Runs the three on the head-office connection and prints their times, the ratios and whether
// the per-cell way gave the same cells. 0 when it ran and the cells agree. Without perCell
// the per-cell way is left out.
int RunStoreCheckBench(bool perCell = true);
