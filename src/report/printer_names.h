#pragma once
// Whether a printer named in the settings is one of the system's printers.
#include <QString>
#include <QStringList>
#include <optional>

// True when names holds exactly printer (letter case counts); also true when the list could
// not be read (std::nullopt), so that the named printer is still tried.
bool PrinterInList(const QString& printer, const std::optional<QStringList>& names);

// PrinterInList over the system's printers (QPrinterInfo).
bool IsPrinterInstalled(const QString& printer);

class QPrinter;

// The receipt printer the check reports print on first: the user setting "CPrinter" (QJV, KP);
// empty for the system's default printer.
QString ReceiptPrinterName();

// Points printer at name when name is not empty and installed, otherwise at the system's
// default printer. False when a named printer is not installed.
bool UseReceiptPrinter(QPrinter& printer, const QString& name);
