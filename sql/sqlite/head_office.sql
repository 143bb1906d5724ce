-- Head-office database of the restaurant-chain suite: the tables the menu program reads and
-- writes but does not create itself. (MenuSS, MatSS, MatListSS and PriceChange are created by
-- the program at start-up.)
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

-- Materials and stock items.
CREATE TABLE MatList (
  RNo serial PRIMARY KEY,
  MatNo varchar(24) NULL,
  MatType varchar(20) NULL,
  MatName varchar(40) NULL,
  MatUnit varchar(10) NULL,
  MatPrice numeric(15,4) NULL,
  Remark varchar(40) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);
CREATE INDEX idx_MatList1 ON MatList (MatName);

-- Material usage of one item (by item name) per price level.
CREATE TABLE MatUsage (
  RNo serial PRIMARY KEY,
  ItemName varchar(40) NULL,
  STKNo varchar(24) NULL,
  MatName varchar(40) NULL,
  UUnit varchar(10) NULL,
  UQty1 numeric(15,4) NULL,
  UQty2 numeric(15,4) NULL,
  UQty3 numeric(15,4) NULL,
  UQty4 numeric(15,4) NULL,
  UQty5 numeric(15,4) NULL,
  Remark varchar(40) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);
CREATE INDEX idx_MatUsage1 ON MatUsage (ItemName);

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

-- Stores. Zone "XXX" keeps closed stores out of every store list; CompNo names the store's
-- own database.
CREATE TABLE Store (
  RNo serial PRIMARY KEY,
  StoreID varchar(12) NULL,
  StoreName varchar(40) NULL,
  ZoneNo varchar(10) NULL,
  ListNo integer NULL,
  CompNo varchar(20) NULL,
  TelNo varchar(20) NULL,
  Address varchar(100) NULL,
  Remark varchar(40) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);
CREATE INDEX idx_Store1 ON Store (StoreID);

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
  DispTop integer NULL,
  DispLeft integer NULL,
  DispWidth integer NULL,
  DispHeight integer NULL,
  Remark varchar(40) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);

-- Order details already taken.
CREATE TABLE OrderI (
  RNo serial PRIMARY KEY,
  StoreID varchar(12) NULL,
  OrderNo varchar(20) NULL,
  TypeNo integer NULL,
  ItemNo integer NULL,
  ItemName varchar(40) NULL,
  Qty numeric(15,4) NULL,
  Price numeric(15,4) NULL,
  Amount numeric(15,4) NULL,
  Remark varchar(40) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);
CREATE INDEX idx_OrderI1 ON OrderI (TypeNo, ItemName);

-- Application log.
CREATE TABLE xxAPLOG (
  RNo serial PRIMARY KEY,
  UserID varchar(20) NULL,
  LoginWS varchar(20) NULL,
  ProgID varchar(20) NULL,
  ActionID varchar(40) NULL,
  LogMsg varchar(400) NULL,
  Remark varchar(255) NULL,
  FileDate timestamp NULL
);

-- Application systems; the row with APID "QJ" holds the store-database connection template
-- (adocntstr with "[DBNAME]") and its scrambled password.
CREATE TABLE ID_APSYS (
  RNo serial PRIMARY KEY,
  APID varchar(10) NULL,
  APName varchar(40) NULL,
  adocntstr varchar(255) NULL,
  DBPWD varchar(40) NULL,
  Remark varchar(40) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);

-- Member points (the program adds OldVIPNo at start-up).
CREATE TABLE VIPPointI (
  RNo serial PRIMARY KEY,
  VIPNo varchar(15) NULL,
  StoreID varchar(12) NULL,
  Points numeric(15,4) NULL,
  Remark varchar(40) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);

-- Promotions (the promotion window creates this table when it is missing).
CREATE TABLE PROMOL2 (
  RNo serial PRIMARY KEY,
  PromoName varchar(40) NULL,
  PromoType varchar(10) NULL,
  PDateB varchar(10) NULL,
  PDateE varchar(10) NULL,
  CheckItem varchar(60) NULL,
  CheckGroup varchar(10) NULL,
  MatchItem varchar(60) NULL,
  MatchGroup varchar(10) NULL,
  MatchItem2 varchar(60) NULL,
  MatchGroup2 varchar(10) NULL,
  MatchQty numeric(18,2) NULL,
  PriceCode varchar(10) NULL,
  Remark varchar(100) NULL,
  StoreID varchar(12) NULL,
  UserID varchar(20) NULL,
  FileDate timestamp NULL,
  UPDDate timestamp NULL
);
CREATE INDEX idx_PROMOL2_1 ON PROMOL2 (PDateB , PDateE);
CREATE INDEX idx_PROMOL2_2 ON PROMOL2 (PDateB , PDateE , StoreID);

-- Users and rights of the suite.
CREATE TABLE ID_User (
  RNo serial PRIMARY KEY,
  UserID varchar(20) NULL,
  UserName varchar(40) NULL,
  UserPWD varchar(40) NULL,
  GrpID varchar(20) NULL,
  Remark varchar(40) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);

CREATE TABLE ID_Right (
  RNo serial PRIMARY KEY,
  GrpID varchar(20) NULL,
  APID varchar(10) NULL,
  ProgID varchar(20) NULL,
  RFlag varchar(1) NULL,
  AFlag varchar(1) NULL,
  DFlag varchar(1) NULL,
  UFlag varchar(1) NULL,
  QFlag varchar(1) NULL,
  PFlag varchar(1) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);
CREATE INDEX idx_ID_Right1 ON ID_Right (GrpID, APID, ProgID);

-- Per store, application system and group: CFlag "Y" hides the store from that group.
CREATE TABLE StoreRight (
  RNo serial PRIMARY KEY,
  storeid varchar(12) NULL,
  apid varchar(10) NULL,
  GrpID varchar(20) NULL,
  CFlag varchar(1) NULL,
  FileDate timestamp NULL,
  UpdDate timestamp NULL
);
