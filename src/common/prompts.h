#pragma once
// The seam for everything modal. Pages ask Prompts, never a Qt dialog directly: the program
// installs the real windows, tests install a scripted Prompts that gives chosen answers and
// records every question asked.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class RecordSet;
class QWidget;

enum class PromptKind {
  MessageBox,   // plain box, OK only: text, title, icon
  YesNo,        // box with Yes and No: ok = Yes
  Sure,         // frmSure.SHOWMSG: text, title, askCancel (pvReturn "Y"), captions, list, shortSize
  SelfClosing,  // frmMsg.SHOWMSG: text, seconds
  NumKey,       // frmNumKey.ShowInput / ShowInput2: title = heading, defaultText
  ANumKey,      // frmANumKey.ShowInput2
  Input,        // frmInput.ShowInput
  PickDate,     // frmFgDate.PickDate: defaultText = the date to show; answer text = DATEPICKED
  InputBox,     // free text input box: text = prompt, title, defaultText
  Colour,       // colour chooser: defaultText = current &H colour; answer value = &H00BBGGRR as int
  Folder,       // folder browser: title; answer text = folder
  OpenFile,     // open-file dialog: filter, title; answer text = path
  SaveFile,     // save-file dialog: filter, title, defaultText = suggested name
  Pick,         // pick lists and pickers of later windows: name in `extra["window"]`
  Printer,      // printer selection dialog over the QPrinter* in `extra["printer"]`: ok = confirmed
};

enum class MsgIcon { None, Information, Warning, Critical, Question };

struct PromptRequest {
  PromptKind kind = PromptKind::MessageBox;
  QString text;
  QString title;
  MsgIcon icon = MsgIcon::None;
  QString defaultText;
  bool askCancel = false;  // Sure: "Y" shows both buttons
  QString okCaption = QStringLiteral("確定");
  QString cancelCaption = QStringLiteral("取消");
  const RecordSet* list = nullptr;  // Sure: optional record set shown as a list
  bool shortSize = false;
  int seconds = 3;     // SelfClosing
  QString filter;      // OpenFile / SaveFile
  QVariantMap extra;   // anything a particular picker needs
};

struct PromptAnswer {
  bool ok = false;  // confirmed / Yes / OK / chosen
  QString text;     // typed or chosen text, picked date, file or folder
  QVariant value;   // colour value, chosen rows, ...
};

class Prompts {
 public:
  virtual ~Prompts() = default;
  virtual PromptAnswer ask(const PromptRequest& request) = 0;
};

// The installed Prompts; the program installs the real windows at start-up.
Prompts& prompts();
// Installs p (not owned) and returns the previous one; nullptr restores the default.
Prompts* installPrompts(Prompts* p);
// The window the real dialogs are centred on (the main window once shown).
void setPromptOwner(QWidget* owner);
QWidget* promptOwner();

// Conveniences over prompts().ask().
void MsgBox(const QString& text, MsgIcon icon = MsgIcon::None,
            const QString& title = QStringLiteral("總部單品檔案設定"));
bool AskYesNo(const QString& text, MsgIcon icon = MsgIcon::Question,
              const QString& title = QStringLiteral("總部單品檔案設定"));
// frmSure.SHOWMSG as most callers use it: title "訊息視窗", captions 確定/取消, no list.
// pvReturn "N" shows only the OK button.
bool SureMsg(const QString& msg, const QString& pvReturn = QStringLiteral("Y"),
             const QString& title = QStringLiteral("訊息視窗"));
