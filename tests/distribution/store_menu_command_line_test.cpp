// zrx0103 --store-menu ID [--date DATE] --csv FILE on the small chain: the store's effective
// menu as the window 分店實際菜單 shows it, every section with its rows and the rows left out.
#include <gtest/gtest.h>

#include "app/batch_export.h"
#include "app/command_line.h"
#include "distribution/ss_chain.h"
#include "distribution/ss_export.h"

namespace {

// An empty subclass that gives this parameterized suite its own name; Run, out, stdoutLines and
// stderrLines are inherited from SSChainCommandLine.
class StoreMenuCommandLine : public SSChainCommandLine {};

}  // namespace

TEST(StoreMenuOptions, NeedAStoreAndACsvFile) {
  // A relative --csv name is joined to the folder given as the second argument: "m.csv" with "/o"
  // becomes "/o/m.csv".
  const CommandLine cl = ParseCommandLine({"--store-menu", "A01", "--date", "2024-05-01", "--csv", "m.csv"}, "/o");
  ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
  EXPECT_EQ(cl.exportKind, BatchExport::StoreMenu);
  EXPECT_EQ(cl.storeMenuID, "A01");
  EXPECT_EQ(cl.useDate, QDate(2024, 5, 1));
  EXPECT_EQ(cl.reportFile, "/o/m.csv");
  const struct {
    QStringList args;
    const char* error;
  } bad[] = {
      {{"--store-menu", "A01"}, "--store-menu needs the file to write: --csv FILE"},
      {{"--store-menu"}, "--store-menu needs a store ID"},
      {{"--store-menu", "A01", "--xlsx", "m.xlsx"}, "--xlsx is not an option of --store-menu"},
      {{"--store-menu", "A01", "--csv", "m.csv", "--stores", "A02"}, "--stores is not an option of --store-menu"},
  };
  // Each case is parsed again only to print its error; contains lets the message carry more text
  // than the expected part.
  for (const auto& b : bad)
    EXPECT_TRUE(ParseCommandLine(b.args).error.contains(QString::fromUtf8(b.error)))
        << ParseCommandLine(b.args).error.toStdString();
}

TEST_P(StoreMenuCommandLine, WritesEverySectionOfTheWindowWithTheRowsLeftOut) {
  const QString csv = out.filePath("a01.csv");
  // The ID is typed as a01, yet the output line names A01.
  EXPECT_EQ(Run({"--store-menu", "a01", "--date", "2030-01-02", "--csv", csv}), kBatchOk)
      << stderrLines.join('\n').toStdString();
  EXPECT_TRUE(stderrLines.isEmpty()) << stderrLines.join('\n').toStdString();
  // The file name is built from the --date value: 2030-01-02 gives SS20300102_A01.txt.
  EXPECT_EQ(stdoutLines.value(0), "store menu of A01 (檔名: SS20300102_A01.txt): written " + csv);
  const QStringList lines = CsvLines(csv);
  EXPECT_EQ(lines.value(0), "類別,類別編號,類別名稱,價格一名稱,價格二名稱,價格三名稱,折扣,顏色,不販售原因");
  // A sold row ends with AvailQty 5 and an empty reason column.
  EXPECT_TRUE(lines.contains("單品,1,1,牛肉麵,B001,N,130,0,185,B,N,b2.jpg,r1,11-14,X,5,"))
      << lines.join('\n').toStdString();
  bool dryLeftOut = false;
  // A left-out row is still written, with its reason in the last column.
  for (const QString& line : lines)
    dryLeftOut = dryLeftOut || (line.startsWith("單品,1,3,乾麵,") && line.contains("分店不販售此品項"));
  EXPECT_TRUE(dryLeftOut) << lines.join('\n').toStdString();
  // Every one of these sections must contribute at least one line.
  for (const char* tab : {"套餐配菜,", "口味,", "物料,", "物料用量,"}) {
    bool found = false;
    for (const QString& line : lines) found = found || line.startsWith(QString::fromUtf8(tab));
    EXPECT_TRUE(found) << tab;
  }

  // An unknown store fails and prints exactly one stderr line.
  EXPECT_EQ(Run({"--store-menu", "Z99", "--csv", csv}), kBatchFailed);
  EXPECT_EQ(stderrLines, QStringList{"not in the store list: Z99"});
}

INSTANTIATE_TEST_SUITE_P(Db, StoreMenuCommandLine, BothBackends, BackendParamName);
