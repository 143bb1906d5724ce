#pragma once
// The process-wide settings record, filled during start-up and read everywhere afterwards.
#include <QString>

struct AppSettings {
  // Folders and files. ProgDir is the program folder (the folder of the executable);
  // DatDir and LogDir are its siblings DAT/ and LOG/ unless InitGlobal was given a folder.
  QString ProgDir;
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
QString ProgPath(const QString& fileName);  // ProgDir/fileName
QString DatPath(const QString& fileName);   // DatDir/fileName
