#include "report/printer_names.h"

#include <QPrinterInfo>

bool PrinterInList(const QString& printer, const std::optional<QStringList>& names) {
  if (!names) return true;
  return names->contains(printer, Qt::CaseSensitive);
}

bool IsPrinterInstalled(const QString& printer) {
  // Qt gives no failure state for the printer list: what it returns is taken as read.
  return PrinterInList(printer, QPrinterInfo::availablePrinterNames());
}
