#pragma once
// The program's command line: the windowed start, the demo chain, and the batch jobs of the
// windows run without a window (from a scheduler at night): the exports and their preview, the
// price-change and TC files, the menu merge, the check reports, the store check, a store's
// effective menu and the menu check.
#include <QDate>
#include <QDir>
#include <QString>
#include <QStringList>
#include <optional>

#include "report/report_output.h"

// The export a batch run performs.
enum class BatchExport {
  None,    // the windowed program
  SS,      // --export-ss: the stores' menu files (tab "轉出分店SS檔")
  Shared,  // --export-shared: the shared data file StoreMenu.txt (tab "轉出共用資料")
  XX,      // --export-xx: the stores' parameter and code files (tab "轉出分店XX檔")
  GenPC,   // --gen-pc: the PC files of a price-change batch (tab "變價檔", "產生變價檔")
  LoadPC,  // --load-pc: a PC file loaded into the menu (tab "類別", "載入變價檔")
  LoadTC,  // --load-tc: a TC file loaded into the menu (tab "類別", "載入類別變價")
  PP,      // --export-pp: the promotion file (promotion window, button "資料轉出")
  MergeMenu,  // --merge-menu: the menu text files of a folder merged (tab "轉出分店SS檔", "合併MENU")
  Report,  // --report: a check report of the tab "類別" written to a file
  GenTC,   // --gen-tc: the TC file of chosen categories (tab "變價檔", "類別更新")
  StoreCheck,  // --store-check: the store check matrix (tab "分店設定檢查") saved to a file
  StoreMenu,   // --store-menu: one store's effective menu (window "分店實際菜單") saved to a file
  CheckMenu,   // --check-menu: the menu check (window "餐飲MENU檢查") of a folder's menu files
};

// The check reports of --report.
enum class BatchReport {
  None,
  KPType,  // kptype: 品項部門檢查 of the department --kptype
  Bom,     // bom: 用料設定檢查表 of the category --category
};


struct CommandLine {
  bool dev = false;        // --dev: development run
  bool help = false;       // --help
  bool version = false;    // --version
  QString makeDemoDir;     // --make-demo DIR: write the demo chain into DIR and end
  QString home;            // --home DIR: the data home, the folder holding DAT and LOG
  bool checkStart = false; // --check-start: start the window, then end at once (exit code 0)
  QString sqlScript;       // --sql-script NAME: write a built-in table script to stdout
  QString error;           // not empty when the line cannot be understood

  BatchExport exportKind = BatchExport::None;

  // Stores of the SS and XX exports: the IDs of --stores in the order given (each once), or
  // every store of the store list with --all-stores.
  QStringList stores;
  bool allStores = false;
  // --date YYYY-MM-DD: the effective date; invalid (not given) means tomorrow, as the tabs
  // start.
  QDate useDate;
  QString ftpRoot;  // --ftp-root DIR; "" = the FTPRoot user setting
  QString folder;   // --folder DIR of the shared export and of --gen-pc ("" = as the tab starts)
                    // or of the PP file ("" = the PPOut setting)
  QString xxFile;   // --xx-file FILE of the XX export; "" = XXFileTmp.txt in the program folder

  // --gen-pc DATE [--end DATE]: the batch whose PC files are written (begin date, and the end
  // date of a batch that has one).
  QDate pcBegin;
  QDate pcEnd;
  QString loadFile;  // --load-pc FILE / --load-tc FILE
  QString mergeFolder;  // --merge-menu FOLDER

  // --export-ss --preview [--preview-detail FILE]: what each store would receive, nothing
  // written but the detail file.
  bool preview = false;
  QString previewDetail;

  // --gen-tc DATE --categories N,N,... [--folder DIR] [--replace]: the TC file of the date.
  QDate tcDate;
  QStringList categories;  // category numbers in the order given (each once)
  bool replace = false;    // an existing TC file of the date is replaced

  QString storeMenuID;      // --store-menu ID (with --date and --csv FILE)
  QString checkMenuFolder;  // --check-menu DIR

  // --report kptype|bom, with --kptype CODE or --category N and one of --pdf / --xlsx / --csv.
  // --csv and --xlsx also name the file of --store-check, --csv that of --store-menu.
  BatchReport report = BatchReport::None;
  QString reportKPType;
  QString reportCategory;
  std::optional<ReportFileKind> reportFileKind;
  QString reportFile;

  // Check boxes. --code, --shift and --report-time serve the SS and the shared export.
  bool code = false;        // 轉出代碼 / 轉出代碼檔
  bool shift = false;       // 轉出班別 / 轉出班別檔
  bool reportTime = false;  // 轉出時段 / 轉出時段檔
  bool table = false;       // 轉出桌號
  bool mat = false;         // 轉出物料
  bool noMenuNote = false;  // 不含口味設定
  bool availQty = false;    // 轉出可售數量
  bool menu = false;        // 轉出MENU
  bool matList = false;     // 轉出物料檔
  bool matUsage = false;    // 轉出用料設定檔
};

// args without the program name. Relative paths of the options are taken relative to startDir,
// the folder the command was started in, and come back absolute.
CommandLine ParseCommandLine(const QStringList& args,
                             const QString& startDir = QDir::currentPath());
// The text shown by --help.
QString CommandLineHelp();
// The option that names an export kind ("--export-ss", ...).
QString ExportOptionName(BatchExport kind);
