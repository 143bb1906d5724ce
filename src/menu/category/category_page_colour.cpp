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
#include "db/menu_vocabulary.h"
#include "dialogs/colour_text.h"
#include "menu/category/category_page.h"
#include "db/hq_sql.h"

namespace {

constexpr int kRemarkCol = 7;
constexpr long kWhite = 0xFFFFFF;

bool WriteRemark(const QString& key, const QString& remark) {
  return ExecHQ(QStringLiteral("Update MenuType Set Remark = ") + QuoteStr(remark) +
                QStringLiteral(" Where RNo = ") + SqlNumber(key)) >= 0;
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
    if (!WriteRemark(key, code)) {
      LogError(QStringLiteral("fmZRX0103_cmdSetTypeColor_Click"));
      return;
    }
    fg0->setTextMatrix(r, kRemarkCol, code);
    fg0->setCellBackColor(r, kRemarkCol, bgr);
    QPalette p = cmdSetTypeColor->palette();
    p.setColor(QPalette::Button, FlexGrid::colorFromBGR(bgr));
    cmdSetTypeColor->setPalette(p);
    return;
  }

  if (!remark.startsWith(MenuVocab::kColourPrefix)) return;  // no colour to remove
  if (!WriteRemark(key, QString())) {
    LogError(QStringLiteral("fmZRX0103_cmdSetTypeColor_Click"));
    return;
  }
  fg0->setTextMatrix(r, kRemarkCol, QString());
  fg0->setCellBackColor(r, kRemarkCol, kWhite);
  cmdSetTypeColor->setPalette(QPalette());  // back to the system colour
}
