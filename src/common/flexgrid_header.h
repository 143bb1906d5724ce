#pragma once
// The column header of a FlexGrid: one band per fixed row, each with its own text, so that
// grids with several fixed rows (a caption row and a row of shared values) show them apart.
#include <QHeaderView>

class FlexGridHeader : public QHeaderView {
  Q_OBJECT
 public:
  explicit FlexGridHeader(QWidget* parent = nullptr);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
