// The store buttons of the tab "轉出分店SS檔": 複製分店MENU設定, 修正分店設定的資料,
// 清除分店特殊設定, 新增各店代碼 and 移除未使用的S2項目.
#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>

#include "common/app_settings.h"
#include "db/adodb.h"
#include "distribution/ss_export_page.h"
#include "store/store_maintenance.h"
#include "store_check_fixture.h"

namespace {

// Builds an SSExportPage on the StoreChainTest database and fills its store grid. Tests then click
// the page's buttons while the scripted prompts answer its questions, and they read the outcome
// from MenuSS, elaMsg and the log.
class StoreBulkTest : public StoreChainTest {
 protected:
  void SetUp() override {
    StoreChainTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The page is handed elaMsg, and the tests read its status lines from that label.
    page = std::make_unique<SSExportPage>(elaMsg.get());
    // Fills fgStore, which MakeCurrent and the selection in StoreCodeTest rely on.
    page->SetupStoreGrid();
  }
  void TearDown() override {
    // The page goes first, so it never outlives the label and database the base fixture gave it.
    page.reset();
    StoreChainTest::TearDown();
  }
  // The whole MenuSS rows of a store without RNo, StoreID and times, by RNo.
  QStringList FullRows(const QString& storeID) {
    QStringList rows;
    // StoreID is left out, so after a copy the target's rows can equal the source's rows text for
    // text.
    RecordSet rs = db->conn().query(
        "SELECT TypeNo, ItemNo, ItemName, NoSale, Price1, Price2, Price3, KPtype, ImgFile, "
        "CtrlFlag, AvailTime, Opt1, Opt2, Remark FROM MenuSS WHERE StoreID = '" + storeID +
        "' ORDER BY RNo");
    for (; !rs.eof(); rs.moveNext()) {
      QStringList cells;
      for (int i = 0; i < rs.fieldCount(); ++i) cells << rs.text(i);
      rows << cells.join('|');
    }
    return rows;
  }
  void ChooseStore(const QString& zone, const QString& store) {
    prompts->answer(true, store, QStringList{zone, store});
  }
  void MakeCurrent(const QString& store) {
    FlexGrid* fg = page->fgStore;
    // The search starts after the fixed rows; making the row current is how the copy and repair
    // buttons get their source store.
    const int r = fg->findRow(store, fg->fixedRows(), 0);
    ASSERT_GT(r, 0) << store.toStdString();
    fg->setRow(r);
  }
  QStringList SureTexts() const {
    QStringList texts;
    for (const PromptRequest& r : prompts->asked)
      if (r.kind == PromptKind::Sure) texts << r.text;
    return texts;
  }
  // Refuses inserting MenuSS rows of one store and item name.
  void RefuseInsert(const QString& storeID, const QString& itemName) {
    // PostgreSQL triggers need a separate function, while SQLite puts the condition in a WHEN
    // clause. Either way, only inserts that match both the store and the item name fail, and other
    // inserts go through.
    if (GetParam() == Backend::PG) {
      db->exec("CREATE FUNCTION refuse_insert() RETURNS trigger AS $$ BEGIN "
               "IF NEW.StoreID = '" + storeID + "' AND NEW.ItemName = '" + itemName +
               "' THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
      db->exec("CREATE TRIGGER menuss_refuse BEFORE INSERT ON MenuSS FOR EACH ROW "
               "EXECUTE FUNCTION refuse_insert()");
    } else {
      db->exec("CREATE TRIGGER menuss_refuse BEFORE INSERT ON MenuSS WHEN NEW.StoreID = '" +
               storeID + "' AND NEW.ItemName = '" + itemName +
               "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
  }

  std::unique_ptr<SSExportPage> page;
};

// ---- 複製分店MENU設定 ----

TEST_P(StoreBulkTest, CopyGivesTheTargetExactlyTheSourcesRows) {
  const struct {
    const char* source;
    const char* target;
  } cases[] = {{"S1", "S3"},   // onto a store without rows
               {"S2", "S1"}};  // onto a store whose own rows go
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.source) + "->" + c.target);
    // Cleared for each case, so asked[0] to asked[3] refer to this copy only.
    prompts->asked.clear();
    const QStringList sourceRows = FullRows(c.source);
    ASSERT_FALSE(sourceRows.isEmpty());
    MakeCurrent(c.source);
    // Answers are queued in the order they are asked: the first question, the store picker, then
    // the confirmation for the named target.
    prompts->yes();
    ChooseStore("A", c.target);
    prompts->yes();
    page->cmdCopyMenuSS->click();
    // The target ends up with exactly the source's rows. For S2 onto S1, S1's own rows are gone
    // and are not merged.
    EXPECT_EQ(FullRows(c.target), sourceRows);
    EXPECT_EQ(FullRows(c.source), sourceRows);
    EXPECT_EQ(SureTexts(), (QStringList{
                               QString("是否要將%1的MENU特殊設定複製到其他店?").arg(c.source),
                               QString("是否要將%1的MENU設定複製到%2?").arg(c.source, c.target),
                               "分店設定複製完成"}));
    // Four requests: the opening question, the picker, the confirmation and the closing message,
    // which has no Cancel and no title.
    ASSERT_EQ(prompts->asked.size(), 4);
    EXPECT_TRUE(prompts->asked[0].askCancel);
    EXPECT_EQ(prompts->asked[0].title, "訊息視窗");
    EXPECT_EQ(prompts->asked[1].extra.value("method").toString(), "SelectOneStore");
    EXPECT_FALSE(prompts->asked[3].askCancel);
    EXPECT_EQ(prompts->asked[3].title, "");
    EXPECT_FALSE(page->cmdCopyMenuSS->isHidden());
  }
}

TEST_P(StoreBulkTest, CopyOntoItselfOrCancelledChangesNothing) {
  const QStringList s1 = FullRows("S1");
  const QStringList s3 = FullRows("S3");
  MakeCurrent("S1");
  prompts->yes();
  ChooseStore("A", "S1");
  page->cmdCopyMenuSS->click();
  // Choosing the source itself as the target stops the copy with this message, and S1 keeps its
  // rows.
  EXPECT_EQ(SureTexts().value(1), "來源分店與目的分店相同(S1)，不可複製");
  EXPECT_FALSE(prompts->asked.value(2).askCancel);
  EXPECT_EQ(FullRows("S1"), s1);

  // With 0, the first question is answered no and one request is made. With 1, the picker is
  // cancelled and two are made. With 2, S3 is chosen and the confirmation is answered no, so three
  // are made.
  const int answers[] = {0, 1, 2};  // cancelled at the first question, the picker, the second
  for (int cancelAt : answers) {
    SCOPED_TRACE(cancelAt);
    prompts->asked.clear();
    prompts->answer(cancelAt != 0);
    if (cancelAt != 0) {
      if (cancelAt == 1) prompts->no();
      else ChooseStore("B", "S3");
    }
    if (cancelAt == 2) prompts->no();
    page->cmdCopyMenuSS->click();
    EXPECT_EQ(prompts->asked.size(), cancelAt + 1);
    EXPECT_EQ(FullRows("S3"), s3);
    EXPECT_FALSE(page->cmdCopyMenuSS->isHidden());
  }
}

TEST_P(StoreBulkTest, CopyThatFailsHalfWayLeavesTheTargetAsItWas) {
  // S3 first gets a row of its own, so the test can tell that the failed copy kept it rather than
  // leaving S3 empty.
  db->exec("INSERT INTO MenuSS (StoreID, TypeNo, ItemNo, ItemName, NoSale, Price1) "
           "VALUES ('S3', 1, 0, '牛肉麵', '', 111)");
  const QStringList before = FullRows("S3");
  RefuseInsert("S3", "陽春麵");  // the third of S1's rows
  MakeCurrent("S1");
  prompts->yes();
  ChooseStore("B", "S3");
  prompts->yes();
  page->cmdCopyMenuSS->click();
  // One refused insert undoes the whole copy: S3 neither loses its own row nor keeps the rows
  // already copied.
  EXPECT_EQ(FullRows("S3"), before);
  EXPECT_EQ(SureTexts().value(2), "分店設定複製失敗，S3的MENU設定未變更");
  EXPECT_TRUE(dir->readLog().contains("MenuSS新增失敗，店代號：S3 類別：1-陽春麵"));
  EXPECT_FALSE(page->cmdCopyMenuSS->isHidden());
}

TEST_P(StoreBulkTest, WithoutStoresTheButtonsSaySo) {
  // With the Store table emptied and the grid reloaded, no store can be chosen. UserID ZAVI gets
  // 修正分店設定的資料 past its user check, so all three buttons reach the same message.
  db->exec("DELETE FROM Store");
  page->SetupStoreGrid();
  App().UserID = "ZAVI";
  for (QPushButton* b : {page->cmdCopyMenuSS, page->cmdUpdateMenuSS, page->cmdAddNewCode}) {
    SCOPED_TRACE(b->objectName().toStdString());
    elaMsg->clear();
    b->click();
    EXPECT_EQ(elaMsg->text(), "未建立分店");
  }
  EXPECT_TRUE(prompts->asked.isEmpty());
}

// ---- 清除分店特殊設定 ----

TEST_P(StoreBulkTest, ClearDeletesTheChosenStoresItemRowsOnly) {
  // A MatSS row of S1 is added to show that clearing leaves MatSS alone.
  db->exec("INSERT INTO MatSS (StoreID, ItemName, MatName, SubMatName) VALUES ('S1', '牛肉麵', '麵', '粗麵')");
  const QStringList s2 = FullRows("S2");
  // The first click ends at the picker. The second click picks S1 but is not confirmed, so S1
  // still has its three rows.
  prompts->no();  // picker cancelled
  page->cmdDeleteMenuSS->click();
  ChooseStore("A", "S1");
  prompts->no();  // not confirmed
  page->cmdDeleteMenuSS->click();
  EXPECT_EQ(FullRows("S1").size(), 3);

  ChooseStore("A", "S1");
  prompts->yes();
  page->cmdDeleteMenuSS->click();
  EXPECT_EQ(SureTexts().back(), "是否要刪除S1所有的特殊MENU");
  EXPECT_TRUE(prompts->asked.back().askCancel);
  EXPECT_EQ(FullRows("S1"), QStringList());
  EXPECT_EQ(FullRows("S2"), s2);
  // Only MenuSS rows go; S1's MatSS row and S2's rows stay.
  EXPECT_EQ(db->count("SELECT COUNT(*) FROM MatSS WHERE StoreID = 'S1'"), 1);
  EXPECT_TRUE(page->isEnabled());
}

// ---- 修正分店設定的資料 ----

TEST(StoreTemplateConnStr, NameReplacedAndPasswordAppendedByKind) {
  const struct {
    const char* templ;
    const char* kind;
    const char* expected;
  } cases[] = {
      {"Data Source=h;Initial Catalog=[DBNAME];x=[DBNAME]", "PG_SQL",
       "Data Source=h;Initial Catalog=db1;x=db1;PWD=pw;"},
      {"Data Source=h;Initial Catalog=[DBNAME];PWD=own", "PG_SQL",
       "Data Source=h;Initial Catalog=db1;PWD=own"},
      {"Data Source=h;Initial Catalog=[DBNAME];pwd=own", "PG_SQL",  // case-sensitive search
       "Data Source=h;Initial Catalog=db1;pwd=own;PWD=pw;"},
      {"Data Source=h;Initial Catalog=[DBNAME]", "SQL", "Data Source=h;Initial Catalog=db1;password=pw;"},
      {"Data Source=h;Initial Catalog=[DBNAME];password=own", "SQL",
       "Data Source=h;Initial Catalog=db1;password=own"},
      {"Data Source=h;Initial Catalog=[DBNAME];Password=own", "SQLITE",
       "Data Source=h;Initial Catalog=db1;Password=own;password=pw;"},
  };
  // [DBNAME] is replaced everywhere. For PG_SQL the key checked and added is "PWD=", and for SQL
  // and SQLITE it is "password=", both matched with case. A ';' is added before the appended pair
  // when the template lacks one, so "...Catalog=[DBNAME]" with SQL gives
  // "...Catalog=db1;password=pw;".
  for (const auto& c : cases)
    EXPECT_EQ(StoreTemplateConnStr(c.templ, "db1", "pw", c.kind), QString(c.expected)) << c.templ;
}

TEST(StoreTemplatePassword, ScrambledSettingOrTheDefault) {
  TempProgramDir dir;
  // An empty setting gives the fixed default.
  EXPECT_EQ(StoreTemplatePassword(""), "6403");
  // A value scrambled with Encrypt under ConnSettingsName reads back as the plain password.
  EXPECT_EQ(StoreTemplatePassword(Encrypt("s3cret", ConnSettingsName)), "s3cret");
}

// Gives S1 a real store database on the same backend and points S1's CompNo at it. ID_APSYS is
// replaced by one row that carries the store template, and the store's MenuItem is filled so it
// differs from the head office in known ways.
class StoreRepairTest : public StoreBulkTest {
 protected:
  void SetUp() override {
    StoreBulkTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    storeDb = std::make_unique<StoreDatabase>(GetParam(), dir->dat());
    ASSERT_TRUE(storeDb->ok()) << storeDb->error().toStdString();
    // Only S1 gets the database name, so S2 keeps a name without a database and S3 has none, as
    // the later tests rely on.
    db->exec("UPDATE Store SET CompNo = '" + storeDb->name() + "' WHERE StoreID = 'S1'");
    db->exec("DELETE FROM ID_APSYS");
    db->exec("INSERT INTO ID_APSYS (APID, APName, adocntstr, DBPWD) VALUES ('QJ', '門市系統', '" +
             StoreDatabase::Template(GetParam()) + "', '')");
    const char* items[] = {
        // TypeNo, ItemNo, ItemName, KPtype, Price1..3, AvailTime, CtrlFlag, ImgFile, Remark
        "1, 1, '牛肉麵', 'K', 120, 150, 180, '', '', '', ''",     // same department as its override
        "1, 2, '陽春麵', 'X', 60, 0, 0, '', '', '', ''",          // override's department differs
        "2, 1, '紅茶', 'B', 30, 0, 0, '', '', '', ''",            // same as the head office
        "3, 7, '商業午餐', 'Z', 155, 1, 2, '1100', 'C', 'x.jpg', 'r'",  // differs, no override
        "9, 1, '店內麵', 'Q', 10, 0, 0, '', '', '', ''",          // not at the head office
    };
    for (const char* v : items)
      storeDb->exec(QString("INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, KPtype, Price1, Price2, "
                            "Price3, AvailTime, CtrlFlag, ImgFile, Remark) VALUES (") + v + ")");
    // Repair is refused to other users, so every repair test runs as ZAVI.
    App().UserID = "ZAVI";
  }
  void TearDown() override {
    storeDb.reset();
    StoreBulkTest::TearDown();
  }
  std::unique_ptr<StoreDatabase> storeDb;
};

TEST_P(StoreRepairTest, OnlyZaviMayRepair) {
  // Any other user gets 權限不足 in elaMsg before any question is asked, and S1's rows stay as they
  // were.
  App().UserID = "USER1";
  const QStringList before = FullRows("S1");
  page->cmdUpdateMenuSS->click();
  EXPECT_EQ(elaMsg->text(), "權限不足");
  EXPECT_TRUE(prompts->asked.isEmpty());
  EXPECT_EQ(FullRows("S1"), before);
}

TEST_P(StoreRepairTest, StoreDepartmentsComeIntoTheOverrides) {
  MakeCurrent("S1");
  page->cmdUpdateMenuSS->click();
  EXPECT_TRUE(prompts->asked.isEmpty()) << prompts->lastText().toStdString();
  EXPECT_EQ(elaMsg->text(), "檢查S1的Menu完成");
  // Of the store's items, 陽春麵 takes the store department X but keeps its override price 65.5, and
  // 商業午餐 is added with all the store's values. 紅茶 matches the head office and gets no row, 店內麵 is
  // absent at the head office and is skipped, and the type 2 row is left untouched.
  EXPECT_EQ(FullRows("S1"), (QStringList{
                                "2|0||V|0|0|0|||||||",
                                "1|1|牛肉麵||120|150|180|K||||||",
                                "1|2|陽春麵||65.5|0|0|X||||||",
                                "3|7|商業午餐||155|1|2|Z|x.jpg|C|1100|||r",
                            }));
  const QString log = dir->readLog();
  EXPECT_TRUE(log.contains(" 變更分店特殊設定的廚別:陽春麵|1|(K->X)"));
  EXPECT_TRUE(log.contains("新增分店特殊設定:商業午餐|3"));
  // Two rows in all: one department changed and one row added.
  EXPECT_TRUE(log.contains("共變更/新增分店特殊MENU共2筆"));
  EXPECT_FALSE(log.contains("店內麵"));
  EXPECT_FALSE(page->cmdUpdateMenuSS->isHidden());
}

TEST_P(StoreRepairTest, MissingSettingsEndWithTheirMessage) {
  const struct {
    const char* store;
    const char* setup;  // a head-office statement run first, "" for none
    const char* message;
  } cases[] = {
      {"ZZ", "", "沒有分店設定資料:ZZ"},
      {"S3", "", "沒有該分店的資料庫名稱 :S3"},
      {"S1", "UPDATE ID_APSYS SET adocntstr = ''", "分店連線資訊(ID_APSYS)是空值"},
      {"S1", "DELETE FROM ID_APSYS", "未設定分店連線資訊(ID_APSYS)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    prompts->asked.clear();
    // The setups add up from case to case, so the last case deletes ID_APSYS after the one before
    // has emptied adocntstr.
    if (*c.setup) db->exec(c.setup);
    // Called directly, each gap stops the repair with a single plain message box titled 訊息視窗.
    EXPECT_EQ(UpdateMenuSS(c.store), RepairResult::Stopped);
    ASSERT_EQ(prompts->asked.size(), 1);
    EXPECT_EQ(prompts->asked[0].text, QString(c.message));
    EXPECT_EQ(prompts->asked[0].title, "訊息視窗");
    EXPECT_FALSE(prompts->asked[0].askCancel);
  }
}

TEST_P(StoreRepairTest, TheButtonSaysCompletedOnlyWhenTheRepairCompleted) {
  const struct {
    const char* what;
    const char* store;
    const char* setup;  // run on the head office first
    const char* status;
    int boxes;  // frmSure messages
  } cases[] = {
      {"no database name", "S3", "", "檢查S3的Menu未完成", 1},
      {"unreachable", "S2", "", "檢查S2的Menu未完成", 1},
      {"an override cannot be written", "S1", "refuse", "檢查S1的Menu未完成", 1},
      {"done", "S1", "", "檢查S1的Menu完成", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    prompts->asked.clear();
    // The 商業午餐 override is deleted each time, so every case has one row to add, including the case
    // that succeeds.
    db->exec("DELETE FROM MenuSS WHERE StoreID = 'S1' AND ItemName = '商業午餐'");
    if (QString(c.setup) == "refuse") RefuseInsert("S1", "商業午餐");
    MakeCurrent(c.store);
    page->cmdUpdateMenuSS->click();
    // The trigger is dropped right after the click, so later cases insert freely.
    if (QString(c.setup) == "refuse")
      db->exec(GetParam() == Backend::PG ? "DROP TRIGGER menuss_refuse ON MenuSS"
                                         : "DROP TRIGGER menuss_refuse");
    EXPECT_EQ(elaMsg->text(), c.status);
    // A successful repair shows no box; every failure shows exactly one.
    EXPECT_EQ(SureTexts().size(), c.boxes) << SureTexts().join('\n').toStdString();
    EXPECT_FALSE(page->cmdUpdateMenuSS->isHidden());
  }
}

TEST_P(StoreRepairTest, AnOverrideThatCannotBeWrittenIsCounted) {
  RefuseInsert("S1", "商業午餐");
  int unwritten = -1;
  // A refused insert does not stop the repair: it is counted through the out-parameter and the
  // result is Incomplete rather than Stopped.
  EXPECT_EQ(UpdateMenuSS("S1", &unwritten), RepairResult::Incomplete);
  EXPECT_EQ(unwritten, 1);
  EXPECT_TRUE(dir->readLog().contains("無法新增分店特殊設定:商業午餐|3"));
  MakeCurrent("S1");
  page->cmdUpdateMenuSS->click();
  // The button turns the count into one box that points to the log.
  EXPECT_EQ(SureTexts(),
            QStringList{"檢查S1的Menu未完成:\r\n1筆分店特殊設定無法新增 (請見執行記錄檔)"});
}

TEST_P(StoreRepairTest, UnreachableOrEmptyStoreDatabaseIsToldWithoutThePassword) {
  // S2's database does not exist.
  EXPECT_EQ(UpdateMenuSS("S2"), RepairResult::Stopped);
  ASSERT_EQ(prompts->asked.size(), 1);
  const QString told = prompts->asked[0].text;
  // The message names the database and masks the password, and neither it nor the log contains the
  // default password from StoreTemplatePassword("").
  EXPECT_TRUE(told.startsWith("無法連線到分店資料庫:")) << told.toStdString();
  EXPECT_TRUE(told.contains("db_s2"));
  EXPECT_TRUE(told.contains("****"));
  EXPECT_FALSE(told.contains("6403"));
  const QString log = dir->readLog() + dir->readErr();
  EXPECT_TRUE(log.contains(told));
  EXPECT_FALSE(log.contains("6403"));

  prompts->asked.clear();
  // A reachable store database with no menu items also stops the repair, with its own message.
  storeDb->exec("DELETE FROM MenuItem");
  EXPECT_EQ(UpdateMenuSS("S1"), RepairResult::Stopped);
  EXPECT_EQ(prompts->lastText(), "S1的分店資料庫中沒有menu資料");
}

// ---- 新增各店代碼 ----

class StoreCodeTest : public StoreRepairTest {
 protected:
  // Adds head-office codes and selects every store row, so 新增各店代碼 targets S1, S2 and S3.
  void SetUp() override {
    StoreRepairTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db->exec("INSERT INTO xxCODE (CodeType, Code, Dscp) VALUES ('PAY', '01', '現金')");
    db->exec("INSERT INTO xxCODE (CodeType, Code, Dscp) VALUES ('KPTYPE', 'K', '廚房')");
    FlexGrid* fg = page->fgStore;
    for (int r = fg->fixedRows(); r < fg->rows(); ++r) fg->setSelected(r, true);
  }
  QStringList StoreCodes() {
    QStringList codes;
    RecordSet rs = storeDb->conn().query("SELECT CodeType, Code, Dscp FROM xxCODE ORDER BY RNo");
    for (; !rs.eof(); rs.moveNext()) codes << rs.text(0) + "|" + rs.text(1) + "|" + rs.text(2);
    return codes;
  }
};

TEST_P(StoreCodeTest, CodeGoesIntoEveryReachableSelectedStoreAndTheOthersAreNamed) {
  // S1 has a database, S2's does not exist, S3 has no database name.
  prompts->answer(true, "PAY");
  prompts->answer(true, "99");
  prompts->answer(true, "禮券");
  page->cmdAddNewCode->click();
  ASSERT_EQ(prompts->asked.size(), 4);
  EXPECT_EQ(prompts->asked[0].extra.value("window").toString(), "frmPickF1");
  EXPECT_EQ(prompts->asked[0].extra.value("sql").toString(),
            "select distinct codetype from xxcode  order by codetype ");
  EXPECT_EQ(prompts->asked[1].kind, PromptKind::Input);
  EXPECT_EQ(prompts->asked[1].title, "請輸入代碼");
  EXPECT_EQ(prompts->asked[2].title, "請輸入代碼說明");
  // Only S1, the one store with a reachable database, gets the code.
  EXPECT_EQ(StoreCodes(), QStringList{"PAY|99|禮券"});
  EXPECT_EQ(prompts->asked[3].kind, PromptKind::Sure);
  EXPECT_FALSE(prompts->asked[3].askCancel);
  // Any store left out gives one summary box that names the stores written and, per line, why each
  // other store was not.
  EXPECT_EQ(prompts->asked[3].text,
            "新增代碼作業未完成 (代碼類別:PAY 代碼:99)\r\n"
            "已新增 1 家分店: S1\r\n"
            "未新增 2 家分店:\r\n"
            "S2: 無法連線到分店資料庫(連接S2資料庫失敗)\r\n"
            "S3: 沒有該分店的資料庫名稱");
  EXPECT_EQ(elaMsg->text(), "新增代碼作業未完成");
  EXPECT_TRUE(page->isEnabled());
}

TEST_P(StoreCodeTest, CompletedWhenEverySelectedStoreGotTheCode) {
  FlexGrid* fg = page->fgStore;
  // Only S1 is selected, so every chosen store succeeds and no summary box is shown.
  for (int r = fg->fixedRows(); r < fg->rows(); ++r)
    fg->setSelected(r, fg->textMatrix(r, 0) == "S1");
  prompts->answer(true, "PAY");
  prompts->answer(true, "99");
  prompts->answer(true, "禮券");
  page->cmdAddNewCode->click();
  EXPECT_EQ(prompts->asked.size(), 3);
  EXPECT_EQ(StoreCodes(), QStringList{"PAY|99|禮券"});
  EXPECT_EQ(elaMsg->text(), "新增代碼作業完成");

  for (int r = fg->fixedRows(); r < fg->rows(); ++r) fg->setSelected(r, false);
  prompts->asked.clear();
  page->cmdAddNewCode->click();  // no store chosen: nothing is asked
  EXPECT_TRUE(prompts->asked.isEmpty());
  EXPECT_EQ(elaMsg->text(), "請先選擇分店");
}

TEST_P(StoreCodeTest, AStoreListThatCannotBeReadIsNamed) {
  // Renaming Store makes the store lookup fail; it is renamed back before any check, so later
  // statements see the table again.
  db->exec("ALTER TABLE Store RENAME TO Store_away");
  // The last argument shows up in the logged routine name.
  const StoreCodeResult result = AddStoreCode({"S1"}, "PAY", "99", "禮券", "ZRX0103");
  db->exec("ALTER TABLE Store_away RENAME TO Store");
  EXPECT_TRUE(result.written.isEmpty());
  EXPECT_EQ(result.notWritten, QStringList{"S1: 無法讀取分店資料"});
  EXPECT_TRUE(dir->readErr().contains("fmZRX0103_cmdAddNewCode_Click"));
  EXPECT_EQ(StoreCodes(), QStringList());
}

TEST_P(StoreCodeTest, CancelledChoicesWriteNothing) {
  // cancelAt 0 cancels the type picker, 1 cancels the code input, and 2 answers no to the
  // description, so cancelAt plus one requests are made.
  for (int cancelAt = 0; cancelAt < 3; ++cancelAt) {
    SCOPED_TRACE(cancelAt);
    prompts->asked.clear();
    prompts->answer(cancelAt != 0, "PAY");
    if (cancelAt > 0) prompts->answer(cancelAt != 1, "99");
    if (cancelAt > 1) prompts->no();
    page->cmdAddNewCode->click();
    EXPECT_EQ(prompts->asked.size(), cancelAt + 1);
  }
  prompts->asked.clear();
  // An empty code type ends the flow after the picker, just as a cancel does.
  prompts->answer(true, "");  // an empty code type
  page->cmdAddNewCode->click();
  EXPECT_EQ(prompts->asked.size(), 1);
  EXPECT_EQ(StoreCodes(), QStringList());
}

TEST_P(StoreCodeTest, AFailedWriteIsToldAndLogged) {
  // Dropping the store's xxCODE makes S1's insert fail while the earlier steps still succeed.
  storeDb->exec("DROP TABLE xxCODE");
  prompts->answer(true, "PAY");
  prompts->answer(true, "99");
  prompts->answer(true, "禮券");
  page->cmdAddNewCode->click();
  const QString text = "新增代碼失敗:店代號-S1 代碼類別:PAY 代碼:99";
  EXPECT_TRUE(SureTexts().contains(text)) << SureTexts().join('\n').toStdString();
  // The failure is also written to the head office's xxAPLOG, with the executable's base name as
  // ProgID and the description as Remark.
  RecordSet rs = db->conn().query(
      "SELECT ProgID, LogMsg, Remark FROM xxAPLOG WHERE ActionID = '新增各店代碼'");
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.text(0), QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
  EXPECT_EQ(rs.text(1), text);
  EXPECT_EQ(rs.text(2), "禮券");
  EXPECT_EQ(elaMsg->text(), "新增代碼作業未完成");
  EXPECT_TRUE(prompts->lastText().contains("S1: 新增代碼失敗")) << prompts->lastText().toStdString();
}

// ---- 移除未使用的S2項目 ----

TEST_P(StoreBulkTest, UnusedSideItemsGoAndThoseOfExistingSetItemsStay) {
  // Two side items under TypeNo above 10000 are added, and 薯條 also gets an override row in MenuSS.
  db->exec("INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, ItemType, Price1, Remark) "
           "VALUES (10001, 3, '薯條', 'N', 0, '已刪套餐')");
  db->exec("INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, ItemType, Price1, Remark) "
           "VALUES (10002, 1, '可樂', 'N', 0, '已刪套餐')");
  db->exec("INSERT INTO MenuSS (StoreID, TypeNo, ItemName, NoSale, Remark) "
           "VALUES ('S1', 10001, '薯條', 'V', '已刪套餐')");
  page->cmdDelS2->click();
  EXPECT_EQ(SureTexts(), QStringList{"清理完成"});
  EXPECT_EQ(db->count("SELECT COUNT(*) FROM MenuItem WHERE Remark = '已刪套餐'"), 0);
  EXPECT_EQ(db->count("SELECT COUNT(*) FROM MenuItem WHERE TypeNo > 10000"), 2)
      << "the side items of 商業午餐 and 晚餐 stay";
  // The cleanup removes MenuItem rows only; the MenuSS override of 薯條 remains.
  EXPECT_EQ(db->count("SELECT COUNT(*) FROM MenuSS WHERE ItemName = '薯條'"), 1);
  EXPECT_FALSE(page->cmdDelS2->isHidden());

  prompts->asked.clear();
  // With no side items left, the cleanup shows no message at all.
  db->exec("DELETE FROM MenuItem WHERE TypeNo > 10000");
  page->cmdDelS2->click();
  EXPECT_TRUE(prompts->asked.isEmpty()) << "no side items: no message";
}

// Each suite runs once per backend in BothBackends.
INSTANTIATE_TEST_SUITE_P(Db, StoreBulkTest, BothBackends, BackendParamName);
INSTANTIATE_TEST_SUITE_P(Db, StoreRepairTest, BothBackends, BackendParamName);
INSTANTIATE_TEST_SUITE_P(Db, StoreCodeTest, BothBackends, BackendParamName);

}  // namespace
