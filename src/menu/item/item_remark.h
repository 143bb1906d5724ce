#pragma once
// The item remark under the parameter "CustItemRemark": MenuItem.Remark holds the remark
// (column 10) and the extra parts R1 to R3 (columns 16 to 18) joined with "/".
#include <QString>
#include <QStringList>

class FlexGrid;

inline constexpr int kItemRemarkCol = 10;
inline constexpr int kItemR1Col = 16;
inline constexpr int kItemR3Col = 18;

// True for the columns whose edit rebuilds the joined remark (10 and 16 to 18).
bool IsJoinedRemarkCol(int col);
// Column 10 + "/" + column 16 + "/" + column 17 + "/" + column 18 of the row, the edited
// column taking newText.
QString JoinItemRemark(const FlexGrid* fg1, int row, int editedCol, const QString& newText);
// The stored remarks that show as the row's columns 10 and 16 to 18 (the edited column taking
// `text`): the four parts joined with "/", and the same without its empty trailing parts, which
// the split cannot tell apart ("a/b//", "a/b/", "a/b").
QStringList StoredRemarkForms(const FlexGrid* fg1, int row, int editedCol = -1,
                              const QString& text = QString());
