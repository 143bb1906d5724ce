// The program's Prompts: each kind of question reaches its real window and comes back with
// the window's answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/status_line.h"
#include "dialogs/frm_msg.h"
#include "dialogs/real_prompts.h"
#include "modal_driver.h"
#include "support/test_env.h"

namespace {

// Each test installs the real prompt windows and afterwards resets the owner and then the prompts,
// so no window or owner carries into the next test.
class RealPromptsTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallRealPrompts(); }
  void TearDown() override {
    setPromptOwner(nullptr);
    installPrompts(nullptr);
  }
  // Builds a request that sets only the kind, title and default text.
  PromptAnswer ask(PromptKind kind, const QString& title = QString(),
                   const QString& defaultText = QString()) {
    PromptRequest r;
    r.kind = kind;
    r.title = title;
    r.defaultText = defaultText;
    return prompts().ask(r);
  }
  TempProgramDir dir_;
};

// Maps a request kind and MsgIcon to the QMessageBox icon and buttons expected, the button to
// press, and the answer's ok.
struct BoxCase {
  const char* name;
  PromptKind kind;
  MsgIcon icon;
  QMessageBox::Icon boxIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton press;
  bool ok;
};

class RealPromptsBox : public RealPromptsTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(RealPromptsBox, IconButtonsAndAnswer) {
  const BoxCase& c = GetParam();
  // The prompt code creates the box itself, so any modal window is accepted.
  auto steps = WhenModal(nullptr, [&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("總部單品檔案設定"));
    EXPECT_EQ(box->text(), QStringLiteral("找不到檔案"));
    EXPECT_EQ(box->icon(), c.boxIcon);
    EXPECT_EQ(box->standardButtons(), c.buttons);
    box->button(c.press)->click();
  });
  PromptRequest r;
  r.kind = c.kind;
  r.text = QStringLiteral("找不到檔案");
  r.title = QStringLiteral("總部單品檔案設定");
  r.icon = c.icon;
  EXPECT_EQ(prompts().ask(r).ok, c.ok);
}

// MessageBox always shows only Ok, and YesNo shows Yes and No. Only the No press answers not ok.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RealPromptsBox,
    ::testing::Values(
        BoxCase{"Plain", PromptKind::MessageBox, MsgIcon::None, QMessageBox::NoIcon,
                QMessageBox::Ok, QMessageBox::Ok, true},
        BoxCase{"Information", PromptKind::MessageBox, MsgIcon::Information,
                QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, true},
        BoxCase{"Warning", PromptKind::MessageBox, MsgIcon::Warning, QMessageBox::Warning,
                QMessageBox::Ok, QMessageBox::Ok, true},
        BoxCase{"Critical", PromptKind::MessageBox, MsgIcon::Critical, QMessageBox::Critical,
                QMessageBox::Ok, QMessageBox::Ok, true},
        BoxCase{"Yes", PromptKind::YesNo, MsgIcon::Question, QMessageBox::Question,
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, true},
        BoxCase{"No", PromptKind::YesNo, MsgIcon::Question, QMessageBox::Question,
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No, false}),
    [](const auto& info) { return std::string(info.param.name); });

// SureMsg with one argument shows the cancel button, and the later call with "N" hides it. Both
// answer true after "確定".
TEST_F(RealPromptsTest, SureAsksFrmSure) {
  auto steps = WhenModal(nullptr, [](QWidget* w) {
    EXPECT_EQ(w->objectName(), QStringLiteral("frmSure"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("訊息視窗"));
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->isHidden());
    ClickCaption(w, QStringLiteral("確定"));
  });
  EXPECT_TRUE(SureMsg(QStringLiteral("確定刪除?")));

  auto plain = WhenModal(nullptr, [](QWidget* w) {
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->isHidden());
    ClickCaption(w, QStringLiteral("確定"));
  });
  EXPECT_TRUE(SureMsg(QStringLiteral("完成"), QStringLiteral("N")));
}

// A one-row list reaches fgList at row 0, column 1. The custom cancel caption "停止" replaces the
// default, and pressing it answers not ok.
TEST_F(RealPromptsTest, SureShowsTheListAndCaptionsOfTheRequest) {
  RecordSet rs;
  rs.setColumns({QStringLiteral("ItemName")}, {FieldKind::Text});
  rs.addRow({QStringLiteral("牛肉麵")});
  rs.setOpen(true);
  PromptRequest r;
  r.kind = PromptKind::Sure;
  r.title = QStringLiteral("檢查");
  r.askCancel = true;
  r.okCaption = QStringLiteral("繼續");
  r.cancelCaption = QStringLiteral("停止");
  r.list = &rs;
  auto steps = WhenModal(nullptr, [](QWidget* w) {
    EXPECT_EQ(w->findChild<FlexGrid*>(QStringLiteral("fgList"))->textMatrix(0, 1),
              QStringLiteral("牛肉麵"));
    ClickCaption(w, QStringLiteral("停止"));
  });
  EXPECT_FALSE(prompts().ask(r).ok);
}

TEST_F(RealPromptsTest, SelfClosingAsksFrmMsg) {
  auto steps = WhenModal(nullptr, [](QWidget* w) {
    auto* msg = qobject_cast<frmMsg*>(w);
    ASSERT_NE(msg, nullptr);
    // The timer is stopped and its handler called twice, once per requested second, so the window
    // closes without waiting on the clock.
    msg->timer()->stop();
    msg->Timer1_Timer();
    msg->Timer1_Timer();
  });
  PromptRequest r;
  r.kind = PromptKind::SelfClosing;
  r.text = QStringLiteral("此欄位不可複製");
  r.seconds = 2;
  EXPECT_TRUE(prompts().ask(r).ok);
}

// Which window object a keypad kind opens, with the title and status line expected for the given
// heading.
struct PadCase {
  const char* name;
  PromptKind kind;
  QString title;
  const char* window;
  QString caption;
  QString status;
};

class RealPromptsPad : public RealPromptsTest, public ::testing::WithParamInterface<PadCase> {};

// The heading and default reach the keypad; the confirmed display comes back as the text.
TEST_P(RealPromptsPad, HeadingDefaultAndText) {
  const PadCase& c = GetParam();
  auto steps = WhenModal(nullptr, [&](QWidget* w) {
    EXPECT_EQ(w->objectName(), QString::fromLatin1(c.window));
    EXPECT_EQ(w->windowTitle(), c.caption);
    EXPECT_EQ(w->findChild<StatusLine*>(QStringLiteral("elaMsg"))->text(), c.status);
    // The default "12" reaches the display; the "5" button then makes "125", which comes back as
    // the answer text.
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("txtDisp"))->text(), QStringLiteral("12"));
    ClickCaption(w, QStringLiteral("5"));
    ClickCaption(w, QStringLiteral("確定"));
  });
  const PromptAnswer a = ask(c.kind, c.title, QStringLiteral("12"));
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.text, QStringLiteral("125"));
}

// An empty NumKey title gives the default caption and the "請輸入數字.." status, the same as
// frmNumKey::ShowInput.
INSTANTIATE_TEST_SUITE_P(
    Pads, RealPromptsPad,
    ::testing::Values(
        PadCase{"NumKeyHeading", PromptKind::NumKey, "輸入當日可售數量", "frmNumKey",
                "輸入當日可售數量", "輸入當日可售數量"},
        PadCase{"NumKeyPlain", PromptKind::NumKey, "", "frmNumKey", "數字輸入視窗",
                "請輸入數字.."},
        PadCase{"ANumKey", PromptKind::ANumKey, "批號", "frmANumKey", "批號", "批號"},
        PadCase{"Input", PromptKind::Input, "請輸入代碼", "frmInput", "請輸入代碼",
                "請輸入代碼"}),
    [](const auto& info) { return std::string(info.param.name); });

// Leaving answers not ok with empty text, not the default "3".
TEST_F(RealPromptsTest, KeypadCancelledAnswersNotOk) {
  auto steps = WhenModal(nullptr, [](QWidget* w) { ClickCaption(w, QStringLiteral("離開")); });
  const PromptAnswer a = ask(PromptKind::NumKey, QString(), QStringLiteral("3"));
  EXPECT_FALSE(a.ok);
  EXPECT_EQ(a.text, QString());
}

// One window per kind, kept between calls and owned by the prompt owner when there is one.
TEST_F(RealPromptsTest, WindowsAreKeptAndFollowTheOwner) {
  // The first opening records its window so the later openings can check that the same object is
  // reused.
  QWidget owner;
  setPromptOwner(&owner);
  QWidget* first = nullptr;
  {
    auto steps = WhenModal(nullptr, [&](QWidget* w) {
      first = w;
      EXPECT_EQ(w->parentWidget(), &owner);
      ClickCaption(w, QStringLiteral("離開"));
    });
    ask(PromptKind::Input);
  }
  {
    auto steps = WhenModal(nullptr, [&](QWidget* w) {
      EXPECT_EQ(w, first);
      ClickCaption(w, QStringLiteral("離開"));
    });
    ask(PromptKind::Input);
  }
  // Dropping the owner detaches the kept window, which becomes a top-level window again.
  setPromptOwner(nullptr);
  auto steps = WhenModal(nullptr, [&](QWidget* w) {
    EXPECT_EQ(w, first);
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_TRUE(w->isWindow());
    ClickCaption(w, QStringLiteral("離開"));
  });
  ask(PromptKind::Input);
}

TEST_F(RealPromptsTest, PickDateAnswersDatePicked) {
  auto steps = WhenModal(nullptr, [](QWidget* w) {
    EXPECT_EQ(w->objectName(), QStringLiteral("frmFgDate"));
    auto* fg = w->findChild<FlexGrid*>(QStringLiteral("fgCal"));
    // 2024/03 starts on a Friday: the 5th is in week row 2, Tuesday.
    ASSERT_EQ(fg->textMatrix(2, 2), QStringLiteral(" 5"));
    // textMatrix counts the fixed rows but model indexes do not, so grid row 2 is model row 2
    // minus fixedRows. The click lands at the cell's centre on the viewport.
    ClickAt(fg->viewport(), fg->visualRect(fg->model()->index(2 - fg->fixedRows(), 2)).center());
  });
  const PromptAnswer a = ask(PromptKind::PickDate, QString(), QStringLiteral("2024/03/20"));
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.text, QStringLiteral("2024/03/05"));
}

// other is five months back, so the first opening shows a month different from today's. The second
// opening, with an empty date, has to move to today's month instead of keeping that one. For a
// March 2024 date, the title gives "2024年 3月".
TEST_F(RealPromptsTest, AnEmptyDateBoxOpensTheCalendarOnTodaysMonth) {
  const QDate today = QDate::currentDate();
  const QDate other = today.addMonths(-5);
  const auto title = [](const QDate& d) {
    return QString::number(d.year()) + QStringLiteral("年 ") + QString::number(d.month()) +
           QStringLiteral("月");
  };
  // The calendar shows another month when it is left...
  {
    auto steps = WhenModal(nullptr, [&](QWidget* w) {
      EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1"))->text(), title(other));
      ClickCaption(w, QStringLiteral("離開"));
    });
    EXPECT_FALSE(ask(PromptKind::PickDate, QString(), other.toString(QStringLiteral("yyyy/MM/dd"))).ok);
  }
  // ...and opens on today's month for an empty date box.
  auto steps = WhenModal(nullptr, [&](QWidget* w) {
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1"))->text(), title(today));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblDate"))->text(),
              today.toString(QStringLiteral("yyyy/MM/dd")));
    ClickCaption(w, QStringLiteral("離開"));
  });
  EXPECT_FALSE(ask(PromptKind::PickDate, QString(), QString()).ok);
}

// The request text becomes the label, the title becomes the window title, and the default becomes
// the starting value. Accepting returns the edited text.
TEST_F(RealPromptsTest, InputBox) {
  auto steps = WhenModal(nullptr, [](QWidget* w) {
    auto* d = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("分店"));
    EXPECT_EQ(d->labelText(), QStringLiteral("請輸入分店代號"));
    EXPECT_EQ(d->textValue(), QStringLiteral("S001"));
    d->setTextValue(QStringLiteral("S002"));
    d->accept();
  });
  PromptRequest r;
  r.kind = PromptKind::InputBox;
  r.text = QStringLiteral("請輸入分店代號");
  r.title = QStringLiteral("分店");
  r.defaultText = QStringLiteral("S001");
  const PromptAnswer a = prompts().ask(r);
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.text, QStringLiteral("S002"));

  // Rejecting the same request answers not ok with empty text.
  auto cancel = WhenModal(nullptr, [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
  const PromptAnswer none = prompts().ask(r);
  EXPECT_FALSE(none.ok);
  EXPECT_EQ(none.text, QString());
}

// The current colour comes in as &H00BBGGRR text; the chosen one goes back as that value.
TEST_F(RealPromptsTest, ColourInBlueGreenRedOrder) {
  auto steps = WhenModal(nullptr, [](QWidget* w) {
    auto* d = qobject_cast<QColorDialog*>(w);
    ASSERT_NE(d, nullptr);
    // "&HC0FFFF" is read as blue C0, green FF, red FF, giving QColor(FF, FF, C0). Choosing (11,
    // 22, 33) is sent back as 0x332211.
    EXPECT_EQ(d->currentColor(), QColor(0xFF, 0xFF, 0xC0));
    d->setCurrentColor(QColor(0x11, 0x22, 0x33));
    d->accept();
  });
  const PromptAnswer a = ask(PromptKind::Colour, QString(), QStringLiteral("&HC0FFFF"));
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.value.toLongLong(), 0x332211LL);
  EXPECT_EQ(a.text, QStringLiteral("&H332211"));

  auto cancel = WhenModal(nullptr, [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
  // With no default colour, a rejected dialog answers not ok.
  EXPECT_FALSE(ask(PromptKind::Colour).ok);
}

// The filter is pipe-separated description and pattern pairs. Each pair becomes "description
// (pattern)", "*.*" becomes "*", and the trailing "|" adds no filter. The default text is the
// starting folder.
TEST_F(RealPromptsTest, OpenFileUsesTheTranslatedFilter) {
  QTemporaryDir tmp;
  const QString path = tmp.filePath(QStringLiteral("PC20240305.txt"));
  QFile f(path);
  // The file is created because the dialog runs in ExistingFile mode.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  auto steps = WhenModal(nullptr, [&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("開啟檔案"));
    EXPECT_EQ(d->nameFilters(),
              QStringList({QStringLiteral("描述(*.txt) (*.txt)"),
                           QStringLiteral("All Files (*.*) (*)")}));
    EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
    d->selectFile(path);
    static_cast<QDialog*>(d)->accept();
  });
  PromptRequest r;
  r.kind = PromptKind::OpenFile;
  r.title = QStringLiteral("開啟檔案");
  r.filter = QStringLiteral("描述(*.txt)|*.txt|All Files (*.*)|*.*|");
  r.defaultText = tmp.path();
  const PromptAnswer a = prompts().ask(r);
  EXPECT_TRUE(a.ok);
  // Paths are compared as QFileInfo rather than as strings.
  EXPECT_EQ(QFileInfo(a.text), QFileInfo(path));
}

TEST_F(RealPromptsTest, SaveFileAndFolder) {
  QTemporaryDir tmp;
  const QString path = tmp.filePath(QStringLiteral("Report.csv"));
  {
    auto steps = WhenModal(nullptr, [&](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr);
      // A save request opens the dialog in AcceptSave mode, and the chosen path comes back as the
      // text.
      EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
      d->selectFile(path);
      static_cast<QDialog*>(d)->accept();
    });
    PromptRequest r;
    r.kind = PromptKind::SaveFile;
    r.filter = QStringLiteral("CSV (*.csv)|*.csv|");
    r.defaultText = path;
    const PromptAnswer a = prompts().ask(r);
    EXPECT_TRUE(a.ok);
    EXPECT_EQ(QFileInfo(a.text), QFileInfo(path));
  }
  {
    auto steps = WhenModal(nullptr, [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    // A rejected folder request answers not ok.
    EXPECT_FALSE(ask(PromptKind::Folder, QStringLiteral("FTP 根目錄"), tmp.path()).ok);
  }
}

// A pick question that names no pick window opens nothing and is not confirmed.
TEST_F(RealPromptsTest, PickWithoutAWindowIsNotAnswered) {
  // No window is expected to open, so no handle is set up; the answer must be not ok with no modal
  // widget active.
  EXPECT_FALSE(ask(PromptKind::Pick).ok);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
