-- The benchmark chain, on the head-office tables (sql/postgresql/head_office.sql) and the
-- per-store override tables the program creates: 40 categories, 2,000 items (1,800 ordinary
-- items of which 225 set meals, 200 side items), 300 flavour and automatic notes, 300
-- materials with 3,000 usage rows, and :stores stores, each with its overrides: a category it
-- does not sell, a re-coloured category, 50 item overrides (prices, numbers, codes, 5 not
-- sold), 3 later duplicates that must lose, 10 side-item overrides (some not matching), 10
-- material-list rows (some not sent) and 20 substitutes.
-- psql -v stores=200 -f chain.sql

INSERT INTO MenuType (TypeNo, TypeName, Price1Cap, Price2Cap, Price3Cap, Discount, Remark, FileDate)
SELECT t, '類別' || t, '小', '中', '大', CASE WHEN t % 5 = 0 THEN 10 ELSE 0 END,
       CASE WHEN t % 3 = 0 THEN '&H00FF00' ELSE '' END, now()
FROM generate_series(1, 40) t;

-- Ordinary items: 45 per category; categories 36 to 40 hold the set meals.
INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, ItemType, Price1, Price2, Price3, KPtype, OpenCode,
                      ItemCode, ImgFile, Remark, CtrlFlag, AvailTime, AvailQty, FileDate)
SELECT (i - 1) / 45 + 1, (i - 1) % 45 + 1, '單品' || i,
       CASE WHEN (i - 1) / 45 + 1 > 35 THEN 'S1' ELSE '-' END,
       100 + i % 50, 120.5 + i % 30, 0, CASE WHEN i % 2 = 0 THEN 'K' ELSE 'B' END, 'N',
       'C' || lpad(i::text, 5, '0'), CASE WHEN i % 11 = 0 THEN '&H0000FF' ELSE '' END,
       CASE WHEN i % 7 = 0 THEN '少鹽/微辣' ELSE '' END, CASE WHEN i % 13 = 0 THEN 'A' ELSE '' END,
       '', 0, now()
FROM generate_series(1, 1800) i;

-- Side items: 20 per side-item category, each of one set meal (items 1576 to 1800).
INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, ItemType, Price1, Price2, Price3, KPtype, OpenCode,
                      ItemCode, ImgFile, Remark, CtrlFlag, AvailTime, AvailQty, FileDate)
SELECT 10000 + (j - 1) / 20 + 1, (j - 1) % 20 + 1, '配菜' || j, 'Q1', 0, 10 + j % 5, 0, 'K', 'N',
       '', '', '單品' || (1576 + j % 225), '', '', 0, now()
FROM generate_series(1, 200) j;

INSERT INTO MenuNote (TypeNo, ListNo, ItemNote, Remark, FileDate)
SELECT t, n, '口味' || t || '-' || n, CASE WHEN n = 1 THEN '+10' ELSE '' END, now()
FROM generate_series(1, 40) t, generate_series(1, 5) n;
INSERT INTO MenuNote (TypeNo, ListNo, ItemNote, Remark, FileDate)
SELECT 1001, k, '附註' || k, '單品' || (k * 17), now() FROM generate_series(1, 100) k;

INSERT INTO MatList (MatNo, MatType, MatName, MatUnit, MatPrice, Remark, FileDate)
SELECT 'M' || lpad(m::text, 4, '0'), 'T' || (m % 5), '物料' || m, '份', 5 + m % 40, '', now()
FROM generate_series(1, 300) m;
INSERT INTO MatUsage (ItemName, STKNo, MatName, UUnit, UQty1, UQty2, UQty3, UQty4, UQty5, Remark, FileDate)
SELECT '單品' || i, 'M' || lpad(((i * 3 + k) % 300 + 1)::text, 4, '0'), '物料' || ((i * 3 + k) % 300 + 1),
       '份', 1, 1.5, 2, 0, 0, '', now()
FROM generate_series(1, 1000) i, generate_series(0, 2) k;

INSERT INTO xxPARAM (ParamID, ParamValue, FileDate) VALUES ('OPDATE', to_char(now(), 'YYYY/MM/DD'), now());

INSERT INTO Store (StoreID, StoreName, ZoneNo, ListNo, CompNo)
SELECT 'S' || lpad(s::text, greatest(3, length(:'stores')), '0'), '分店' || s, 'Z' || (s % 4), s, 'ZRXS' || lpad(s::text, greatest(3, length(:'stores')), '0')
FROM generate_series(1, :stores) s;

-- Category overrides: one category not sold, one re-coloured.
INSERT INTO MenuSS (StoreID, TypeNo, ItemNo, ItemName, NoSale, Remark, FileDate)
SELECT 'S' || lpad(s::text, greatest(3, length(:'stores')), '0'), s % 35 + 1, 0, '', 'V', '', now() FROM generate_series(1, :stores) s;
INSERT INTO MenuSS (StoreID, TypeNo, ItemNo, ItemName, NoSale, Remark, FileDate)
SELECT 'S' || lpad(s::text, greatest(3, length(:'stores')), '0'), (s + 7) % 35 + 1, 0, '', '', '&H0000FF', now()
FROM generate_series(1, :stores) s;

-- Item overrides: 50 items per store.
INSERT INTO MenuSS (StoreID, TypeNo, ItemNo, ItemName, NoSale, Price1, Price2, Price3, KPType,
                    ImgFile, CtrlFlag, AvailTime, Opt1, Remark, FileDate)
SELECT 'S' || lpad(s::text, greatest(3, length(:'stores')), '0'), (i - 1) / 45 + 1, CASE WHEN k % 4 = 0 THEN 100 + k ELSE 0 END,
       '單品' || i, CASE WHEN k % 10 = 0 THEN 'V' ELSE '' END, 90 + k, CASE WHEN k % 6 = 0 THEN NULL ELSE 110 + k END,
       0, 'K', CASE WHEN k % 5 = 0 THEN '&H00FFFF' ELSE '' END, '', '1100-1400',
       CASE WHEN k % 3 = 0 THEN 'X' || k ELSE '' END, '分店價', now()
FROM generate_series(1, :stores) s, generate_series(1, 50) k,
     LATERAL (SELECT (s * 37 + k * 31) % 1800 + 1 AS i) x;
-- Later rows with the same key: the first row of a key wins.
INSERT INTO MenuSS (StoreID, TypeNo, ItemNo, ItemName, NoSale, Price1, Price2, Price3, KPType,
                    ImgFile, CtrlFlag, AvailTime, Opt1, Remark, FileDate)
SELECT 'S' || lpad(s::text, greatest(3, length(:'stores')), '0'), (i - 1) / 45 + 1, 0, '單品' || i, 'V', 1, 1, 1, 'B', '', '', '',
       'LOSE', '重複', now()
FROM generate_series(1, :stores) s, generate_series(1, 3) k,
     LATERAL (SELECT (s * 37 + k * 31) % 1800 + 1 AS i) x;

-- Side-item overrides: 10 per store; every third names another set meal and never applies.
INSERT INTO MenuSS (StoreID, TypeNo, ItemNo, ItemName, NoSale, Price1, Price2, Price3, KPType,
                    ImgFile, CtrlFlag, AvailTime, Opt1, Remark, FileDate)
SELECT 'S' || lpad(s::text, greatest(3, length(:'stores')), '0'), 10000 + (j - 1) / 20 + 1, 0, '配菜' || j,
       CASE WHEN k % 5 = 0 THEN 'V' ELSE '' END, 0, 15 + k, 0, 'K', '', '', '', '',
       '單品' || (1576 + (j + CASE WHEN k % 3 = 0 THEN 1 ELSE 0 END) % 225), now()
FROM generate_series(1, :stores) s, generate_series(1, 10) k,
     LATERAL (SELECT (s * 13 + k * 17) % 200 + 1 AS j) x;

-- Material list: 10 rows per store, every fourth not sent.
INSERT INTO MatListSS (StoreID, MatName, MatNo, NoSend, MatPrice, Remark, FileDate)
SELECT 'S' || lpad(s::text, greatest(3, length(:'stores')), '0'), '物料' || m, 'M' || lpad(m::text, 4, '0'),
       CASE WHEN k % 4 = 0 THEN 'Y' ELSE '' END, 9 + k, '分店', now()
FROM generate_series(1, :stores) s, generate_series(1, 10) k,
     LATERAL (SELECT (s * 7 + k * 29) % 300 + 1 AS m) x;

-- Substitutes: 20 usage rows per store.
INSERT INTO MatSS (StoreID, ItemName, MatName, SubMatName, SubStkNo, UQty1, UQty2, UQty3, UQty4, UQty5, Remark, FileDate)
SELECT 'S' || lpad(s::text, greatest(3, length(:'stores')), '0'), '單品' || i, '物料' || ((i * 3 + k % 3) % 300 + 1),
       '替代' || k, 'T' || k, 2, 2.5, 3, 0, 0, '替代料', now()
FROM generate_series(1, :stores) s, generate_series(1, 20) k,
     LATERAL (SELECT (s * 11 + k * 41) % 1000 + 1 AS i) x;

ANALYZE;
