// UsagePage: the grid events of fg2. A material or quantity edit is written to MatUsage at
// once; the material's number, unit and price are shown beside it but belong to MatList.
#include <QApplication>
#include <QKeyEvent>

#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/quote.h"
#include "db/stale_edit.h"
#include "common/status_line.h"
#include "db/hq_sql.h"
#include "db/unchanged_value.h"
#include "menu/usage/usage_page.h"

namespace {

const QString kValidateEdit = QStringLiteral("fg2_ValidateEdit");

// Columns of fg2.
enum Col {
  ColRNo = 0,
  ColItemName,
  ColMatName,
  ColQty1,
  ColQty2,
  ColQty3,
  ColRemark,  // shows the material's unit once a material is chosen
  ColMatNo,
  ColMatPrice,
  ColFileDate,
  ColUpdDate,
};

}  // namespace

void UsagePage::fg2_BeforeEdit(int, int col, bool& cancel) {
  if (col == ColRNo || col == ColItemName || col == ColFileDate || col == ColUpdDate) {
    DispElaMsg(elaMsg, QStringLiteral("本欄位不能修改"));
    cancel = true;
  }
}

void UsagePage::fg2_AfterRowColChange(int, int) { elaMsg->clear(); }

void UsagePage::fg2_KeyDown(int key, Qt::KeyboardModifiers) {
  if (!fg2->editable()) return;
  if (key == Qt::Key_F1) {
    fg2->cancelDefault();
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::ControlModifier, QStringLiteral(" "));
    QApplication::sendEvent(fg2, &space);
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter goes on as Tab does: to the next cell.
    fg2->cancelDefault();
    fg2->moveToNextCell();
  }
}

void UsagePage::fg2_ValidateEdit(int row, int col, bool& cancel) {
  const QString text = fg2->editText();
  // An emptied cell writes nothing and keeps showing what is stored.
  if (text.trimmed().isEmpty()) {
    cancel = true;
    return;
  }
  const QString key = SqlNumber(fg2->textMatrix(row, ColRNo));
  switch (col) {
    case ColMatName:
      if (!ValidateMaterial(row, key, text)) cancel = true;
      break;
    case ColQty1:
    case ColQty2:
    case ColQty3:
      if (!ValidateQuantity(row, col, key, text)) cancel = true;
      break;
    case ColRemark:
    case ColMatNo:
    case ColMatPrice:
      // The remark, number and price are not kept with the usage row: typing them would only
      // show a text that is lost on the next load.
      DispElaMsg(elaMsg, QStringLiteral("本欄位不能修改"));
      cancel = true;
      break;
    default:
      break;
  }
}

bool UsagePage::ValidateMaterial(int row, const QString& key, const QString& name) {
  RecordSet rs = QueryHQ(QStringLiteral("Select MatName, MatNo, MatUnit, MatPrice From MATLIST") +
                         QStringLiteral(" WHERE MatName = ") + QuoteStr(name));
  if (!rs.isOpen()) {
    LogError(kValidateEdit);
    return false;
  }
  if (rs.eof()) {
    DispElaMsg(elaMsg, QStringLiteral("物料未建檔"));
    return false;
  }
  const QString unit = rs.text(QStringLiteral("MatUnit"));
  const QString matNo = rs.text(QStringLiteral("MatNo"));
  if (!WriteUsage(row, ColMatName, key, QStringLiteral("MatName"),
                  QStringLiteral("Update MatUsage Set MatName = ") + QuoteStr(name) +
                      QStringLiteral(" , StkNo =  ") + QuoteStr(matNo) + QStringLiteral(" , UUnit =  ") +
                      QuoteStr(unit) + QStringLiteral(" Where RNO = ") + key +
                      SameTextSql(QStringLiteral("MatName"), fg2->textMatrix(row, ColMatName))))
    return false;
  fg2->setTextMatrix(row, ColRemark, unit);
  fg2->setTextMatrix(row, ColMatNo, matNo);
  fg2->setTextMatrix(row, ColMatPrice, rs.text(QStringLiteral("MatPrice")));
  return true;
}

bool UsagePage::ValidateQuantity(int row, int col, const QString& key, const QString& text) {
  // A text that is no number would be stored as 0 in place of the quantity.
  if (!IsNumericText(text)) {
    DispElaMsg(elaMsg, QStringLiteral("請輸入正確數字.."));
    return false;
  }
  const QString field = QStringLiteral("UQty") + QString::number(col - ColQty1 + 1);
  return WriteUsage(row, col, key, field,
                    QStringLiteral("Update MatUsage Set ") + field + QStringLiteral(" = ") +
                        SqlNumber(text) + QStringLiteral(" Where RNO = ") + key +
                        SameNumberSql(field, fg2->textMatrix(row, col)));
}

bool UsagePage::WriteUsage(int row, int col, const QString& key, const QString& column,
                           const QString& sql) {
  const long long n = ExecHQ(sql);
  if (n < 0) {
    LogError(kValidateEdit);
    return false;
  }
  if (n > 0) return true;
  // Another user changed the value first: nothing is written, the cell shows what is stored.
  ShowStaleCell(fg2, row, col,
                QStringLiteral("Select ") + column + QStringLiteral(" From MatUsage WHERE RNo = ") + key,
                kValidateEdit);
  return false;
}
