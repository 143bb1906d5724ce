// Writes that go only over what their user saw: the NULL-aware condition in each dialect, what
// a text or number shown in a grid matches, the version of a record, and the row locks of the
// structural changes.
#include <gtest/gtest.h>

#include "common/app_settings.h"
#include "db/row_lock.h"
#include "db/unchanged_value.h"
#include "support/test_env.h"

namespace {

// Sets DBKind for the length of a test.
class DialectKind {
 public:
  // Saves DBKind on construction and restores it on destruction, so a dialect set by one case
  // cannot leak into later cases or tests.
  explicit DialectKind(const QString& kind) : saved_(App().DBKind) { App().DBKind = kind; }
  ~DialectKind() { App().DBKind = saved_; }

 private:
  QString saved_;
};

}  // namespace

TEST(UnchangedValueSql, NullAwareEqualityInEachDialect) {
  struct Case {
    QString kind, expected;
  };
  // PG_SQL uses the NULL-aware operator directly and SQLite's IS compares NULLs. The two SQL
  // Server-style kinds spell the comparison out with an OR; passing NULL as the value shows each
  // form.
  const Case cases[] = {
      {"PG_SQL", "Remark IS NOT DISTINCT FROM NULL"},
      {"SQLITE", "Remark IS NULL"},
      {"MS_SQL", "(Remark = NULL OR (Remark IS NULL AND NULL IS NULL))"},
      {"SQL_DB", "(Remark = NULL OR (Remark IS NULL AND NULL IS NULL))"},
  };
  for (const Case& k : cases) {
    // Lives for one loop pass, so each case restores the previous kind before the next case sets
    // its own.
    DialectKind kind(k.kind);
    EXPECT_EQ(NullSafeEqualSql("Remark", "NULL"), k.expected) << k.kind.toStdString();
  }
  DialectKind kind("PG_SQL");
  // Exact text keeps the surrounding spaces and doubles the quote: " it's " becomes "' it''s '".
  EXPECT_EQ(ExactTextSql(" it's "), "' it''s '");
  // Numbers compare by value, so "12.50" is written as 12.5. An empty cell matches either NULL or
  // zero.
  EXPECT_EQ(SameNumberSql("Price1", "12.50"), " AND Price1 IS NOT DISTINCT FROM 12.5");
  EXPECT_EQ(SameNumberSql("Price1", ""), " AND (Price1 IS NULL OR Price1 = 0)");
}

class UnchangedValueDb : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    db = std::make_unique<TestDb>(GetParam());
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
  }
  // Writes Remark over `shown`: the rows changed.
  long long WriteRemark(const QString& rno, const QString& shown) {
    // SameTextSql supplies the condition, so the returned row count of 1 or 0 says whether the
    // shown text still matched the stored one.
    return db->exec(QStringLiteral("UPDATE MenuType SET Remark = 'new' WHERE RNo = ") + rno +
                    SameTextSql(QStringLiteral("Remark"), shown));
  }
  std::unique_ptr<TestDb> db;
};

TEST_P(UnchangedValueDb, ATextMatchesWhatAGridShowsOfIt) {
  struct Case {
    const char* stored;  // SQL literal
    QString shown;
    bool matches;
  };
  // NULL and '' both match an empty cell. Case matters, so 'a' does not match "A". Shown " a "
  // matches stored 'a', and shown " a" matches stored ' a'.
  const Case cases[] = {
      {"NULL", "", true},        {"''", "", true},          {"'a'", "", false},
      {"NULL", "a", false},      {"'a'", "a", true},        {"'a'", "A", false},
      {"'a'", " a ", true},      {"' a'", " a", true},      {"'it''s'", "it's", true},
      {"'a/b'", "a/b", true},    {"'a'", "b", false},
  };
  for (const Case& k : cases) {
    // Emptying the table in each case leaves a single row, so the RNo read next belongs to it.
    db->exec(QStringLiteral("DELETE FROM MenuType"));
    db->exec(QStringLiteral("INSERT INTO MenuType (TypeNo, Remark) VALUES (1, %1)").arg(k.stored));
    const QString rno = db->scalar(QStringLiteral("select RNo from MenuType"));
    EXPECT_EQ(WriteRemark(rno, k.shown), k.matches ? 1 : 0)
        << k.stored << " shown as <" << k.shown.toStdString() << ">";
  }
}

TEST_P(UnchangedValueDb, ANumberMatchesByValueAndAnEmptyCellStandsForNullOrZero) {
  struct Case {
    const char* stored;
    QString shown;
    bool matches;
  };
  // Stored 120.5 matches "120.50" by value. An empty cell matches both 0 and NULL, but "0" does
  // not match NULL.
  const Case cases[] = {
      {"120", "120", true}, {"120.5", "120.50", true}, {"0", "", true}, {"NULL", "", true},
      {"NULL", "0", false}, {"120", "121", false},     {"-3", "-3", true},
  };
  for (const Case& k : cases) {
    db->exec(QStringLiteral("DELETE FROM MenuType"));
    db->exec(QStringLiteral("INSERT INTO MenuType (TypeNo, Discount) VALUES (1, %1)").arg(k.stored));
    EXPECT_EQ(db->exec(QStringLiteral("UPDATE MenuType SET Discount = 7 WHERE TypeNo = 1") +
                       SameNumberSql(QStringLiteral("Discount"), k.shown)),
              k.matches ? 1 : 0)
        << k.stored << " shown as <" << k.shown.toStdString() << ">";
  }
}

TEST_P(UnchangedValueDb, AVersionReadWithTheRecordStopsAWriteAfterAnotherSave) {
  db->exec(QStringLiteral("INSERT INTO MenuType (TypeNo, UpdDate) VALUES (1, NULL)"));
  const QString read = QStringLiteral("select ") + TimeStampTextSql(QStringLiteral("UpdDate")) +
                       QStringLiteral(" from MenuType");
  // The save always writes the same stamp, so whether a row changes depends only on the version
  // condition.
  const QString save = QStringLiteral("UPDATE MenuType SET UpdDate = '2024-05-01 10:00:00.123456' "
                                      "WHERE TypeNo = 1");
  const QString never = db->scalar(read);
  EXPECT_TRUE(never.isEmpty());
  // The empty version read from the NULL stamp matches, so the first save writes its one row.
  EXPECT_EQ(db->exec(save + SameTimeStampSql(QStringLiteral("UpdDate"), never)), 1);
  const QString saved = db->scalar(read);
  EXPECT_FALSE(saved.isEmpty());
  // A user who read the record before that save writes nothing; one who read it after does.
  EXPECT_EQ(db->exec(save + SameTimeStampSql(QStringLiteral("UpdDate"), never)), 0);
  // A reader who saw the saved version still matches it, so their write changes one row.
  EXPECT_EQ(db->exec(QStringLiteral("UPDATE MenuType SET UpdDate = now() WHERE TypeNo = 1") +
                     SameTimeStampSql(QStringLiteral("UpdDate"), saved)),
            1);
}

// Inside a transaction the two TypeNo 4 rows are locked and counted. A category with no rows gives
// 0 and a failing statement gives -1; the rollback then shows locking changed no rows.
TEST_P(UnchangedValueDb, LockRowsCountsTheRowsItLocks) {
  db->exec(QStringLiteral("INSERT INTO MenuType (TypeNo) VALUES (4)"));
  db->exec(QStringLiteral("INSERT INTO MenuType (TypeNo) VALUES (4)"));
  Connection& c = db->conn();
  ASSERT_TRUE(c.begin());
  EXPECT_EQ(LockCategory(&c, QStringLiteral("4")), 2);
  EXPECT_EQ(LockCategory(&c, QStringLiteral("5")), 0);
  // The condition uses a placeholder whose value comes from the list, bound in order.
  EXPECT_EQ(LockRows(&c, QStringLiteral("MenuType"), QStringLiteral("TypeNo = ?"), {4}), 2);
  EXPECT_EQ(LockRows(&c, QStringLiteral("NoSuchTable"), QStringLiteral("TypeNo = 4")), -1);
  c.rollback();
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from MenuType where TypeNo = 4")), 2);
}

INSTANTIATE_TEST_SUITE_P(Db, UnchangedValueDb, BothBackends, BackendParamName);
