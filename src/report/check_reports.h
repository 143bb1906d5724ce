#pragma once
// The two check reports as the main window runs them, each shown in the report preview. Both
// return false when the menu could not be read (the reason in Err(), for the caller to log
// under its name); no report is shown then.
#include <QString>
#include <QStringList>

#include "report/bom_check.h"

class QWidget;
class frmVSPBlank;

// 品項部門檢查: the department codes in use are offered in the pick list (a code without a
// description as "未設定"); the picked code's items are shown in a new preview over parent,
// printed on the receipt printer when it is installed, else silently on the default printer.
// Nothing happens without codes or when the pick is cancelled.
bool ShowKPTypeCheck(QWidget* parent);

// 用料設定檢查表 of category with the items named (in the item grid's order), in preview. A
// receipt printer that is not installed is named in a message ("帳單印表機未安裝:") and the
// default printer taken.
bool ShowBomCheck(frmVSPBlank& preview, const BomCheckCategory& category,
                  const QStringList& itemNames);
