/*
 * Shows a centred modal window with a word-wrapped message, an optional transposed list of a
 * record set and one or two buttons, and returns which button closed it. SHOWMSG clears the list,
 * fills it through PickRST when a set is given, hides the empty parts, labels the buttons, picks
 * the fixed window size and lays out the buttons before exec(). The buttons are placed by hand
 * rather than by a layout, so placeButtons runs from SHOWMSG and again from the event filter on
 * each resize of the button bar.
 */
#include "dialogs/frm_sure.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/flexgrid.h"
#include "common/window_helpers.h"
#include "db/recordset.h"
#include "dialogs/dialog_errors.h"

namespace {
constexpr int kWidthTwips = 7200;
constexpr int kShortHeightTwips = 4200;
constexpr int kHeightTwips = 5910;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 44;
}  // namespace

frmSure::frmSure(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSure"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  auto* box = new QVBoxLayout(this);
  elaMsg = new QLabel(this);
  elaMsg->setObjectName(QStringLiteral("elaMsg"));
  elaMsg->setWordWrap(true);
  elaMsg->setAlignment(Qt::AlignCenter);
  elaMsg->setFrameShape(QFrame::StyledPanel);
  // Plain text, so the message is never read as rich-text markup.
  elaMsg->setTextFormat(Qt::PlainText);
  QFont mf = elaMsg->font();
  mf.setPointSize(14);
  mf.setBold(true);
  elaMsg->setFont(mf);
  elaMsg->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  box->addWidget(elaMsg, 1);

  elaList = new QFrame(this);
  elaList->setObjectName(QStringLiteral("elaList"));
  auto* listBox = new QVBoxLayout(elaList);
  listBox->setContentsMargins(0, 0, 0, 0);
  fgList = new FlexGrid(elaList);
  fgList->setObjectName(QStringLiteral("fgList"));
  fgList->setEditable(false);
  listBox->addWidget(fgList);
  box->addWidget(elaList, 2);

  elaButton = new QWidget(this);
  elaButton->setObjectName(QStringLiteral("elaButton"));
  elaButton->setFixedHeight(kButtonHeight + 8);
  cmdOK = new QPushButton(QStringLiteral("確定"), elaButton);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel = new QPushButton(QStringLiteral("取消"), elaButton);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  for (QPushButton* b : {cmdOK, cmdCancel}) {
    b->setFixedSize(kButtonWidth, kButtonHeight);
    QFont bf = b->font();
    bf.setPointSize(12);
    b->setFont(bf);
  }
  connect(cmdOK, &QPushButton::clicked, this, &frmSure::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmSure::cmdCancel_Click);
  elaButton->installEventFilter(this);
  box->addWidget(elaButton);
}

bool frmSure::SHOWMSG(const QString& pvMsg, const QString& pvTitle, const QString& pvReturn,
                      const RecordSet* pRST, const QString& pvButtonOKTitle,
                      const QString& pvButtonCancelTitle, bool pbShortSize) {
  return RunLogged(QStringLiteral("frmSure_ShowMsg"), false, [&] {
    QApplication::processEvents();
    elaMsg->setText(pvMsg);

    // A list left from an earlier call is never shown with this message.
    fgList->setRows(0);
    fgList->setCols(0);
    if (pRST) PickRST(*pRST);
    // A list that holds only the field-name column (a set without records) stays hidden, because
    // it needs at least one record column.
    elaList->setVisible(fgList->rows() > 0 && fgList->cols() > 1);
    // A message made only of whitespace hides the message area and leaves the room to the list.
    elaMsg->setVisible(!pvMsg.trimmed().isEmpty());

    cmdOK->setText(pvButtonOKTitle);
    cmdCancel->setText(pvButtonCancelTitle);
    setWindowTitle(pvTitle);
    // Only "N" or "n" gives the single button; any other value keeps both.
    singleButton_ = pvReturn.toUpper() == QLatin1String("N");
    cmdCancel->setVisible(!singleButton_);

    // The short height is used only when asked and the list has no rows; a set with fields but no
    // records still has one row per field and gets the full height.
    const int heightTwips =
        pbShortSize && fgList->rows() == 0 ? kShortHeightTwips : kHeightTwips;
    setFixedSize(TwipsToPixels(kWidthTwips), TwipsToPixels(heightTwips));
    placeButtons();
    CenterForm(this);
    cmdOK->setFocus();

    // The close box answers as the cancel button.
    answer_ = false;
    exec();
    return answer_;
  });
}

void frmSure::PickRST(const RecordSet& pRST) {
  RunLoggedVoid(QStringLiteral("frmSure_PickRST"), [&] {
    RecordSet rs = pRST;
    const int fields = rs.fieldCount();
    fgList->setFixedRows(0);
    fgList->setCols(1);
    fgList->setRows(fields);
    // The name column is fixed only when there are fields; with zero fields there are no rows and
    // no fixed column.
    fgList->setFixedCols(fields > 0 ? 1 : 0);
    for (int f = 0; f < fields; ++f) fgList->setTextMatrix(f, 0, rs.fieldName(f));
    int col = 1;
    // Each record adds one column, so a set with two fields and three records gives 2 rows and 4
    // columns.
    for (; !rs.eof(); rs.moveNext(), ++col) {
      fgList->setCols(col + 1);
      fgList->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
      for (int f = 0; f < fields; ++f) fgList->setTextMatrix(f, col, rs.text(f));
    }
    fgList->setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    fgList->autoSizeAll();
  });
}

void frmSure::cmdOK_Click() {
  answer_ = true;
  accept();
}

void frmSure::cmdCancel_Click() {
  answer_ = false;
  reject();
}

void frmSure::placeButtons() {
  const int barWidth = elaButton->width();
  const int y = (elaButton->height() - cmdOK->height()) / 2;
  if (singleButton_) {
    cmdOK->move((barWidth - cmdOK->width()) / 2, y);
    return;
  }
  // Three equal gaps: a 480-pixel bar with two 120-pixel buttons gives a gap of 80, with OK at x
  // 80 and Cancel at x 280.
  const int gap = (barWidth - cmdOK->width() - cmdCancel->width()) / 3;
  cmdOK->move(gap, y);
  cmdCancel->move(gap * 2 + cmdOK->width(), y);
}

bool frmSure::eventFilter(QObject* watched, QEvent* event) {
  if (watched == elaButton && event->type() == QEvent::Resize) placeButtons();
  return QDialog::eventFilter(watched, event);
}
