#include "report/check_reports.h"

#include "common/prompts.h"
#include "common/wait_cursor.h"
#include "dialogs/pickers.h"
#include "report/bom_check_data.h"
#include "report/frm_vsp_blank.h"
#include "report/kptype_check.h"
#include "report/kptype_check_data.h"
#include "report/printer_names.h"

void ShowKPTypeCheck(QWidget* parent) {
  const std::vector<QStringList> codes = ReadKPTypeCodes();
  if (codes.empty()) return;
  QStringList rows;
  for (const QStringList& code : codes) rows << code.join(QLatin1Char('\t'));
  QString code;
  if (!PickCodeFromRows(rows, code)) return;

  frmVSPBlank preview(parent);
  preview.ResetPage(kKPTypeCheckColumns);
  UseReceiptPrinter(preview.printer(), ReceiptPrinterName());
  {
    const WaitCursor busy;  // while the report is read and composed
    ComposeKPTypeCheck(preview.document(), preview.fileGrid(), code, ReadKPTypeCheckItems(code),
                       preview.pageWidthTwips());
    preview.EndDoc();
  }
  preview.ShowReport();
}

void ShowBomCheck(frmVSPBlank& preview, const BomCheckCategory& category,
                  const QStringList& itemNames) {
  const QString printer = ReceiptPrinterName();
  if (!UseReceiptPrinter(preview.printer(), printer))
    MsgBox(QStringLiteral("帳單印表機未安裝:") + printer, MsgIcon::Information);
  preview.ResetPage(kBomCheckColumns);
  {
    const WaitCursor busy;  // while the report is read and composed
    ComposeBomCheck(preview.document(), preview.fileGrid(), category, ReadBomCheckItems(itemNames),
                    preview.pageWidthTwips());
    preview.EndDoc();
  }
  preview.ShowReport();
}
