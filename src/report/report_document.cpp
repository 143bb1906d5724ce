/*
 * Records a report as a flat list of blocks. The current font and alignment are copied into each
 * paragraph and table as it is added. Margin and text-column changes become blocks of their own,
 * so the layout applies them at that point in the sequence. Margins set before the first block
 * instead become the start margins.
 */
#include "report/report_document.h"

#include <algorithm>

void ReportDocument::clear() {
  blocks_.clear();
  font_ = ReportFont{};
  alignment_ = Qt::AlignLeft;
  margins_ = ReportMargins{};
  // After clear, the start margins match the defaults, so a fresh layout begins with the same
  // margins.
  startMargins_ = margins_;
}

void ReportDocument::setMargins(const ReportMargins& margins) {
  margins_ = margins;
  // Before any block exists, margins replace the start margins in place. The department check's
  // setMarginLeft and setMarginRight right after clear therefore add no blocks.
  if (blocks_.empty()) {
    startMargins_ = margins;
    return;
  }
  ReportBlock block;
  block.kind = ReportBlock::Kind::Margins;
  block.margins = margins;
  blocks_.push_back(block);
}

void ReportDocument::setMarginLeft(int twips) {
  // Built from the current margins, so only the left edge changes and the other three carry over.
  ReportMargins m = margins_;
  m.left = twips;
  setMargins(m);
}

void ReportDocument::setMarginRight(int twips) {
  ReportMargins m = margins_;
  m.right = twips;
  setMargins(m);
}

void ReportDocument::setTextColumns(int count) {
  ReportBlock block;
  block.kind = ReportBlock::Kind::TextColumns;
  // The count is clamped, so 0 becomes one column and 3 becomes two.
  block.twips = std::clamp(count, 1, 2);
  blocks_.push_back(block);
}

void ReportDocument::moveDown(int twips) {
  ReportBlock block;
  block.kind = ReportBlock::Kind::MoveDown;
  block.twips = twips;
  blocks_.push_back(block);
}

void ReportDocument::moveTo(int twipsFromTop) {
  ReportBlock block;
  block.kind = ReportBlock::Kind::MoveTo;
  block.twips = twipsFromTop;
  blocks_.push_back(block);
}

void ReportDocument::paragraph(const QString& text) {
  ReportBlock block;
  block.kind = ReportBlock::Kind::Paragraph;
  block.paragraph.text = text;
  block.paragraph.font = font_;
  block.paragraph.alignment = alignment_;
  blocks_.push_back(block);
}

void ReportDocument::table(const QString& format, const QString& header, const QString& body,
                           long headerShade, long bodyShade, bool append) {
  // Only the first header line is used, and an empty header gives an empty header list.
  const std::vector<QStringList> headerRows = SplitTableRows(header);
  table(format, headerRows.empty() ? QStringList() : headerRows.front(), SplitTableRows(body),
        headerShade, bodyShade, append);
}

void ReportDocument::table(const QString& format, const QStringList& header,
                           const std::vector<QStringList>& rows, long headerShade, long bodyShade,
                           bool append) {
  ReportBlock block;
  block.kind = ReportBlock::Kind::Table;
  ReportTable& t = block.table;
  t.columns = ParseTableFormat(format);
  t.header = header;
  t.rows = rows;
  t.headerShade = headerShade;
  t.bodyShade = bodyShade;
  t.append = append;
  // No alignment is stored, because each column takes its alignment from the format.
  t.font = font_;
  blocks_.push_back(block);
}
