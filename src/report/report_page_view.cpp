/*
 * Shows one laid-out page as white paper with a black border on a grey background. At a fixed
 * zoom, twips become pixels through the screen's logical DPI. In fit mode, the paper is scaled
 * into the widget's area instead. The page's items are then drawn in twips by PaintReportPage.
 */
#include "report/report_page_view.h"

#include <QPainter>

#include "report/report_painter.h"

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr int kPaperGap = 10;  // pixels of grey around the paper
}  // namespace

ReportPageView::ReportPageView(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::gray);
  setPalette(pal);
}

void ReportPageView::setPage(const ReportPage* page, const QSizeF& pageTwips) {
  page_ = page;
  pageTwips_ = pageTwips;
  updateGeometry();
  update();
}

void ReportPageView::setFitToArea(bool fit) {
  fit_ = fit;
  updateGeometry();
  update();
}

void ReportPageView::setZoomPercent(int percent) {
  zoom_ = percent > 0 ? percent : 100;
  updateGeometry();
  update();
}

QSizeF ReportPageView::zoomedSize() const {
  const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  // Example: the A4 width of 11906 twips is 8.27 inches; at 96 dpi and zoom 80, that gives about
  // 635 pixels.
  return pageTwips_ / kTwipsPerInch * dpi * zoom_ / 100.0;
}

QSize ReportPageView::sizeHint() const {
  // In fit mode the paper follows whatever area the widget gets, so only a small fixed hint is
  // given.
  if (fit_ || pageTwips_.isEmpty()) return QSize(400, 300);
  return (zoomedSize() + QSizeF(2 * kPaperGap, 2 * kPaperGap)).toSize();
}

void ReportPageView::paintEvent(QPaintEvent*) {
  if (pageTwips_.isEmpty()) return;
  QSizeF paper = zoomedSize();
  if (fit_) {
    const QSizeF room(qMax(1, width() - 2 * kPaperGap), qMax(1, height() - 2 * kPaperGap));
    // Keeps the paper's proportions inside the area left after the grey gap on each side.
    paper = pageTwips_.scaled(room, Qt::KeepAspectRatio);
  }
  // The paper is centred horizontally but never nearer than the gap to the left edge, so a zoomed
  // page wider than the widget starts at the gap. Its top is always at the gap.
  const QRectF paperRect(qMax<double>(kPaperGap, (width() - paper.width()) / 2), kPaperGap,
                         paper.width(), paper.height());
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.fillRect(paperRect, Qt::white);
  painter.setPen(Qt::black);
  painter.drawRect(paperRect);
  if (!page_) return;
  painter.translate(paperRect.topLeft());
  // Maps twips onto the paper's pixels, so PaintReportPage can draw in page coordinates.
  painter.scale(paper.width() / pageTwips_.width(), paper.height() / pageTwips_.height());
  PaintReportPage(painter, *page_);
}
