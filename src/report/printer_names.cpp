#include "report/printer_names.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "common/settings_store.h"

bool PrinterInList(const QString& printer, const std::optional<QStringList>& names) {
  if (!names) return true;
  return names->contains(printer, Qt::CaseSensitive);
}

bool IsPrinterInstalled(const QString& printer) {
  // Qt gives no failure state for the printer list: what it returns is taken as read.
  return PrinterInList(printer, QPrinterInfo::availablePrinterNames());
}

QString ReceiptPrinterName() {
  return ReadSetting(QStringLiteral("QJV"), QStringLiteral("KP"), QStringLiteral("CPrinter")).trimmed();
}

bool UseReceiptPrinter(QPrinter& printer, const QString& name) {
  const bool found = name.isEmpty() || IsPrinterInstalled(name);
  printer.setPrinterName(!name.isEmpty() && found ? name : QPrinterInfo::defaultPrinterName());
  return found;
}
