// fmPromo, page 其它作業: the check list of today's promotions and the PP file.
#include <QDate>
#include <QLineEdit>

#include "common/app_settings.h"
#include "common/busy_guard.h"
#include "common/choosers.h"
#include "common/errlog.h"
#include "common/files.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/status_line.h"
#include "dialogs/dialog_errors.h"
#include "promo/fm_promo.h"
#include "promo/pp_file.h"
#include "promo/promo_check_list.h"

// The grid takes its columns from PromoCheckHeader(); every column is left-aligned except column
// 8, and the grid is read-only and starts with no data rows.
void fmPromo::SetupCheck() {
  fgCheck->setFormatString(PromoCheckHeader());
  for (int c = 0; c < fgCheck->cols(); ++c) {
    fgCheck->setColAlignment(c, c == 8 ? (Qt::AlignRight | Qt::AlignVCenter)
                                       : (Qt::AlignLeft | Qt::AlignVCenter));
    fgCheck->setHeaderAlignment(c, Qt::AlignCenter);
  }
  fgCheck->setEditable(false);
  fgCheck->clearData();
}

// Reads the check lines for App().OPDATE and this store. The grid is cleared before the result is
// looked at, so a failed read leaves it empty instead of still showing the previous list. A
// non-empty list is also saved as CSV to PromoCheckLogPath(); if that write fails, its error text
// is shown and the grid stays filled. An empty result writes no file.
void fmPromo::Command1_Click() {
  RunLoggedVoid(QStringLiteral("fmPromo_GetPromo"), [&] {
    QList<QStringList> lines;
    const bool read = BuildPromoCheckLines(App().OPDATE, App().StoreID, lines);
    fgCheck->clearData();
    if (!read) {
      // The error has been shown; part of a list would read as the whole of it.
      Tell(QStringLiteral("促銷核對清單讀取失敗"));
      return;
    }
    for (const QStringList& line : lines) fgCheck->addRow(line);
    if (!lines.isEmpty()) {
      QString error;
      if (!fgCheck->saveCSV(PromoCheckLogPath(), &error)) Tell(error);
    }
    fgCheck->autoSizeAll();
  });
}

// A folder is taken only when one was chosen and it exists; it then goes into the box and into the
// PP output setting. A failed save of the setting is logged, not shown, and the box still keeps
// the folder.
void fmPromo::txtPPout_DblClick() {
  RunLoggedVoid(QStringLiteral("fmPromo_txtPPout_DblClick"), [&] {
    const QString folder =
        ChooseFolder(this, QStringLiteral("選擇PP促銷檔轉出目錄"), txtPPout->text());
    if (folder.isEmpty() || !FolderExists(folder)) return;
    txtPPout->setText(folder);
    if (!SavePPOutSetting(folder)) LogError(QStringLiteral("fmPromo_txtPPout_DblClick"));
  });
}

// Returns the folder for the PP file, or an empty string when the user gives none. A folder
// already in the box must be confirmed and must still exist; otherwise the box is cleared and the
// next pass opens the chooser. Every folder returned has first been written to the setting, and a
// failure there is only logged.
QString fmPromo::FolderChoice() {
  for (;;) {
    const QString folder = txtPPout->text().trimmed();
    if (folder.isEmpty()) {
      const QString chosen = ChooseFolder(this, QStringLiteral("選擇PP檔轉出目錄"), QString());
      if (chosen.isEmpty() || !FolderExists(chosen)) return {};
      txtPPout->setText(chosen);
      if (!SavePPOutSetting(chosen)) LogError(QStringLiteral("fmPromo_cmdExportData_Click"));
      return chosen;
    }
    if (SureMsg(QStringLiteral("是否將PP促銷檔轉到:") + folder) && FolderExists(folder)) {
      if (!SavePPOutSetting(folder)) LogError(QStringLiteral("fmPromo_cmdExportData_Click"));
      return folder;
    }
    txtPPout->clear();
  }
}

void fmPromo::cmdExportData_Click() {
  RunLoggedVoid(QStringLiteral("fmPromo_cmdExportData_Click"), [&] {
    const QString folder = FolderChoice();
    if (folder.isEmpty()) return;
    PPExportResult r;
    {
      BusyGuard busy(this);
      r = ExportPPFile(folder, QDate::currentDate());
    }
    // The reason is added on its own line only when there is one.
    SureMsg(r.reason.isEmpty() ? r.message : r.message + QLatin1Char('\n') + r.reason,
            QStringLiteral("N"));
  });
}
