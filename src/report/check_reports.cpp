/*
 * Runs each check report in two steps. First the rows are read under a wait cursor, returning
 * false on a failed read before any report is composed. Then the report is composed on the preview
 * through a composer, which the preview keeps so it can compose again when the paper changes.
 */
#include "report/check_reports.h"

#include "common/prompts.h"
#include "common/wait_cursor.h"
#include "dialogs/pickers.h"
#include "report/bom_check_data.h"
#include "report/frm_vsp_blank.h"
#include "report/kptype_check.h"
#include "report/kptype_check_data.h"
#include "report/printer_names.h"

bool ShowKPTypeCheck(QWidget* parent) {
  std::vector<QStringList> codes;
  if (!ReadKPTypeCodes(codes)) return false;
  // No codes and a cancelled pick both return true: nothing failed, so the caller has nothing to
  // log.
  if (codes.empty()) return true;
  QStringList rows;
  for (const QStringList& code : codes) rows << code.join(QLatin1Char('\t'));
  QString code;
  if (!PickCodeFromRows(rows, code)) return true;

  std::vector<QStringList> items;
  {
    const WaitCursor busy;  // while the report is read
    if (!ReadKPTypeCheckItems(code, items)) return false;
  }
  frmVSPBlank preview(parent);
  preview.ResetPage(kKPTypeCheckColumns);
  UseReceiptPrinter(preview.printer(), ReceiptPrinterName());
  {
    const WaitCursor busy;  // while the report is composed
    // The lambda captures code and items by value, so the composer holds its own data for a later
    // recompose.
    preview.Compose([code, items](ReportDocument& doc, FlexGrid& grid, int pageWidth) {
      ComposeKPTypeCheck(doc, grid, code, items, pageWidth);
    });
  }
  preview.ShowReport();
  return true;
}

bool ShowBomCheck(frmVSPBlank& preview, const BomCheckCategory& category,
                  const QStringList& itemNames) {
  std::vector<BomCheckItem> items;
  {
    const WaitCursor busy;  // while the report is read
    if (!ReadBomCheckItems(itemNames, items)) return false;
  }
  const QString printer = ReceiptPrinterName();
  // Unlike the department check, a receipt printer that cannot be used is reported to the user
  // here.
  if (!UseReceiptPrinter(preview.printer(), printer))
    MsgBox(QStringLiteral("帳單印表機未安裝:") + printer, MsgIcon::Information);
  preview.ResetPage(kBomCheckColumns);
  {
    const WaitCursor busy;  // while the report is composed
    preview.Compose([category, items](ReportDocument& doc, FlexGrid& grid, int pageWidth) {
      ComposeBomCheck(doc, grid, category, items, pageWidth);
    });
  }
  preview.ShowReport();
  return true;
}
