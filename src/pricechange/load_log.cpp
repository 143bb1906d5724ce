/*
 * Messages reach the run log in add and wait in pending_ until flush, which the destructor also
 * calls.
 */
#include "pricechange/load_log.h"

#include "common/app_settings.h"
#include "common/logs.h"
#include "db/adodb.h"

void LoadLog::add(const QString& text) {
  WriteLog(text);
  pending_ << text;
}

void LoadLog::flush() {
  // Copied and cleared first, so a second flush writes nothing again.
  const QStringList rows = pending_;
  pending_.clear();
  for (const QString& text : rows) WriteAPLog(App().ProgName, kPriceChangeAction, text);
}
