/*
 * Writes a KPType or BOM check report to the named file, choosing by cl.report: any value other
 * than KPType gives the BOM report. PDF is the file kind when the command line names none, and the
 * writer's error text goes to stderr on failure.
 */
#include "app/batch_report.h"

#include <QDir>

#include "report/bom_check_data.h"
#include "report/kptype_check_data.h"

int RunReportBatch(const CommandLine& cl, const BatchConsole& io) {
  const ReportFileKind kind = cl.reportFileKind.value_or(ReportFileKind::Pdf);
  QString error;
  const bool written =
      cl.report == BatchReport::KPType
          ? WriteKPTypeCheckReport(cl.reportKPType, kind, cl.reportFile, &error)
          : WriteBomCheckReport(cl.reportCategory, kind, cl.reportFile, &error);
  if (!written) {
    io.err(QStringLiteral("the report was not written: ") + error);
    return kBatchFailed;
  }
  io.out(QStringLiteral("written: ") + QDir::toNativeSeparators(cl.reportFile));
  return kBatchOk;
}
