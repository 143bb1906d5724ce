/*
 * Runs one background thread that sleeps on a condition variable until armed, then waits for the
 * deadline and shuts the socket down when that deadline passes unchanged. arm, disarm, fired,
 * clearFired and the thread share the fields under one mutex. The destructor sets stopping_, wakes
 * the thread and joins it.
 */
#include "db/statement_watchdog.h"

#include <sys/socket.h>

#include <algorithm>

// A tenth of the command time-out, but at least two seconds: 30 gives 3, and 15 gives 1, raised to
// 2.
int StatementWatchGraceSeconds(int commandTimeoutSec) { return std::max(2, commandTimeoutSec / 10); }

StatementWatchdog::StatementWatchdog() {
  // Every member is set by now; only now may the thread that reads them run.
  thread_ = std::thread([this] { run(); });
}

StatementWatchdog::~StatementWatchdog() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void StatementWatchdog::arm(int socket, std::chrono::milliseconds limit) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    socket_ = socket;
    deadline_ = std::chrono::steady_clock::now() + limit;
    armed_ = true;
  }
  wake_.notify_all();
}

void StatementWatchdog::disarm() {
  std::lock_guard<std::mutex> lock(mutex_);
  armed_ = false;
  socket_ = -1;
}

bool StatementWatchdog::fired() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return fired_;
}

void StatementWatchdog::clearFired() {
  std::lock_guard<std::mutex> lock(mutex_);
  fired_ = false;
}

void StatementWatchdog::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    if (!armed_) {
      wake_.wait(lock);
      continue;
    }
    const auto deadline = deadline_;
    // Any wake before the deadline (arm, disarm, stop or a spurious wake) goes round the loop and
    // reads the state again.
    if (wake_.wait_until(lock, deadline) != std::cv_status::timeout) continue;
    // A deadline_ equal to the one waited for shows that no later arm() replaced it while the lock
    // was released.
    if (armed_ && !stopping_ && deadline_ == deadline && socket_ >= 0) {
      // The statement is still waiting: cut the connection under it.
      ::shutdown(socket_, SHUT_RDWR);
      fired_ = true;
      armed_ = false;
    }
  }
}
