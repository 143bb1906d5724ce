// Connection-string handling that needs no server: password completion, masking, database
// kinds, the store connection string and the password scrambler.
#include <gtest/gtest.h>

#include "db/adodb.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// One case per parameter; the name becomes the test's suffix through the lambda given to the
// instantiation.
struct CompleteCase {
  const char* name;
  QString cnt;
  QString pwd;
  QString expected;
};

class CompleteConnStrTest : public ::testing::TestWithParam<CompleteCase> {};

// The cases show the rules. A string that already has a Password key, in any case, is left
// unchanged. The file-database provider, matched in any case, gets its own password key appended.
// Any other string gets ";Password=…;", with a ";" put between when the string lacks one. PWD does
// not count as a password key.
TEST_P(CompleteConnStrTest, AppendsThePasswordTheWayTheProviderTakesIt) {
  const CompleteCase& c = GetParam();
  EXPECT_EQ(CompleteConnStr(c.cnt, c.pwd), c.expected);
}

// The name lambda returns each case's name, so names must stay valid identifiers without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompleteConnStrTest,
    ::testing::Values(
        CompleteCase{"PasswordPresent", "Provider=SQLOLEDB;Data Source=hq;Password=abc", "xyz",
                     "Provider=SQLOLEDB;Data Source=hq;Password=abc"},
        CompleteCase{"PasswordAnyCase", "Provider=SQLOLEDB;Data Source=hq;PASSWORD=abc;", "xyz",
                     "Provider=SQLOLEDB;Data Source=hq;PASSWORD=abc;"},
        CompleteCase{"PasswordLowerCase", "provider=sqloledb;password=", "xyz",
                     "provider=sqloledb;password="},
        CompleteCase{"JetFile", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\a.mdb", "pw",
                     "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\a.mdb;Jet OLEDB:Database "
                     "Password=pw;"},
        CompleteCase{"JetAnyCase", "Provider=microsoft.JET.oledb.4.0;Data Source=a.mdb", "",
                     "Provider=microsoft.JET.oledb.4.0;Data Source=a.mdb;Jet OLEDB:Database "
                     "Password=;"},
        CompleteCase{"Other", "Provider=SQLOLEDB;Data Source=hq;User ID=sa", "pw",
                     "Provider=SQLOLEDB;Data Source=hq;User ID=sa;Password=pw;"},
        CompleteCase{"EmptyPasswordStillAppended", "Provider=PostgreSQL;Data Source=hq", "",
                     "Provider=PostgreSQL;Data Source=hq;Password=;"},
        CompleteCase{"PwdIsNotPassword", "Provider=MSDASQL;Driver={x};PWD=a", "b",
                     "Provider=MSDASQL;Driver={x};PWD=a;Password=b;"},
        // A password the string cannot hold as it is goes in quotes.
        CompleteCase{"SemicolonQuoted", "Provider=PostgreSQL;Data Source=hq", "ab;sxpleak",
                     "Provider=PostgreSQL;Data Source=hq;Password=\"ab;sxpleak\";"},
        CompleteCase{"JetSemicolonQuoted", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a.mdb",
                     "a;b", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a.mdb;Jet OLEDB:Database "
                     "Password=\"a;b\";"},
        CompleteCase{"LeadingQuoteDoubled", "Provider=SQLOLEDB", "\"x", "Provider=SQLOLEDB;Password=\"\"\"x\";"}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever the password holds, the completed string gives it back whole to the connection and
// hides all of it in messages.
TEST(CompleteConnStr, PasswordReadsBackWholeAndIsMaskedWhole) {
  // The passwords hold ";", "=", quotes, braces and spaces. Each must read back exactly through
  // ConnStrValue, and the User ID must still read as "zrx".
  const QString cnt = "Provider=PostgreSQL;Data Source=hq;User ID=zrx";
  for (const QString& pwd :
       {QString("plain"), QString(""), QString("ab;sxpleak"), QString("\"sx;pleak"),
        QString("'sx;pleak'"), QString("{sx;pleak}"), QString(" sxpleak "), QString("a\"b;sxpleak"),
        QString("a=b;sxpleak;"), QString(";;sxpleak")}) {
    SCOPED_TRACE(pwd.toStdString());
    const QString full = CompleteConnStr(cnt, pwd);
    EXPECT_EQ(ConnStrValue(full, "Password"), pwd);
    EXPECT_EQ(ConnStrValue(full, "User ID"), "zrx");
    // For every password, including the empty one, masking gives the same string: the whole value,
    // quotes included, becomes four stars.
    EXPECT_EQ(MaskPassword(full), cnt + ";Password=****;");
  }
}

// An unquoted value ends at the next ";". A value in double or single quotes ends at its closing
// quote, with a doubled quote as an escape, and a braced value uses "}}" as its escape. Spaces
// around the key and value stay outside the mask. PWD and the file-database key are masked too. A
// string without a password is unchanged, and an unclosed quote masks everything after it.
TEST(MaskPassword, HidesEveryPasswordValueAndKeepsTheRest) {
  const struct {
    QString in;
    QString out;
  } cases[] = {
      {"Provider=SQLOLEDB;Data Source=hq;User ID=sa;Password=s3cret;",
       "Provider=SQLOLEDB;Data Source=hq;User ID=sa;Password=****;"},
      {"Provider=SQLOLEDB;password=s3cret", "Provider=SQLOLEDB;password=****"},
      {"Provider=MSDASQL;Driver={PostgreSQL Unicode};UID=postgres;PWD=pw;Port=5",
       "Provider=MSDASQL;Driver={PostgreSQL Unicode};UID=postgres;PWD=****;Port=5"},
      {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a.mdb;Jet OLEDB:Database Password=pw;",
       "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a.mdb;Jet OLEDB:Database Password=****;"},
      {"Provider=SQLOLEDB;Password=;", "Provider=SQLOLEDB;Password=****;"},
      {"Provider=SQLOLEDB;Data Source=hq", "Provider=SQLOLEDB;Data Source=hq"},
      // Quoted values: ";", "=" and quotes inside belong to the value and stay hidden.
      {"Provider=PostgreSQL;Password=\"Se;cretQ77\";User ID=sa",
       "Provider=PostgreSQL;Password=****;User ID=sa"},
      {"Provider=PostgreSQL;Password=\"Se;cretQ77\"", "Provider=PostgreSQL;Password=****"},
      {"Provider=PostgreSQL;Password='a=b;c';Port=5", "Provider=PostgreSQL;Password=****;Port=5"},
      {"Provider=PostgreSQL;Password=\"say \"\"hi;\"\" x\";Port=5",
       "Provider=PostgreSQL;Password=****;Port=5"},
      {"Provider=PostgreSQL;Password='it''s;x'", "Provider=PostgreSQL;Password=****"},
      {"Provider=PostgreSQL; Password = \"p;q\" ;Port=5",
       "Provider=PostgreSQL; Password = **** ;Port=5"},
      {"Provider=MSDASQL;Driver={PostgreSQL Unicode};PWD={p;w}};x};UID=u",
       "Provider=MSDASQL;Driver={PostgreSQL Unicode};PWD=****;UID=u"},
      {"Provider=MSDASQL;pwd=\"a;b\";UID=u", "Provider=MSDASQL;pwd=****;UID=u"},
      {"Provider=MSDASQL;Pwd='a;b'", "Provider=MSDASQL;Pwd=****"},
      // A quoted value elsewhere does not shift the password's place.
      {"Provider=PostgreSQL;Application Name=\"x;Password=y\";Password=z",
       "Provider=PostgreSQL;Application Name=\"x;Password=y\";Password=****"},
      // An unclosed quote hides the whole rest.
      {"Provider=PostgreSQL;Password=\"open;Port=5", "Provider=PostgreSQL;Password=****"},
  };
  // Example: in "PWD={p;w}};x};UID=u" the braced value runs to the first single "}", so "}}" stays
  // inside it and "UID=u" is kept.
  for (const auto& c : cases) EXPECT_EQ(MaskPassword(c.in), c.out) << c.in.toStdString();
}

// Keys match in any case, and spaces around key and value are trimmed. Quotes are removed and
// doubled quotes collapsed, but braces stay part of the value. The value runs from the first "=",
// so "a=b" is kept whole. After an unclosed quote the rest belongs to the password, so Port reads
// as empty.
TEST(ConnStrValue, ReadsQuotedValuesAsTheConnectionTakesThem) {
  const struct {
    QString connStr;
    QString name;
    QString value;
  } cases[] = {
      {"Provider=PostgreSQL;Password=\"Se;cretQ77\";User ID=sa", "Password", "Se;cretQ77"},
      {"Provider=PostgreSQL;Password=\"Se;cretQ77\";User ID=sa", "User ID", "sa"},
      {"Provider=PostgreSQL;Password='it''s;x'", "password", "it's;x"},
      {"Provider=PostgreSQL;Password=\"say \"\"hi\"\"\"", "Password", "say \"hi\""},
      {"Provider=PostgreSQL;Password=a=b", "Password", "a=b"},
      {"Provider=PostgreSQL; Data Source = h ;", "Data Source", "h"},
      {"Provider=MSDASQL;Driver={PostgreSQL Unicode};PWD={p;w}};x}", "Driver",
       "{PostgreSQL Unicode}"},
      {"Provider=MSDASQL;Driver={PostgreSQL Unicode};PWD={p;w}};x}", "PWD", "{p;w}};x}"},
      {"Provider=PostgreSQL;Password=\"open;Port=5", "Port", ""},
      {"Provider=PostgreSQL;Password=plain;Port=5", "Port", "5"},
  };
  // Each case passes a key and expects the value as the connection would take it.
  for (const auto& c : cases)
    EXPECT_EQ(ConnStrValue(c.connStr, c.name), c.value) << c.connStr.toStdString();
}

// The key is the provider's first seven letters in upper case, or fewer when the provider is
// shorter, so SQLite gives "SQLITE". The text "postgresql" anywhere in the string, in any case,
// gives "POSTGRE" instead, as in the MSDASQL driver and Extended Properties cases.
TEST(DBKindKeyFor, PostgreSQLAnywhereWinsElseFirstSevenProviderLetters) {
  const struct {
    QString connStr;
    QString provider;
    QString key;
  } cases[] = {
      {"Provider=SQLOLEDB.1;Data Source=hq", "SQLOLEDB.1", "SQLOLED"},
      {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a.mdb", "Microsoft.Jet.OLEDB.4.0", "MICROSO"},
      {"Provider=MSDAORA.1;Data Source=ora", "MSDAORA.1", "MSDAORA"},
      {"Provider=MSDASQL;DSN=shop", "MSDASQL", "MSDASQL"},
      {"Provider=MSDASQL;Driver={PostgreSQL Unicode};Server=h", "MSDASQL", "POSTGRE"},
      {"Provider=PostgreSQL OLE DB Provider;Data Source=h", "PostgreSQL OLE DB Provider", "POSTGRE"},
      {"Provider=PGNP;Extended Properties=postgresql", "PGNP", "POSTGRE"},
      {"Provider=SQLite;Data Source=x", "SQLite", "SQLITE"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DBKindKeyFor(c.connStr, c.provider), c.key) << c.connStr.toStdString();
}

// The call sets the dialect fields in the shared App() settings, with no connection. MSDASQL maps
// to the PG_SQL dialect, and the unknown key "ORAOLED" falls to SQL_DB with the MS_SQL values.
TEST(basADODB_SetDBType, SetsTheDialectValuesOfEachKind) {
  TempProgramDir dir;
  const QString ms = " SELECT @@IDENTITY AS 'NewRNo' ";
  const QString pg = " SELECT lastval() AS NewRNo ";
  const struct {
    QString key, kind, now, quote, identity;
  } cases[] = {
      {"SQLOLED", "MS_SQL", "getDate()", "'", ms},
      {"MSDAORA", "ORACLE", "SYSDATE", "TO_DATE", ms},
      {"MSDASQL", "PG_SQL", "now()", "'", pg},
      {"MICROSO", "ACCESS", "now()", "#", ms},
      {"POSTGRE", "PG_SQL", "now()", "'", pg},
      {"SQLITE", "SQLITE", "now()", "'", pg},
      {"ORAOLED", "SQL_DB", "getDate()", "'", ms},
  };
  for (const auto& c : cases) {
    // Reset every round so that a value left by the previous kind cannot pass for this one.
    App().DateQuote = "x";  // each kind sets every field
    basADODB_SetDBType(nullptr, c.key);
    SCOPED_TRACE(c.key.toStdString());
    EXPECT_EQ(App().DBKind, c.kind);
    EXPECT_EQ(App().NowSQL, c.now);
    EXPECT_EQ(App().DateQuote, c.quote);
    EXPECT_EQ(App().IdentitySQL, c.identity);
  }
  // UsesPgText is true for the POSTGRE and SQLITE keys and false for SQLOLED.
  basADODB_SetDBType(nullptr, "POSTGRE");
  EXPECT_TRUE(UsesPgText());
  basADODB_SetDBType(nullptr, "SQLITE");
  EXPECT_TRUE(UsesPgText());
  basADODB_SetDBType(nullptr, "SQLOLED");
  EXPECT_FALSE(UsesPgText());
}

// The text from the first "ZRX" up to the next ";" or the end of the string is replaced with the
// store code; "ZRXHQ" becomes "C001". The match is case-sensitive, and a string without the marker
// gives an empty result.
TEST(StoreConnStr, ReplacesTheValueAfterTheFirstZrxMarker) {
  const struct {
    QString rights;
    QString expected;
  } cases[] = {
      {"Provider=SQLOLEDB;Data Source=hq;Initial Catalog=ZRXHQ;User ID=sa;Password=p;",
       "Provider=SQLOLEDB;Data Source=hq;Initial Catalog=C001;User ID=sa;Password=p;"},
      // The catalogue as the last setting, without a closing ";".
      {"Provider=PostgreSQL;Data Source=h;Initial Catalog=ZRX", "Provider=PostgreSQL;Data Source=h;Initial Catalog=C001"},
      // Only the first marker is replaced.
      {"Provider=X;Initial Catalog=ZRXA;Remark=ZRXB", "Provider=X;Initial Catalog=C001;Remark=ZRXB"},
      // The marker is case-sensitive.
      {"Provider=X;Initial Catalog=zrxa", ""},
      {"Provider=X;Initial Catalog=REREZODE", ""},
  };
  // "C001" is the store code put in place of the marked value.
  for (const auto& c : cases)
    EXPECT_EQ(StoreConnStr(c.rights, "C001"), c.expected) << c.rights.toStdString();
}

// Each character is combined by XOR with key[i % 6], so the output keeps the text's length and a
// second pass restores the text. The key is ConnSettingsName, asserted to be six characters.
TEST(Encrypt, IsItsOwnInverseAndCyclesTheKey) {
  TempProgramDir dir;
  const QString key = ConnSettingsName;
  ASSERT_EQ(key.size(), 6);
  for (const QString& text : {QString("s3cret!"), QString(""), QString("x"),
                              QString("a long password of many letters 123")}) {
    const QString once = Encrypt(text, key);
    EXPECT_EQ(once.size(), text.size());
    if (!text.isEmpty()) EXPECT_NE(once, text);
    EXPECT_EQ(Encrypt(once, key), text);
  }
  // Position 7, 13, 19 take the key's first character again.
  const QString text = QString(20, QChar('a'));
  // Twenty copies of 'a' check every position against its key character, including the wrap back
  // to the key's start.
  const QString out = Encrypt(text, key);
  for (int i = 0; i < text.size(); ++i)
    EXPECT_EQ(out.at(i).unicode(), char16_t('a' ^ key.at(i % 6).unicode())) << i;
  // Worked example with the one-character key 0x20: 'A' (0x41) XOR 0x20 gives 'a' (0x61), and 'B'
  // gives 'b'.
  EXPECT_EQ(Encrypt("AB", QString(QChar(0x20))), "ab");
}

// An empty key returns an empty string and writes an error entry naming Encrypt, which the test
// reads from the temporary program folder's error file.
TEST(Encrypt, EmptyKeyIsAnErrorGivingEmptyText) {
  TempProgramDir dir;
  ScriptedPrompts prompts;
  EXPECT_EQ(Encrypt("secret", ""), "");
  EXPECT_TRUE(dir.readErr().contains("處理程序: (Encrypt)"));
}

}  // namespace
