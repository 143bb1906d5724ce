#pragma once
// A forward-only record set read as the routines expect: every field reads as text
// (NULL reads as ""), numbers in plain decimal form without trailing zeros.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

enum class FieldKind { Text, Number, DateTime, Other };

class RecordSet {
 public:
  RecordSet() = default;

  // False when the statement failed (the error is in Err()) or the set was closed.
  bool isOpen() const { checked_ = true; return open_; }
  // True when the statement failed or never ran (no connection): the set is empty because
  // nothing could be read, not because there were no rows. A set whose failure nobody asked
  // about (isOpen() or failed()) before reading it is a fault of the reader: it reads as
  // empty and is reported to the unchecked-failure handler.
  bool failed() const { checked_ = true; return !open_ && !closed_; }
  bool eof() const {
    noteUncheckedRead();
    return !open_ || pos_ >= rows_.size();
  }
  void moveNext() { ++pos_; }
  void close() { open_ = false; closed_ = true; rows_.clear(); pos_ = 0; }

  int fieldCount() const { return int(names_.size()); }
  QString fieldName(int i) const { return names_.value(i); }
  int fieldIndex(const QString& name) const;  // case-insensitive; -1 when missing
  FieldKind fieldKind(int i) const { return i >= 0 && i < int(kinds_.size()) ? kinds_[i] : FieldKind::Other; }
  int rowCount() const { noteUncheckedRead(); return int(rows_.size()); }

  // Current record.
  bool isNull(int i) const;
  bool isNull(const QString& name) const { return isNull(fieldIndex(name)); }
  QVariant value(int i) const;
  QVariant value(const QString& name) const { return value(fieldIndex(name)); }
  QString text(int i) const;
  QString text(const QString& name) const { return text(fieldIndex(name)); }
  // True when text(i) is made anew for each row (a number, a date, not a text shared with the
  // value read) and field i holds the value it held in the row before (NULL only as NULL): a
  // reader keeping thousands of rows shares the text of the row before.
  bool repeatsRowBefore(int i) const;
  double number(int i) const;  // numeric value of text(); non-numbers give 0
  double number(const QString& name) const { return number(fieldIndex(name)); }

  // How a value reads as text: numbers without trailing zeros, date-times "yyyy/MM/dd HH:mm:ss".
  static QString valueText(const QVariant& v, FieldKind kind);

  // Filled by Connection.
  void setColumns(const QStringList& names, const std::vector<FieldKind>& kinds);
  void addRow(std::vector<QVariant> row) { rows_.push_back(std::move(row)); }
  void setOpen(bool open) { open_ = open; }

  // Called with the set's error text when a failed set is read unchecked. The default
  // handler writes a warning; the tests make it a failure.
  using UncheckedFailureHandler = void (*)(const QString& error);
  static void setUncheckedFailureHandler(UncheckedFailureHandler handler);
  // The error of a failed statement, as the connection reported it.
  QString error() const { return error_; }
  void setError(const QString& error) { error_ = error; }

 private:
  void noteUncheckedRead() const;

  bool open_ = false;
  bool closed_ = false;
  mutable bool checked_ = false;
  QString error_;
  QStringList names_;
  std::vector<FieldKind> kinds_;
  std::vector<std::vector<QVariant>> rows_;
  size_t pos_ = 0;
};

// The numeric value of a text as the routines take it: blanks trimmed, a text that is
// not a number gives 0.
double Val(const QString& text);
// The leading numeric part of a text (blanks trimmed) as a plain number text, the way the
// windows take a number out of a cell or a file field: "12abc" -> "12", " 3.5kg" -> "3.5",
// "1e3" -> "1000", "" or "abc" -> "0".
QString LeadingNumberText(const QString& text);
// A number in plain decimal form without thousands separators or trailing zeros.
QString NumText(double value);
// Strips trailing zeros of a decimal text: "120.0000" -> "120", "12.50" -> "12.5".
QString TrimDecimal(const QString& text);
