-- Head-office database of the restaurant-chain suite: the tables the menu program reads and
-- writes but does not create itself. (MenuSS, MatSS, MatListSS and PriceChange are created by
-- the program at start-up.)
-- SQL Server form for installations. Each statement ends with ";" at the end of a line.

-- Menu categories. TypeNo below 900: ordinary categories; 100 and above: not discounted.
CREATE TABLE MenuType (
  RNo int IDENTITY (1, 1) NOT NULL,
  TypeNo int NULL,
  TypeName nvarchar(40) NULL,
  Price1Cap nvarchar(10) NULL,
  Price2Cap nvarchar(10) NULL,
  Price3Cap nvarchar(10) NULL,
  Discount money NULL,
  Remark nvarchar(40) NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_MenuType PRIMARY KEY (RNo)
);
CREATE INDEX idx_MenuType1 ON MenuType (TypeNo);

-- Menu items, side items of set meals included (TypeNo 10001 and above).
CREATE TABLE MenuItem (
  RNo int IDENTITY (1, 1) NOT NULL,
  TypeNo int NULL,
  ItemNo int NULL,
  ItemName nvarchar(40) NULL,
  ItemType nvarchar(2) NULL,
  Price1 money NULL,
  Price2 money NULL,
  Price3 money NULL,
  Price4 money NULL,
  Price5 money NULL,
  KPtype nvarchar(4) NULL,
  OpenCode nvarchar(1) NULL,
  ItemCode nvarchar(20) NULL,
  ImgFile nvarchar(40) NULL,
  Remark nvarchar(40) NULL,
  CtrlFlag nvarchar(10) NULL,
  AvailTime nvarchar(30) NULL,
  AvailQty money NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_MenuItem PRIMARY KEY (RNo)
);
CREATE INDEX idx_MenuItem1 ON MenuItem (TypeNo, ItemNo);
CREATE INDEX idx_MenuItem2 ON MenuItem (ItemName);

-- Flavour notes of a category; TypeNo 1001 holds the automatic notes (Remark = item name).
CREATE TABLE MenuNote (
  RNo int IDENTITY (1, 1) NOT NULL,
  TypeNo int NULL,
  ListNo int NULL,
  ItemNote nvarchar(40) NULL,
  Remark nvarchar(40) NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_MenuNote PRIMARY KEY (RNo)
);
CREATE INDEX idx_MenuNote1 ON MenuNote (TypeNo, ListNo);

-- Materials and stock items.
CREATE TABLE MatList (
  RNo int IDENTITY (1, 1) NOT NULL,
  MatNo nvarchar(24) NULL,
  MatType nvarchar(20) NULL,
  MatName nvarchar(40) NULL,
  MatUnit nvarchar(10) NULL,
  MatPrice money NULL,
  Remark nvarchar(40) NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_MatList PRIMARY KEY (RNo)
);
CREATE INDEX idx_MatList1 ON MatList (MatName);

-- Material usage of one item (by item name) per price level.
CREATE TABLE MatUsage (
  RNo int IDENTITY (1, 1) NOT NULL,
  ItemName nvarchar(40) NULL,
  STKNo nvarchar(24) NULL,
  MatName nvarchar(40) NULL,
  UUnit nvarchar(10) NULL,
  UQty1 money NULL,
  UQty2 money NULL,
  UQty3 money NULL,
  UQty4 money NULL,
  UQty5 money NULL,
  Remark nvarchar(40) NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_MatUsage PRIMARY KEY (RNo)
);
CREATE INDEX idx_MatUsage1 ON MatUsage (ItemName);

-- Code lists (KPTYPE departments, KDSPage kitchen-display pages, ...).
CREATE TABLE xxCODE (
  RNo int IDENTITY (1, 1) NOT NULL,
  CodeType nvarchar(20) NULL,
  Code nvarchar(20) NULL,
  Dscp nvarchar(40) NULL,
  ProgCode nvarchar(20) NULL,
  DscpE nvarchar(40) NULL,
  Remark nvarchar(40) NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_xxCODE PRIMARY KEY (RNo)
);
CREATE INDEX idx_xxCODE1 ON xxCODE (CodeType, Code);

-- Parameters.
CREATE TABLE xxPARAM (
  RNo int IDENTITY (1, 1) NOT NULL,
  ParamID nvarchar(30) NULL,
  ParamValue nvarchar(255) NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_xxPARAM PRIMARY KEY (RNo)
);
CREATE INDEX idx_xxPARAM1 ON xxPARAM (ParamID);

-- Stores. Zone "XXX" keeps closed stores out of every store list; CompNo names the store's
-- own database.
CREATE TABLE Store (
  RNo int IDENTITY (1, 1) NOT NULL,
  StoreID nvarchar(12) NULL,
  StoreName nvarchar(40) NULL,
  ZoneNo nvarchar(10) NULL,
  ListNo int NULL,
  CompNo nvarchar(20) NULL,
  TelNo nvarchar(20) NULL,
  Address nvarchar(100) NULL,
  Remark nvarchar(40) NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_Store PRIMARY KEY (RNo)
);
CREATE INDEX idx_Store1 ON Store (StoreID);

-- Shifts (times of day kept as date-times).
CREATE TABLE Shift (
  RNo int IDENTITY (1, 1) NOT NULL,
  ShiftID nvarchar(10) NULL,
  ShiftName nvarchar(40) NULL,
  TimeB datetime NULL,
  TimeE datetime NULL,
  Remark nvarchar(40) NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_Shift PRIMARY KEY (RNo)
);

-- Report time slots ("hh:mm" texts).
CREATE TABLE RptTimeSet (
  RNo int IDENTITY (1, 1) NOT NULL,
  ListNo int NULL,
  RptTimeName nvarchar(40) NULL,
  TimeB nvarchar(8) NULL,
  TimeE nvarchar(8) NULL,
  Remark nvarchar(40) NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_RptTimeSet PRIMARY KEY (RNo)
);

-- Table areas and tables of the dining room layout.
CREATE TABLE TblArea (
  RNo int IDENTITY (1, 1) NOT NULL,
  AreaNo nvarchar(10) NULL,
  AreaName nvarchar(40) NULL,
  Remark nvarchar(40) NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_TblArea PRIMARY KEY (RNo)
);

CREATE TABLE TblInfo (
  RNo int IDENTITY (1, 1) NOT NULL,
  AreaNo nvarchar(10) NULL,
  TblNo nvarchar(10) NULL,
  TblName nvarchar(20) NULL,
  TblType nvarchar(10) NULL,
  TblSeat int NULL,
  DispTop int NULL,
  DispLeft int NULL,
  DispWidth int NULL,
  DispHeight int NULL,
  Remark nvarchar(40) NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_TblInfo PRIMARY KEY (RNo)
);

-- Order details already taken.
CREATE TABLE OrderI (
  RNo int IDENTITY (1, 1) NOT NULL,
  StoreID nvarchar(12) NULL,
  OrderNo nvarchar(20) NULL,
  TypeNo int NULL,
  ItemNo int NULL,
  ItemName nvarchar(40) NULL,
  Qty money NULL,
  Price money NULL,
  Amount money NULL,
  Remark nvarchar(40) NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_OrderI PRIMARY KEY (RNo)
);
CREATE INDEX idx_OrderI1 ON OrderI (TypeNo, ItemName);

-- Application log.
CREATE TABLE xxAPLOG (
  RNo int IDENTITY (1, 1) NOT NULL,
  UserID nvarchar(20) NULL,
  LoginWS nvarchar(20) NULL,
  ProgID nvarchar(20) NULL,
  ActionID nvarchar(40) NULL,
  LogMsg nvarchar(400) NULL,
  Remark nvarchar(255) NULL,
  FileDate datetime NULL,
  CONSTRAINT PKey_xxAPLOG PRIMARY KEY (RNo)
);

-- Application systems; the row with APID "QJ" holds the store-database connection template
-- (adocntstr with "[DBNAME]") and its scrambled password.
CREATE TABLE ID_APSYS (
  RNo int IDENTITY (1, 1) NOT NULL,
  APID nvarchar(10) NULL,
  APName nvarchar(40) NULL,
  adocntstr nvarchar(255) NULL,
  DBPWD nvarchar(40) NULL,
  Remark nvarchar(40) NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_ID_APSYS PRIMARY KEY (RNo)
);

-- Member points (the program adds OldVIPNo at start-up).
CREATE TABLE VIPPointI (
  RNo int IDENTITY (1, 1) NOT NULL,
  VIPNo nvarchar(15) NULL,
  StoreID nvarchar(12) NULL,
  Points money NULL,
  Remark nvarchar(40) NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_VIPPointI PRIMARY KEY (RNo)
);

-- Promotions (the promotion window creates this table when it is missing).
CREATE TABLE PROMOL2 (
  RNo int IDENTITY (1, 1) NOT NULL,
  PromoName nvarchar(40) NULL,
  PromoType nvarchar(10) NULL,
  PDateB nvarchar(10) NULL,
  PDateE nvarchar(10) NULL,
  CheckItem nvarchar(60) NULL,
  CheckGroup nvarchar(10) NULL,
  MatchItem nvarchar(60) NULL,
  MatchGroup nvarchar(10) NULL,
  MatchItem2 nvarchar(60) NULL,
  MatchGroup2 nvarchar(10) NULL,
  MatchQty nvarchar(10) NULL,
  PriceCode numeric(18, 2) NULL,
  Remark nvarchar(100) NULL,
  StoreID nvarchar(12) NULL,
  UserID nvarchar(20) NULL,
  FileDate datetime NULL,
  UPDDate datetime NULL,
  CONSTRAINT PKey_PROMOL2 PRIMARY KEY (RNo)
);
CREATE INDEX idx_PROMOL2_1 ON PROMOL2 (PDateB , PDateE);
CREATE INDEX idx_PROMOL2_2 ON PROMOL2 (PDateB , PDateE , StoreID);

-- Users and rights of the suite.
CREATE TABLE ID_User (
  RNo int IDENTITY (1, 1) NOT NULL,
  UserID nvarchar(20) NULL,
  UserName nvarchar(40) NULL,
  UserPWD nvarchar(40) NULL,
  GrpID nvarchar(20) NULL,
  Remark nvarchar(40) NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_ID_User PRIMARY KEY (RNo)
);

CREATE TABLE ID_Right (
  RNo int IDENTITY (1, 1) NOT NULL,
  GrpID nvarchar(20) NULL,
  APID nvarchar(10) NULL,
  ProgID nvarchar(20) NULL,
  RFlag nvarchar(1) NULL,
  AFlag nvarchar(1) NULL,
  DFlag nvarchar(1) NULL,
  UFlag nvarchar(1) NULL,
  QFlag nvarchar(1) NULL,
  PFlag nvarchar(1) NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_ID_Right PRIMARY KEY (RNo)
);
CREATE INDEX idx_ID_Right1 ON ID_Right (GrpID, APID, ProgID);

-- Per store, application system and group: CFlag "Y" hides the store from that group.
CREATE TABLE StoreRight (
  RNo int IDENTITY (1, 1) NOT NULL,
  storeid nvarchar(12) NULL,
  apid nvarchar(10) NULL,
  GrpID nvarchar(20) NULL,
  CFlag nvarchar(1) NULL,
  FileDate datetime NULL,
  UpdDate datetime NULL,
  CONSTRAINT PKey_StoreRight PRIMARY KEY (RNo)
);
