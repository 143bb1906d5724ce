#include "report/kptype_check_data.h"

#include "common/quote.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "db/record_writers.h"
#include "db/recordset.h"
#include "common/flexgrid.h"
#include "report/kptype_check.h"
#include "report/report_document.h"
#include "report/report_painter.h"

std::vector<QStringList> ReadKPTypeCodes() {
  std::vector<QStringList> codes;
  Connection* hq = HQConnection();
  if (!hq) return codes;
  RecordSet rs = hq->query(QStringLiteral("Select Distinct KPType From MenuItem ") +
                           QStringLiteral("Order By KPType"));
  QStringList found;
  for (; !rs.eof(); rs.moveNext()) found << rs.text(0);
  rs.close();
  for (const QString& code : found) {
    QString dscp;
    // A code without a row in the code table, or with a blank description, is "未設定".
    if (!getCodeDscp(QStringLiteral("KPTYPE"), code, dscp) || dscp.trimmed().isEmpty())
      dscp = QStringLiteral("未設定");
    codes.push_back({code, dscp});
  }
  return codes;
}

std::vector<QStringList> ReadKPTypeCheckItems(const QString& code) {
  std::vector<QStringList> items;
  Connection* hq = HQConnection();
  if (!hq) return items;
  RecordSet rs = hq->query(QStringLiteral("Select TypeNo , ItemNo , ItemName From MenuItem ") +
                           QStringLiteral(" Where kptype = ") + QuoteStr(code) +
                           QStringLiteral(" Order by TypeNo ,ItemNo"));
  for (; !rs.eof(); rs.moveNext()) items.push_back({rs.text(0), rs.text(1), rs.text(2)});
  return items;
}

bool WriteKPTypeCheckReport(const QString& code, ReportFileKind kind, const QString& path,
                            QString* error) {
  const std::vector<QStringList> items = ReadKPTypeCheckItems(code);
  if (items.empty()) {
    if (error) *error = QStringLiteral("沒有部門代碼為 %1 的品項").arg(code);
    return false;
  }
  ReportDocument doc;
  FlexGrid fileGrid;
  ComposeKPTypeCheck(doc, fileGrid, code, items, kReportPdfPageWidth);
  return WriteReportFile(doc, fileGrid, kind, path, error);
}
