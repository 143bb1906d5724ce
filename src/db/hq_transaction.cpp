#include "db/hq_transaction.h"

#include "common/err.h"
#include "db/adodb.h"
#include "db/connection.h"

namespace {

// Rolls back and keeps the error that made the transaction fail.
void GiveUp(Connection* db) {
  const ErrInfo failure = Err();
  db->rollback();
  Err() = failure;
}

}  // namespace

bool RunHQTransaction(const std::function<bool()>& work) {
  Connection* db = HQConnection();
  if (!db) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    return false;
  }
  if (!db->begin()) return false;
  if (!work()) {
    GiveUp(db);
    return false;
  }
  if (!db->commit()) {
    GiveUp(db);
    return false;
  }
  return true;
}
