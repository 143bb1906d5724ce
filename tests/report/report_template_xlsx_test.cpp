// The spreadsheet template filled with the file grid: the rows go below the existing rows of
// its sheet REPORT, everything else of the template stays as it was; failures leave nothing.
#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>

#include "common/flexgrid.h"
#include "common/xlsx_file.h"
#include "report/report_file_grid.h"
#include "report/report_template_xlsx.h"

namespace {

// Tests the column names and the filling of a spreadsheet template from the file grid. Parts and
// PutPart read and replace zip entries with libzip. SharedStrings, SheetRows and DimensionRef
// reduce sheet XML to strings that can be compared. Templates come from the program's
// WriteXlsxSheet or from libxlsxwriter, sometimes with a sheet part replaced by hand-written XML.
// They are filled from FillGrid's 28-column grid or from plain rows. The checks compare every part
// before and after, the rows, the dimension reference and the untouched XML around the new rows.
// For failures they check that the target, the folder listing and the template all stay as they
// were.
const QString kMainNs = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");

// Every part of an .xlsx file by name; empty when it cannot be opened as a zip.
std::map<QString, QByteArray> Parts(const QString& xlsx) {
  // Elements are matched in this namespace only, so sheets written with a prefix such as x: and
  // with a default namespace both parse.
  std::map<QString, QByteArray> parts;
  int code = 0;
  // Read-only; zip_discard below closes the archive without writing anything back.
  zip_t* za = zip_open(QFile::encodeName(xlsx).constData(), ZIP_RDONLY, &code);
  if (!za) return parts;
  for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(za, zip_uint64_t(i), 0, &st);
    // Sized from the entry's stat; an entry that cannot be opened keeps this many zero bytes.
    QByteArray data(qsizetype(st.size), '\0');
    zip_file_t* f = zip_fopen_index(za, zip_uint64_t(i), 0);
    if (f) {
      zip_fread(f, data.data(), st.size);
      zip_fclose(f);
    }
    parts[QString::fromUtf8(st.name)] = data;
  }
  zip_discard(za);
  return parts;
}

// Replaces (or adds) one part of an .xlsx file.
void PutPart(const QString& xlsx, const QString& name, const QByteArray& data) {
  int code = 0;
  zip_t* za = zip_open(QFile::encodeName(xlsx).constData(), 0, &code);
  ASSERT_NE(za, nullptr);
  // The buffer source does not take ownership of data, and libzip reads it during zip_close, which
  // runs while data is still alive.
  zip_source_t* src = zip_source_buffer(za, data.constData(), zip_uint64_t(data.size()), 0);
  // ZIP_FL_OVERWRITE replaces an existing entry of that name instead of failing.
  ASSERT_GE(zip_file_add(za, name.toUtf8().constData(), src, ZIP_FL_OVERWRITE), 0);
  ASSERT_EQ(zip_close(za), 0);
}

// The shared strings of a workbook, in order.
QStringList SharedStrings(const QByteArray& xml) {
  QStringList strings;
  QXmlStreamReader r(xml);
  while (!r.atEnd()) {
    if (r.readNext() != QXmlStreamReader::StartElement) continue;
    // Each <si> starts one string; every <t> inside it is appended, so a string split into runs
    // comes back joined.
    if (r.name() == QLatin1String("si")) strings << QString();
    if (r.name() == QLatin1String("t")) strings.last() += r.readElementText();
  }
  return strings;
}

// The rows of a sheet, each as "<row>:<cell>=<text>,<cell>=<text>…" (shared and inline
// strings resolved). A parse error comes back as the only entry.
QStringList SheetRows(const QByteArray& xml, const QStringList& shared = {}) {
  QStringList rows;
  QXmlStreamReader r(xml);
  QString cell, type;
  while (!r.atEnd()) {
    if (r.readNext() != QXmlStreamReader::StartElement || r.namespaceUri() != kMainNs) continue;
    if (r.name() == QLatin1String("row")) {
      // A row element opens a new entry "<r>:", for example "2:".
      rows << r.attributes().value(QStringLiteral("r")).toString() + u':';
    } else if (r.name() == QLatin1String("c")) {
      cell = r.attributes().value(QStringLiteral("r")).toString();
      type = r.attributes().value(QStringLiteral("t")).toString();
      // A comma goes before each cell but the first of its row; an empty row stays "6:".
      if (!rows.last().endsWith(u':')) rows.last() += u',';
    } else if (r.name() == QLatin1String("v")) {
      const QString v = r.readElementText();
      // For a t="s" cell the value is an index into the shared strings; value() gives an empty
      // string for an index out of range.
      rows.last() += cell + u'=' + (type == QLatin1String("s") ? shared.value(v.toInt()) : v);
    } else if (r.name() == QLatin1String("t")) {
      // An inline string's text, for example "A5=1".
      rows.last() += cell + u'=' + r.readElementText();
    }
  }
  // A parse error replaces the whole result, so a comparison shows the error message.
  if (r.hasError()) return {QStringLiteral("XML error: ") + r.errorString()};
  return rows;
}

QString DimensionRef(const QByteArray& xml) {
  QXmlStreamReader r(xml);
  while (!r.atEnd()) {
    // Matched by local name only, so a prefixed x:dimension is found as well.
    if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("dimension"))
      return r.attributes().value(QStringLiteral("ref")).toString();
  }
  return QString();
}

// The department check's lines, with the texts that need escaping; 28 columns so that a cell
// lies beyond column Z.
void FillGrid(FlexGrid& grid) {
  ResetFileGrid(grid, 28);
  AddFileGridLine(grid, QStringLiteral("品項部門檢查 (K1)"));
  AddFileGridLine(grid, QStringLiteral("類別|項次|名稱;"));
  // The blanks around " 1 " are trimmed in the sheet, and <, & and > must be escaped in the XML.
  AddFileGridLine(grid, QStringLiteral(" 1 |2|Joe's <&> bowl;"));
  AddFileGridLine(grid, QString());
  // The control character \x01 cannot appear in XML and comes back as _x0001_.
  AddFileGridLine(grid, QStringLiteral("3||鹽\x01;"));
  grid.setTextMatrix(4, 27, QStringLiteral("AB"));
}

// The template's two heading rows come first, so grid row 0 becomes sheet row 3. The empty line is
// row 6 with no cells, and the empty middle cell of row 7 is left out.
const QStringList kGridRows = {
    QStringLiteral("3:A3=品項部門檢查 (K1)"),
    QStringLiteral("4:A4=類別,B4=項次,C4=名稱"),
    QStringLiteral("5:A5=1,B5=2,C5=Joe's <&> bowl"),
    QStringLiteral("6:"),
    QStringLiteral("7:A7=3,C7=鹽_x0001_,AB7=AB"),
};

// A template with one sheet REPORT of two heading rows, written by the program's own writer.
void WriteOneSheetTemplate(const QString& path,
                           const QString& sheetName = QStringLiteral("REPORT")) {
  QString error;
  // Row 1 leaves its middle cell empty, so B1 does not appear in kHeadingRows.
  ASSERT_TRUE(WriteXlsxSheet(path,
                             {{QStringLiteral("門市報表"), QString(), QStringLiteral("'引號'")},
                              {QStringLiteral("類別"), QStringLiteral("項次")}},
                             {1200, 800}, &error, sheetName))
      << error.toStdString();
}

const QStringList kHeadingRows = {QStringLiteral("1:A1=門市報表,C1='引號'"),
                                  QStringLiteral("2:A2=類別,B2=項次")};

TEST(ReportTemplateXlsxTest, ColumnNamesGoBeyondZ) {
  // Columns count from 0: 26 single letters, then 676 pairs, so 701 is ZZ and 702 is AAA; 16383 is
  // XFD, the last column a sheet can have.
  const std::pair<int, const char*> cases[] = {
      {0, "A"}, {25, "Z"}, {26, "AA"}, {27, "AB"}, {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"}};
  for (const auto& [column, name] : cases) EXPECT_EQ(XlsxColumnName(column), QLatin1String(name));
}

TEST(ReportTemplateXlsxTest, RowsGoBelowTheTemplatesRowsAndTheRestStaysAsItWas) {
  QTemporaryDir dir;
  const QString tmpl = dir.filePath(QStringLiteral("Report.xlsx"));
  const QString out = dir.filePath(QStringLiteral("out.xlsx"));
  WriteOneSheetTemplate(tmpl);
  FlexGrid grid;
  FillGrid(grid);
  QString error;
  ASSERT_TRUE(SaveFileGridToTemplate(grid, tmpl, out, &error)) << error.toStdString();

  const auto before = Parts(tmpl);
  const auto after = Parts(out);
  const QString sheet = QStringLiteral("xl/worksheets/sheet1.xml");
  // Filling adds no part and removes none, and every part but the REPORT sheet stays byte for byte
  // the same.
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, data] : before) {
    ASSERT_TRUE(after.count(name)) << name.toStdString();
    if (name != sheet) EXPECT_EQ(after.at(name), data) << name.toStdString();
  }
  EXPECT_EQ(SheetRows(after.at(sheet)), kHeadingRows + kGridRows);
  // AB comes from the cell in column 27, and 7 is the last grid row.
  EXPECT_EQ(DimensionRef(after.at(sheet)), QStringLiteral("A1:AB7"));
  // The sheet's own nodes before and after the new rows are written again as they were (the
  // white space outside the root element aside).
  const QByteArray was = before.at(sheet).trimmed();
  const QByteArray now = after.at(sheet).trimmed();
  // Takes the bytes from the first occurrence of from up to the first occurrence of to.
  const auto between = [](const QByteArray& xml, const char* from, const char* to) {
    const qsizetype start = xml.indexOf(from);
    return xml.mid(start, xml.indexOf(to) - start);
  };
  EXPECT_TRUE(now.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"));
  EXPECT_EQ(between(now, "<worksheet", "<dimension"), between(was, "<worksheet", "<dimension"));
  // From the end of the dimension element up to the first new row, the filled sheet holds exactly
  // what the template had before </sheetData>, heading rows included.
  EXPECT_EQ(between(now, "/>", "<row r=\"3\""), between(was, "/>", "</sheetData>"));
  // Everything from </sheetData> to the end is unchanged.
  EXPECT_TRUE(now.endsWith(was.mid(was.indexOf("</sheetData>"))));
}

TEST(ReportTemplateXlsxTest, TheSheetNamedReportIsFilledWhereverItStands) {
  QTemporaryDir dir;
  const QString tmpl = dir.filePath(QStringLiteral("Report.xlsx"));
  const QString out = dir.filePath(QStringLiteral("out.xlsx"));
  {
    // Two sheets, shared strings: 封面 first, so REPORT is the second sheet part.
    lxw_workbook* book = workbook_new(QFile::encodeName(tmpl).constData());
    lxw_worksheet* cover = workbook_add_worksheet(book, "封面");
    worksheet_write_string(cover, 0, 0, "封面文字", nullptr);
    worksheet_write_number(cover, 1, 0, 42, nullptr);
    lxw_worksheet* report = workbook_add_worksheet(book, "REPORT");
    worksheet_write_string(report, 0, 0, "門市報表", nullptr);
    worksheet_write_string(report, 0, 2, "'引號'", nullptr);
    worksheet_write_string(report, 1, 0, "類別", nullptr);
    worksheet_write_string(report, 1, 1, "項次", nullptr);
    // Row 0, columns 3 to 4 give the merged range D1:E1.
    worksheet_merge_range(report, 0, 3, 0, 4, "合併", nullptr);
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
  }
  FlexGrid grid;
  FillGrid(grid);
  QString error;
  ASSERT_TRUE(SaveFileGridToTemplate(grid, tmpl, out, &error)) << error.toStdString();

  const auto before = Parts(tmpl);
  const auto after = Parts(out);
  const QString first = QStringLiteral("xl/worksheets/sheet1.xml");
  const QString second = QStringLiteral("xl/worksheets/sheet2.xml");
  ASSERT_TRUE(after.count(second));
  // The other sheet and the shared strings stay as they were: the new cells go in as inline
  // strings, not as new shared strings.
  EXPECT_EQ(after.at(first), before.at(first));
  EXPECT_EQ(after.at(QStringLiteral("xl/sharedStrings.xml")),
            before.at(QStringLiteral("xl/sharedStrings.xml")));
  const QStringList shared = SharedStrings(after.at(QStringLiteral("xl/sharedStrings.xml")));
  QStringList expected = kHeadingRows;
  // The merged range's text sits in D1 and is read through the shared strings.
  expected[0] += QStringLiteral(",D1=合併");
  EXPECT_EQ(SheetRows(after.at(second), shared), expected + kGridRows);
  EXPECT_TRUE(after.at(second).contains("<mergeCell ref=\"D1:E1\"/>"));
}

TEST(ReportTemplateXlsxTest, PrefixesAnEmptyRowListAndUnknownNodesAreKept) {
  QTemporaryDir dir;
  const QString tmpl = dir.filePath(QStringLiteral("Report.xlsx"));
  const QString out = dir.filePath(QStringLiteral("out.xlsx"));
  WriteOneSheetTemplate(tmpl);
  const QByteArray sheet =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
      "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
      "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\" "
      "mc:Ignorable=\"x14ac\"><x:dimension ref=\"A1\"/><!-- kept -->"
      "<x:sheetFormatPr defaultRowHeight=\"15\" x14ac:dyDescent=\"0.25\"/>"
      "<x:sheetData/><x:pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
      "header=\"0.3\" footer=\"0.3\"/></x:worksheet>";
  // Replaces the sheet with one in the x: prefix, holding an XML comment, an attribute from
  // another namespace and an empty <x:sheetData/>.
  PutPart(tmpl, QStringLiteral("xl/worksheets/sheet1.xml"), sheet);
  const std::vector<QStringList> rows = {{QStringLiteral("甲"), QString(), QStringLiteral("丙")}};
  QString error;
  // The sheet name is given as "report" while the sheet is REPORT, and the fill must still find
  // it.
  ASSERT_TRUE(FillXlsxTemplate(tmpl, out, QStringLiteral("report"), rows, &error))
      << error.toStdString();

  const QByteArray filled = Parts(out).at(QStringLiteral("xl/worksheets/sheet1.xml"));
  // This sheet has no rows, so the new rows start at row 1; the empty middle cell is left out.
  EXPECT_EQ(SheetRows(filled), QStringList{QStringLiteral("1:A1=甲,C1=丙")});
  // The dimension reference is rewritten from A1 to A1:C1 to cover the new cells.
  EXPECT_EQ(DimensionRef(filled), QStringLiteral("A1:C1"));
  for (const char* kept :
       {"<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\" "
        "mc:Ignorable=\"x14ac\">",
        "standalone=\"yes\"", "<!-- kept -->", "x14ac:dyDescent=\"0.25\"",
        "<x:sheetData><x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\"><x:is><x:t "
        "xml:space=\"preserve\">甲</x:t></x:is></x:c>",
        "</x:row></x:sheetData><x:pageMargins "})
    EXPECT_TRUE(filled.contains(kept)) << kept << "\n" << filled.toStdString();
}

TEST(ReportTemplateXlsxTest, RowsWithoutNumbersCountOnFromTheRowBefore) {
  QTemporaryDir dir;
  const QString tmpl = dir.filePath(QStringLiteral("Report.xlsx"));
  const QString out = dir.filePath(QStringLiteral("out.xlsx"));
  WriteOneSheetTemplate(tmpl);
  // Row 3 is numbered; the next two rows have no r attribute and count on as 4 and 5, so the new
  // row must be 6.
  PutPart(tmpl, QStringLiteral("xl/worksheets/sheet1.xml"),
          "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
          "<sheetData><row r=\"3\"/><row/><row><c t=\"inlineStr\"><is><t>x</t></is></c></row>"
          "</sheetData></worksheet>");
  QString error;
  ASSERT_TRUE(
      FillXlsxTemplate(tmpl, out, QStringLiteral("REPORT"), {{QStringLiteral("y")}}, &error))
      << error.toStdString();
  const QStringList rows = SheetRows(Parts(out).at(QStringLiteral("xl/worksheets/sheet1.xml")));
  ASSERT_FALSE(rows.isEmpty());
  EXPECT_EQ(rows.last(), QStringLiteral("6:A6=y"));
}

TEST(ReportTemplateXlsxTest, TheTemplateInTheProgramFolderDecidesTheForm) {
  QTemporaryDir dir;
  const QString withTemplate = dir.filePath(QStringLiteral("prog"));
  ASSERT_TRUE(QDir().mkpath(withTemplate));
  WriteOneSheetTemplate(QDir(withTemplate).filePath(QStringLiteral("Report.xlsx")));
  FlexGrid grid;
  FillGrid(grid);
  // With Report.xlsx in the folder the grid fills the template; with a folder that has none it is
  // written as a plain sheet whose first row names the fields F0 to F27.
  for (const bool templated : {true, false}) {
    const QString out =
        dir.filePath(templated ? QStringLiteral("a.xlsx") : QStringLiteral("b.xlsx"));
    QString error;
    ASSERT_TRUE(SaveFileGridSpreadsheet(
        grid, templated ? withTemplate : dir.filePath(QStringLiteral("none")), out, &error))
        << error.toStdString();
    const QStringList rows = SheetRows(Parts(out)[QStringLiteral("xl/worksheets/sheet1.xml")]);
    ASSERT_EQ(rows.size(), templated ? 7 : 5);  // the plain writer leaves an empty row out
    EXPECT_EQ(rows[0], templated ? kHeadingRows[0]
                                 : QStringLiteral("1:A1=F0,B1=F1,C1=F2,D1=F3,E1=F4,"
                                                  "F1=F5,G1=F6,H1=F7,I1=F8,J1=F9,"
                                                  "K1=F10,L1=F11,M1=F12,N1=F13,"
                                                  "O1=F14,P1=F15,Q1=F16,R1=F17,"
                                                  "S1=F18,T1=F19,U1=F20,V1=F21,"
                                                  "W1=F22,X1=F23,Y1=F24,Z1=F25,"
                                                  "AA1=F26,AB1=F27"));
  }
}

TEST(ReportTemplateXlsxTest, FailuresGiveAReasonAndLeaveTheTargetAsItWas) {
  QTemporaryDir dir;
  const QString good = dir.filePath(QStringLiteral("Report.xlsx"));
  const QString noReport = dir.filePath(QStringLiteral("Sheet1.xlsx"));
  const QString notZip = dir.filePath(QStringLiteral("Text.xlsx"));
  WriteOneSheetTemplate(good);
  WriteOneSheetTemplate(noReport, QStringLiteral("Sheet1"));
  {
    QFile f(notZip);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no zip at all");
  }
  // A file named blocker makes blocker/out.xlsx impossible to create.
  QFile blocker(dir.filePath(QStringLiteral("blocker")));  // a folder below a file cannot exist
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString target = dir.filePath(QStringLiteral("out.xlsx"));
  struct Case { const char* what; QString tmpl; QString path; };
  const Case cases[] = {
      {"no sheet REPORT", noReport, target},
      {"not a zip", notZip, target},
      {"missing template", dir.filePath(QStringLiteral("Missing.xlsx")), target},
      {"folder not writable", good, dir.filePath(QStringLiteral("blocker/out.xlsx"))},
      {"the template itself", good, good},
  };
  const auto filesNow = [&dir] {
    QStringList names = QDir(dir.path()).entryList(QDir::Files);
    names.sort();
    return names;
  };
  // The expected listing is the files now present plus out.xlsx, which each case writes before the
  // call.
  QStringList files = filesNow() << QStringLiteral("out.xlsx");
  files.sort();
  const QByteArray templateBytes = Parts(good).at(QStringLiteral("xl/worksheets/sheet1.xml"));
  FlexGrid grid;
  FillGrid(grid);
  for (const Case& c : cases) {
    // Every case starts from a target holding "old".
    QFile::remove(target);
    {
      QFile f(target);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("old");
    }
    QString error;
    EXPECT_FALSE(SaveFileGridToTemplate(grid, c.tmpl, c.path, &error)) << c.what;
    EXPECT_FALSE(error.isEmpty()) << c.what;
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old")) << c.what;
    EXPECT_EQ(filesNow().join(u' '), files.join(u' ')) << c.what;  // no temporary file left
    // The template's REPORT sheet stays unchanged in every case, including the one that targets
    // the template itself.
    EXPECT_EQ(Parts(good).at(QStringLiteral("xl/worksheets/sheet1.xml")), templateBytes) << c.what;
  }
}

}  // namespace
