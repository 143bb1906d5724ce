/*
 * Paints each horizontal header section of a FlexGridModel as stacked bands, one per fixed row,
 * each drawn as its own header control with that row's text. With one fixed row or none, or with
 * another model, base painting is used. The top band takes the header alignment and lower bands
 * take the cell alignment.
 */
#include "common/flexgrid_header.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include "common/flexgrid_model.h"

FlexGridHeader::FlexGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(false);
  setHighlightSections(false);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void FlexGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  const auto* m = qobject_cast<const FlexGridModel*>(model());
  if (!m || m->fixedRows() <= 1) {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    return;
  }
  const int bands = m->fixedRows();
  // The last band takes the remainder: a 40-pixel section with 3 bands gives 13, 13 and 14.
  const int bandHeight = rect.height() / bands;
  for (int b = 0; b < bands; ++b) {
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = QRect(rect.x(), rect.y() + b * bandHeight, rect.width(),
                     b == bands - 1 ? rect.height() - b * bandHeight : bandHeight);
    opt.section = logicalIndex;
    opt.text = m->text(b, logicalIndex);
    opt.textAlignment = b == 0 ? m->headerAlignment(logicalIndex) : m->cellAlignment(b, logicalIndex);
    opt.position = QStyleOptionHeader::Middle;
    painter->save();
    painter->setClipRect(opt.rect);
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    painter->restore();
  }
}
