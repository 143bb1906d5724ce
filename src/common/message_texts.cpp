/*
 * Holds the built-in message texts as (ID, text) pairs, grouped into start-up and rights checks,
 * record-window work modes, and record positions and operations. The list is built once and
 * returned by reference on every call, so callers share one instance.
 */
#include "common/message_texts.h"

// A function-local static: it is built on the first call, and C++ makes that initialisation
// thread-safe. The reference stays valid for the rest of the run.
const std::vector<MessageText>& ShippedMessages() {
  static const std::vector<MessageText> messages{
      // Start-up and rights check.
      {"ProgStopRun", QStringLiteral("程式停止執行!")},
      {"Connect_DAZAZO_Fail", QStringLiteral("無法連接權限資料庫!")},
      {"ErrorNoUserRec", QStringLiteral("使用者資料不存在, 請洽系統管理人員!")},
      {"ErrorNoRightRec", QStringLiteral("未設定本程式的使用權限, 請洽系統管理人員!")},
      {"ErrorNoRunRight", QStringLiteral("您沒有執行本程式的權限!")},
      // Work modes of the record windows.
      {"INITMODE", QStringLiteral("查詢狀態")},
      {"BROWSEMODE", QStringLiteral("瀏覽狀態")},
      {"ADDNEWMODE", QStringLiteral("新增狀態")},
      {"UPDATEMODE", QStringLiteral("修改狀態")},
      // Record positions and record operations.
      {"RecBOF", QStringLiteral("已經是第一筆資料!")},
      {"RecEOF", QStringLiteral("已經是最後一筆資料!")},
      {"ADDED", QStringLiteral("資料新增完成!")},
      {"UPDATED", QStringLiteral("資料修改完成!")},
      {"ErrorIO", QStringLiteral("資料存檔失敗!")},
      {"NoDataToDelete", QStringLiteral("沒有可刪除的資料!")},
      {"ConfirmDelete", QStringLiteral("確定要刪除這筆資料嗎?")},
      {"ErrorDelRec", QStringLiteral("資料刪除失敗!")},
  };
  return messages;
}
