/*
 * Builds error records from the shared Err() value and appends them to ErrFile. LogError and
 * LogErrorAnswer also beep, show the record body in a warning box and reset the pointer;
 * LogErrorQuiet only writes. Writing is skipped without notice when ErrFile is empty or cannot be
 * opened.
 */
#include "common/errlog.h"

#include <QApplication>
#include <QFile>

#include "common/app_settings.h"
#include "common/err.h"
#include "common/prompts.h"
#include "common/version.h"

namespace {

void writeRecord(const QString& routine) {
  QFile f(App().ErrFile);
  if (App().ErrFile.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  // The record carries its own CR LF line ends and is appended as UTF-8.
  f.write(ErrorRecord(routine, Err().Number, Err().Description, QDateTime::currentDateTime())
              .toUtf8());
}

}  // namespace

QString ErrorRecordBody(const QString& routine, long number, const QString& description) {
  const QString crlf = QStringLiteral("\r\n");
  // The number as the number-to-text conversion gives it: a blank in front of a number
  // that is not negative.
  const QString num = number >= 0 ? QStringLiteral(" ") + QString::number(number)
                                  : QString::number(number);
  return QStringLiteral("處理程序: (") + routine + QStringLiteral(")") + crlf +
         QStringLiteral("執行錯誤, 代碼: ") + num + crlf + QStringLiteral("訊息: ") + crlf +
         QStringLiteral("     ") + description + crlf + crlf;
}

QString ErrorRecord(const QString& routine, long number, const QString& description,
                    const QDateTime& when) {
  return QStringLiteral("**記錄時間 - ") + when.toString(QStringLiteral("yy/MM/dd, HH:mm:ss")) +
         QLatin1Char(' ') + VersionTag() + QStringLiteral("\r\n") +
         ErrorRecordBody(routine, number, description);
}

void LogErrorQuiet(const QString& routine) { writeRecord(routine); }

void LogError(const QString& routine) { LogErrorAnswer(routine); }

bool LogErrorAnswer(const QString& routine) {
  QApplication::beep();
  writeRecord(routine);
  MsgBox(ErrorRecordBody(routine, Err().Number, Err().Description), MsgIcon::Warning,
         QStringLiteral("總部單品檔案設定"));
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  return true;
}
