/*
 * Reads department codes and their items from MenuItem through ReportQuery, then hands the items
 * to ComposeKPTypeCheck and WriteReportFile to write the check without a window. Each reader
 * clears its output first, and its only failure points leave that output empty.
 */
#include "report/kptype_check_data.h"

#include "common/err.h"
#include "common/flexgrid.h"
#include "common/quote.h"
#include "db/record_writers.h"
#include "db/recordset.h"
#include "report/kptype_check.h"
#include "report/report_document.h"
#include "report/report_painter.h"
#include "report/report_read.h"

bool ReadKPTypeCodes(std::vector<QStringList>& codes) {
  codes.clear();
  RecordSet rs;
  if (!ReportQuery(QStringLiteral("Select Distinct KPType From MenuItem ") +
                       QStringLiteral("Order By KPType"),
                   rs))
    return false;
  // All codes are read and the record set is closed before the first description lookup runs.
  QStringList found;
  for (; !rs.eof(); rs.moveNext()) found << rs.text(0);
  rs.close();
  for (const QString& code : found) {
    QString dscp;
    // A code without a row in the code table, or with a blank description, is "未設定"; a
    // lookup that failed is no description at all.
    ClearErr();
    if (!getCodeDscp(QStringLiteral("KPTYPE"), code, dscp)) {
      if (Err().Number != 0) {
        codes.clear();
        return false;
      }
      dscp.clear();
    }
    // A description of only blanks, such as "  ", prints as 未設定 just like a missing one.
    if (dscp.trimmed().isEmpty()) dscp = QStringLiteral("未設定");
    codes.push_back({code, dscp});
  }
  return true;
}

bool ReadKPTypeCheckItems(const QString& code, std::vector<QStringList>& items) {
  items.clear();
  RecordSet rs;
  // The code is quoted with QuoteStr before it is placed into the statement text.
  if (!ReportQuery(QStringLiteral("Select TypeNo , ItemNo , ItemName From MenuItem ") +
                       QStringLiteral(" Where kptype = ") + QuoteStr(code) +
                       QStringLiteral(" Order by TypeNo ,ItemNo"),
                   rs))
    return false;
  for (; !rs.eof(); rs.moveNext()) items.push_back({rs.text(0), rs.text(1), rs.text(2)});
  return true;
}

bool WriteKPTypeCheckReport(const QString& code, ReportFileKind kind, const QString& path,
                            QString* error) {
  std::vector<QStringList> items;
  if (!ReadKPTypeCheckItems(code, items))
    return ReportReadFailed(QStringLiteral("WriteKPTypeCheckReport"), error);
  // A code with no items gives a message naming the code, and no file is written.
  if (items.empty()) {
    if (error) *error = QStringLiteral("沒有部門代碼為 %1 的品項").arg(code);
    return false;
  }
  ReportDocument doc;
  FlexGrid fileGrid;
  ComposeKPTypeCheck(doc, fileGrid, code, items, kReportPdfPageWidth);
  return WriteReportFile(doc, fileGrid, kind, path, error);
}
