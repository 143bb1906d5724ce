/*
 * Previews an SS export in memory. Read stores the options, date and StoreSS folder and reads the
 * run menu once; it must come before Store. Store composes a store's file with the export's
 * ComposeSSFile, checks that it encodes, finds the copy last sent and compares the bytes,
 * returning counts and optionally change lines. Each early return leaves status at its default
 * Failed, with failure saying why. The text functions turn a preview into the status, summary and
 * grid cells shown to the user.
 */
#include "distribution/ss_preview.h"

#include <QFile>

#include "common/err.h"
#include "distribution/export_checks.h"
#include "distribution/ss_file_builder.h"

namespace {

// Signed(2, '+') gives "+2", and Signed(0, '-') gives "-0".
QString Signed(int n, QChar sign) { return sign + QString::number(n); }

}  // namespace

// Each call replaces the run menu. The options are kept so that Store composes with exactly the
// options the menu was read under.
bool SSPreview::Read(const QString& ftpRoot, const QDate& useDate, const SSExportOptions& options) {
  options_ = options;
  useDate_ = useDate;
  folder_ = StoreFileFolder(ftpRoot);
  run_ = SSRunMenu();
  return ReadSSRunMenu(options, run_);
}

SSStorePreview SSPreview::Store(const QString& storeID, std::vector<SSChangeLine>* lines) const {
  SSStorePreview preview;
  preview.storeID = storeID;
  preview.fileName = SSFileName(useDate_, storeID);
  preview.failure = CheckStoreIDForFileName(storeID);
  if (!preview.failure.isEmpty()) return preview;
  // A head office with no categories fails every store before anything is composed.
  if (run_.source.categories.empty()) {
    preview.failure = QStringLiteral("沒有任何類別, 不轉出SS檔");
    return preview;
  }
  // Clearing first keeps an error description left by an earlier store out of this store's failure
  // text.
  ClearErr();
  SSFileBuilder file;
  if (!ComposeSSFile(run_, storeID, options_, file, false)) {
    preview.failure = QStringLiteral("SS檔內容無法產生") +
                      (Err().Description.isEmpty() ? QString() : QStringLiteral(": ") + Err().Description);
    return preview;
  }
  // The encoding check comes before the sent copy is looked up. A store whose file cannot be
  // encoded therefore fails even when it has no earlier file.
  if (!file.encoded()) {
    preview.failure = QStringLiteral("無法以Big5轉出的字元: ") + file.unencodableCharacter();
    return preview;
  }
  preview.sent = FindSentSSFile(folder_, storeID);
  // With no earlier copy the counts stay at their defaults and nothing is appended to lines.
  if (!preview.sent.exists()) {
    preview.status = SSPreviewStatus::NoEarlierFile;
    return preview;
  }
  QFile sent(preview.sent.path);
  if (!sent.open(QIODevice::ReadOnly)) {
    preview.failure = QStringLiteral("無法讀取上次轉出的檔案 ") + preview.sent.path +
                      QStringLiteral(": ") + sent.errorString();
    return preview;
  }
  // The old bytes come first and the new bytes second. Status becomes Changed only when some count
  // is nonzero; otherwise the file would match byte for byte what was last sent.
  preview.counts = CompareSSFiles(sent.readAll(), file.bytes(), lines);
  preview.status = preview.counts.any() ? SSPreviewStatus::Changed : SSPreviewStatus::Unchanged;
  return preview;
}

QString SSPreviewStatusText(const SSStorePreview& preview) {
  switch (preview.status) {
    case SSPreviewStatus::Changed: return QStringLiteral("有異動");
    case SSPreviewStatus::Unchanged: return QStringLiteral("未異動");
    case SSPreviewStatus::NoEarlierFile: return QStringLiteral("無上次轉出檔案");
    // Failed leaves the switch and falls through to the failure text below.
    case SSPreviewStatus::Failed: break;
  }
  return QStringLiteral("失敗: ") + preview.failure;
}

QString SSSentTimeText(const SSSentFile& sent) {
  return sent.written.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

QString SSPreviewSummary(const SSStorePreview& preview) {
  const QString head = preview.storeID + QStringLiteral(": ");
  switch (preview.status) {
    case SSPreviewStatus::Failed:
      return head + SSPreviewStatusText(preview);
    case SSPreviewStatus::NoEarlierFile:
      return head + QStringLiteral("無上次轉出檔案, ") + preview.fileName +
             QStringLiteral(" 的內容全部為新增");
    case SSPreviewStatus::Changed:
    case SSPreviewStatus::Unchanged:
      break;
  }
  QStringList parts;
  // Each part yields its name and three counts. A part with 2 added, 0 removed and 3 changed gives
  // "+2 -0 ~3" after the part's name.
  for (int p = 0; p < kSSChangePartCount; ++p) {
    const SSChangeCount& c = preview.counts.parts[std::size_t(p)];
    parts << SSChangePartName(SSChangePart(p)) + QLatin1Char(' ') + Signed(c.added, QLatin1Char('+')) +
                 QLatin1Char(' ') + Signed(c.removed, QLatin1Char('-')) + QLatin1Char(' ') +
                 Signed(c.changed, QLatin1Char('~'));
  }
  // The sent time is that of the copy compared with, taken from its last-modified time by
  // FindSentSSFile.
  return head + SSPreviewStatusText(preview) + QStringLiteral(", ") + parts.join(QStringLiteral(", ")) +
         QStringLiteral(", 價格異動 ") + QString::number(preview.counts.prices) +
         QStringLiteral(" (比較上次轉出 ") + SSSentTimeText(preview.sent) + QStringLiteral(")");
}

QStringList SSChangeLineCaptions() {
  return {QStringLiteral("分店別"), QStringLiteral("區段"), QStringLiteral("種類"),
          QStringLiteral("異動"),   QStringLiteral("類別"), QStringLiteral("編號"),
          QStringLiteral("名稱"),   QStringLiteral("欄位"), QStringLiteral("原值"),
          QStringLiteral("新值")};
}

// Ten cells in the same order as the ten captions of SSChangeLineCaptions, the store ID first.
QStringList SSChangeLineCells(const QString& storeID, const SSChangeLine& line) {
  return {storeID,     line.section, SSChangePartName(line.part), SSChangeKindName(line.kind),
          line.typeNo, line.number,  line.name,                   line.field,
          line.oldValue, line.newValue};
}
