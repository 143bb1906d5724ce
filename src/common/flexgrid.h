#pragma once
// The one grid widget of the program. Row 0 is the header row (more fixed rows possible),
// data rows count from 1; cells hold text. A view over a plain table model so that several
// thousand rows load at once without repainting.
#include <QColor>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <vector>

class FlexGridModel;

class FlexGrid : public QTableView {
  Q_OBJECT
 public:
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
  // the alignment of each column ("<" left, ">" right, "^" centre).
  void setFormatString(const QString& header);
  QString colCaption(int c) const;  // text of row 0
  void setColCaption(int c, const QString& text);
  Qt::Alignment colAlignment(int c) const;
  void setColAlignment(int c, Qt::Alignment a);

  // Cells.
  QString textMatrix(int r, int c) const;
  void setTextMatrix(int r, int c, const QString& text);

  // Columns: widths in twips (1/1440 inch), hidden columns, size to contents.
  int colWidth(int c) const;
  void setColWidth(int c, int twips);
  bool colHidden(int c) const;
  void setColHidden(int c, bool hidden);
  void autoSize(int c0, int c1 = -1);  // -1: only c0
  void autoSizeAll();
  // A drop-down list for a column: items shown, the value of `valueColumn` goes into the cell.
  // Free typing stays allowed. An empty list removes it.
  void setColComboList(int c, const std::vector<QStringList>& items, int valueColumn = 0);

  // Rows.
  void addItem(const QString& tabSeparated, int at = -1);  // at = -1: as last row
  void removeItem(int r);
  void clearData();  // keeps only the fixed rows
  QVariant rowData(int r) const;  // row tag
  void setRowData(int r, const QVariant& tag);
  int findRow(const QString& text, int startRow, int col, bool caseSensitive = true,
              bool fullMatch = true) const;  // -1 when missing

  // Current cell (-1 when none).
  int row() const;
  int col() const;
  void setRow(int r);
  void setCol(int c);
  void setCurrent(int r, int c);

  // Selection.
  SelectionMode selectionMode() const { return selMode_; }
  void setSelectionMode(SelectionMode m);
  bool isSelected(int r) const;  // list-box selection test
  void setSelected(int r, bool on);
  std::vector<int> selectedRows() const;  // ascending

  // Outline levels for trees (0 = top level).
  void setRowOutlineLevel(int r, int level);
  int rowOutlineLevel(int r) const;

  // Colours as &H00BBGGRR values; -1 is the default colour.
  void setCellBackColor(int r, int c, long bgr);
  long cellBackColor(int r, int c) const;
  void setCellForeColor(int r, int c, long bgr);
  long cellForeColor(int r, int c) const;
  static QColor colorFromBGR(long bgr);
  static long bgrFromColor(const QColor& c);

  // Editing.
  bool editable() const { return editable_; }
  void setEditable(bool on) { editable_ = on; }
  // The text being validated while validateEdit runs.
  QString editText() const { return editText_; }
  void setEditText(const QString& t) { editText_ = t; }
  // Starts editing the current cell (as a user typing would); commitEdit ends it through
  // beforeEdit/validateEdit/afterEdit. Tests drive edits with this pair.
  bool startEdit(int r, int c);
  bool commitEdit(int r, int c, const QString& newText);  // true when accepted

  // Repainting switch of the loaders.
  void setRedraw(bool on);

  // Saves the grid (all rows, visible and hidden columns) as comma-separated text.
  bool saveCSV(const QString& path) const;

  FlexGridModel* gridModel() const { return model_; }

 signals:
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

 private:
  friend class FlexGridDelegate;
  FlexGridModel* model_;
  SelectionMode selMode_ = SelectionMode::Free;
  bool editable_ = false;
  QString editText_;
  int fixedCols_ = 0;
};

// Twips to pixels at the screen's resolution, and back.
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
