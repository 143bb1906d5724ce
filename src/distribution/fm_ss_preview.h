#pragma once
// fmSSPreview "預覽異動": what an SS export of the chosen stores and date would send compared
// with what each store was sent last (distribution/ss_preview). fgPreview lists each store with
// the rows added, removed and changed of each part of the file and the prices changed;
// double-clicking a store lists its changes in fgDetail (row, field, old and new value). The
// preview runs store by store with a progress bar and can be cancelled (取消, or closing the
// window); while it is shown it is modal to the program.
#include <QDate>
#include <QDialog>
#include <QStringList>
#include <vector>

#include "distribution/ss_preview.h"

class FlexGrid;
class QLabel;
class QProgressBar;
class QPushButton;
class StatusLine;

class fmSSPreview : public QDialog {
  Q_OBJECT
 public:
  fmSSPreview(const QString& ftpRoot, const QDate& useDate, const QStringList& stores,
              const SSExportOptions& options, QWidget* parent = nullptr);

  // Reads the head-office menu and previews every store in turn, letting the screen repaint
  // after each; 取消 stops after the store under way. False when the menu could not be read
  // (logged) or the head-office connection was lost.
  bool Run();
  bool running() const { return running_; }
  bool cancelled() const { return cancelled_; }
  // The previews made, in store order.
  const std::vector<SSStorePreview>& previews() const { return previews_; }

  // Lists the changes of the store of a row of fgPreview in fgDetail.
  void ShowDetail(int row);

  // Event handlers.
  void cmdCancel_Click();
  void cmdExit_Click();
  void fgPreview_DblClick(int row, int col);

  // Columns of fgPreview: the store, its state, then added / removed / changed of each part
  // (categories, items, side items, notes, materials), the other lines, the prices, the time
  // the file compared with was written.
  enum Col { colStore = 0, colStatus = 1, colFirstCount = 2 };

  QLabel* lblHead;
  QProgressBar* prgPreview;
  QPushButton* cmdCancel;
  FlexGrid* fgPreview;
  QLabel* lblDetail;
  FlexGrid* fgDetail;
  QPushButton* cmdExit;
  StatusLine* elaMsg;

 signals:
  // After each store (done of total previewed).
  void storePreviewed(int done, int total);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void SetRow(int row, const SSStorePreview& preview);

  QString ftpRoot_;
  QDate useDate_;
  QStringList stores_;
  SSExportOptions options_;
  SSPreview preview_;
  std::vector<SSStorePreview> previews_;
  bool read_ = false;
  bool running_ = false;
  bool cancelled_ = false;
  bool closeWanted_ = false;  // closed while running: closes once stopped
};

// Opens the preview window (deleted when closed, modal to the program) and runs it; the window.
fmSSPreview* ShowSSPreview(QWidget* parent, const QString& ftpRoot, const QDate& useDate,
                           const QStringList& stores, const SSExportOptions& options);
