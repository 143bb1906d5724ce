#pragma once
// The messages of one PC or TC load. Each goes to the run log at once and to the application
// log (program ID = the program name, action "變價作業") when the load's transaction has ended,
// so that the rows telling about a load that was rolled back are kept as well.
#include <QString>
#include <QStringList>

inline const QString kPriceChangeAction = QStringLiteral("變價作業");

class LoadLog {
 public:
  LoadLog() = default;
  ~LoadLog() { flush(); }
  LoadLog(const LoadLog&) = delete;
  LoadLog& operator=(const LoadLog&) = delete;

  void add(const QString& text);
  // Writes the application-log rows of the messages so far (outside any transaction).
  void flush();

 private:
  QStringList pending_;
};
