#pragma once
// Breaks a report document into pages: every paragraph line, table cell and shading as an item
// at its place in twips. The screen preview and the printer draw the same pages
// (report_painter.h).
#include "report/report_document.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <vector>

struct ReportPageItem {
  enum class Kind { Text, Fill, Frame };
  Kind kind = Kind::Text;
  QRectF rect;  // twips from the page's top-left corner
  QString text;
  QFont font;
  Qt::Alignment alignment = Qt::AlignLeft;
  QColor colour;
};

struct ReportPage {
  std::vector<ReportPageItem> items;
};

// Gap between two text columns, in twips.
inline constexpr int kReportColumnGap = 360;

// The pages of doc on a page of pageTwips (width x height). A document without content gives
// no page.
std::vector<ReportPage> LayoutReport(const ReportDocument& doc, const QSizeF& pageTwips);
