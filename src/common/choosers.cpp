#include "common/choosers.h"

#include <QLineEdit>
#include <QWidget>

#include "common/prompts.h"

bool SelectDir(QWidget* owner, QLineEdit* box) {
  if (!box) return false;
  PromptRequest r;
  r.kind = PromptKind::Folder;
  r.title = QStringLiteral("選擇轉入檔案目錄");
  r.defaultText = box->text();
  r.extra.insert(QStringLiteral("owner"), QVariant::fromValue(static_cast<QObject*>(owner)));
  const PromptAnswer a = prompts().ask(r);
  if (!a.ok || a.text.isEmpty()) return false;
  box->setText(a.text);
  return true;
}

QString ShowOpenFile(QWidget* owner, const QString& filter, const QString& title,
                     const QString& initialDir) {
  PromptRequest r;
  r.kind = PromptKind::OpenFile;
  r.filter = filter;
  r.title = title;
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
