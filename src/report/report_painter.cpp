/*
 * Turns laid-out pages into painter calls for any device. PrintReport lays the document out on the
 * printer's full paper size in twips, scales the painter from twips to device pixels and paints
 * the chosen page range. WriteReportPdf runs that through an A4 PDF printer into a temporary file
 * beside the target. It then reworks the file's text maps and only then moves it over the target.
 */
#include "report/report_painter.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "common/temp_beside.h"
#include "report/pdf_text_map.h"

namespace {

// Example: a paper 595.28 points wide is about 11906 twips.
constexpr double kTwipsPerPoint = 20;

bool Fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

}  // namespace

void PaintReportPage(QPainter& painter, const ReportPage& page) {
  // Pen, brush and font changes made per item are undone by the restore, so the caller's painter
  // state is kept.
  painter.save();
  for (const ReportPageItem& item : page.items) {
    switch (item.kind) {
      case ReportPageItem::Kind::Fill: painter.fillRect(item.rect, item.colour); break;
      case ReportPageItem::Kind::Frame:
        painter.setPen(QPen(Qt::black, 10));  // half a point
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(item.rect);
        break;
      case ReportPageItem::Kind::Text:
        painter.setPen(Qt::black);
        painter.setFont(item.font);
        // The layout made every line fit its place; a device whose glyphs come out a hair
        // wider must not cut the last one off.
        painter.drawText(item.rect,
                         int(item.alignment | Qt::AlignVCenter | Qt::TextSingleLine |
                             Qt::TextDontClip),
                         item.text);
        break;
    }
  }
  painter.restore();
}

bool PrintReport(const ReportDocument& doc, QPrinter& printer, int fromPage, int toPage,
                 QString* error) {
  // With the full page, the painter's origin is the paper's corner, matching the layout's twips
  // from the top-left corner.
  printer.setFullPage(true);  // the report keeps its own margins
  const QSizeF pageTwips = printer.pageLayout().fullRectPoints().size() * kTwipsPerPoint;
  const std::vector<ReportPage> pages = LayoutReport(doc, pageTwips);
  if (pages.empty()) return Fail(error, QStringLiteral("no page to print"));
  // Example on 3 pages: fromPage 5 becomes 3, and then toPage 2 is raised to 3; a 0 for either end
  // means the first or last page.
  const int first = fromPage > 0 ? std::clamp(fromPage, 1, int(pages.size())) : 1;
  const int last = toPage > 0 ? std::clamp(toPage, first, int(pages.size())) : int(pages.size());
  QPainter painter;
  if (!painter.begin(&printer)) return Fail(error, QStringLiteral("cannot start the printer"));
  const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
  // One factor from the width serves both axes, so the page keeps its proportions on the device.
  const double scale = paper.width() / pageTwips.width();
  painter.scale(scale, scale);
  for (int p = first; p <= last; ++p) {
    // A new sheet is started only between pages, never before the first.
    if (p > first && !printer.newPage()) {
      painter.end();
      return Fail(error, QStringLiteral("cannot start a new page"));
    }
    PaintReportPage(painter, pages[size_t(p - 1)]);
  }
  if (!painter.end()) return Fail(error, QStringLiteral("printing failed"));
  return true;
}

bool WriteReportPdf(const ReportDocument& doc, const QString& path, QString* error) {
  const QString tempName = ReserveTempBeside(path, error);
  if (tempName.isEmpty()) return false;
  bool ok = false;
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tempName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    ok = PrintReport(doc, printer, 0, 0, error);
  }
  if (ok) ok = FixPdfTextMaps(tempName, error);  // the text reads back as written
  if (!ok) {
    // On any failure only the temporary file is removed; a file already at path is not touched.
    QFile::remove(tempName);
    return false;
  }
  return ReplaceWithTemp(tempName, path, error);
}
