// CategoryPage: the colour of a category, kept in MenuType.Remark as "&H" + hexadecimal
// &H00BBGGRR value. Choosing a colour paints the remark cell and the button; cancelling the
// chooser on a coloured category removes its colour.
#include <QPalette>
#include <QPushButton>

#include "common/page_kit.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "db/stale_edit.h"
#include "db/menu_vocabulary.h"
#include "dialogs/colour_text.h"
#include "menu/category/category_page.h"
#include "db/hq_sql.h"
#include "db/unchanged_value.h"

namespace {

constexpr int kRemarkCol = 7;
constexpr long kWhite = 0xFFFFFF;

const QString kRoutine = QStringLiteral("fmZRX0103_cmdSetTypeColor_Click");

// Writes the remark while it still holds what the cell showed. False after an error (logged)
// or when another user changed it first (told, the cell shows the stored remark).
bool WriteRemark(FlexGrid* fg0, int row, const QString& key, const QString& remark) {
  const long long n =
      ExecHQ(QStringLiteral("Update MenuType Set Remark = ") + QuoteStr(remark) +
             QStringLiteral(" Where RNo = ") + SqlNumber(key) +
             SameTextSql(QStringLiteral("Remark"), fg0->textMatrix(row, kRemarkCol)));
  if (n < 0) LogError(kRoutine);
  if (n == 0)
    ShowStaleCell(fg0, row, kRemarkCol,
                  QStringLiteral("Select Remark From MenuType WHERE RNo = ") + SqlNumber(key), kRoutine);
  return n > 0;
}

}  // namespace

void CategoryPage::cmdSetTypeColor_Click() {
  const int r = CurrentDataRow(fg0);
  if (r < 0) return;
  const QString key = fg0->textMatrix(r, 0);
  const QString remark = fg0->textMatrix(r, kRemarkCol);

  PromptRequest question;
  question.kind = PromptKind::Colour;
  question.defaultText = remark;
  const PromptAnswer answer = prompts().ask(question);

  if (answer.ok) {
    const long bgr = static_cast<long>(answer.value.toLongLong());
    const QString code = ColourText(bgr);
    // The database first: the cell shows a colour only once it is stored.
    if (!WriteRemark(fg0, r, key, code)) return;
    fg0->setTextMatrix(r, kRemarkCol, code);
    fg0->setCellBackColor(r, kRemarkCol, bgr);
    QPalette p = cmdSetTypeColor->palette();
    p.setColor(QPalette::Button, FlexGrid::colorFromBGR(bgr));
    cmdSetTypeColor->setPalette(p);
    return;
  }

  if (!remark.startsWith(MenuVocab::kColourPrefix)) return;  // no colour to remove
  if (!WriteRemark(fg0, r, key, QString())) return;
  fg0->setTextMatrix(r, kRemarkCol, QString());
  fg0->setCellBackColor(r, kRemarkCol, kWhite);
  cmdSetTypeColor->setPalette(QPalette());  // back to the system colour
}
