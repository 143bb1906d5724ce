/*
 * Each chooser builds a PromptRequest of the matching kind and asks the shared prompts() object.
 * The owner widget goes in as the extra "owner". A refused answer comes back as an empty string,
 * so callers only need to test for emptiness.
 */
#include "common/choosers.h"

#include <QLineEdit>
#include <QWidget>

#include "common/prompts.h"

QString ChooseFolder(QWidget* owner, const QString& title, const QString& start) {
  PromptRequest r;
  r.kind = PromptKind::Folder;
  r.title = title;
  r.defaultText = start;
  // The widget is cast to QObject* before wrapping, so the variant holds a QObject pointer
  // whatever the widget's own class is.
  r.extra.insert(QStringLiteral("owner"), QVariant::fromValue(static_cast<QObject*>(owner)));
  const PromptAnswer a = prompts().ask(r);
  return a.ok ? a.text : QString();
}

bool SelectDir(QWidget* owner, QLineEdit* box) {
  if (!box) return false;
  const QString folder = ChooseFolder(owner, QStringLiteral("選擇轉入檔案目錄"), box->text());
  // An empty answer means nothing was chosen, and the box keeps its text.
  if (folder.isEmpty()) return false;
  box->setText(folder);
  return true;
}

QString ShowOpenFile(QWidget* owner, const QString& filter, const QString& title,
                     const QString& initialDir) {
  PromptRequest r;
  r.kind = PromptKind::OpenFile;
  r.filter = filter;
  r.title = title;
  // For the open dialog, defaultText carries the starting folder rather than a file name.
  r.defaultText = initialDir;
  r.extra.insert(QStringLiteral("owner"), QVariant::fromValue(static_cast<QObject*>(owner)));
  const PromptAnswer a = prompts().ask(r);
  return a.ok ? a.text : QString();
}

QString ShowSaveFile(QWidget* owner, const QString& filter, const QString& title,
                     const QString& defaultPath) {
  PromptRequest r;
  r.kind = PromptKind::SaveFile;
  r.filter = filter;
  r.title = title;
  r.defaultText = defaultPath;
  r.extra.insert(QStringLiteral("owner"), QVariant::fromValue(static_cast<QObject*>(owner)));
  const PromptAnswer a = prompts().ask(r);
  return a.ok ? a.text : QString();
}
