#pragma once
// The composed content of a printed report: what the reports write onto the page, in order
// (paragraphs, tables, font and layout changes). It knows nothing of pages; the layout
// (report_layout.h) breaks it into pages for the screen and the printer alike.
#include "report/table_format.h"

#include <QString>
#include <QStringList>
#include <Qt>
#include <vector>

// The report's font; the family is the one the reports name (mapped to an installed font when
// drawn, see report_font.h).
struct ReportFont {
  QString family = QStringLiteral("細明體");
  double points = 10;
  bool bold = false;
  bool operator==(const ReportFont&) const = default;
};

// Page margins in twips.
struct ReportMargins {
  int left = 1440;
  int right = 1440;
  int top = 1200;
  int bottom = 1000;
  bool operator==(const ReportMargins&) const = default;
};

// Shading of table rows as &H00BBGGRR colour values; kNoShade leaves the row white.
inline constexpr long kNoShade = -1;
inline constexpr long kReportYellow = 0x0000FFFF;

struct ReportParagraph {
  QString text;
  ReportFont font;
  Qt::Alignment alignment = Qt::AlignLeft;
};

struct ReportTable {
  std::vector<ReportColumn> columns;
  QStringList header;  // repeated at the top of each new page or text column; may be empty
  std::vector<QStringList> rows;
  long headerShade = kNoShade;
  long bodyShade = kNoShade;
  bool append = false;  // continues the table printed just before (its header is not repeated here)
  ReportFont font;
};

struct ReportMoveDown { int twips = 0; };
struct ReportMoveTo { int twipsFromTop = 0; };  // the current position, from the page's top edge
struct ReportTextColumns { int count = 1; };
struct ReportSetMargins { ReportMargins margins; };

struct ReportBlock {
  enum class Kind { Paragraph, Table, MoveDown, MoveTo, TextColumns, Margins };
  Kind kind = Kind::Paragraph;
  ReportParagraph paragraph;
  ReportTable table;
  int twips = 0;  // MoveDown, MoveTo, TextColumns (count)
  ReportMargins margins;
};

// A document as the reports compose it: the current font, alignment and margins are settings
// that the following paragraphs and tables take, as on the print-preview component.
class ReportDocument {
 public:
  // Back to an empty document with the settings of a fresh page: font "細明體" 10 points not
  // bold, left-aligned, margins top 1200 and bottom 1000 twips, one text column.
  void clear();

  void setFontName(const QString& family) { font_.family = family; }
  void setFontSize(double points) { font_.points = points; }
  void setFontBold(bool bold) { font_.bold = bold; }
  const ReportFont& font() const { return font_; }
  void setAlignment(Qt::Alignment alignment) { alignment_ = alignment; }
  Qt::Alignment alignment() const { return alignment_; }

  // Margins take effect from the next block on (and on the following pages).
  void setMargins(const ReportMargins& margins);
  const ReportMargins& margins() const { return margins_; }
  void setMarginLeft(int twips);
  void setMarginRight(int twips);

  void setTextColumns(int count);  // 1 or 2; from the current position on
  void moveDown(int twips);
  void moveTo(int twipsFromTop);

  void paragraph(const QString& text);
  // A table from a format line, a header line (may be empty) and the body lines.
  void table(const QString& format, const QString& header, const QString& body,
             long headerShade = kNoShade, long bodyShade = kNoShade, bool append = false);
  // The same with the header and the rows given cell by cell, so that no text of a cell is
  // read as a separator.
  void table(const QString& format, const QStringList& header, const std::vector<QStringList>& rows,
             long headerShade = kNoShade, long bodyShade = kNoShade, bool append = false);

  const std::vector<ReportBlock>& blocks() const { return blocks_; }
  const ReportMargins& startMargins() const { return startMargins_; }
  bool isEmpty() const { return blocks_.empty(); }

 private:
  std::vector<ReportBlock> blocks_;
  ReportFont font_;
  Qt::Alignment alignment_ = Qt::AlignLeft;
  ReportMargins margins_;
  ReportMargins startMargins_;
};
