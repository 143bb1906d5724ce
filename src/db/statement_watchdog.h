#pragma once
// A guard against a database server that stops answering in the middle of a statement: the
// client library would wait on the socket for ever. While a statement runs the watchdog is
// armed with its limit; when the limit passes first, the watchdog shuts the socket down, so the
// waiting call returns with an error and the connection counts as lost.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// How long the watch waits beyond the command time-out before it cuts the connection: the
// server's own statement time-out normally answers first.
int StatementWatchGraceSeconds(int commandTimeoutSec);

class StatementWatchdog {
 public:
  StatementWatchdog();
  ~StatementWatchdog();
  StatementWatchdog(const StatementWatchdog&) = delete;
  StatementWatchdog& operator=(const StatementWatchdog&) = delete;

  // Watches the socket until disarm() or until limit has passed.
  void arm(int socket, std::chrono::milliseconds limit);
  void disarm();
  // True when the watchdog has shut a socket down since the last clearFired().
  bool fired() const;
  void clearFired();

 private:
  void run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  bool armed_ = false;
  bool fired_ = false;
  int socket_ = -1;
  std::chrono::steady_clock::time_point deadline_;
  // Declared last and started in the constructor's body: the thread reads every member above
  // from its first instruction, so it must not run before all of them are set. (A thread
  // started in the initialiser list while the flags after it were still unset would read
  // whatever the memory held, and on a busy machine would often end at once.)
  std::thread thread_;
};
