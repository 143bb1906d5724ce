#pragma once
// The page area of the report preview: draws one laid-out page, scaled, through the same
// drawing routine as the printer, either fitted to the area or at a fixed zoom.
#include "report/report_layout.h"

#include <QSizeF>
#include <QWidget>

class ReportPageView : public QWidget {
 public:
  explicit ReportPageView(QWidget* parent = nullptr);

  // The page to draw (not owned; nullptr shows an empty area) on a paper of pageTwips.
  void setPage(const ReportPage* page, const QSizeF& pageTwips);
  // Fitted to the area (true) or zoomPercent of the paper's real size.
  void setFitToArea(bool fit);
  bool fitToArea() const { return fit_; }
  void setZoomPercent(int percent);
  int zoomPercent() const { return zoom_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSizeF zoomedSize() const;  // the paper at the fixed zoom, in pixels

  const ReportPage* page_ = nullptr;
  QSizeF pageTwips_;
  bool fit_ = true;
  int zoom_ = 80;
};
