/*
 * Loads a written PDF into memory with qpdf and passes the ToUnicode stream of every font
 * dictionary through MapRadicalsToIdeographs. The file is written back over the same path only
 * when some map changed. A set of object ids makes a map shared by several fonts get rewritten
 * once.
 */
#include "report/pdf_text_map.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <QFile>
#include <exception>
#include <set>
#include <string>

#include "report/to_unicode_cmap.h"

namespace {

bool Fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

// Rewrites the font's text map when it names a radical; true when it did.
bool FixFont(QPDFObjectHandle font, std::set<QPDFObjGen>& seen) {
  if (!font.isDictionary() || !font.hasKey("/ToUnicode")) return false;
  QPDFObjectHandle map = font.getKey("/ToUnicode");
  // When a second font points at an already handled stream, it reports no change, but the first
  // rewrite has already set the flag.
  if (!map.isStream() || !seen.insert(map.getObjGen()).second) return false;
  const std::shared_ptr<Buffer> data = map.getStreamData(qpdf_dl_generalized);
  const QByteArray cmap(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize()));
  bool changed = false;
  const QByteArray fixed = MapRadicalsToIdeographs(cmap, &changed);
  if (!changed) return false;
  // A null filter and null decode parameters store the new map without any stream filter.
  map.replaceStreamData(std::string(fixed.constData(), size_t(fixed.size())),
                        QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
  return true;
}

}  // namespace

bool FixPdfTextMaps(const QString& path, QString* error) {
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return Fail(error, path + QStringLiteral(": ") + in.errorString());
  const QByteArray bytes = in.readAll();
  if (in.error() != QFileDevice::NoError)
    return Fail(error, path + QStringLiteral(": ") + in.errorString());
  in.close();
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    const std::string name = QFile::encodeName(path).toStdString();
    // The whole file is read into bytes beforehand, and qpdf parses that buffer, with path serving
    // only as the name.
    pdf.processMemoryFile(name.c_str(), bytes.constData(), size_t(bytes.size()));
    std::set<QPDFObjGen> seen;
    bool changed = false;
    for (QPDFObjectHandle object : pdf.getAllObjects()) {
      if (object.isDictionary() && object.getKey("/Type").isNameAndEquals("/Font"))
        changed = FixFont(object, seen) || changed;
    }
    // With no map changed, the file on disk is left untouched.
    if (!changed) return true;
    QPDFWriter writer(pdf, name.c_str());
    writer.write();
  } catch (const std::exception& e) {
    return Fail(error, path + QStringLiteral(": ") + QString::fromLocal8Bit(e.what()));
  }
  return true;
}
