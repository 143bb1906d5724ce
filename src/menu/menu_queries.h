#pragma once
// The grid queries of the main window's menu tabs; callers append their WHERE and ORDER BY.
#include <QString>

// The category list of fg0, complete with its order.
inline QString CategoryQuery() {
  return QStringLiteral(
      "Select RNo, TypeNo, TypeName, Price1Cap, Price2Cap, Price3Cap, Discount  , Remark, "
      "FileDate, UpdDate  From MenuType  Order By TypeNo ");
}

// The items of fg1: 21 columns, with the empty remark sub-columns R1 to R3.
inline QString ItemQuery() {
  return QStringLiteral(
      "Select RNO, TypeNo, ItemNo ,ItemName  , Price1 ,Price2, Price3 ,KPType, OpenCode, "
      "ItemType, ReMark, ItemCode, CtrlFlag, AvailTime  , AvailQty , ImgFile, '' as R1, '' as R2, "
      "'' as R3, FileDate, UpdDate From MENUITEM ");
}

// The side items of fgSetitems: the same 18 columns without R1 to R3.
inline QString SetItemQuery() {
  return QStringLiteral(
      "Select RNO, TypeNo, ItemNo ,ItemName  , Price1 ,Price2, Price3 ,KPType, OpenCode, "
      "ItemType, ReMark, ItemCode, CtrlFlag, AvailTime  , AvailQty , ImgFile,  FileDate, UpdDate "
      "From MENUITEM ");
}

// The material usage of fg2.
inline QString UsageQuery() {
  return QStringLiteral(
      "SELECT u.RNo, u.ItemName, u.MatName,   u.UQty1, u.UQty2, u.UQty3,  u.Remark, m.MatNo, "
      "m.MatPrice, u.FileDate , u.UpdDate From MATUSAGE u Left Join MatList m    on u.MatName = "
      "m.MatName ");
}

// The flavour notes of fgMenuNote and fgAutoNote.
inline QString NoteQuery() {
  return QStringLiteral(
      "select RNO,TypeNo, ListNo ,ItemNote, Remark  ,FileDate,updDate from MENUNOTE");
}
