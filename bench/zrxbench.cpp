// Tools of the export benchmark (bench/run.sh):
//   zrxbench prepare PROGDIR CONNSTR
//       the program folder's DAT/IDPARAM.INI (GCNT = CONNSTR) and message database, and the
//       per-store override tables on the database, as the program creates them
//   zrxbench per-row CONNSTR OUTDIR YYYY-MM-DD STORES|--all-stores [--mat]
//       the stores' SS files written with one override query per row
//   zrxbench phases CONNSTR OUTDIR YYYY-MM-DD
//       the export's steps for every store (with materials), each step timed over all stores
//   zrxbench check CONNSTR [--no-per-cell]
//       the store check of every store: the program's (grid filled, no window), the per-cell
//       queries and the floor (one MenuSS query per store)
//   zrxbench big5 [MB ...]
//       the Big5 decoder's time on MB megabytes (default 1 and 4) of invalid bytes, all invalid
//       and every fourth byte invalid
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

#include "app/console_prompts.h"
#include "common/app_settings.h"
#include "common/big5.h"
#include "common/err.h"
#include "db/adodb.h"
#include "db/menu_schema.h"
#include "db/messages.h"
#include "distribution/ss_file_sections.h"
#include "distribution/ss_menu_source.h"
#include "distribution/store_list_query.h"
#include "per_row_export.h"
#include "store_check_bench.h"

namespace {

void Say(std::FILE* to, const QString& text) {
  std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), to);
}

bool Connect(const QString& connStr) {
  auto c = Connection::open(connStr);
  if (!c) {
    Say(stderr, QStringLiteral("cannot connect: ") + Err().Description);
    return false;
  }
  SetHQConnection(std::move(c));
  basADODB_SetDBType();
  return true;
}

int Prepare(const QString& progDir, const QString& connStr) {
  const QString dat = QDir(progDir).filePath(QStringLiteral("../DAT"));
  QDir().mkpath(dat);
  QDir().mkpath(QDir(progDir).filePath(QStringLiteral("../LOG")));
  QFile ini(QDir(dat).filePath(QStringLiteral("IDPARAM.INI")));
  if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  ini.write(("[PARAM]\r\nGCNT=" + connStr + "\r\n").toUtf8());
  ini.close();
  if (!CreateMsgDB(QDir(dat).filePath(QStringLiteral("IDMSG.db")))) return 1;
  if (!Connect(connStr)) return 1;
  UpgradeMenuTables(HQConnection(), UsesPgText(), false);
  return 0;
}

int PerRow(const QStringList& args) {
  if (args.size() < 4) return 2;
  if (!Connect(args[0])) return 1;
  const QString out = args[1];
  const QDate date = QDate::fromString(args[2], QStringLiteral("yyyy-MM-dd"));
  const bool withMat = args.contains(QStringLiteral("--mat"));
  QStringList stores;
  if (args[3] == QLatin1String("--all-stores")) {
    RecordSet rs = HQConnection()->query(StoreListQuery());
    for (; !rs.eof(); rs.moveNext()) stores << rs.text(0).trimmed();
  } else {
    stores = args[3].split(QLatin1Char(','), Qt::SkipEmptyParts);
  }
  QDir().mkpath(out);
  int failed = 0;
  for (const QString& s : stores)
    if (!PerRowExportSSFile(out, date, s, withMat)) ++failed;
  Say(stdout, QStringLiteral("per-row: %1 stores, %2 failed, %3 queries")
                  .arg(stores.size())
                  .arg(failed)
                  .arg(PerRowQueryCount()));
  return failed ? 1 : 0;
}

// Where an SS export's time goes: the steps of one store's file, each summed over all stores.
int Phases(const QStringList& args) {
  if (args.size() < 3) return 2;
  if (!Connect(args[0])) return 1;
  QDir().mkpath(args[1]);
  const QString day = QDate::fromString(args[2], QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("yyyyMMdd"));
  QStringList stores;
  RecordSet rs = HQConnection()->query(StoreListQuery());
  for (; !rs.eof(); rs.moveNext()) stores << rs.text(0).trimmed();

  QElapsedTimer t;
  qint64 source = 0, read = 0, apply = 0, compose = 0, write = 0;
  t.start();
  SSMenuSource src;
  if (!ReadSSMenuSource(false, true, true, src)) return 1;
  const SSComposedLines composed = ComposeSSLines(src, false);
  source = t.nsecsElapsed();
  for (const QString& s : stores) {
    t.restart();
    std::vector<MenuSSRow> rows;
    StoreMaterialOverrides mats;
    if (!ReadStoreMenuSS(s, rows) || !ReadStoreMaterialSS(s, mats)) return 1;
    read += t.nsecsElapsed();
    t.restart();
    const StoreMenuSelection menu = SelectStoreMenu(src.categories, src.items, src.notes, rows);
    const auto materials = SelectStoreMaterials(src.materials, mats);
    const auto usage = SelectStoreUsage(src.usage, mats);
    apply += t.nsecsElapsed();
    t.restart();
    SSFileBuilder file;
    file.reserve(composed.lineCount + 64, composed.byteCount + 64 * 1024);
    AppendMenuTypeSection(composed, menu, file);
    AppendMenuItemSection(composed, menu, file);
    AppendMenuNoteSection(composed, menu, file);
    AppendMatListSection(composed, materials, file);
    AppendMatUsageSection(composed, usage, file);
    compose += t.nsecsElapsed();
    t.restart();
    QString error;
    if (!file.write(QDir(args[1]).filePath("SS" + day + "_" + s + ".txt"), &error)) return 1;
    write += t.nsecsElapsed();
  }
  const auto ms = [](qint64 ns) { return QString::number(ns / 1e6, 'f', 0) + QStringLiteral(" ms"); };
  Say(stdout, QStringLiteral("phases over %1 stores: head-office menu read and composed once %2; override rows read %3; "
                             "overrides selected %4; files assembled %5; written %6")
                  .arg(stores.size())
                  .arg(ms(source), ms(read), ms(apply), ms(compose), ms(write)));
  return 0;
}

// The Big5 decoder on broken input: its time has to grow with the input's size, not faster.
int Big5Decode(const QStringList& args) {
  QList<int> sizes;
  for (const QString& a : args) {
    bool ok = false;
    const int mb = a.toInt(&ok);
    if (!ok || mb <= 0) return 2;
    sizes << mb;
  }
  if (sizes.isEmpty()) sizes = {1, 4};
  for (const int mb : sizes) {
    const qsizetype size = qsizetype(mb) << 20;
    // 0x81 followed by a blank is broken; 0x81 0x81 is one unassigned pair.
    const QByteArray unit("\x81" " " "\xA4\xA4", 4);
    const struct {
      const char* name;
      QByteArray bytes;
      qsizetype replaced;
    } inputs[] = {{"all invalid", QByteArray(size, '\x81'), size / 2},
                  {"every fourth invalid", unit.repeated(size / 4), size / 4}};
    for (const auto& in : inputs) {
      QElapsedTimer t;
      t.start();
      const QString text = FromBig5(in.bytes);
      const qint64 ns = t.nsecsElapsed();
      const qsizetype replaced = text.count(QChar(0xFFFD));
      Say(stdout, QStringLiteral("big5: %1 MB %2: %3 ms, %4 characters, %5 replaced%6")
                      .arg(mb)
                      .arg(QLatin1String(in.name))
                      .arg(QString::number(ns / 1e6, 'f', 1))
                      .arg(text.size())
                      .arg(replaced)
                      .arg(replaced == in.replaced ? QString() : QStringLiteral(" (WRONG)")));
      if (replaced != in.replaced) return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ConsolePrompts console;
  QStringList args = app.arguments().mid(1);
  const QString cmd = args.isEmpty() ? QString() : args.takeFirst();
  int rc = 2;
  if (cmd == QLatin1String("prepare") && args.size() == 2) rc = Prepare(args[0], args[1]);
  if (cmd == QLatin1String("per-row")) rc = PerRow(args);
  if (cmd == QLatin1String("phases")) rc = Phases(args);
  if (cmd == QLatin1String("big5")) rc = Big5Decode(args);
  if (cmd == QLatin1String("check") && !args.isEmpty())
    rc = Connect(args[0]) ? RunStoreCheckBench(!args.contains(QStringLiteral("--no-per-cell"))) : 1;
  if (rc == 2) Say(stderr, QStringLiteral("usage: zrxbench prepare PROGDIR CONNSTR | per-row CONNSTR OUTDIR DATE STORES|--all-stores [--mat] | phases CONNSTR OUTDIR DATE | check CONNSTR [--no-per-cell] | big5 [MB ...]"));
  SetHQConnection(nullptr);
  return rc;
}
