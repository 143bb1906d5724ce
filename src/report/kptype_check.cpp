/*
 * Composes the department check into two outputs at once: each title and table row goes into the
 * report document as a paragraph or table block, and into the file grid as one row, so the printed
 * page and the saved file hold the same lines.
 */
#include "report/kptype_check.h"

#include "report/report_document.h"
#include "report/report_file_grid.h"

void ComposeKPTypeCheck(ReportDocument& doc, FlexGrid& grid, const QString& code,
                        const std::vector<QStringList>& items, int pageWidthTwips) {
  doc.clear();
  ResetFileGrid(grid, kKPTypeCheckColumns);
  doc.setMarginLeft(500);
  doc.setMarginRight(500);
  // The page width decides both the text-column count and the title alignment, so a 6000-twip page
  // gives two columns and a left title.
  const bool wide = pageWidthTwips > 5000;
  doc.setTextColumns(wide ? 2 : 1);
  doc.setAlignment(wide ? Qt::AlignLeft : Qt::AlignHCenter);

  const QString title = QStringLiteral("品項部門檢查 ") + QStringLiteral("(") + code + QStringLiteral(")");
  doc.setFontSize(12);
  doc.paragraph(title);
  AddFileGridRow(grid, {title});
  doc.moveDown(200);
  doc.setFontSize(10);
  doc.setAlignment(Qt::AlignLeft);

  const QString format = QStringLiteral(">600|>600|<2600;");
  const QStringList header{QStringLiteral("類別"), QStringLiteral("項次"), QStringLiteral("名稱")};
  // The header is sent as a yellow body row of a header-less table, so it prints only once here.
  doc.table(format, QStringList(), {header}, kNoShade, kReportYellow);
  AddFileGridRow(grid, header);
  for (const QStringList& item : items) {
    const QStringList cells{item.value(0), item.value(1), item.value(2)};
    // Each item is its own appended table carrying the header, so the layout can repeat it after a
    // column or page break.
    doc.table(format, header, {cells}, kNoShade, kNoShade, true);
    AddFileGridRow(grid, cells);
  }
  doc.setTextColumns(1);
}
