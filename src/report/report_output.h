#pragma once
// A composed report written to a file without a window: the document as PDF, or its file grid
// as a spreadsheet or as comma-separated text, chosen by the file's kind.
#include <QString>

class FlexGrid;
class ReportDocument;

enum class ReportFileKind { Pdf, Xlsx, Csv };

// The spreadsheet goes into the template Report.xlsx of the program's work folder (WorkFolder)
// when there is one, as the preview saves it. A failure (reason in *error) leaves an existing file as it was.
bool WriteReportFile(const ReportDocument& doc, const FlexGrid& fileGrid, ReportFileKind kind,
                     const QString& path, QString* error);
