#pragma once
// frmCombo: the two-column pick list "選取項目輔助視窗" (code and description) in the
// bottom-right corner of the screen. A click on a data row is the pick; "取消" and Esc close
// without one. The window stays alive between calls, so SelectItem shows the list as it was
// last filled.
#include <QDialog>
#include <QString>

class FlexGrid;
class QLineEdit;
class QPushButton;

class frmCombo : public QDialog {
  Q_OBJECT
 public:
  explicit frmCombo(QWidget* parent = nullptr);

  // Fills the list from pvSQL (an empty pvSQL keeps the previous list), replaces the column
  // captions by the given labels and shows the list. On a pick ptxt1 receives column 0 and
  // ptxt2 (when given) column 1 of the picked row; otherwise both are untouched.
  bool ShowPick(const QString& pvSQL, QLineEdit* ptxt1, QLineEdit* ptxt2 = nullptr,
                const QString& pvLabel1 = QString(), const QString& pvLabel2 = QString());
  // Fills the list from pvSQL and shows it; on a pick pvItem = column 0 of the picked row.
  bool PickItem(const QString& pvSQL, QString& pvItem);
  // Shows the list without refilling it; on a pick pvItem = column 0 of the picked row.
  bool SelectItem(QString& pvItem);

  // The row picked by the last call (-1 when none).
  int pickedRow() const { return pickedRow_; }

  // Handlers.
  void fgCode_Click();
  void cmdCancel_Click();
  void cmdPageDown_Click();

  FlexGrid* fgCode;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows the window modally; true when a row was picked.
  bool runPick();
  // Fills the list from the query; false when the query failed.
  bool LoadList(const QString& pvSQL);

  QPushButton* cmdCancel;
  QPushButton* cmdPageDown;
  int pickedRow_ = -1;
};
