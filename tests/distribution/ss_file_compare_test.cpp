// Comparing the SS file a store was sent last with the one the export would write now: each
// kind of line added, removed or changed is counted where it belongs and listed with its row,
// field and values.
#include <gtest/gtest.h>

#include <QStringList>

#include "common/big5.h"
#include "distribution/ss_file_compare.h"

namespace {

// Encodes each line with ToBig5 and appends CRLF, giving the bytes of a store file; a line ToBig5
// refuses fails the test with that line in the message.
QByteArray File(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) {
    QByteArray encoded;
    EXPECT_TRUE(ToBig5(line, encoded)) << line.toStdString();
    bytes += encoded + "\r\n";
  }
  return bytes;
}

// A small SS file; each case changes some of its lines.
QStringList BaseLines() {
  // Each TABLECSV_ line starts a section, the next line names its columns, and rows follow. The
  // TypeNo 10001 row is the one the cases count as a side item (配菜), and its Remark names the set
  // item. The MATLIST header keeps spaces around its names, yet the material case still reports
  // the field as MatPrice.
  return {
      "TABLECSV_MENUTYPE",
      "TypeNo,TypeName,Price1Cap,Price2Cap,Price3Cap,Discount,Remark",
      "1,'麵類','小','中','大',0,''",
      "2,'飲料','','','',0,''",
      "TABLECSV_MENUITEM",
      "TypeNo,ItemNo,ItemName,ItemCode,ItemType,Price1,Price2,Price3,KPtype,OpenCode,ImgFile,"
      "Remark,AvailTime,CtrlFlag",
      "1,1,'牛肉麵','B001','N',120,150,180,'K','N','','','',''",
      "1,2,'陽春麵','B002','N',60,70,80,'K','N','','','',''",
      "2,1,'紅茶','D001','N',30,0,0,'B','N','','','',''",
      "3,1,'商業午餐','S001','S1',150,0,0,'K','N','','','',''",
      "10001,1,'濃湯','','N',0,0,0,'K','N','','商業午餐','',''",
      "TABLECSV_MENUNOTE",
      "typeno,listno,itemnote,remark",
      "1,1,'少辣',''",
      "TABLECSV_MATLIST",
      "MatNo, MatType, MatName, MatUnit, MatPrice, Remark ",
      "'M001','肉','牛肉','KG',300,''",
      "TABLECSV_MATUSAGE",
      "MatName,ItemName,UQty1,UQty2,UQty3,Remark",
      "'牛肉','牛肉麵',0.15,0.2,0.25,''",
  };
}

// Works on a copy and replaces only the first exact match; if `from` is missing, the test fails
// and the list comes back unchanged.
QStringList Replace(QStringList lines, const QString& from, const QString& to) {
  const qsizetype i = lines.indexOf(from);
  EXPECT_GE(i, 0) << from.toStdString();
  if (i >= 0) lines[i] = to;
  return lines;
}

// Inserts the new line just before the first match of `before`, so it lands inside that line's
// section; a missing `before` fails the test.
QStringList Insert(QStringList lines, const QString& before, const QString& line) {
  const qsizetype i = lines.indexOf(before);
  EXPECT_GE(i, 0) << before.toStdString();
  lines.insert(i, line);
  return lines;
}

// Removes only the first occurrence; a line that is not there fails the test.
QStringList Remove(QStringList lines, const QString& line) {
  EXPECT_TRUE(lines.removeOne(line)) << line.toStdString();
  return lines;
}

// One changed line as text: section|part|kind|typeNo|number|name|field|old|new.
QString Text(const SSChangeLine& l) {
  // The expectations show the layout: an added line has an empty old value and the whole row as
  // new value, a removed line the reverse, and a changed line has one entry per differing field.
  return QStringList{l.section,     SSChangePartName(l.part), SSChangeKindName(l.kind),
                     l.typeNo,      l.number,                 l.name,
                     l.field,       l.oldValue,               l.newValue}
      .join('|');
}

// `part` is the only part whose counts may be nonzero; `prices` counts price changes over all
// parts; `lines` are the expected change lines in the order the comparison lists them.
struct Case {
  const char* what;
  QStringList now;
  SSChangePart part;
  int added, removed, changed, prices;
  QStringList lines;
};

// GoogleTest calls this to print a parameter, so a failure shows the case's name and not the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class SSFileCompareTest : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(SSFileCompareTest, CountsAndListsTheChange) {
  const Case& c = GetParam();
  std::vector<SSChangeLine> lines;
  // The sent file is always BaseLines(); only the file written now varies by case.
  const SSChangeCounts counts = CompareSSFiles(File(BaseLines()), File(c.now), &lines);
  EXPECT_EQ(counts[c.part].added, c.added);
  EXPECT_EQ(counts[c.part].removed, c.removed);
  EXPECT_EQ(counts[c.part].changed, c.changed);
  EXPECT_EQ(counts.prices, c.prices);
  int total = 0;
  // Summing every part and matching it against the case's own totals proves that no other part
  // picked up a change.
  for (const SSChangeCount& part : counts.parts) total += part.total();
  EXPECT_EQ(total, c.added + c.removed + c.changed) << "only the part of the case changes";
  QStringList texts;
  for (const SSChangeLine& l : lines) texts << Text(l);
  EXPECT_EQ(texts, c.lines);
  EXPECT_TRUE(counts.any());
  // Without a list the counts are the same.
  const SSChangeCounts alone = CompareSSFiles(File(BaseLines()), File(c.now));
  EXPECT_EQ(alone[c.part].total(), counts[c.part].total());
  EXPECT_EQ(alone.prices, counts.prices);
}

// The cases also fix how rows are matched. Item number 1→7 is still one change, and 'Joe''s' is
// reported unquoted as Joe's. Moving a side item to another set item is an add and a remove, and
// so is a usage row whose material changes. Sections that vanish count each of their rows as
// removed, and an unknown section such as SHIFT falls under Other.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SSFileCompareTest,
    ::testing::Values(
        Case{"item added",
             Insert(BaseLines(), "2,1,'紅茶','D001','N',30,0,0,'B','N','','','',''",
                    "1,3,'乾麵','B003','N',50,0,0,'K','N','','','',''"),
             SSChangePart::Item, 1, 0, 0, 0,
             {"MENUITEM|單品|新增|1|3|乾麵|||1,3,'乾麵','B003','N',50,0,0,'K','N','','','',''"}},
        Case{"item removed", Remove(BaseLines(), "1,2,'陽春麵','B002','N',60,70,80,'K','N','','','',''"),
             SSChangePart::Item, 0, 1, 0, 0,
             {"MENUITEM|單品|刪除|1|2|陽春麵||1,2,'陽春麵','B002','N',60,70,80,'K','N','','','',''|"}},
        Case{"price changed",
             Replace(BaseLines(), "2,1,'紅茶','D001','N',30,0,0,'B','N','','','',''",
                     "2,1,'紅茶','D001','N',35,0,0,'B','N','','','',''"),
             SSChangePart::Item, 0, 0, 1, 1, {"MENUITEM|單品|修改|2|1|紅茶|Price1|30|35"}},
        Case{"text and number of an item changed",
             Replace(BaseLines(), "1,1,'牛肉麵','B001','N',120,150,180,'K','N','','','',''",
                     "1,7,'牛肉麵','B001','N',120,150,180,'B','N','','Joe''s','',''"),
             SSChangePart::Item, 0, 0, 1, 0,
             {"MENUITEM|單品|修改|1|7|牛肉麵|ItemNo|1|7", "MENUITEM|單品|修改|1|7|牛肉麵|KPtype|K|B",
              "MENUITEM|單品|修改|1|7|牛肉麵|Remark||Joe's"}},
        Case{"category renamed",
             Replace(BaseLines(), "2,'飲料','','','',0,''", "2,'飲品','','','',0,''"),
             SSChangePart::Category, 0, 0, 1, 0, {"MENUTYPE|類別|修改|2||飲品|TypeName|飲料|飲品"}},
        Case{"side item price changed",
             Replace(BaseLines(), "10001,1,'濃湯','','N',0,0,0,'K','N','','商業午餐','',''",
                     "10001,1,'濃湯','','N',10,0,0,'K','N','','商業午餐','',''"),
             SSChangePart::SideItem, 0, 0, 1, 1, {"MENUITEM|配菜|修改|10001|1|濃湯|Price1|0|10"}},
        Case{"side item moved to another set item",
             Replace(BaseLines(), "10001,1,'濃湯','','N',0,0,0,'K','N','','商業午餐','',''",
                     "10001,1,'濃湯','','N',0,0,0,'K','N','','超值午餐','',''"),
             SSChangePart::SideItem, 1, 1, 0, 0,
             {"MENUITEM|配菜|新增|10001|1|濃湯|||10001,1,'濃湯','','N',0,0,0,'K','N','','超值午餐','',''",
              "MENUITEM|配菜|刪除|10001|1|濃湯||10001,1,'濃湯','','N',0,0,0,'K','N','','商業午餐','',''|"}},
        Case{"note text changed", Replace(BaseLines(), "1,1,'少辣',''", "1,1,'多辣',''"),
             SSChangePart::Note, 0, 0, 1, 0, {"MENUNOTE|口味|修改|1|1|多辣|itemnote|少辣|多辣"}},
        Case{"material price changed",
             Replace(BaseLines(), "'M001','肉','牛肉','KG',300,''", "'M001','肉','牛肉','KG',320,'分店價'"),
             SSChangePart::Material, 0, 0, 1, 1,
             {"MATLIST|物料|修改||M001|牛肉|MatPrice|300|320",
              "MATLIST|物料|修改||M001|牛肉|Remark||分店價"}},
        Case{"usage row substituted",
             Replace(BaseLines(), "'牛肉','牛肉麵',0.15,0.2,0.25,''", "'雞蛋','牛肉麵',2,3,4,'替代'"),
             SSChangePart::Material, 1, 1, 0, 0,
             {"MATUSAGE|物料|新增|||牛肉麵/雞蛋|||'雞蛋','牛肉麵',2,3,4,'替代'",
              "MATUSAGE|物料|刪除|||牛肉麵/牛肉||'牛肉','牛肉麵',0.15,0.2,0.25,''|"}},
        Case{"materials no longer sent",
             BaseLines().mid(0, BaseLines().indexOf("TABLECSV_MATLIST")), SSChangePart::Material, 0,
             2, 0, 0,
             {"MATLIST|物料|刪除||M001|牛肉||'M001','肉','牛肉','KG',300,''|",
              "MATUSAGE|物料|刪除|||牛肉麵/牛肉||'牛肉','牛肉麵',0.15,0.2,0.25,''|"}},
        Case{"a store-database section added",
             BaseLines() << "TABLECSV_SHIFT" << "shiftid,shiftname,timeb,timee,remark"
                         << "'1','早班','07:00','15:00',''",
             SSChangePart::Other, 1, 0, 0, 0,
             {"SHIFT|其他|新增||1|早班|||'1','早班','07:00','15:00',''"}}),
    [](const ::testing::TestParamInfo<Case>& info) {
      // Test names may hold only letters, digits and underscores, so "item added" becomes
      // item_added. The cast to unsigned char keeps isalnum defined for the bytes of multibyte
      // characters.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(SSFileCompare, TheSameFileHasNoChanges) {
  std::vector<SSChangeLine> lines;
  EXPECT_FALSE(CompareSSFiles(File(BaseLines()), File(BaseLines()), &lines).any());
  EXPECT_TRUE(lines.empty());
  // The same rows in another order are no change either.
  QStringList reordered = BaseLines();
  // Indices 6 and 7 are the two TypeNo 1 items (牛肉麵, 陽春麵), so rows swap within MENUITEM and the
  // file must still count as unchanged.
  reordered.swapItemsAt(6, 7);
  EXPECT_FALSE(CompareSSFiles(File(BaseLines()), File(reordered), &lines).any());
  EXPECT_TRUE(lines.empty());
}

TEST(SSFileCompare, ValuesAreMatchedByColumnName) {
  // The available quantities exported now: every item gains the column, nothing else changes.
  QStringList now = BaseLines();
  // BaseLines()[5] is the MENUITEM header, found by text so the index holds in `now`.
  const qsizetype header = now.indexOf(BaseLines()[5]);
  // The padding spaces show that column names are compared trimmed.
  now[header] += ", AvailQty ";
  // Walks the rows after the header until the next TABLECSV marker, giving each of the five
  // MENUITEM rows the new column.
  for (int i = int(header) + 1; i < now.size() && !now[i].startsWith("TABLECSV"); ++i) now[i] += ",'0'";
  std::vector<SSChangeLine> lines;
  const SSChangeCounts counts = CompareSSFiles(File(BaseLines()), File(now), &lines);
  // Four items plus one side item make the five changes. None is a price change, and the old value
  // is empty because the sent file has no such column.
  EXPECT_EQ(counts[SSChangePart::Item].changed, 4);
  EXPECT_EQ(counts[SSChangePart::SideItem].changed, 1);
  EXPECT_EQ(counts.prices, 0);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(Text(lines[0]), "MENUITEM|單品|修改|1|1|牛肉麵|AvailQty||0");
}

TEST(SSFileCompare, RepeatedKeysArePairedInOrder) {
  // Two rows with the same key: the second one changed is one change, not an add and a remove.
  QStringList sent = BaseLines();
  // +3 skips the marker, the header and the existing 牛肉/牛肉麵 row, so the new row with the same key
  // comes second.
  sent.insert(sent.indexOf("TABLECSV_MATUSAGE") + 3, "'牛肉','牛肉麵',1,1,1,'加量'");
  QStringList now = Replace(sent, "'牛肉','牛肉麵',1,1,1,'加量'", "'牛肉','牛肉麵',2,1,1,'加量'");
  std::vector<SSChangeLine> lines;
  const SSChangeCounts counts = CompareSSFiles(File(sent), File(now), &lines);
  EXPECT_EQ(counts[SSChangePart::Material].changed, 1);
  EXPECT_EQ(counts[SSChangePart::Material].added + counts[SSChangePart::Material].removed, 0);
}
