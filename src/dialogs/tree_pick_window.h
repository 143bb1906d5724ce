#pragma once
// What the tree pick windows (fmMenuDisp, fmStoreDisp) share: the tree list fgList with its
// kept marks, the buttons "確定" and "&X取消", and how a call runs. The window's clicks set the
// chosen flag; "&X取消" and the close box leave without a choice; Esc does nothing.
#include <QDialog>
#include <QString>
#include <functional>

class FlexGrid;
class PickerTreeMarks;
class QPushButton;
class QVBoxLayout;

class TreePickWindow : public QDialog {
  Q_OBJECT
 public:
  // Handlers.
  virtual void fgList_Click(int row) = 0;
  virtual void cmdOK_Click() = 0;
  void cmdCancel_Click();
  void reject() override;  // the close box: as "&X取消"

  FlexGrid* fgList;

 protected:
  // Named name with the given caption: the list fgList (marked rows painted markColour,
  // &H00BBGGRR, or -1 for none) takes the spare height; what the window adds below it goes
  // into box_, then addButtonBar() adds "確定" and "&X取消".
  TreePickWindow(QWidget* parent, const QString& name, const QString& caption, long markColour);
  void addButtonBar();

  // Shows the tree built by build() modally: true when the window's clicks set the chosen flag
  // and the window was not left with "&X取消". When build() fails the failure is logged under
  // routine and the window is not shown.
  bool pickFromTree(const QString& routine, const std::function<bool()>& build);

  // Building the tree: beginTree() empties the list; endTree() outlines it at the given level,
  // sizes the columns to their content and clears the marks.
  void beginTree();
  void endTree(int outlineLevel);

  void keyPressEvent(QKeyEvent* event) override;

  QVBoxLayout* box_;
  PickerTreeMarks* marks_;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  bool chosen_ = false;

 private:
  bool cancelled_ = false;
};
