// ItemRowTools: the buttons of the frame "項目部門設定" (department, column 7).
#include "common/page_kit.h"
#include "common/flexgrid.h"
#include "db/recordset.h"
#include "menu/department_pick.h"
#include "menu/item/item_page.h"
#include "menu/item/item_row_tools.h"

namespace {

const QString kKPtypeRoutine = QStringLiteral("fmZRX0103_cmdKPtype_Click");

// The departments the other-department button offers: the KPTYPE codes other than kitchen
// and bar.
const QString kOtherDepartmentsSql = QStringLiteral("Select Code, Dscp FROM xxCODE") +
                                     QStringLiteral(" WHERE CodeType = 'KPTYPE'") +
                                     QStringLiteral("   AND Code <> 'K' AND Code <> 'B'");

}  // namespace

void ItemRowTools::SetDepartment(const QString& code, bool nextRow) {
  const int r = CurrentDataRow(fg1_);
  if (r < 0) return;
  WriteToggle(r, colKPtype, QStringLiteral("KPType"), code, nextRow, kKPtypeRoutine);
}

void ItemRowTools::cmdKPtype_Click(int Index) {
  const int r = CurrentDataRow(fg1_);
  if (r < 0) return;
  switch (Index) {
    case 0: {  // 暫停銷售: a leading "-" suspends the sale, the same button resumes it
      const QString current = Code(r, colKPtype);
      SetDepartment(current.startsWith(QLatin1Char('-')) ? current.mid(1)
                                                           : QStringLiteral("-") + current,
                    true);
      break;
    }
    case 1: SetDepartment(QStringLiteral("K"), true); break;
    case 2: SetDepartment(QStringLiteral("B"), true); break;
    case 3: SetDepartment(QString(), true); break;
    case 5: {
      QString code;
      if (ItemDb(kKPtypeRoutine) && PickDepartment(kOtherDepartmentsSql, code, kKPtypeRoutine))
        SetDepartment(code, false);
      else
        FinishAt(r, colKPtype, false);
      break;
    }
    case 6: SetDepartment(QStringLiteral("P"), false); break;
    default: break;
  }
}

void ItemRowTools::cmdSetDO_Click() {
  const int r = CurrentDataRow(fg1_);
  if (r < 0) return;
  // An expense line cannot be a discount line, neither switched on nor off.
  if (Val(Cell(r, colPrice1)) < 0 &&
      Cell(r, colItemName).trimmed().startsWith(QStringLiteral("支出"))) {
    ShowRowToolMessage(QStringLiteral("支出項不能設為折價"), 20);
    FinishAt(r, colKPtype, false);
    return;
  }
  const QString value = Code(r, colKPtype) == QLatin1String("DO") ? QString() : QStringLiteral("DO");
  WriteToggle(r, colKPtype, QStringLiteral("KPType"), value, false,
              QStringLiteral("fmZRX0103_cmdSetDO_Click"));
}

void ItemRowTools::cmdSetNI_Click() {
  const int r = CurrentDataRow(fg1_);
  if (r < 0) return;
  const QString value = Code(r, colKPtype) == QLatin1String("NI") ? QString() : QStringLiteral("NI");
  // A deduction line cannot become a pre-collected one (switching it off stays possible).
  if (!value.isEmpty() && Val(Cell(r, colPrice1)) < 0) {
    ShowRowToolMessage(QStringLiteral("抵扣項不能設為NI(預收代收)"), 20);
    FinishAt(r, colKPtype, false);
    return;
  }
  WriteToggle(r, colKPtype, QStringLiteral("KPType"), value, false,
              QStringLiteral("fmZRX0103_cmdSetNI_Click"));
}
