#pragma once
// Qt's own Traditional Chinese texts (the file dialogs, the Yes and No buttons, the text boxes'
// right-click menu): the translation file qtbase_zh_TW.qm, looked for first in the folder
// "translations" beside the program (an installation may carry its own) and then in Qt's
// translations folder (on Debian /usr/share/qt6/translations, from the package
// qt6-translations-l10n). Without the file the program starts with Qt's English texts.
#include <QString>
#include <QStringList>

class QTranslator;

// The folders looked in, in order.
QStringList QtTranslationFolders(const QString& programDir);

// Installs qtbase_zh_TW.qm from the first of the folders that holds it; the translator
// installed (owned by the application), nullptr when no folder holds a readable file.
// *loadedFrom receives the file loaded.
QTranslator* InstallQtTranslation(const QStringList& folders, QString* loadedFrom = nullptr);
