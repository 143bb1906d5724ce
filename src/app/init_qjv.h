#pragma once
// The suite's shared start-up routine: head-office parameters into AppSettings, the
// business-date repair, the pay-type checks and a few database adjustments.
// Needs the head-office connection.
#include <QString>

void fdQJV_InitQJV();

// The pay-type code of the "悠遊卡" row of xxCode must name a main pay type.
bool IsMainPayTypeCode(const QString& code);
