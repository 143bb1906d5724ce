// ItemRowTools: the buttons of the frame "項目部門設定" (department, column 7).
#include <QStringList>

#include "app/page_kit.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "db/connection.h"
#include "dialogs/pickers.h"
#include "menu/item_page.h"
#include "menu/item_row_tools.h"

namespace {

const QString kKPtypeRoutine = QStringLiteral("fmZRX0103_cmdKPtype_Click");

// The departments the other-department button offers: the KPTYPE codes other than kitchen
// and bar, or, when there are none, the kitchen departments K1 to K4. False when nothing
// was picked.
bool PickOtherDepartment(Connection* db, QString& code) {
  const QString sql = QStringLiteral("Select Code, Dscp FROM xxCODE") +
                      QStringLiteral(" WHERE CodeType = 'KPTYPE'") +
                      QStringLiteral("   AND Code <> 'K' AND Code <> 'B'");
  RecordSet codes = db->query(sql);
  if (!codes.isOpen()) {
    LogError(kKPtypeRoutine);
    return false;
  }
  QString dscp;
  if (!codes.eof()) return PickCodeDscp(sql, code, dscp);
  const QStringList kitchens{QStringLiteral("K1\tK1部門"), QStringLiteral("K2\tK2部門"),
                             QStringLiteral("K3\tK3部門"), QStringLiteral("K4\tK4部門")};
  return PickCodeDscpFromList(kitchens, code, dscp, QStringLiteral("廚房部門"));
}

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
      Connection* db = ItemDb(kKPtypeRoutine);
      QString code;
      if (db && PickOtherDepartment(db, code))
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
