// Whether a file value fits its column: the declared types as the databases spell them, the
// values each type refuses, and the declarations read from both back ends.
#include <gtest/gtest.h>

#include "common/err.h"
#include "db/column_fit.h"
#include "support/test_env.h"

namespace {

// Fails the test when the written form does not parse, and still returns the FileLiteral so the
// case can go on.
FileLiteral Lit(const QString& written) {
  FileLiteral v;
  EXPECT_TRUE(ParseFileLiteral(written, v)) << written.toStdString();
  return v;
}

}  // namespace

// Width and scale are -1 when the declaration gives none. A declaration with trailing words, such
// as the autoincrement key, is not read as Integer.
TEST(ColumnFit, DeclaredTypes) {
  const struct {
    const char* declared;
    ColumnType type;
    int width, scale;
  } cases[] = {
      {"varchar(40)", ColumnType::Text, 40, -1},
      {"character varying(20)", ColumnType::Text, 20, -1},
      {"nvarchar(4)", ColumnType::Text, 4, -1},
      {"text", ColumnType::Text, -1, -1},
      {"integer", ColumnType::Integer, -1, -1},
      {"int", ColumnType::Integer, -1, -1},
      {"smallint", ColumnType::Integer, -1, -1},
      {"INTEGER PRIMARY KEY AUTOINCREMENT", ColumnType::Other, -1, -1},
      {"numeric(15,4)", ColumnType::Decimal, 15, 4},
      {"decimal(9, 4)", ColumnType::Decimal, 9, 4},
      {"numeric(5)", ColumnType::Decimal, 5, 0},
      {"money", ColumnType::Decimal, 19, 4},
      {"double precision", ColumnType::Float, -1, -1},
      {"timestamp", ColumnType::DateTime, -1, -1},
      {"timestamp without time zone", ColumnType::DateTime, -1, -1},
      {"datetime", ColumnType::DateTime, -1, -1},
      {"boolean", ColumnType::Other, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.declared);
    const ColumnDecl d = ColumnDeclFromType(QStringLiteral("X"), QString::fromUtf8(c.declared));
    EXPECT_EQ(d.type, c.type);
    EXPECT_EQ(d.width, c.width);
    EXPECT_EQ(d.scale, c.scale);
  }
  // The maximum of an integer column is the signed range of its size: 32767 for smallint and
  // 2147483647 for integer.
  EXPECT_EQ(ColumnDeclFromType("X", "smallint").maximum, 32767);
  EXPECT_EQ(ColumnDeclFromType("X", "integer").maximum, 2147483647);
}

// ColumnMisfit returns an empty string when the value fits, and otherwise a message naming the
// column and the value.
TEST(ColumnFit, ValuesEachTypeRefuses) {
  const ColumnDecl name = ColumnDeclFromType("ItemName", "varchar(4)");
  const ColumnDecl number = ColumnDeclFromType("ItemNo", "integer");
  const ColumnDecl small = ColumnDeclFromType("TypeNo", "smallint");
  const ColumnDecl price = ColumnDeclFromType("Price1", "numeric(6,2)");
  const ColumnDecl date = ColumnDeclFromType("FileDate", "timestamp");
  // A copy of the integer column with notNull set, so that an empty value is refused only there.
  ColumnDecl required = number;
  required.notNull = true;
  const struct {
    const char* what;
    ColumnDecl column;
    QString value;
    QString misfit;  // "" : fits
  } cases[] = {
      {"text within the width", name, "'牛肉湯麵'", ""},
      {"text over the width", name, "'牛肉湯麵大'", "ItemName 超過 4 個字: 牛肉湯麵大"},
      {"number in a text column", name, "12", ""},
      {"NULL", name, "", ""},
      {"NULL where the column refuses it", required, "", "ItemNo 不可為空白"},
      {"whole number", number, "-12", ""},
      {"quoted whole number", number, "'12'", ""},
      {"trailing zeros of a whole number", number, "12.00", ""},
      {"fraction", number, "12.5", "ItemNo 不是整數: 12.5"},
      {"text in a number column", number, "'十二'", "ItemNo 不是數字: 十二"},
      {"date in a number column", number, "#2024/05/01#", "ItemNo 不是數字: 2024/05/01 00:00:00"},
      {"beyond the integer range", number, "2147483648", "ItemNo 超出範圍: 2147483648"},
      {"beyond the smallint range", small, "40000", "TypeNo 超出範圍: 40000"},
      {"price within precision and scale", price, "9999.99", ""},
      {"leading zeros do not count", price, "-0009999.5", ""},
      {"too many decimals", price, "1.005", "Price1 小數超過 2 位: 1.005"},
      {"too many whole digits", price, "10000", "Price1 超出範圍: 10000"},
      {"date", date, "#2024/05/01 10:30:00#", ""},
      {"date written as text", date, "'2024/05/01'", ""},
      {"text that is not a date", date, "'明天'", "FileDate 不是日期: 明天"},
      {"number in a date column", date, "3", "FileDate 不是日期: 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ColumnMisfit(Lit(c.value), c.column), c.misfit);
  }
}

// Runs once per back end. The backend is checked before the temporary program folder and the
// database are made.
class ColumnDeclsTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    dir = std::make_unique<TempProgramDir>();
    db = std::make_unique<TestDb>(GetParam());
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
  }
  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<TestDb> db;
};

TEST_P(ColumnDeclsTest, ReadsTheDeclaredColumnsOfATable) {
  QList<ColumnDecl> columns;
  // On failure the reason is in Err(), and it is printed with the assertion.
  ASSERT_TRUE(TableColumnDecls(&db->conn(), QStringLiteral("MENUITEM"), columns)) << Err().Description.toStdString();
  QStringList seen;
  // Names are compared in upper case, so the spelling either back end returns does not matter.
  for (const ColumnDecl& c : columns) seen << c.name.toUpper();
  EXPECT_EQ(seen.mid(0, 4), (QStringList{"RNO", "TYPENO", "ITEMNO", "ITEMNAME"}));
  // FindColumnDecl matches names without regard to case, and a name that is not in the list gives
  // type Other.
  const ColumnDecl name = FindColumnDecl(columns, "itemname");
  EXPECT_EQ(name.type, ColumnType::Text);
  EXPECT_EQ(name.width, 40);
  EXPECT_EQ(FindColumnDecl(columns, "ItemNo").type, ColumnType::Integer);
  const ColumnDecl price = FindColumnDecl(columns, "Price1");
  EXPECT_EQ(price.type, ColumnType::Decimal);
  EXPECT_EQ(price.width, 15);
  EXPECT_EQ(price.scale, 4);
  EXPECT_EQ(FindColumnDecl(columns, "FileDate").type, ColumnType::DateTime);
  EXPECT_EQ(FindColumnDecl(columns, "Nonsense").type, ColumnType::Other);
}

// A table that cannot be read is a failure, not a table without columns.
TEST_P(ColumnDeclsTest, ATableThatCannotBeReadIsAFailure) {
  QList<ColumnDecl> columns;
  // An unknown table gives false and leaves the list empty, rather than succeeding with no
  // columns.
  EXPECT_FALSE(TableColumnDecls(&db->conn(), QStringLiteral("NoSuchTable"), columns));
  EXPECT_TRUE(columns.isEmpty());
  // Closing the connection makes a table that does exist unreadable as well, and Err() then
  // carries a description.
  db->conn().close();
  EXPECT_FALSE(TableColumnDecls(&db->conn(), QStringLiteral("MENUITEM"), columns));
  EXPECT_FALSE(Err().Description.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, ColumnDeclsTest, BothBackends, BackendParamName);
