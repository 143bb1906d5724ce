#pragma once
// A second head-office user in a test: a connection of its own to the test database (the first
// user works on HQConnection through the windows). It writes as the program writes, only over
// the value it loaded.
#include <QString>
#include <memory>

#include "db/connection.h"

class TestDb;

class OtherUser {
 public:
  explicit OtherUser(const TestDb& db);
  bool ok() const { return conn_ != nullptr; }
  Connection& conn() { return *conn_; }

  // "UPDATE table SET column = value WHERE RNo = rno" while the column still
  // holds loaded (a number compared by value when number): the rows changed.
  long long write(const QString& table, const QString& column, const QString& rno,
                  const QString& valueSql, const QString& loaded, bool number = false);

 private:
  std::unique_ptr<Connection> conn_;
};
