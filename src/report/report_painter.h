#pragma once
// Draws laid-out report pages with QPainter: the same code for the screen preview, the printer
// and PDF files.
#include "report/report_document.h"
#include "report/report_layout.h"

#include <QString>

class QPainter;
class QPrinter;

// Draws one page; the painter's coordinates are twips from the page's top-left corner.
void PaintReportPage(QPainter& painter, const ReportPage& page);

// Lays doc out on the printer's page and prints pages from..to (1-based; 0 and 0: all pages).
// False (reason in *error) when the printer cannot be started or there is no page.
bool PrintReport(const ReportDocument& doc, QPrinter& printer, int fromPage, int toPage,
                 QString* error);

// The page of the PDF files, A4 portrait, in twips.
inline constexpr int kReportPdfPageWidth = 11906;
inline constexpr int kReportPdfPageHeight = 16838;

// Writes doc as a PDF file on A4 portrait pages. A failure (reason in *error) leaves an
// existing file as it was.
bool WriteReportPdf(const ReportDocument& doc, const QString& path, QString* error);
