#pragma once
// Paints and edits the cells of a FlexGrid: rows with the list-box selection mark are painted
// as selected; the editor is a line edit, or an editable drop-down where the column has a list.
// Enter ends an edit like Tab (commit, then on to the next cell); Esc abandons it.
#include <QStyledItemDelegate>

class FlexGrid;

class FlexGridDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit FlexGridDelegate(FlexGrid* grid);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  // The grid writes edits itself, after validation.
  void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

  static QString editorText(const QWidget* editor);
  static void setEditorText(QWidget* editor, const QString& text);

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FlexGrid* grid_;
};
