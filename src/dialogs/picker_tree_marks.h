#pragma once
// The selection marks of a tree pick list (fmStoreDisp, fmMenuDisp). In those windows a click
// on a leaf row toggles that row's mark and leaves the others alone, whereas the list's own
// list-box handling would mark only the clicked row or the row the cursor moved to. The marks
// are therefore kept here and put back on the list after every click and cursor move; the
// list's per-row selected test (FlexGrid::isSelected) always tells the marks.
#include <QObject>
#include <QString>
#include <vector>

class FlexGrid;

// Rows of a tree pick list: top-level node rows (tag "X": a category, a zone) holding leaf
// rows (tag "I": an item, a store). Both add at the end of the list (cells separated by tabs)
// and answer the new row.
int AddTreeNode(FlexGrid* list, const QString& tabSeparated);
int AddTreeLeaf(FlexGrid* list, const QString& tabSeparated);
bool IsTreeNodeRow(const FlexGrid* list, int row);
bool IsTreeLeafRow(const FlexGrid* list, int row);
// A click on a row of a tree pick list: a node row becomes current and opens or closes; a leaf
// row becomes current. True for a leaf row, whose values the window then takes.
bool ClickTreeRow(FlexGrid* list, int row);

class PickerTreeMarks : public QObject {
  Q_OBJECT
 public:
  // markColour: background painted over all columns of a marked row (&H00BBGGRR), or -1 for
  // none. Must be created before the window connects its own click handler.
  PickerTreeMarks(FlexGrid* list, long markColour);

  void clear();  // no row marked (after the list was rebuilt)
  bool isMarked(int row) const;
  void setMarked(int row, bool on);  // marks (and paints) or unmarks (and unpaints)
  void toggle(int row);
  void restore();  // puts the kept marks back on the list

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FlexGrid* list_;
  long markColour_;
  std::vector<bool> marks_;
  bool forwarding_ = false;
};
