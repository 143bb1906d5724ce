#pragma once
// The one grid widget of the program. Row 0 is the header row (more fixed rows possible),
// data rows count from 1; cells hold text. A view over a plain table model so that several
// thousand rows load at once without repainting.
//
// Fixed rows are shown in the column header (they never scroll); fixed columns are shown in a
// frozen panel on the left (they do not scroll sideways) and are never edited.
#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <functional>
#include <vector>

// The keys that move the current row of a grid (arrows up and down, page keys, Home, End).
bool IsRowMoveKey(int key);

class FlexGridModel;
class FlexGridDelegate;

class FlexGrid : public QTableView {
  Q_OBJECT
 public:
  // Free: cells and ranges of cells. ByRow: one whole row at a time. ListBox: any set of rows;
  // a click selects only the clicked row, Ctrl+click and Ctrl+Space toggle a row, Shift+click
  // and dragging mark a range. Marks set with setSelected stay in every mode until changed.
  enum class SelectionMode { Free, ByRow, ListBox };

  explicit FlexGrid(QWidget* parent = nullptr);
  ~FlexGrid() override;

  // Shape.
  int rows() const;
  void setRows(int n);  // keeps existing cells, adds empty rows or drops rows at the end
  int cols() const;
  void setCols(int n);
  int fixedRows() const;
  void setFixedRows(int n);  // default 1
  int fixedCols() const;
  void setFixedCols(int n);  // fixed columns do not scroll; default 0

  // Header line "cap0|>cap1|^cap2": sets the column count, the captions of row 0 and
  // the alignment of each column ("<" left, ">" right, "^" centre; none: numbers right,
  // other text left). Each column becomes as wide as its caption.
  void setFormatString(const QString& header);
  QString colCaption(int c) const;  // text of row 0
  void setColCaption(int c, const QString& text);
  // Empty alignment: general (numbers right, other text left).
  Qt::Alignment colAlignment(int c) const;
  void setColAlignment(int c, Qt::Alignment a);
  // Alignment of the header caption; empty: as the column.
  Qt::Alignment headerAlignment(int c) const;
  void setHeaderAlignment(int c, Qt::Alignment a);

  // Cells.
  QString textMatrix(int r, int c) const;
  void setTextMatrix(int r, int c, const QString& text);
  // The cells of a range (corners in any order): columns separated by tabs, rows by CR.
  QString clip(int r1, int c1, int r2, int c2) const;

  // Columns: widths in twips (1/1440 inch), hidden columns, size to contents.
  int colWidth(int c) const;
  void setColWidth(int c, int twips);
  bool colHidden(int c) const;
  void setColHidden(int c, bool hidden);
  void setColumnHidden(int c, bool hidden) { setColHidden(c, hidden); }
  bool isColumnHidden(int c) const { return colHidden(c); }
  void autoSize(int c0, int c1 = -1);  // -1: only c0
  void autoSizeAll();
  // A drop-down list for a column: items shown, the value of `valueColumn` goes into the cell.
  // Free typing stays allowed. An empty list removes it.
  void setColComboList(int c, const std::vector<QStringList>& items, int valueColumn = 0);
  bool hasColComboList(int c) const;

  // Rows.
  void addItem(const QString& tabSeparated, int at = -1);  // at = -1: as last row
  // As addItem with the cells given one by one (a value may hold a tab).
  void addRow(const QStringList& cells, int at = -1);
  // As addRow, taking the cells over: for loops that fill thousands of rows.
  void addCells(std::vector<QString> cells, int at = -1);
  void reserveRows(int more);  // room for `more` rows to come
  // As clearData and then adding `count` rows, each written by `fill` into its row's cells
  // (see FlexGridModel::refillRows): for reloading thousands of rows.
  void refillRows(int count,
                  const std::function<void(std::vector<QString>& cells, const std::vector<QString>* above)>& fill);
  void removeItem(int r);
  void clearData();  // keeps only the fixed rows
  QVariant rowData(int r) const;  // row tag
  void setRowData(int r, const QVariant& tag);
  // First row from startRow on whose cell in `col` matches (full text, or its beginning when
  // fullMatch is false); col -1 compares the row tags. -1 when missing.
  int findRow(const QString& text, int startRow, int col, bool caseSensitive = true,
              bool fullMatch = true) const;
  // Rows hidden by the caller (grid row numbers); isRowHidden is also true for rows inside a
  // collapsed outline node.
  void setRowHidden(int r, bool hidden);
  bool isRowHidden(int r) const;

  // Current cell (-1 when none).
  int row() const;
  int col() const;
  void setRow(int r);  // a fixed row or -1 leaves no current cell
  void setCol(int c);
  void setCurrent(int r, int c);
  // Moves to the next cell to the right, wrapping to the first editable column of the next row
  // (what Enter does); false at the last cell.
  bool moveToNextCell();
  bool moveToPreviousCell();
  // Scrolling: the first data row shown at the top, and showing a cell.
  int topRow() const;
  void setTopRow(int r);
  void showCell(int r, int c);

  // Selection.
  SelectionMode selectionMode() const { return selMode_; }
  void setSelectionMode(SelectionMode m);
  bool isSelected(int r) const;  // list-box selection test
  void setSelected(int r, bool on);
  std::vector<int> selectedRows() const;  // ascending

  // Outline levels for trees (0 = top level). A node row holds the rows below it up to the
  // next node of the same or a higher level; collapsing it hides them. Node rows show an
  // expand mark in the first visible column.
  void setRowOutlineLevel(int r, int level);
  int rowOutlineLevel(int r) const;
  void setRowIsNode(int r, bool node);
  bool rowIsNode(int r) const;
  void setNodeCollapsed(int r, bool collapsed);
  bool isNodeCollapsed(int r) const;
  void toggleNode(int r);
  // Nodes of a level below `level` are expanded, the others collapsed.
  void outline(int level);

  // Colours as &H00BBGGRR values; -1 is the default colour.
  void setCellBackColor(int r, int c, long bgr);
  long cellBackColor(int r, int c) const;
  void setCellForeColor(int r, int c, long bgr);
  long cellForeColor(int r, int c) const;
  void setRowBackColor(int r, long bgr);  // every column of the row
  // A tool tip shown over one cell; an empty text removes it.
  void setCellToolTip(int r, int c, const QString& text);
  QString cellToolTip(int r, int c) const;
  static QColor colorFromBGR(long bgr);
  static long bgrFromColor(const QColor& c);

  // Editing.
  bool editable() const { return editable_; }
  void setEditable(bool on) { editable_ = on; }
  bool isEditing() const { return editor_ != nullptr; }
  QWidget* editorWidget() const { return editor_; }  // the open editor, null when none
  // The text being validated while validateEdit runs; a handler may change it, and the
  // changed text is what the cell receives.
  QString editText() const { return editText_; }
  void setEditText(const QString& t) { editText_ = t; }
  // Starts editing the current cell (as a user typing would); commitEdit ends it through
  // beforeEdit/validateEdit/afterEdit. Tests drive edits with this pair.
  bool startEdit(int r, int c);
  bool commitEdit(int r, int c, const QString& newText);  // true when accepted
  // The cell of the open editor and the text typed into it so far; false when none is open.
  bool openEdit(int& r, int& c, QString& text) const;
  // Closes the open editor without saving what was typed (as Esc does).
  void abandonEdit();
  // Opens the editor of a cell again holding the given text (after abandonEdit); false when
  // the cell cannot be edited.
  bool resumeEdit(int r, int c, const QString& text);
  // Called from a keyDown or cellDoubleClicked handler: the grid skips its own handling of
  // that key or double-click (no move, no edit).
  void cancelDefault() { cancelDefault_ = true; }

  // Repainting switch of the loaders.
  void setRedraw(bool on);
  bool redraw() const { return redraw_; }

  // Encodings of the comma-separated save: code page 950 (Big5) without a byte-order mark, or
  // UTF-8 with one (what a spreadsheet needs to read the Chinese texts correctly).
  enum class CsvEncoding { Big5, Utf8Bom };
  // Saves the grid (all rows, visible and hidden columns) as comma-separated text with CR LF
  // line ends; fields as RFC 4180 has them: a field holding a comma, a quote or a line break
  // is quoted, its quotes doubled. In Big5 a text that code page 950 cannot hold fails the
  // save (named in *error). A failed save leaves an existing file as it was.
  bool saveCSV(const QString& path, QString* error = nullptr,
               CsvEncoding encoding = CsvEncoding::Big5) const;
  // Saves the grid (all rows and columns, every cell as text) as a spreadsheet file (.xlsx)
  // with one sheet; column widths follow the grid's. A failed save leaves an existing file as
  // it was.
  bool saveXlsx(const QString& path, QString* error = nullptr) const;

  FlexGridModel* gridModel() const { return model_; }

  using QTableView::edit;

 signals:
  // Signals with a bool& argument must be connected directly (the default in one thread).
  // cellClicked and cellDoubleClicked give the cell under the mouse; a click beside the cells
  // gives -1, -1 (handlers act on the cell given, not on the current cell).
  // keyDown comes first for every key pressed on the grid (not in an open editor). Enter moves
  // to the next cell in an editable grid; otherwise Enter and Esc go on to the window (a
  // dialog's default button, closing), unless the handler calls cancelDefault().
  // rowColChange is not sent when the grid is left without a current cell.
  void beforeEdit(int row, int col, bool& cancel);
  void validateEdit(int row, int col, bool& cancel);
  void afterEdit(int row, int col);
  void cellClicked(int row, int col);
  void cellDoubleClicked(int row, int col);
  void keyDown(int key, Qt::KeyboardModifiers mods);
  void rowColChange(int row, int col);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  void updateGeometries() override;

 protected slots:
  void commitData(QWidget* editor) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  friend class FlexGridDelegate;
  struct PendingEdit {
    bool valid = false;
    int row = -1;
    int col = -1;
    QString text;
  };

  // Editing.
  bool canEditCell(int r, int c) const;
  void editorOpened(QWidget* editor, int r, int c);
  void editorReleased(QWidget* editor);
  bool applyEdit(int r, int c, const QString& text);
  // Layout of the views.
  QModelIndex viewIndex(int r, int c) const;
  int firstDataCol() const;
  int defaultColWidthPx() const;
  void applyColumn(int c);
  void applyColumnLayout();
  void applyRowVisibility();
  void updateFrozenView();
  void updateFrozenGeometry();
  int frozenWidth() const;
  void onModelReset();
  void onSectionResized(int c, int oldSize, int newSize);
  // List-box marks.
  void setMark(int r, bool on);
  void clearMarks();
  void markRange(int r1, int r2);
  void listBoxPress(int r, Qt::KeyboardModifiers mods);
  void listBoxDrag(int r);
  // Mouse handling shared by the grid and its frozen panel.
  void handlePress(const QModelIndex& index, QMouseEvent* e);
  void handleRelease(QMouseEvent* e);
  void handleMove(const QModelIndex& index, QMouseEvent* e);

  FlexGridModel* model_;
  FlexGridDelegate* delegate_;
  QTableView* frozen_;
  SelectionMode selMode_ = SelectionMode::Free;
  bool editable_ = false;
  QString editText_;
  QPointer<QWidget> editor_;
  int editRow_ = -1;
  int editCol_ = -1;
  PendingEdit pending_;
  bool lastEditAccepted_ = false;
  bool cancelDefault_ = false;
  bool redraw_ = true;
  int restoreRow_ = -1;
  int restoreCol_ = -1;
  bool applyingLayout_ = false;
  bool rowsHiddenInView_ = false;
  int anchorRow_ = -1;
  bool pressed_ = false;  // a left press waiting for its release (the click)
  int pressRow_ = -1;     // -1: beside the cells
  int pressCol_ = -1;
  bool pressCtrl_ = false;
  int dragRow_ = -1;
};

// Twips to pixels at the screen's resolution, and back.
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
