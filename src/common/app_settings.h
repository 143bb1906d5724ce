#pragma once
// The process-wide settings record, filled during start-up and read everywhere afterwards.
#include <QString>

struct AppSettings {
  // Folders and files. ProgDir is the program folder (the folder of the executable);
  // DatDir and LogDir are DAT/ and LOG/ of the data home HomeDir (by default the parent of the
  // program folder, so DAT/ and LOG/ are its siblings) unless InitGlobal was given a folder.
  // WorkDir holds the work files (XXFileTmp.txt, the copy files, the promotion check log): the
  // program folder unless the data home lies elsewhere (app/data_home).
  QString ProgDir;
  QString HomeDir;
  QString WorkDir;
  QString ProgName = QStringLiteral("ZRX0103");  // program code, also the log file stem
  QString DatDir;
  QString LogDir;
  QString IniFile;
  QString LogFile;
  QString ErrFile;

  // Local settings (section PARAM of IDPARAM.INI).
  QString CustName;
  QString CorpName;
  QString Calendar = QStringLiteral("YYYY/MM/DD");
  QString DateSep = QStringLiteral("/");
  QString LogoFile;
  QString PrintCheckLogo;
  QString UserID;
  QString ComputerName;
  QString AmtFmt = QStringLiteral("#,##0");
  QString CaptionFile;

  // SQL dialect values of the head-office connection.
  QString DateQuote = QStringLiteral("'");
  QString DBKind;
  QString NowSQL = QStringLiteral("getDate()");
  QString IdentitySQL = QStringLiteral(" SELECT @@IDENTITY AS 'NewRNo' ");

  // Identity and rights.
  QString APID;
  QString GrpID;
  QString DAZAZOCNTSTR;
  QString AFlag, DFlag, UFlag, QFlag, PFlag;

  // Head-office parameters.
  QString CustApp;
  QString ProdAPP = QStringLiteral("N");
  QString StoreID;
  QString POSID;
  QString OPDATE;

  bool DevRun = false;  // development run (--dev)
};

AppSettings& App();

// True in a development run: the head-office connection string comes from the INI key GCNT
// and the rights check grants everything.
bool IsDevelopmentRun();

// Program folder helpers: paths beside the program folder.
QString WorkFolder();                       // WorkDir (ProgDir when WorkDir is empty)
QString WorkPath(const QString& fileName);  // WorkFolder()/fileName
QString DatPath(const QString& fileName);   // DatDir/fileName
