/*
 * Turns the program's arguments into one CommandLine, in three steps. First each argument is
 * looked up in a static option table; an entry says whether the option takes a value, which runs
 * it belongs to, and a setter that fills the field and returns an error text or "". Next,
 * CheckWhole tests the rules that need the whole line: conflicting runs, options of another
 * export, required stores, files and values. Last, the path options are made absolute against the
 * start folder. The first error found is left in cl.error; CommandLineHelp only returns the usage
 * text.
 */
#include "app/command_line.h"

#include <QDir>

#include <functional>
#include <vector>

namespace {

// Which runs an option belongs to.
enum Use : unsigned {
  kWindow = 1u << 0,  // also valid without an export
  // Each value from here on is the bit of one export, reached through UseOf; an option that serves
  // several exports ORs their bits, e.g. kSS | kXX | kStoreCheck for --stores.
  kSS = 1u << 1,
  kShared = 1u << 2,
  kXX = 1u << 3,
  kGenPC = 1u << 4,
  kLoadPC = 1u << 5,
  kLoadTC = 1u << 6,
  kPP = 1u << 7,
  kMergeMenu = 1u << 8,
  kReport = 1u << 9,
  kGenTC = 1u << 10,
  kStoreCheck = 1u << 11,
  kStoreMenu = 1u << 12,
  kCheckMenu = 1u << 13,
};

// BatchExport::None maps to kWindow. Without an export, CheckWhole's test (use == kWindow or use &
// kWindow) passes only options whose use is kWindow alone, because no table entry combines kWindow
// with an export bit.
unsigned UseOf(BatchExport kind) {
  switch (kind) {
    case BatchExport::SS: return kSS;
    case BatchExport::Shared: return kShared;
    case BatchExport::XX: return kXX;
    case BatchExport::GenPC: return kGenPC;
    case BatchExport::LoadPC: return kLoadPC;
    case BatchExport::LoadTC: return kLoadTC;
    case BatchExport::PP: return kPP;
    case BatchExport::MergeMenu: return kMergeMenu;
    case BatchExport::Report: return kReport;
    case BatchExport::GenTC: return kGenTC;
    case BatchExport::StoreCheck: return kStoreCheck;
    case BatchExport::StoreMenu: return kStoreMenu;
    case BatchExport::CheckMenu: return kCheckMenu;
    case BatchExport::None: break;
  }
  return kWindow;
}

struct Option {
  QString name;
  // When true, ParseCommandLine takes the next argument as the value and skips over it.
  bool takesValue;
  unsigned use;  // kWindow: any run; otherwise the exports it belongs to
  std::function<QString(CommandLine&, const QString&)> apply;  // "" or an error
};

// Always succeeds, so giving a flag twice does no harm.
QString SetFlag(bool& flag) {
  flag = true;
  return {};
}

// Giving the same export twice is accepted; a second, different export is refused. For example,
// --export-ss --export-xx gives "choose one export: --export-ss and --export-xx cannot run
// together".
QString SetExport(CommandLine& cl, BatchExport kind) {
  if (cl.exportKind != BatchExport::None && cl.exportKind != kind)
    return QStringLiteral("choose one export: ") + ExportOptionName(cl.exportKind) +
           QStringLiteral(" and ") + ExportOptionName(kind) + QStringLiteral(" cannot run together");
  cl.exportKind = kind;
  return {};
}

// Splits on commas, trims each ID and drops empty and repeated IDs. Repeated --stores options add
// to the same list, e.g. "A, B,,A" then "C" gives A, B, C. The error appears only when the list is
// still empty after this value.
QString SetStores(CommandLine& cl, const QString& value) {
  for (const QString& part : value.split(QLatin1Char(','))) {
    const QString id = part.trimmed();
    if (!id.isEmpty() && !cl.stores.contains(id)) cl.stores << id;
  }
  if (cl.stores.isEmpty()) return QStringLiteral("--stores needs at least one store ID");
  return {};
}

QString SetDate(CommandLine& cl, const QString& value) {
  // Only the dash form is accepted here, unlike SetBatchDate; an impossible day gives an invalid
  // QDate and so the error.
  cl.useDate = QDate::fromString(value.trimmed(), QStringLiteral("yyyy-MM-dd"));
  if (!cl.useDate.isValid())
    return QStringLiteral("--date needs a date as YYYY-MM-DD, not \"") + value + QLatin1Char('"');
  return {};
}

// A date of the price-change batch: YYYY-MM-DD (or YYYY/MM/DD, as the batch is shown).
QString SetBatchDate(const QString& option, QDate& target, const QString& value) {
  // The dash form is tried first and the slash form only when it fails; either way the target
  // holds an invalid date when the error is returned.
  target = QDate::fromString(value.trimmed(), QStringLiteral("yyyy-MM-dd"));
  if (!target.isValid()) target = QDate::fromString(value.trimmed(), QStringLiteral("yyyy/MM/dd"));
  if (!target.isValid())
    return option + QStringLiteral(" needs a date as YYYY-MM-DD, not \"") + value + QLatin1Char('"');
  return {};
}

QString SetText(QString& target, const QString& value) {
  target = value;
  return {};
}

// The export is set before the name is checked, so a conflicting export is reported ahead of a bad
// report name. The name is trimmed and lower-cased, so "BOM" and " Kptype " are both accepted.
QString SetReport(CommandLine& cl, const QString& value) {
  const QString e = SetExport(cl, BatchExport::Report);
  if (!e.isEmpty()) return e;
  const QString name = value.trimmed().toLower();
  if (name == QLatin1String("kptype")) cl.report = BatchReport::KPType;
  else if (name == QLatin1String("bom")) cl.report = BatchReport::Bom;
  else return QStringLiteral("--report needs kptype or bom, not \"") + value + QLatin1Char('"');
  return {};
}

QString SetReportFile(CommandLine& cl, ReportFileKind kind, const QString& value) {
  // Once any file kind is set, a second --pdf, --xlsx or --csv is refused, even the same option
  // again. The message names the export chosen so far.
  if (cl.reportFileKind)
    return ExportOptionName(cl.exportKind) +
           QStringLiteral(" writes one file: choose one of --pdf, --xlsx and --csv");
  cl.reportFileKind = kind;
  cl.reportFile = value;
  return {};
}

// The category numbers of --categories, each once, in the order given.
QString SetCategories(CommandLine& cl, const QString& value) {
  for (const QString& part : value.split(QLatin1Char(','))) {
    const QString number = part.trimmed();
    if (number.isEmpty()) continue;
    bool ok = false;
    const int n = number.toInt(&ok);
    if (!ok || n < 0)
      return QStringLiteral("--categories needs category numbers, not \"") + number + QLatin1Char('"');
    const QString text = QString::number(n);
    if (!cl.categories.contains(text)) cl.categories << text;
  }
  if (cl.categories.isEmpty()) return QStringLiteral("--categories needs at least one category number");
  return {};
}

// Built once on first use and shared by every call. FindOption takes the first entry whose name
// matches, and each name appears once in the table. The use column is what CheckWhole tests:
// --folder, for instance, serves --export-shared, --gen-pc, --export-pp and --gen-tc, while --code
// and --shift serve both --export-ss and --export-shared.
const std::vector<Option>& Options() {
  static const std::vector<Option> options = {
      {"--dev", false, kWindow, [](CommandLine& c, const QString&) { return SetFlag(c.dev); }},
      {"--help", false, kWindow, [](CommandLine& c, const QString&) { return SetFlag(c.help); }},
      {"-h", false, kWindow, [](CommandLine& c, const QString&) { return SetFlag(c.help); }},
      {"--version", false, kWindow, [](CommandLine& c, const QString&) { return SetFlag(c.version); }},
      {"--home", true, kWindow, [](CommandLine& c, const QString& v) { return SetText(c.home, v); }},
      {"--check-start", false, kWindow,
       [](CommandLine& c, const QString&) { return SetFlag(c.checkStart); }},
      {"--sql-script", true, kWindow,
       [](CommandLine& c, const QString& v) { return SetText(c.sqlScript, v.trimmed()); }},
      {"--make-demo", true, kWindow,
       [](CommandLine& c, const QString& v) { return SetText(c.makeDemoDir, v); }},
      {"--export-ss", false, kWindow,
       [](CommandLine& c, const QString&) { return SetExport(c, BatchExport::SS); }},
      {"--export-shared", false, kWindow,
       [](CommandLine& c, const QString&) { return SetExport(c, BatchExport::Shared); }},
      {"--export-xx", false, kWindow,
       [](CommandLine& c, const QString&) { return SetExport(c, BatchExport::XX); }},
      {"--export-pp", false, kWindow,
       [](CommandLine& c, const QString&) { return SetExport(c, BatchExport::PP); }},
      {"--stores", true, kSS | kXX | kStoreCheck, SetStores},
      {"--all-stores", false, kSS | kXX | kStoreCheck,
       [](CommandLine& c, const QString&) { return SetFlag(c.allStores); }},
      {"--date", true, kSS | kXX | kStoreMenu, SetDate},
      {"--preview", false, kSS, [](CommandLine& c, const QString&) { return SetFlag(c.preview); }},
      {"--preview-detail", true, kSS,
       [](CommandLine& c, const QString& v) { return SetText(c.previewDetail, v); }},
      {"--ftp-root", true, kSS | kXX,
       [](CommandLine& c, const QString& v) { return SetText(c.ftpRoot, v); }},
      {"--code", false, kSS | kShared, [](CommandLine& c, const QString&) { return SetFlag(c.code); }},
      {"--shift", false, kSS | kShared, [](CommandLine& c, const QString&) { return SetFlag(c.shift); }},
      {"--report-time", false, kSS | kShared,
       [](CommandLine& c, const QString&) { return SetFlag(c.reportTime); }},
      {"--table", false, kSS, [](CommandLine& c, const QString&) { return SetFlag(c.table); }},
      {"--mat", false, kSS, [](CommandLine& c, const QString&) { return SetFlag(c.mat); }},
      {"--no-menu-note", false, kSS,
       [](CommandLine& c, const QString&) { return SetFlag(c.noMenuNote); }},
      {"--avail-qty", false, kSS, [](CommandLine& c, const QString&) { return SetFlag(c.availQty); }},
      {"--folder", true, kShared | kGenPC | kPP | kGenTC,
       [](CommandLine& c, const QString& v) { return SetText(c.folder, v); }},
      {"--gen-pc", true, kWindow,
       [](CommandLine& c, const QString& v) {
         // The export is claimed before the date is read, so a second export is reported ahead of
         // a bad date. The value becomes the begin date that --end is compared with in CheckWhole.
         const QString e = SetExport(c, BatchExport::GenPC);
         return e.isEmpty() ? SetBatchDate(QStringLiteral("--gen-pc"), c.pcBegin, v) : e;
       }},
      {"--end", true, kGenPC,
       [](CommandLine& c, const QString& v) { return SetBatchDate(QStringLiteral("--end"), c.pcEnd, v); }},
      {"--gen-tc", true, kWindow,
       [](CommandLine& c, const QString& v) {
         // Like --gen-pc, but the one date goes to tcDate, and --gen-tc further needs --categories
         // (see CheckWhole).
         const QString e = SetExport(c, BatchExport::GenTC);
         return e.isEmpty() ? SetBatchDate(QStringLiteral("--gen-tc"), c.tcDate, v) : e;
       }},
      {"--categories", true, kGenTC, SetCategories},
      {"--replace", false, kGenTC, [](CommandLine& c, const QString&) { return SetFlag(c.replace); }},
      {"--store-check", false, kWindow,
       [](CommandLine& c, const QString&) { return SetExport(c, BatchExport::StoreCheck); }},
      {"--store-menu", true, kWindow,
       [](CommandLine& c, const QString& v) {
         // The store ID is trimmed here and later narrowed to a one-store list by
         // RunStoreMenuBatch.
         const QString e = SetExport(c, BatchExport::StoreMenu);
         return e.isEmpty() ? SetText(c.storeMenuID, v.trimmed()) : e;
       }},
      {"--check-menu", true, kWindow,
       [](CommandLine& c, const QString& v) {
         const QString e = SetExport(c, BatchExport::CheckMenu);
         return e.isEmpty() ? SetText(c.checkMenuFolder, v) : e;
       }},
      {"--load-pc", true, kWindow,
       [](CommandLine& c, const QString& v) {
         // --load-pc and --load-tc both fill loadFile; SetExport refuses the second of the two, so
         // the field never holds two meanings in one run.
         const QString e = SetExport(c, BatchExport::LoadPC);
         return e.isEmpty() ? SetText(c.loadFile, v) : e;
       }},
      {"--load-tc", true, kWindow,
       [](CommandLine& c, const QString& v) {
         const QString e = SetExport(c, BatchExport::LoadTC);
         return e.isEmpty() ? SetText(c.loadFile, v) : e;
       }},
      {"--merge-menu", true, kWindow,
       [](CommandLine& c, const QString& v) {
         const QString e = SetExport(c, BatchExport::MergeMenu);
         return e.isEmpty() ? SetText(c.mergeFolder, v) : e;
       }},
      {"--menu", false, kShared, [](CommandLine& c, const QString&) { return SetFlag(c.menu); }},
      {"--mat-list", false, kShared, [](CommandLine& c, const QString&) { return SetFlag(c.matList); }},
      {"--mat-usage", false, kShared,
       [](CommandLine& c, const QString&) { return SetFlag(c.matUsage); }},
      {"--xx-file", true, kXX, [](CommandLine& c, const QString& v) { return SetText(c.xxFile, v); }},
      {"--report", true, kWindow, SetReport},
      {"--kptype", true, kReport,
       [](CommandLine& c, const QString& v) { return SetText(c.reportKPType, v.trimmed()); }},
      {"--category", true, kReport,
       [](CommandLine& c, const QString& v) { return SetText(c.reportCategory, v.trimmed()); }},
      {"--pdf", true, kReport,
       [](CommandLine& c, const QString& v) { return SetReportFile(c, ReportFileKind::Pdf, v); }},
      {"--xlsx", true, kReport | kStoreCheck,
       [](CommandLine& c, const QString& v) { return SetReportFile(c, ReportFileKind::Xlsx, v); }},
      {"--csv", true, kReport | kStoreCheck | kStoreMenu,
       [](CommandLine& c, const QString& v) { return SetReportFile(c, ReportFileKind::Csv, v); }},
  };
  // The table is returned by reference, so Option pointers from FindOption stay valid for the
  // whole program.
  return options;
}

// The match is exact and case-sensitive, e.g. "--Dev" is unknown. The lookup is a linear search;
// nullptr means the argument is not an option.
const Option* FindOption(const QString& name) {
  for (const Option& o : Options())
    if (o.name == name) return &o;
  return nullptr;
}

// The exports an option serves, for its error message.
QString ExportsOf(unsigned use) {
  // The names follow this fixed export order, e.g. --date (kSS | kXX | kStoreMenu) gives
  // "--export-ss or --export-xx or --store-menu".
  QStringList names;
  for (BatchExport k : {BatchExport::SS, BatchExport::Shared, BatchExport::XX, BatchExport::GenPC,
                        BatchExport::LoadPC, BatchExport::LoadTC, BatchExport::PP,
                        BatchExport::MergeMenu, BatchExport::Report, BatchExport::GenTC,
                        BatchExport::StoreCheck, BatchExport::StoreMenu, BatchExport::CheckMenu})
    if (use & UseOf(k)) names << ExportOptionName(k);
  return names.join(QStringLiteral(" or "));
}

// A path as the caller meant it: relative to the folder the command was started in (the program
// later works in its own folder).
void ResolvePath(QString& path, const QString& startDir) {
  // An empty path stays empty, so an option that was not given is not turned into the start
  // folder.
  if (path.isEmpty()) return;
  // An absolute path keeps its place and is only cleaned. A relative one is joined to startDir,
  // e.g. "../out/a.csv" from /home/u/run gives /home/u/out/a.csv.
  path = QDir::cleanPath(QDir(startDir).absoluteFilePath(path));
}

// Checks that need the whole line.
QString CheckWhole(const CommandLine& cl, const QStringList& given) {
  // The checks run in this order and the first failing one is the error returned, so a line with
  // several faults reports only the earliest.
  if (!cl.makeDemoDir.isEmpty() && cl.exportKind != BatchExport::None)
    return QStringLiteral("--make-demo cannot run together with an export");
  if (cl.checkStart && (cl.exportKind != BatchExport::None || !cl.makeDemoDir.isEmpty()))
    return QStringLiteral("--check-start belongs to the windowed start, not to an export or --make-demo");
  if (!cl.sqlScript.isEmpty() && (cl.exportKind != BatchExport::None || !cl.makeDemoDir.isEmpty()))
    return QStringLiteral("--sql-script cannot run together with an export or --make-demo");
  // given holds each accepted option name, repeats included. FindOption cannot return null here,
  // because ParseCommandLine adds only names it found. "--date" with --export-shared gives "is not
  // an option of --export-shared"; "--date" alone gives "belongs to --export-ss or --export-xx or
  // --store-menu".
  for (const QString& name : given) {
    const Option* o = FindOption(name);
    if (o->use == kWindow || (o->use & UseOf(cl.exportKind))) continue;
    if (cl.exportKind == BatchExport::None)
      return name + QStringLiteral(" belongs to ") + ExportsOf(o->use);
    return name + QStringLiteral(" is not an option of ") + ExportOptionName(cl.exportKind);
  }
  // The per-store runs need exactly one of --stores and --all-stores, neither both nor none.
  const bool perStore = cl.exportKind == BatchExport::SS || cl.exportKind == BatchExport::XX ||
                        cl.exportKind == BatchExport::StoreCheck;
  if (perStore && cl.allStores && !cl.stores.isEmpty())
    return QStringLiteral("choose --stores or --all-stores, not both");
  if (perStore && !cl.allStores && cl.stores.isEmpty())
    return ExportOptionName(cl.exportKind) + QStringLiteral(" needs --stores or --all-stores");
  // Tested only when --end was given; an end on the begin day itself is allowed.
  if (cl.exportKind == BatchExport::GenPC && cl.pcEnd.isValid() && cl.pcEnd < cl.pcBegin)
    return QStringLiteral("--end cannot be before the begin date of --gen-pc");
  // --preview-detail already belongs only to --export-ss through its use bits; this also requires
  // --preview in the same line.
  if (!cl.previewDetail.isEmpty() && !cl.preview)
    return QStringLiteral("--preview-detail belongs to --export-ss --preview");
  if (cl.exportKind == BatchExport::GenTC && cl.categories.isEmpty())
    return QStringLiteral("--gen-tc needs --categories N,N,...");
  // --pdf never reaches this check for --store-check, because the use test above refuses it; only
  // --csv or --xlsx can set the kind here.
  if (cl.exportKind == BatchExport::StoreCheck && !cl.reportFileKind)
    return QStringLiteral("--store-check needs the file to write: --csv or --xlsx FILE");
  // --xlsx is refused earlier by the use test, so this mainly catches a missing --csv.
  if (cl.exportKind == BatchExport::StoreMenu && cl.reportFileKind != ReportFileKind::Csv)
    return QStringLiteral("--store-menu needs the file to write: --csv FILE");
  // Each report kind needs its own value and refuses the other's, e.g. "--report bom --category 3
  // --kptype K" gives "--kptype belongs to --report kptype". The file check comes last.
  if (cl.exportKind == BatchExport::Report) {
    if (cl.report == BatchReport::KPType && cl.reportKPType.isEmpty())
      return QStringLiteral("--report kptype needs --kptype CODE");
    if (cl.report == BatchReport::KPType && !cl.reportCategory.isEmpty())
      return QStringLiteral("--category belongs to --report bom");
    if (cl.report == BatchReport::Bom && cl.reportCategory.isEmpty())
      return QStringLiteral("--report bom needs --category N");
    if (cl.report == BatchReport::Bom && !cl.reportKPType.isEmpty())
      return QStringLiteral("--kptype belongs to --report kptype");
    if (!cl.reportFileKind)
      return QStringLiteral("--report needs the file to write: --pdf, --xlsx or --csv FILE");
  }
  return {};
}

}  // namespace

// BatchExport::None gives an empty string.
QString ExportOptionName(BatchExport kind) {
  switch (kind) {
    case BatchExport::SS: return QStringLiteral("--export-ss");
    case BatchExport::Shared: return QStringLiteral("--export-shared");
    case BatchExport::XX: return QStringLiteral("--export-xx");
    case BatchExport::GenPC: return QStringLiteral("--gen-pc");
    case BatchExport::LoadPC: return QStringLiteral("--load-pc");
    case BatchExport::LoadTC: return QStringLiteral("--load-tc");
    case BatchExport::PP: return QStringLiteral("--export-pp");
    case BatchExport::MergeMenu: return QStringLiteral("--merge-menu");
    case BatchExport::Report: return QStringLiteral("--report");
    case BatchExport::GenTC: return QStringLiteral("--gen-tc");
    case BatchExport::StoreCheck: return QStringLiteral("--store-check");
    case BatchExport::StoreMenu: return QStringLiteral("--store-menu");
    case BatchExport::CheckMenu: return QStringLiteral("--check-menu");
    case BatchExport::None: break;
  }
  return {};
}

// args must start after the program name: every word that is not in the table, the program's own
// name included, is an unknown argument. Parsing stops at the first failing argument, and in that
// case the paths are left as given.
CommandLine ParseCommandLine(const QStringList& args, const QString& startDir) {
  CommandLine cl;
  QStringList given;
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    const Option* o = FindOption(a);
    if (!o) {
      cl.error = QStringLiteral("unknown argument: ") + a;
      return cl;
    }
    QString value;
    if (o->takesValue) {
      // A value counts as missing when there is no next argument, when it is blank, or when it
      // begins with "--". So a value such as "-h" is taken as the value, while one beginning with
      // "--" cannot be given.
      if (i + 1 >= args.size() || args[i + 1].trimmed().isEmpty() ||
          args[i + 1].startsWith(QLatin1String("--"))) {
        // The message depends on the option: a date for --gen-pc and --gen-tc, a store ID, a file,
        // a folder, or else a value.
        if (a == QLatin1String("--gen-pc"))
          cl.error = QStringLiteral("請先指定變價日期: --gen-pc needs the begin date of the batch");
        else if (a == QLatin1String("--gen-tc"))
          cl.error = QStringLiteral("請先指定變價日期: --gen-tc needs the begin date of the batch");
        else if (a == QLatin1String("--store-menu"))
          cl.error = QStringLiteral("--store-menu needs a store ID");
        else if (a == QLatin1String("--load-pc") || a == QLatin1String("--load-tc") ||
                 a == QLatin1String("--pdf") || a == QLatin1String("--xlsx") ||
                 a == QLatin1String("--csv") || a == QLatin1String("--preview-detail"))
          cl.error = a + QStringLiteral(" needs a file");
        else
          cl.error = a + (a == QLatin1String("--make-demo") || a == QLatin1String("--folder") ||
                                  a == QLatin1String("--home") ||
                                  a == QLatin1String("--ftp-root") ||
                                  a == QLatin1String("--merge-menu") ||
                                  a == QLatin1String("--check-menu")
                              ? QStringLiteral(" needs a folder")
                              : QStringLiteral(" needs a value"));
        return cl;
      }
      // The value is consumed here, so the loop's ++i moves on to the argument after it.
      value = args[++i];
    }
    const QString error = o->apply(cl, value);
    if (!error.isEmpty()) {
      cl.error = error;
      return cl;
    }
    // A name is recorded only after its setter succeeded, so CheckWhole sees only options that
    // were applied.
    given << a;
  }
  // The result of CheckWhole is stored but the paths are still resolved afterwards, so a caller
  // must test cl.error rather than expect an unresolved line on error.
  cl.error = CheckWhole(cl, given);
  for (QString* path :
       {&cl.makeDemoDir, &cl.home, &cl.ftpRoot, &cl.folder, &cl.xxFile, &cl.loadFile,
        &cl.mergeFolder, &cl.reportFile, &cl.previewDetail, &cl.checkMenuFolder})
    ResolvePath(*path, startDir);
  return cl;
}

// Returns fixed text that is not built from Options() or CheckWhole; a change to an option or a
// rule needs a matching edit here.
QString CommandLineHelp() {
  return QStringLiteral(
      "zrx0103 - 餐飲MENU設定 (head-office menu maintenance)\n"
      "\n"
      "Usage: zrx0103 [--dev] [--check-start]\n"
      "       zrx0103 --make-demo DIR\n"
      "       zrx0103 --version\n"
      "       zrx0103 --sql-script NAME\n"
      "       zrx0103 --export-ss (--stores ID,ID,...|--all-stores) [--date YYYY-MM-DD]\n"
      "               [--ftp-root DIR] [--code] [--shift] [--report-time] [--table] [--mat]\n"
      "               [--no-menu-note] [--avail-qty] [--preview [--preview-detail FILE]] [--dev]\n"
      "       zrx0103 --export-shared [--folder DIR] [--menu] [--code] [--shift]\n"
      "               [--report-time] [--mat-list] [--mat-usage] [--dev]\n"
      "       zrx0103 --export-xx (--stores ID,ID,...|--all-stores) [--date YYYY-MM-DD]\n"
      "               [--ftp-root DIR] [--xx-file FILE] [--dev]\n"
      "       zrx0103 --gen-pc YYYY-MM-DD [--end YYYY-MM-DD] [--folder DIR] [--dev]\n"
      "       zrx0103 --gen-tc YYYY-MM-DD --categories N,N,... [--folder DIR] [--replace] [--dev]\n"
      "       zrx0103 --load-pc FILE [--dev]\n"
      "       zrx0103 --load-tc FILE [--dev]\n"
      "       zrx0103 --export-pp [--folder DIR] [--dev]\n"
      "       zrx0103 --merge-menu FOLDER [--dev]\n"
      "       zrx0103 --report kptype --kptype CODE (--pdf|--xlsx|--csv) FILE [--dev]\n"
      "       zrx0103 --report bom --category N (--pdf|--xlsx|--csv) FILE [--dev]\n"
      "       zrx0103 --store-check (--stores ID,ID,...|--all-stores) (--csv|--xlsx) FILE [--dev]\n"
      "       zrx0103 --store-menu ID [--date YYYY-MM-DD] --csv FILE [--dev]\n"
      "       zrx0103 --check-menu DIR [--dev]\n"
      "\n"
      "  --dev            development run (for development only): the head-office connection\n"
      "                   string is the GCNT key of DAT/IDPARAM.INI and the rights check grants\n"
      "                   everything\n"
      "  --make-demo DIR  write the demo chain (settings file, message database, head-office\n"
      "                   and store databases) into DIR and end\n"
      "  --home DIR       the data home: the folder that holds DAT and LOG (see Data folders\n"
      "                   below); goes with every run\n"
      "  --check-start    start as usual up to the main window, then end at once, with exit\n"
      "                   code 0 when the window opened (checks an installation); the time\n"
      "                   the start took goes to stdout\n"
      "  --version        show the version: the project's version and the commit it was\n"
      "                   built from\n"
      "  --sql-script NAME  write a table script built into the program to stdout, for\n"
      "                   setting up a head-office database (NAME: postgresql/head_office.sql,\n"
      "                   postgresql/store.sql, sqlserver/head_office.sql)\n"
      "  --help           show this text\n"
      "\n"
      "Data folders. DAT holds the settings file IDPARAM.INI, the message database and the\n"
      "embedded databases; LOG holds the run log ZRX0103.LOG and the error file ZRX0103.ERR.\n"
      "A program in a folder it may write keeps DAT and LOG beside that folder (<program\n"
      "folder>/../DAT and ../LOG), and the program folder is its work folder (XXFileTmp.txt,\n"
      "the copy files, the template Report.xlsx). An installed program (installed by its\n"
      "package, or in a folder it cannot write) writes nothing there: its data home holds\n"
      "DAT and LOG and is its work folder; the data home is\n"
      "  the folder of --home DIR, else\n"
      "  the folder of the environment variable ZRX_HOME, else\n"
      "  ZRX0103 in the user's data folder ($XDG_DATA_HOME, by default ~/.local/share).\n"
      "--home and ZRX_HOME move the data of a program that is not installed as well. Give\n"
      "scheduled runs a folder of their own, e.g. ZRX_HOME=/var/opt/zrx0103. When a folder\n"
      "of the data home cannot be written the start stops, saying which folder and why.\n"
      "\n"
      "Exports without a window (for a scheduler). They run the same export as the buttons of\n"
      "the tabs, with the same connection settings, start-up and rights check as the window,\n"
      "and write the same run-log and application-log lines. The user is the one named in the\n"
      "settings store of the account that runs them (application ZRX0103, section Batch, keys\n"
      "UserID, GrpID and DAZAZOCNTSTR: set this up for a scheduler), else the one the suite's\n"
      "menu program hands over, as for a windowed start. Progress goes to stdout, one line\n"
      "per store, then a summary line; messages go to stderr, and questions the program would\n"
      "ask are answered \"no\". The exit code is 0 only when every store was exported.\n"
      "\n"
      "  --export-ss      the stores' menu files SS<date>_<store>.txt in <ftp root>/StoreSS\n"
      "                   (tab 轉出分店SS檔, button 轉出分店MENU檔)\n"
      "  --export-shared  the shared data file StoreMenu.txt in the export folder\n"
      "                   (tab 轉出共用資料); at least one data type must be chosen\n"
      "  --export-xx      the stores' parameter and code files XX<date>_<store>.txt in\n"
      "                   <ftp root>/StoreSS (tab 轉出分店XX檔), from an XX file\n"
      "  --export-pp      the promotion file PP<today>.txt of the promotions that end after\n"
      "                   today (promotion window, button 資料轉出); --folder DIR names the PP\n"
      "                   folder (default: the PPOut setting of the window); the previous PP\n"
      "                   files are kept as .bak. The exit code is 1 when no file was written\n"
      "\n"
      "  --stores ID,...  the stores, by store ID (stores of the store list only)\n"
      "  --all-stores     every store of the store list (for --export-xx: 轉出所有店)\n"
      "  --date DATE      effective date, YYYY-MM-DD, today or later (default: tomorrow)\n"
      "  --ftp-root DIR   FTP root folder (default: the FTPRoot setting of the window)\n"
      "\n"
      "  Data of --export-ss (the tab's check boxes; all off by default):\n"
      "  --code           轉出代碼 (store database xxCODE)\n"
      "  --shift          轉出班別 (store database SHIFT)\n"
      "  --report-time    轉出時段 (store database RPTTIMESET)\n"
      "  --table          轉出桌號 (store database TBLAREA and TBLINFO)\n"
      "  --mat            轉出物料 (materials and material usage)\n"
      "  --no-menu-note   不含口味設定 (leave the flavour notes out)\n"
      "  --avail-qty      轉出可售數量 (available quantities)\n"
      "  --preview        預覽異動: write no SS file; compose each store's file as the export\n"
      "                   would and compare it with the last file the export wrote for that\n"
      "                   store (kept in <ftp root>/StoreSS/LastSent); one line per store with\n"
      "                   the categories, items, side items, notes, materials and other lines\n"
      "                   added (+), removed (-) and changed (~) and the prices changed. The\n"
      "                   exit code is 1 when a store's file cannot be composed\n"
      "  --preview-detail FILE  with --preview: every change (the row, the field, the old and\n"
      "                   the new value) as comma-separated text (UTF-8); not written when a\n"
      "                   store failed\n"
      "\n"
      "  Data of --export-shared (the tab's check boxes; all off by default):\n"
      "  --folder DIR     export folder (default: the UpdateDir parameter, else\n"
      "                   <FTPRoot setting>/Update)\n"
      "  --menu           轉出MENU        --code         轉出代碼檔\n"
      "  --shift          轉出班別檔      --report-time  轉出時段檔\n"
      "  --mat-list       轉出物料檔      --mat-usage    轉出用料設定檔\n"
      "\n"
      "  Input of --export-xx:\n"
      "  --xx-file FILE   the parameter and code rows, in the XX file format\n"
      "                   (default: XXFileTmp.txt in the work folder, the tab's rows of the\n"
      "                   last export)\n"
      "\n"
      "Price-change files without a window (installations apply price changes at night). They\n"
      "run the same code as the buttons, with the same start-up, rights check and logs; a line\n"
      "of the result goes to stdout, every failure to stderr.\n"
      "  --gen-pc DATE    the PC files of the price-change batch beginning on DATE (tab 變價檔,\n"
      "                   產生變價檔): PC<begin>.txt with the new prices and, with --end,\n"
      "                   PC<end>.txt with the old ones\n"
      "  --end DATE       end date of the batch (default: the open-ended batch)\n"
      "  --folder DIR     price-change file folder (default: the UpdateDir parameter, else the\n"
      "                   SaveDir setting, as the tab starts)\n"
      "  --gen-tc DATE    the TC file TC<date>.txt of the categories --categories N,N,... (tab\n"
      "                   變價檔, 類別更新), written as the button writes it; --folder as for\n"
      "                   --gen-pc. An existing TC file of the date is kept (the run ends with\n"
      "                   exit code 1) unless --replace is given\n"
      "  --load-pc FILE   load a PC file into the menu (tab 類別, 載入變價檔)\n"
      "  --load-tc FILE   load a TC file into the menu (tab 類別, 載入類別變價)\n"
      "                   A load is all or nothing: after a database error nothing is applied.\n"
      "                   Lines of a PC file that cannot be used are logged, told on stderr\n"
      "                   and skipped; the run then ends with exit code 1.\n"
      "\n"
      "Menu merge without a window (tab 轉出分店SS檔, button 合併MENU):\n"
      "  --merge-menu FOLDER  add the categories, items and flavour notes of the menu text files\n"
      "                   MenuType.txt, MenuItem.txt and (when present) MenuNote.txt of FOLDER\n"
      "                   to the menu; nothing in the menu is changed. Lines refused are\n"
      "                   written unchanged to MenuType_Err.txt, MenuItem_Err.txt and\n"
      "                   MenuNote_Err.txt in FOLDER. Each file is merged whole or not at all:\n"
      "                   after a database error none of its rows stay and all its lines go to\n"
      "                   its error file. One line per file and the final message go to\n"
      "                   stdout; refused lines and failures are told on stderr.\n"
      "\n"
      "Check reports without a window (tab 類別), composed as the preview shows them:\n"
      "  --report kptype  品項部門檢查: the items of the kitchen department --kptype CODE\n"
      "  --report bom     用料設定檢查表: the items of category --category N with their\n"
      "                   materials and quantities\n"
      "  --pdf FILE       the pages as PDF (A4)\n"
      "  --xlsx FILE      the report's lines as a spreadsheet, sheet REPORT (with the template\n"
      "                   Report.xlsx of the work folder when there is one)\n"
      "  --csv FILE       the report's lines as comma-separated text (UTF-8)\n"
      "                   An existing file is replaced only when the new one is complete.\n"
      "\n"
      "The checks of the windows, written to a file or to stdout:\n"
      "  --store-check    the store check (tab 分店設定檢查, 全部分店檢查 / 選取分店檢查) of\n"
      "                   --stores ID,... or --all-stores, saved as the tab's 存入csv檔 saves it:\n"
      "                   --csv FILE (UTF-8) or --xlsx FILE\n"
      "  --store-menu ID  the store's effective menu (window 分店實際菜單) for --date (default\n"
      "                   tomorrow): every section's rows, the rows the store does not get with\n"
      "                   the reason, as --csv FILE (UTF-8)\n"
      "  --check-menu DIR the menu check (window 餐飲MENU檢查) of every menu file of DIR (names\n"
      "                   beginning with MenuType, MenuItem, MenuNote or DDMENU): per file the\n"
      "                   rows of the database the file lacks, the rows it holds under another\n"
      "                   category or name, and its rows the database lacks, on stdout. The\n"
      "                   exit code is 1 when a file cannot be compared or DIR holds none\n"
      "\n"
      "Exit codes: 0 done; 1 a check failed, the start failed, a store was not exported or a\n"
      "price-change file was not written or loaded, or a line of the menu merge was refused or a\n"
      "file of it not merged, or a report had nothing to show or was not written; 2 the command\n"
      "line cannot be understood.\n");
}
