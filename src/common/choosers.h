#pragma once
// Folder and file choosers, asked through the Prompts seam.
#include <QString>

class QWidget;
class QLineEdit;

// Folder browser titled "選擇轉入檔案目錄"; a chosen folder's full path goes into the box.
// False (box unchanged) when cancelled.
bool SelectDir(QWidget* owner, QLineEdit* box);
// Folder browser with the given title, opening on start; the chosen folder, or "" when
// cancelled.
QString ChooseFolder(QWidget* owner, const QString& title, const QString& start = QString());
// Open-file dialog; filter is "description|pattern|" pairs, e.g.
// "文字檔案(*.txt)|*.txt|All Files (*.*)|*.*|". The chosen path (at most 259 characters),
// or "" when cancelled. The dialog starts in initialDir when one is given.
QString ShowOpenFile(QWidget* owner, const QString& filter, const QString& title,
                     const QString& initialDir = QString());
// Save-file dialog opening on defaultPath (folder and suggested name); filter as above. The
// chosen path, or "" when cancelled.
QString ShowSaveFile(QWidget* owner, const QString& filter, const QString& title,
                     const QString& defaultPath);
