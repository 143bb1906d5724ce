#pragma once
// fmStoreMenu "分店實際菜單": one store's menu as its SS file gives it for an effective date,
// read-only. The values come from the SS export's own assembly (ReadSSStoreMenu), with flavour
// notes, materials and available quantities as a file with all of them has them; one grid per
// section (store_menu_grids.h). Changing the date recomputes the menu. Shown without blocking
// the main window; several stores can be open at once.
#include <QDate>
#include <QDialog>
#include <QString>

#include "distribution/store_menu_grids.h"

class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class StatusLine;

class fmStoreMenu : public QDialog {
  Q_OBJECT
 public:
  fmStoreMenu(const QString& storeID, const QDate& useDate, QWidget* parent = nullptr);

  QString storeID() const { return storeID_; }
  QDate useDate() const { return useDate_; }

  // Reads the menu and fills the grids for the date of txtUseDate. False after a query error
  // (logged) or an unreadable date (told in the status line); the grids are then emptied.
  bool Recompute();
  // Writes what the window shows as comma-separated text (UTF-8): for each section tab in
  // order its header row and its rows, each line led by the tab's caption; the rows the store
  // does not get keep their reason in the last column. False with *error; an existing file is
  // then left as it was.
  bool SaveCsv(const QString& path, QString* error) const;

  // Event handlers.
  void txtUseDate_DblClick();
  void txtUseDate_Validate();
  void cmdExit_Click();

  QLabel* lblStore;
  QLineEdit* txtUseDate;
  QLabel* lblFile;
  QTabWidget* tabSection;
  FlexGrid* fgType;
  FlexGrid* fgItem;
  FlexGrid* fgSideItem;
  FlexGrid* fgNote;
  FlexGrid* fgMat;
  FlexGrid* fgUsage;
  QPushButton* cmdExit;
  StatusLine* elaMsg;

  StoreMenuGrids grids() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString storeID_;
  QDate useDate_;
};

// The default date of the window: the date of an effective-date box, tomorrow when it holds no
// date.
QDate StoreMenuDefaultDate(const QString& useDateText);

// Opens the window of a store (deleted when closed) and fills it; the window.
fmStoreMenu* ShowStoreMenu(QWidget* parent, const QString& storeID, const QDate& useDate);
