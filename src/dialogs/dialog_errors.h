#pragma once
// Runs the body of a window method and, when it meets an unexpected error, records it under
// the method's own name and gives the method's failure value.
#include <QString>
#include <exception>
#include <type_traits>
#include <utility>

#include "common/err.h"
#include "common/errlog.h"

// Error number reported for an unexpected failure inside a window method.
constexpr long kWindowErrorNumber = 5;

// The error is recorded by the logger given (LogError, LogErrorAnswer, LogErrorQuiet).
template <typename R, typename Log, typename Fn>
R RunLoggedBy(const QString& routine, R failure, Log&& log, Fn&& body) {
  try {
    return body();
  } catch (const std::exception& e) {
    SetErr(kWindowErrorNumber, QString::fromLocal8Bit(e.what()));
  } catch (...) {
    SetErr(kWindowErrorNumber, QStringLiteral("unexpected error"));
  }
  log(routine);
  return failure;
}

// The error is recorded and shown by LogError.
template <typename R, typename Fn>
R RunLogged(const QString& routine, R failure, Fn&& body) {
  return RunLoggedBy(routine, failure, LogError, std::forward<Fn>(body));
}

template <typename Fn>
void RunLoggedVoid(const QString& routine, Fn&& body) {
  RunLogged(routine, false, [&] {
    body();
    return true;
  });
}
