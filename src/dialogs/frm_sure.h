#pragma once
// frmSure: the message and confirmation window. A message area, an optional list that shows
// a record set (one row per field, one column per record) and the buttons cmdOK and cmdCancel.
#include <QDialog>
#include <QString>

class FlexGrid;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class RecordSet;

class frmSure : public QDialog {
  Q_OBJECT
 public:
  explicit frmSure(QWidget* parent = nullptr);

  // True when the OK button closed the window; false for the cancel button (and the close box).
  // pvReturn "N" (any case) shows only the OK button. pRST, when given, is shown in the list.
  bool SHOWMSG(const QString& pvMsg, const QString& pvTitle = QStringLiteral("訊息視窗"),
               const QString& pvReturn = QStringLiteral("Y"), const RecordSet* pRST = nullptr,
               const QString& pvButtonOKTitle = QStringLiteral("確定"),
               const QString& pvButtonCancelTitle = QStringLiteral("取消"),
               bool pbShortSize = false);

  // Fills fgList from the record set's records, from its current record on (the set itself is
  // not moved): one row per field, the field name in the fixed first column.
  void PickRST(const RecordSet& pRST);

  void cmdOK_Click();
  void cmdCancel_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Puts the buttons into the button bar: both with three equal gaps, or OK alone centred.
  void placeButtons();

  QLabel* elaMsg;
  QFrame* elaList;
  FlexGrid* fgList;
  QWidget* elaButton;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  bool singleButton_ = false;
  bool answer_ = false;
};
