// Qt's own texts (buttons of the boxes, the text boxes' right-click menu, file dialogs) in
// Traditional Chinese, and a start without the translation file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTranslator>

#include "app/qt_translation.h"

namespace {

// Removes the translator at the end of a test: the other tests read Qt's English texts.
struct Installed {
  // The guard owns this translator, which is null when no translation file was installed.
  QTranslator* translator;
  ~Installed() {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
};

TEST(QtTranslation, QtsOwnTextsAreChinese) {
  QString from;
  // The 'from' argument receives the path of the .qm file actually loaded.
  Installed t{InstallQtTranslation(QtTranslationFolders(QCoreApplication::applicationDirPath()),
                                   &from)};
  // The failure message names the package that provides the system translation file.
  ASSERT_NE(t.translator, nullptr) << "qtbase_zh_TW.qm not found (Debian package "
                                      "qt6-translations-l10n, scripts/install-deps.sh)";
  EXPECT_TRUE(from.endsWith("qtbase_zh_TW.qm")) << from.toStdString();
  QMessageBox box(QMessageBox::Information, "t", "確定要離開嗎?",
                  QMessageBox::Yes | QMessageBox::No);
  // Translated button texts keep their mnemonic letter in parentheses after the Chinese word.
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("是(&Y)"));
  EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("否(&N)"));
  // The right-click menu of a text box.
  EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Copy"), "&Copy");
  // File-dialog texts are translated by the same file.
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), "File &name:");
}

TEST(QtTranslation, TheProgramsOwnFolderComesFirst) {
  QTemporaryDir program;
  ASSERT_TRUE(QDir(program.path()).mkpath("translations"));
  const QString own = QDir(program.path()).filePath("translations/qtbase_zh_TW.qm");
  // A copy of the system file is placed in the program's own translations folder, so both folders
  // in the list hold a usable file.
  ASSERT_TRUE(QFile::copy(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_zh_TW.qm",
                          own));
  const QStringList folders = QtTranslationFolders(program.path());
  // The program folder's candidate comes first and Qt's own translations folder is last.
  ASSERT_EQ(folders.size(), 2);
  EXPECT_EQ(folders[1], QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  QString from;
  Installed t{InstallQtTranslation(folders, &from)};
  ASSERT_NE(t.translator, nullptr);
  // The canonical paths are compared so that symlinks or differing spellings of the temporary path
  // still match the copy.
  EXPECT_EQ(QFileInfo(from).canonicalFilePath(), QFileInfo(own).canonicalFilePath());
}

TEST(QtTranslation, WithoutTheFileTheTextsStayEnglish) {
  QTemporaryDir empty;
  QString from = "x";
  // One folder exists but is empty, and the other does not exist at all; neither causes an error.
  Installed t{InstallQtTranslation({empty.path(), empty.filePath("missing")}, &from)};
  EXPECT_EQ(t.translator, nullptr);
  // 'from' starts as "x", so an empty result shows the call clears it when nothing is found.
  EXPECT_EQ(from, "");
  QMessageBox box(QMessageBox::Information, "t", "x", QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Yes");
}

}  // namespace
