// What the material check list reads from the menu, and the list written without a window,
// on both back ends.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "report/bom_check_data.h"
#include "support/test_env.h"

namespace {

// There is no SetUp. Each test checks its back end and opens its own folder and database.
class BomCheckDataTest : public ::testing::TestWithParam<Backend> {};

// Flattens a material so it can be compared in one step.
QStringList Material(const BomCheckMaterial& m) { return {m.name, m.unit, m.qty1, m.qty2, m.qty3}; }

TEST_P(BomCheckDataTest, MaterialsWithUnitsAndPlainQuantities) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam(), QStringLiteral("bom_check.sql"));
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  std::vector<BomCheckItem> items;
  // Items come back in the order asked, one per name, including a name with a quote and one with
  // no materials.
  ASSERT_TRUE(ReadBomCheckItems(
      {QStringLiteral("牛肉麵"), QStringLiteral("Joe's 麵"), QStringLiteral("無")}, items));
  ASSERT_EQ(items.size(), 3u);
  // The row without a material name is left out; a material not in the list has no unit.
  ASSERT_EQ(items[0].materials.size(), 2u);
  EXPECT_EQ(Material(items[0].materials[0]), (QStringList{"麵條", "份", "1", "1.5", "2"}));
  // Quantities come as plain text, such as 1 and 1.5, and a material without a unit gets an empty
  // one.
  EXPECT_EQ(Material(items[0].materials[1]), (QStringList{"鹽", "", "0.01", "0.02", "0.03"}));
  ASSERT_EQ(items[1].materials.size(), 1u);
  EXPECT_EQ(Material(items[1].materials[0]), (QStringList{"牛肉", "斤", "0.25", "0", "0"}));
  EXPECT_TRUE(items[2].materials.empty());
}

TEST_P(BomCheckDataTest, CategoryAndItsItemsByItemNumber) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam(), QStringLiteral("bom_check.sql"));
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  std::optional<BomCheckCategory> category;
  // The return says whether the read worked. The category is set only when it is found.
  ASSERT_TRUE(ReadBomCheckCategory(QStringLiteral("1"), category));
  ASSERT_TRUE(category);
  EXPECT_EQ(category->typeName, QStringLiteral("麵食"));
  EXPECT_EQ(category->caption3, QStringLiteral("大"));
  QStringList names;
  ASSERT_TRUE(ReadBomCheckItemNames(QStringLiteral("1"), names));
  EXPECT_EQ(names, (QStringList{"牛肉麵", "Joe's 麵"}));
  // A missing number, text that would widen a query, and an empty number all read without error
  // and find nothing.
  for (const char* typeNo : {"9", "1 or 1=1", ""}) {
    EXPECT_TRUE(ReadBomCheckCategory(QString::fromUtf8(typeNo), category)) << typeNo;
    EXPECT_FALSE(category) << typeNo;
  }
  // A category with no items gives an empty list.
  ASSERT_TRUE(ReadBomCheckItemNames(QStringLiteral("5"), names));
  EXPECT_TRUE(names.isEmpty());
}

TEST_P(BomCheckDataTest, WrittenAsCommaSeparatedText) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam(), QStringLiteral("bom_check.sql"));
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  QTemporaryDir out;
  const QString path = out.filePath(QStringLiteral("bom.csv"));
  QString error;
  ASSERT_TRUE(WriteBomCheckReport(QStringLiteral("1"), ReportFileKind::Csv, path, &error))
      << error.toStdString();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  // The file starts with a three-byte prefix, and the text after it is compared as UTF-8.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  // Two heading lines come first, with captions taken from the category. Then each item is
  // followed by its materials indented by two spaces. Every line has five fields and a CRLF.
  EXPECT_EQ(QString::fromUtf8(bytes.mid(3)),
            QStringLiteral("類別物料檢查表,,,,\r\n"
                           "品名,,小,中,大\r\n"
                           "牛肉麵,,,,\r\n"
                           "  麵條,份,1,1.5,2\r\n"
                           "  鹽,,0.01,0.02,0.03\r\n"
                           "Joe's 麵,,,,\r\n"
                           "  牛肉,斤,0.25,0,0\r\n"));
}

TEST_P(BomCheckDataTest, NothingToListLeavesAnExistingFileAsItWas) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam(), QStringLiteral("bom_check.sql"));
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  QTemporaryDir out;
  const QString path = out.filePath(QStringLiteral("bom.pdf"));
  {
    // A file already under the report's name, which must survive every failure below.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  const struct {
    const char* typeNo;
    const char* reason;
  } cases[] = {{"5", "請先設定品項"}, {"9", "沒有類別 9"}, {"x", "沒有類別 x"}};
  for (const auto& k : cases) {
    QString error;
    EXPECT_FALSE(WriteBomCheckReport(QString::fromUtf8(k.typeNo), ReportFileKind::Pdf, path, &error));
    EXPECT_EQ(error, QString::fromUtf8(k.reason)) << k.typeNo;
  }
  // None of the failures wrote to the existing file.
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("old"));
}

INSTANTIATE_TEST_SUITE_P(Db, BomCheckDataTest, BothBackends, BackendParamName);

}  // namespace
