/*
 * Checks the folder and file choosers against scripted answers. Each test queues answers on
 * ScriptedPrompts before the call, and the choosers take them in order. The test then reads the
 * recorded prompts (kind, title, default text, filter) to see what the user was asked. SelectDir
 * writes the answer into a line edit, while ChooseFolder and ShowOpenFile return it. A cancel
 * leaves the box unchanged or gives an empty string.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "common/choosers.h"
#include "support/scripted_prompts.h"

namespace {

TEST(SelectDir, PutsTheChosenFolderIntoTheBox) {
  ScriptedPrompts prompts;
  prompts.answer(true, QStringLiteral("/srv/ftp/總部"));
  QLineEdit box(QStringLiteral("/old"));
  EXPECT_TRUE(SelectDir(nullptr, &box));
  EXPECT_EQ(box.text(), QStringLiteral("/srv/ftp/總部"));
  ASSERT_EQ(prompts.asked.size(), 1);
  EXPECT_EQ(prompts.asked[0].kind, PromptKind::Folder);
  EXPECT_EQ(prompts.asked[0].title, QStringLiteral("選擇轉入檔案目錄"));
  EXPECT_EQ(prompts.asked[0].defaultText, QStringLiteral("/old"));
}

TEST(SelectDir, CancellingLeavesTheBoxAsItWas) {
  ScriptedPrompts prompts;
  // The path that comes with a cancel must be dropped, not copied into the box.
  prompts.answer(false, QStringLiteral("/ignored"));
  QLineEdit box(QStringLiteral("/old"));
  EXPECT_FALSE(SelectDir(nullptr, &box));
  EXPECT_EQ(box.text(), QStringLiteral("/old"));
}

TEST(ChooseFolder, AsksWithItsTitleAndGivesTheFolderOrEmpty) {
  ScriptedPrompts prompts;
  // Two answers are queued: the first call takes the accepted one, and the second call, made
  // without a default, takes the cancel and must return an empty string.
  prompts.answer(true, QStringLiteral("/srv/pp")).answer(false, QStringLiteral("/ignored"));
  EXPECT_EQ(ChooseFolder(nullptr, QStringLiteral("選擇PP檔轉出目錄"), QStringLiteral("/old")),
            QStringLiteral("/srv/pp"));
  EXPECT_EQ(prompts.asked[0].kind, PromptKind::Folder);
  EXPECT_EQ(prompts.asked[0].title, QStringLiteral("選擇PP檔轉出目錄"));
  EXPECT_EQ(prompts.asked[0].defaultText, QStringLiteral("/old"));
  EXPECT_EQ(ChooseFolder(nullptr, QStringLiteral("選擇PP檔轉出目錄")), QString());
}

TEST(ShowOpenFile, ReturnsTheChosenPathOrEmptyWhenCancelled) {
  const QString filter = QStringLiteral("文字檔案(*.txt)|*.txt|All Files (*.*)|*.*|");
  const QString longPath = QStringLiteral("/data/") + QString(300, QLatin1Char('x')) +
                           QStringLiteral(".txt");
  ScriptedPrompts prompts;
  prompts.answer(true, QStringLiteral("/data/PC20240305.txt"))
      .answer(false, QStringLiteral("/ignored"))
      .answer(true, longPath);
  EXPECT_EQ(ShowOpenFile(nullptr, filter, QStringLiteral("選擇價格變更檔")),
            QStringLiteral("/data/PC20240305.txt"));
  EXPECT_EQ(ShowOpenFile(nullptr, filter, QStringLiteral("選擇價格變更檔")), QString());
  EXPECT_EQ(ShowOpenFile(nullptr, filter, QStringLiteral("x")), longPath);  // never cut short
  ASSERT_EQ(prompts.asked.size(), 3);
  EXPECT_EQ(prompts.asked[0].kind, PromptKind::OpenFile);
  EXPECT_EQ(prompts.asked[0].filter, filter);
  EXPECT_EQ(prompts.asked[0].title, QStringLiteral("選擇價格變更檔"));
}

}  // namespace
