-- A store's own database on the head-office server (catalogue named by the store's CompNo):
-- the menu the store's POS system loaded, its codes and parameters, shifts, report time slots
-- and table layout. The head office reads these tables when it exports a store's menu file or
-- repairs a store's overrides, and adds codes to them.
-- Each statement ends with ";" at the end of a line.

-- Menu categories. TypeNo below 900: ordinary categories; 100 and above: not discounted.
CREATE TABLE MenuType (
  RNo serial PRIMARY KEY,
  TypeNo integer NULL,
  TypeName varchar(40) NULL,
  Price1Cap varchar(10) NULL,
  Price2Cap varchar(10) NULL,
  Price3Cap varchar(10) NULL,
  Discount numeric(15,4) NULL,
  Remark varchar(40) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);
CREATE INDEX idx_MenuType1 ON MenuType (TypeNo);

-- Menu items, side items of set meals included (TypeNo 10001 and above).
CREATE TABLE MenuItem (
  RNo serial PRIMARY KEY,
  TypeNo integer NULL,
  ItemNo integer NULL,
  ItemName varchar(40) NULL,
  ItemType varchar(2) NULL,
  Price1 numeric(15,4) NULL,
  Price2 numeric(15,4) NULL,
  Price3 numeric(15,4) NULL,
  Price4 numeric(15,4) NULL,
  Price5 numeric(15,4) NULL,
  KPtype varchar(4) NULL,
  OpenCode varchar(1) NULL,
  ItemCode varchar(20) NULL,
  ImgFile varchar(40) NULL,
  Remark varchar(40) NULL,
  CtrlFlag varchar(10) NULL,
  AvailTime varchar(30) NULL,
  AvailQty numeric(15,4) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);
CREATE INDEX idx_MenuItem1 ON MenuItem (TypeNo, ItemNo);
CREATE INDEX idx_MenuItem2 ON MenuItem (ItemName);

-- Flavour notes of a category; TypeNo 1001 holds the automatic notes (Remark = item name).
CREATE TABLE MenuNote (
  RNo serial PRIMARY KEY,
  TypeNo integer NULL,
  ListNo integer NULL,
  ItemNote varchar(40) NULL,
  Remark varchar(40) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);
CREATE INDEX idx_MenuNote1 ON MenuNote (TypeNo, ListNo);

-- Code lists (KPTYPE departments, KDSPage kitchen-display pages, ...).
CREATE TABLE xxCODE (
  RNo serial PRIMARY KEY,
  CodeType varchar(20) NULL,
  Code varchar(20) NULL,
  Dscp varchar(40) NULL,
  ProgCode varchar(20) NULL,
  DscpE varchar(40) NULL,
  Remark varchar(40) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);
CREATE INDEX idx_xxCODE1 ON xxCODE (CodeType, Code);

-- Parameters.
CREATE TABLE xxPARAM (
  RNo serial PRIMARY KEY,
  ParamID varchar(30) NULL,
  ParamValue varchar(255) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);
CREATE INDEX idx_xxPARAM1 ON xxPARAM (ParamID);

-- Shifts (times of day kept as date-times).
CREATE TABLE Shift (
  RNo serial PRIMARY KEY,
  ShiftID varchar(10) NULL,
  ShiftName varchar(40) NULL,
  TimeB timestamp NULL,
  TimeE timestamp NULL,
  Remark varchar(40) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);

-- Report time slots ("hh:mm" texts).
CREATE TABLE RptTimeSet (
  RNo serial PRIMARY KEY,
  ListNo integer NULL,
  RptTimeName varchar(40) NULL,
  TimeB varchar(8) NULL,
  TimeE varchar(8) NULL,
  Remark varchar(40) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);

-- Table areas and tables of the dining room layout.
CREATE TABLE TblArea (
  RNo serial PRIMARY KEY,
  AreaNo varchar(10) NULL,
  AreaName varchar(40) NULL,
  Remark varchar(40) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);

CREATE TABLE TblInfo (
  RNo serial PRIMARY KEY,
  AreaNo varchar(10) NULL,
  TblNo varchar(10) NULL,
  TblName varchar(20) NULL,
  TblType varchar(10) NULL,
  TblSeat integer NULL,
  SeqCount integer NULL,
  DispTop integer NULL,
  DispLeft integer NULL,
  DispWidth integer NULL,
  DispHeight integer NULL,
  Remark varchar(40) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);
