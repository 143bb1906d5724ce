/*
 * Turns a failed file operation into a Chinese reason for the user, followed by the system's own
 * text. The QFileDevice overload picks the reason from the device's error code. When that code
 * names no specific cause, it looks at the file and its folder on disk. The error_code overload
 * maps portable error conditions. Both end in WithSystemText, which adds the labelled bracket only
 * when the system text has more than white space.
 */
#include "common/file_problem.h"

#include <QFileDevice>
#include <QFileInfo>

QString WithSystemText(const QString& reason, const QString& systemText) {
  const QString detail = systemText.trimmed();
  // A blank system text gives the reason alone, with no empty "(系統訊息: )" label.
  if (detail.isEmpty()) return reason;
  return reason + QStringLiteral(" (系統訊息: ") + detail + QStringLiteral(")");
}

QString FileProblem(const QFileDevice& file, bool writing) {
  const QFileInfo info(file.fileName());
  const QFileInfo folder(info.absolutePath());
  QString reason;
  // A resource error counts as a full disk only when writing; on a read it is reported as a plain
  // read failure.
  switch (file.error()) {
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
      reason = writing ? QStringLiteral("寫入失敗，磁碟空間可能不足") : QStringLiteral("讀取失敗");
      break;
    case QFileDevice::ReadError:
      reason = QStringLiteral("讀取失敗");
      break;
    case QFileDevice::PermissionsError:
      reason = QStringLiteral("沒有存取權限");
      break;
    default:
      // An open that failed without a specific code is explained from the disk, in order. A
      // missing folder comes first, so it is never reported as missing permission. Then comes a
      // folder standing at the file's name. Then a read-only folder or file. "無法寫入" is what is
      // left.
      if (writing) {
        if (!folder.exists())
          reason = QStringLiteral("資料夾不存在");
        else if (info.isDir())
          reason = QStringLiteral("已有同名的資料夾");
        else if (!folder.isWritable() || (info.exists() && !info.isWritable()))
          reason = QStringLiteral("沒有寫入權限");
        else
          reason = QStringLiteral("無法寫入");
      } else {
        if (!info.exists())
          reason = QStringLiteral("檔案不存在");
        else if (info.isDir())
          reason = QStringLiteral("這是資料夾，不是檔案");
        else if (!info.isReadable())
          reason = QStringLiteral("沒有讀取權限");
        else
          reason = QStringLiteral("無法開啟");
      }
      break;
  }
  return WithSystemText(reason, file.errorString());
}

QString FileProblem(const std::error_code& ec) {
  QString reason;
  // The default condition maps a system-specific code to the portable std::errc values, so the
  // comparisons below work on every platform.
  const std::error_condition c = ec.default_error_condition();
  if (c == std::errc::permission_denied || c == std::errc::operation_not_permitted)
    reason = QStringLiteral("沒有存取權限");
  else if (c == std::errc::no_such_file_or_directory)
    reason = QStringLiteral("檔案或資料夾不存在");
  else if (c == std::errc::no_space_on_device)
    reason = QStringLiteral("磁碟空間不足");
  else if (c == std::errc::is_a_directory || c == std::errc::directory_not_empty)
    reason = QStringLiteral("已有同名的資料夾");
  else if (c == std::errc::read_only_file_system)
    reason = QStringLiteral("唯讀的磁碟");
  else if (c == std::errc::cross_device_link)
    reason = QStringLiteral("無法跨磁碟更名");
  else
    reason = QStringLiteral("系統錯誤");
  // The system message is taken as text in the local 8-bit encoding.
  return WithSystemText(reason, QString::fromLocal8Bit(ec.message()));
}
