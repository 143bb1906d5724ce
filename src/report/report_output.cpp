/*
 * Chooses the writer by kind: a PDF of the laid-out document, or the file grid saved as a
 * spreadsheet or as comma-separated text.
 */
#include "report/report_output.h"

#include "common/app_settings.h"

#include "report/report_file_grid.h"
#include "report/report_painter.h"

bool WriteReportFile(const ReportDocument& doc, const FlexGrid& fileGrid, ReportFileKind kind,
                     const QString& path, QString* error) {
  switch (kind) {
    case ReportFileKind::Pdf: return WriteReportPdf(doc, path, error);
    case ReportFileKind::Xlsx:
      return SaveFileGridSpreadsheet(fileGrid, WorkFolder(), path, error);
    case ReportFileKind::Csv: return SaveFileGridCsv(fileGrid, path, error);
  }
  // Reached only when kind holds none of the three enumerators; *error is not set then.
  return false;
}
