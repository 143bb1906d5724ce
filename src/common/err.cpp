/*
 * One shared error value: SetErr fills both fields, ClearErr resets them.
 */
#include "common/err.h"

ErrInfo& Err() {
  static ErrInfo err;
  return err;
}

void SetErr(long number, const QString& description) {
  Err().Number = number;
  Err().Description = description;
}

void ClearErr() { Err() = ErrInfo{}; }
