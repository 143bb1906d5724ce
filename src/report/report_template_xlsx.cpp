/*
 * Fills a copy of an .xlsx template with rows by rewriting one worksheet's XML inside the zip
 * archive. FillXlsxTemplate copies the template's bytes to a temporary file beside the target.
 * FillCopy then opens that copy with libzip and finds the sheet's part through workbook.xml and
 * its relationships. AppendRows streams the sheet XML through a reader and a writer, adding new
 * rows at the end of sheetData and widening the recorded dimension. The archive is written only by
 * zip_close; until then Archive discards it, and RemoveUnlessKept deletes the temporary file
 * unless the final rename succeeded.
 */
#include "report/report_template_xlsx.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cstdio>

#include "common/temp_beside.h"

namespace {

const QString kMainNs = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString kDocRelNs =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kPackageRelNs =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kWorkbookPart = QStringLiteral("xl/workbook.xml");
const QString kWorkbookRelsPart = QStringLiteral("xl/_rels/workbook.xml.rels");

bool Fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

// Matches only elements in the spreadsheet main namespace, so an element of the same local name
// from another namespace is not taken.
bool IsMain(const QXmlStreamReader& r, const char* name) {
  return r.namespaceUri() == kMainNs && r.name() == QLatin1String(name);
}

// A cell range in columns from 0 and rows from 1; empty until a cell is added.
struct CellRange {
  // A column of -1 marks the range as empty; rows count from 1, columns from 0.
  int col1 = -1, row1 = 0, col2 = -1, row2 = 0;
  bool empty() const { return col1 < 0; }
  // The first cell sets both corners; each later cell only widens the box.
  void add(int col, int row) {
    if (empty()) {
      col1 = col2 = col;
      row1 = row2 = row;
      return;
    }
    col1 = std::min(col1, col);
    col2 = std::max(col2, col);
    row1 = std::min(row1, row);
    row2 = std::max(row2, row);
  }
  // A one-cell range reads "B3", any other range reads like "A1:C4".
  QString ref() const {
    const QString first = XlsxColumnName(col1) + QString::number(row1);
    if (col1 == col2 && row1 == row2) return first;
    return first + u':' + XlsxColumnName(col2) + QString::number(row2);
  }
};

// "B12" as column 1, row 12. False when ref is no plain cell reference ("$" signs are allowed).
bool ParseCellRef(QStringView ref, int* col, int* row) {
  // Example "$AB$12": the $ is skipped, A gives 1, B gives 1*26+2 = 28, the second $ is skipped
  // and 12 is the row, so column 27 and row 12.
  int i = 0, c = 0, letters = 0;
  if (i < ref.size() && ref[i] == u'$') ++i;
  for (; i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128; ++i, ++letters)
    c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
  if (i < ref.size() && ref[i] == u'$') ++i;
  bool ok = false;
  const int r = ref.mid(i).toInt(&ok);
  // A reference with no letters, more than three letters, a rest that is not wholly a number, or a
  // row below 1 is unreadable.
  if (letters == 0 || letters > 3 || !ok || r < 1) return false;
  *col = c - 1;
  *row = r;
  return true;
}

// Adds a used-range text ("A1:C2" or "A1") to range; false when it cannot be read.
bool AddRangeRef(const QString& ref, CellRange* range) {
  // One end adds a single cell, two ends add both corners; three or more ends cannot be read.
  const QStringList ends = ref.split(u':');
  if (ends.size() > 2) return false;
  for (const QString& end : ends) {
    int col = 0, row = 0;
    if (!ParseCellRef(end, &col, &row)) return false;
    range->add(col, row);
  }
  return true;
}

// Characters XML cannot carry written as the spreadsheet program writes them ("_x0001_").
QString XmlSafeText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    // Example: character 0x01 becomes "_x0001_"; tab, line feed and carriage return stay as they
    // are.
    if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF)
      out += QStringLiteral("_x%1_").arg(QString::number(u, 16).toUpper().rightJustified(4, u'0'));
    else
      out += ch;
  }
  return out;
}

// The open archive; discarded (nothing written) unless closed.
struct Archive {
  zip_t* za = nullptr;
  // An archive still open at scope end is thrown away, so a failed fill never writes the copy;
  // after a successful close, za is null.
  ~Archive() {
    if (za) zip_discard(za);
  }
};

bool ReadEntry(zip_t* za, const QString& name, QByteArray* out, QString* error) {
  const QByteArray entry = name.toUtf8();
  const zip_int64_t index = zip_name_locate(za, entry.constData(), 0);
  zip_stat_t st;
  // The entry's size must be known, because the buffer is sized to it before reading.
  if (index < 0 || zip_stat_index(za, zip_uint64_t(index), 0, &st) != 0 ||
      !(st.valid & ZIP_STAT_SIZE))
    return Fail(error, QStringLiteral("the template has no part ") + name);
  zip_file_t* file = zip_fopen_index(za, zip_uint64_t(index), 0);
  if (!file) return Fail(error, name + QStringLiteral(": ") + QString::fromUtf8(zip_strerror(za)));
  out->resize(qsizetype(st.size));
  const zip_int64_t got = zip_fread(file, out->data(), st.size);
  // The libzip reason is taken before zip_fclose frees the file handle; a short read with no error
  // also fails below.
  const QString failure = got < 0 ? QString::fromUtf8(zip_file_strerror(file)) : QString();
  zip_fclose(file);
  if (got != zip_int64_t(st.size))
    return Fail(error, name + QStringLiteral(" cannot be read: ") + failure);
  return true;
}

// The part name of the worksheet called sheetName ("xl/worksheets/sheet2.xml"), from the
// workbook's sheet list and its relationships.
bool FindSheetPart(zip_t* za, const QString& sheetName, QString* part, QString* error) {
  QByteArray xml;
  if (!ReadEntry(za, kWorkbookPart, &xml, error)) return false;
  QString relId;
  {
    QXmlStreamReader r(xml);
    // The scan stops at the first sheet whose name matches without regard to case. Its r:id, in
    // the document relationships namespace, names the relationship.
    while (!r.atEnd() && relId.isEmpty()) {
      if (r.readNext() == QXmlStreamReader::StartElement && IsMain(r, "sheet") &&
          r.attributes().value(QStringLiteral("name")).compare(sheetName, Qt::CaseInsensitive) == 0)
        relId = r.attributes().value(kDocRelNs, QStringLiteral("id")).toString();
    }
    if (r.hasError()) return Fail(error, kWorkbookPart + QStringLiteral(": ") + r.errorString());
  }
  if (relId.isEmpty()) return Fail(error, QStringLiteral("the template has no sheet ") + sheetName);

  if (!ReadEntry(za, kWorkbookRelsPart, &xml, error)) return false;
  QString target;
  {
    QXmlStreamReader r(xml);
    while (!r.atEnd() && target.isEmpty()) {
      // Relationship Ids are matched exactly, unlike the sheet name.
      if (r.readNext() == QXmlStreamReader::StartElement && r.namespaceUri() == kPackageRelNs &&
          r.name() == QLatin1String("Relationship") &&
          r.attributes().value(QStringLiteral("Id")) == relId)
        target = r.attributes().value(QStringLiteral("Target")).toString();
    }
    if (r.hasError())
      return Fail(error, kWorkbookRelsPart + QStringLiteral(": ") + r.errorString());
  }
  if (target.isEmpty())
    return Fail(error, QStringLiteral("the template names no part for sheet ") + sheetName);
  *part = target.startsWith(u'/') ? QDir::cleanPath(target.mid(1))
                                  : QDir::cleanPath(QStringLiteral("xl/") + target);
  return true;
}

// What the sheet holds already: whether it has its row list, the number of its last row and
// its recorded used range.
struct SheetScan {
  bool hasSheetData = false;
  int lastRow = 0;
  QString dimension;
};

bool ScanSheet(const QByteArray& xml, const QString& part, SheetScan* scan, QString* error) {
  QXmlStreamReader r(xml);
  // depth counts open elements, so the end of sheetData and its direct row children can be told by
  // depth alone.
  int depth = 0, sheetDataDepth = -1, previousRow = 0;
  bool inSheetData = false;
  while (!r.atEnd()) {
    const auto token = r.readNext();
    if (token == QXmlStreamReader::EndElement) {
      // The depth is compared before it drops, so the closing tag of sheetData itself ends the row
      // scan.
      if (depth == sheetDataDepth) inSheetData = false;
      --depth;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    ++depth;
    // Only the first dimension and the first sheetData are taken.
    if (IsMain(r, "dimension") && scan->dimension.isEmpty()) {
      scan->dimension = r.attributes().value(QStringLiteral("ref")).toString();
    } else if (IsMain(r, "sheetData") && !scan->hasSheetData) {
      scan->hasSheetData = inSheetData = true;
      sheetDataDepth = depth;
    } else if (inSheetData && IsMain(r, "row") && depth == sheetDataDepth + 1) {
      bool ok = false;
      const int row = r.attributes().value(QStringLiteral("r")).toInt(&ok);
      // Example: rows r="3" and then one without r count as rows 3 and 4.
      previousRow = ok && row > 0 ? row : previousRow + 1;  // without a number: the next row
      scan->lastRow = std::max(scan->lastRow, previousRow);
    }
  }
  if (r.hasError()) return Fail(error, part + QStringLiteral(": ") + r.errorString());
  // A sheet without sheetData has no place to append rows, so it fails instead of gaining one.
  if (!scan->hasSheetData) return Fail(error, part + QStringLiteral(" is no worksheet with rows"));
  return true;
}

// The sheet's XML with rows appended to its row list: every other node written again as it
// was read (qualified names and namespace declarations as they stand, so prefixes that other
// attributes refer to by name stay valid).
bool AppendRows(const QByteArray& xml, const QString& part, const std::vector<QStringList>& rows,
                QByteArray* out, QString* error) {
  SheetScan scan;
  if (!ScanSheet(xml, part, &scan, error)) return false;
  // Example: a sheet whose last row is 5 gets its new rows from 6; an empty sheetData gives row 1.
  const int firstRow = scan.lastRow + 1;
  CellRange used;
  // Example: a dimension "A1:D5" with new cells in columns A to F of rows 6 to 8 becomes "A1:F8".
  // An absent or unreadable dimension is left as written, and a partly read one is reset.
  const bool keepDimension = !scan.dimension.isEmpty() && AddRangeRef(scan.dimension, &used);
  if (!keepDimension) used = CellRange();
  bool added = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    for (int c = 0; c < rows[i].size(); ++c) {
      // Empty cells are neither written nor counted; if every new cell is empty, added stays false
      // and the dimension keeps its old text.
      if (rows[i][c].isEmpty()) continue;
      used.add(c, firstRow + int(i));
      added = true;
    }
  }

  QXmlStreamReader r(xml);
  QXmlStreamWriter w(out);
  int depth = 0, sheetDataDepth = -1;
  // The new elements take sheetData's own prefix, so they land in the same namespace as the
  // existing rows.
  QString prefix;
  bool done = false;
  const auto tag = [&prefix](const char* name) {
    return prefix.isEmpty() ? QString::fromLatin1(name) : prefix + u':' + QLatin1String(name);
  };
  while (!r.atEnd()) {
    switch (r.readNext()) {
      case QXmlStreamReader::StartDocument:
        // An XML declaration is written only when the source had one, with its standalone flag
        // carried over.
        if (!r.documentVersion().isEmpty()) {
          if (r.isStandaloneDocument())
            w.writeStartDocument(r.documentVersion().toString(), true);
          else
            w.writeStartDocument(r.documentVersion().toString());
        }
        break;
      case QXmlStreamReader::StartElement: {
        ++depth;
        const bool isDimension = IsMain(r, "dimension");
        // Only the first sheetData is chosen; the rows go into it alone.
        if (!done && sheetDataDepth < 0 && IsMain(r, "sheetData")) {
          sheetDataDepth = depth;
          prefix = r.prefix().toString();
        }
        w.writeStartElement(r.qualifiedName().toString());
        // Names are written as plain qualified strings, so the namespace declarations are copied
        // as attributes to keep each prefix declared exactly as read.
        for (const QXmlStreamNamespaceDeclaration& ns : r.namespaceDeclarations()) {
          w.writeAttribute(ns.prefix().isEmpty()
                               ? QStringLiteral("xmlns")
                               : QStringLiteral("xmlns:") + ns.prefix().toString(),
                           ns.namespaceUri().toString());
        }
        for (const QXmlStreamAttribute& a : r.attributes()) {
          // Only the unprefixed ref of the dimension element is replaced, and only when cells were
          // added and the old value could be read.
          const bool isRef = isDimension && a.namespaceUri().isEmpty() &&
                             a.qualifiedName() == QLatin1String("ref");
          w.writeAttribute(a.qualifiedName().toString(),
                           isRef && added && keepDimension ? used.ref() : a.value().toString());
        }
        break;
      }
      case QXmlStreamReader::EndElement:
        // The new rows go just before sheetData closes, after every existing row. Each cell is an
        // inline string with its own reference such as "C7", and xml:space keeps leading and
        // trailing blanks.
        if (depth == sheetDataDepth && !done) {
          for (size_t i = 0; i < rows.size(); ++i) {
            const QString row = QString::number(firstRow + int(i));
            w.writeStartElement(tag("row"));
            w.writeAttribute(QStringLiteral("r"), row);
            for (int c = 0; c < rows[i].size(); ++c) {
              if (rows[i][c].isEmpty()) continue;
              w.writeStartElement(tag("c"));
              w.writeAttribute(QStringLiteral("r"), XlsxColumnName(c) + row);
              w.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
              w.writeStartElement(tag("is"));
              w.writeStartElement(tag("t"));
              w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
              w.writeCharacters(XmlSafeText(rows[i][c]));
              w.writeEndElement();
              w.writeEndElement();
              w.writeEndElement();
            }
            w.writeEndElement();
          }
          // sheetDataDepth stays set, so without done, any later element closing at the same depth
          // would receive the rows again.
          done = true;
        }
        --depth;
        w.writeEndElement();
        break;
      // An invalid token writes nothing; the reader's error is reported after the loop.
      case QXmlStreamReader::Invalid:
        break;
      default:
        // Text, comments, processing instructions and other tokens are copied as read.
        w.writeCurrentToken(r);
        break;
    }
  }
  if (r.hasError()) return Fail(error, part + QStringLiteral(": ") + r.errorString());
  if (w.hasError()) return Fail(error, part + QStringLiteral(" cannot be written"));
  return true;
}

// Fills the template copy at file in place.
bool FillCopy(const QString& file, const QString& templatePath, const QString& sheetName,
              const std::vector<QStringList>& rows, QString* error) {
  int code = 0;
  Archive archive;
  // With no flags, the copy must already be a readable archive; a failure code is turned into
  // libzip's message.
  archive.za = zip_open(QFile::encodeName(file).constData(), 0, &code);
  if (!archive.za) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, code);
    const QString reason = QString::fromUtf8(zip_error_strerror(&ze));
    zip_error_fini(&ze);
    return Fail(error, templatePath + QStringLiteral(" is no .xlsx file: ") + reason);
  }
  QString part;
  if (!FindSheetPart(archive.za, sheetName, &part, error)) return false;
  QByteArray sheet, filled;
  if (!ReadEntry(archive.za, part, &sheet, error)) return false;
  if (!AppendRows(sheet, part, rows, &filled, error)) return false;

  // The part name from the relationships is looked up again, to get the index of the entry to
  // replace.
  const zip_int64_t index = zip_name_locate(archive.za, part.toUtf8().constData(), 0);
  // With freep 0, libzip does not take ownership of the bytes; they stay owned by filled.
  zip_source_t* source =
      zip_source_buffer(archive.za, filled.constData(), zip_uint64_t(filled.size()), 0);
  if (!source) return Fail(error, QString::fromUtf8(zip_strerror(archive.za)));
  if (zip_file_replace(archive.za, zip_uint64_t(index), source, 0) < 0) {
    // A source the archive did not accept is still this code's to free.
    zip_source_free(source);
    return Fail(error, QString::fromUtf8(zip_strerror(archive.za)));
  }
  if (zip_close(archive.za) < 0)  // writes the archive; `filled` is read here
    return Fail(error, QString::fromUtf8(zip_strerror(archive.za)));
  // The archive handle is gone after a successful close, so Archive's destructor must not discard
  // it.
  archive.za = nullptr;
  return true;
}

// Removes a file when the scope ends unless kept.
struct RemoveUnlessKept {
  QString name;
  bool keep = false;
  ~RemoveUnlessKept() {
    // An empty name means no temporary file was reserved, so nothing is removed.
    if (!keep && !name.isEmpty()) QFile::remove(name);
  }
};

}  // namespace

QString XlsxColumnName(int column) {
  QString name;
  // Letters work like digits without a zero. Example: column 27 gives n = 28: (27 % 26) = 1
  // prepends "B", then n = 27 / 26 = 1 prepends "A", giving "AB".
  for (int n = column + 1; n > 0; n = (n - 1) / 26) name.prepend(QChar(u'A' + (n - 1) % 26));
  return name;
}

bool FillXlsxTemplate(const QString& templatePath, const QString& path, const QString& sheetName,
                      const std::vector<QStringList>& rows, QString* error) {
  const QFileInfo source(templatePath);
  const QFileInfo target(path);
  if (!source.isFile()) return Fail(error, QStringLiteral("template not found: ") + templatePath);
  // The canonical paths are compared only when the target exists, since a path that does not exist
  // has no canonical form.
  if (target.exists() && source.canonicalFilePath() == target.canonicalFilePath())
    return Fail(error, QStringLiteral("the template itself cannot be the output: ") + path);
  QFile in(templatePath);
  if (!in.open(QIODevice::ReadOnly))
    return Fail(error, templatePath + QStringLiteral(": ") + in.errorString());
  // The template is read whole and never opened as an archive, so it stays unchanged whatever
  // happens to the copy.
  const QByteArray bytes = in.readAll();
  if (in.error() != QFileDevice::NoError)
    return Fail(error, templatePath + QStringLiteral(": ") + in.errorString());
  in.close();

  // From here on, every return before keep is set removes the temporary file.
  RemoveUnlessKept temp;
  {
    QString reason;
    temp.name = ReserveTempBeside(path, &reason);
    if (temp.name.isEmpty())
      return Fail(error, QStringLiteral("cannot write in ") + target.absolutePath() +
                             QStringLiteral(": ") + reason);
    QFile copy(temp.name);
    // The copy is flushed and then closed at the end of this block, before libzip opens the same
    // file by name.
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.flush())
      return Fail(error, temp.name + QStringLiteral(": ") + copy.errorString());
  }
  if (!FillCopy(temp.name, templatePath, sheetName, rows, error)) return false;
  if (!RenameOver(temp.name, path, error)) return false;
  // After the rename the temporary name no longer exists, so it must not be removed.
  temp.keep = true;
  return true;
}
