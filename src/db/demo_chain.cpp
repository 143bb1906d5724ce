/*
 * Builds a complete demo restaurant chain in a data folder as SQLite files: an INI file, a message
 * database, one head-office database and one database per store. The menu, side items, notes,
 * materials and stores are compact text tables in a small grammar that buildMenu and the writers
 * parse into row structs. MakeDemoChain builds the Menu once, writes the head office from it, then
 * hands each store a copy to adapt. Every write goes through a Batch inside one transaction per
 * file, so the first failed statement turns all later writes into no-ops and the file is rolled
 * back. DialectScope switches the shared dialect settings to SQLite for the whole run and puts
 * them back afterwards.
 */
#include "db/demo_chain.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>

#include "common/app_settings.h"
#include "common/err.h"
#include "common/quote.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "db/menu_schema.h"
#include "db/menu_vocabulary.h"
#include "db/messages.h"
#include "db/record_writers.h"
#include "db/sql_script.h"

using namespace MenuVocab;

namespace {

// =====================================================================================
// The menu of the demo chain
// =====================================================================================
//
// Items are written "name|prices|flags", separated by ";". Prices are "p1/p2/p3" (missing
// levels are 0). Flags, one letter each:
//   M market price (時價; OpenCode Y, no price)   S set meal (S1)   n set class SN   m set class MM
//   W sea-food multi-way item (S1 with Remark "++")   A Remark "AN"   C CtrlFlag "AN"
//   H hidden (ItemNo + 900)   F flavour item (A1)   Z no service charge (NS)
//   X sale suspended ("-" before the department)   P pre-made (KPtype P)   D discount line (DO)
//   I collected on behalf (NI)   E no department   B bar department   T lunch hours only
//   1..9 quantity code Q1..Q9 (side items)
struct DemoCategory {
  int typeNo;
  const char* name;
  const char* captions;  // "小/中/大"
  int discount;
  const char* colour;    // MenuType.Remark
  const char* kp;        // department of its items
  const char* kdsPage;   // kitchen-display page of its first items, "" for none
  const char* items;
};

// Each category becomes one MenuType row, and its items are numbered 1, 2, 3 in the order they are
// written. The kp letters here are the same department codes that writeCodes registers under
// KPTYPE, and the kdsPage values match its KDSPage codes.
const DemoCategory kCategories[] = {
    {1, "招牌熱炒", "小/中/大", 0, "&H80C0FF", "K", "1",
     "宮保雞丁|180/240/320;三杯雞|200/260/340;客家小炒|180/240/320;鳳梨蝦球|260/340/420;"
     "糖醋排骨|200/260/340;蒼蠅頭|150/200/260;炒螺肉|220/280/360;麻婆豆腐|150/200/260;"
     "鹹酥溪蝦|200/260/340;蔥爆牛肉|220/280/360;沙茶羊肉|220/280/360;薑絲炒大腸|200/260/340;"
     "塔香蛤蜊|220/280/360;椒鹽排骨|200/260/340;炒海瓜子|220/280/360"},
    {2, "海鮮料理", "小/中/大", 0, "&HFFC080", "K", "",
     "清蒸石斑||M;紅燒鱸魚||M;活龍蝦三吃||MW;清蒸紅蟳||M;胡椒蝦|380/480/580;鹽烤鯖魚|220;"
     "乾煎白帶魚|260;豆豉蚵仔|220/280/360;蒜蓉蒸扇貝|320;三杯中卷|280/340/420;"
     "五味透抽|280/340/420;生魚片拼盤||M"},
    {3, "鐵板料理", "", 0, "", "K", "",
     "鐵板牛柳|260;鐵板黑胡椒豬柳|220;鐵板豆腐|180;鐵板蝦仁|280;鐵板羊肉|260;鐵板雞柳|220;"
     "菲力牛排|580|A;沙朗牛排|480|A;鐵板麵|80;鐵板花枝|260;鐵板生蠔|320|H"},
    {4, "燒烤串燒", "", 0, "&H4080FF", "G", "",
     "雞肉串|40;豬五花串|45;牛小排串|90;雞皮串|35;雞心串|40;香菇串|35;青椒串|30;烤玉米|50;"
     "烤香腸|50;烤鯖魚|180;烤秋刀魚|120;烤杏鮑菇|60;烤雞翅|60;烤雞腿|120;烤大蝦|120"},
    {5, "涼拌小菜", "", 0, "", "S", "",
     "涼拌小黃瓜|50;皮蛋豆腐|60;涼拌海蜇皮|80;醉雞|150;口水雞|160;涼拌木耳|50;蒜泥白肉|180;"
     "涼拌干絲|50;毛豆|50;滷豆干|40"},
    {6, "滷味", "", 0, "", "P", "",
     "滷大腸|120;滷豬耳朵|100;滷牛腱|160;滷雞腳|80;滷海帶|30;滷蛋|15;滷豆腐|30;滷鴨翅|60;"
     "滷米血|30;滷百頁|40"},
    {7, "湯品", "小/大", 0, "", "K", "",
     "蛤蜊湯|120/220;酸辣湯|100/180;玉米濃湯|80/150;味噌湯|50/90;貢丸湯|50/90;魚丸湯|60/100;"
     "排骨酥湯|90/160;四神湯|70/120;苦瓜排骨湯|150/260;鮮魚湯|180/320;藥燉排骨|120/220;"
     "竹筍排骨湯|140/240"},
    {8, "火鍋", "小/中/大", 0, "&H8080FF", "K", "",
     "石頭火鍋|320/420/520|A;麻辣鴨血鍋|380/480/580;酸菜白肉鍋|360/460/560;薑母鴨||M;"
     "羊肉爐|480/680/880;海鮮鍋|480/620/780;牛奶鍋|320/420/520;韓式泡菜鍋|320/420/520"},
    {9, "炒飯", "", 0, "", "K", "",
     "蝦仁炒飯|110;牛肉炒飯|110;豬肉炒飯|90;雞肉炒飯|90;蛋炒飯|70;鳳梨炒飯|120;櫻花蝦炒飯|140;"
     "干貝炒飯|160;泡菜炒飯|100;素炒飯|80;烏魚子炒飯|180|H"},
    {10, "炒麵", "", 0, "", "K", "",
     "什錦炒麵|100;海鮮炒麵|130;牛肉炒麵|120;炒米粉|90;炒粄條|90;沙茶炒麵|100;廣州炒麵|130;"
     "乾炒牛河|140;炒烏龍麵|110;台式炒泡麵|80"},
    {11, "麵食", "", 0, "&H80FFFF", "K", "",
     "紅燒牛肉麵|180|C;清燉牛肉麵|180;半筋半肉麵|200;牛肉湯麵|100;擔仔麵|60;陽春麵|45;"
     "炸醬麵|70;麻醬麵|60;餛飩麵|80;酸辣湯麵|80;榨菜肉絲麵|80;大滷麵|90"},
    {12, "飯類", "小/大", 0, "", "K", "",
     "滷肉飯|35/50;雞肉飯|40/55;排骨飯|100;雞腿飯|110;控肉飯|110;鰻魚飯|200;咖哩雞飯|100;"
     "蝦仁蛋包飯|120;燒肉飯|100;三杯雞飯|110;宮保雞丁飯|110;白飯|10/15"},
    {13, "粥品", "", 0, "", "K", "",
     "皮蛋瘦肉粥|70;海鮮粥|120;魚片粥|100;地瓜粥|40;虱目魚粥|110;廣東粥|80"},
    {14, "點心", "", 0, "", "K", "",
     "小籠包|120;蒸餃|80;鍋貼|70;煎餃|70;蘿蔔糕|50;蚵仔煎|75;韭菜盒|40;春捲|60;燒賣|80;"
     "叉燒包|60;芋頭糕|50;炸湯圓|60"},
    {15, "蔬菜", "小/大", 0, "&H80FF80", "K", "",
     "炒高麗菜|120/180;炒空心菜|120/180;炒地瓜葉|120/180;炒A菜|120/180;蒜炒青江菜|120/180;"
     "炒水蓮|140/200;蠔油芥藍|140/200;乾煸四季豆|150/220;炒龍鬚菜|140/200;塔香茄子|150/220;"
     "魚香茄子|150/220;清炒山蘇|160/240"},
    {16, "豆腐蛋類", "", 0, "", "K", "",
     "菜脯蛋|120;蕃茄炒蛋|120;蝦仁烘蛋|160;家常豆腐|150;蔥花蛋|90;蚵仔烘蛋|160;鹹蛋苦瓜|160;"
     "紅燒豆腐|150"},
    {17, "雞肉料理", "半隻/全隻", 0, "", "K", "",
     "白斬雞|300/550;鹽水雞|280/520;桶仔雞||M;麻油雞|320/600;香酥雞腿|150;蔥油雞|300/560;"
     "燒酒雞|320/600;花雕雞|350/650"},
    {18, "豬肉料理", "", 0, "", "K", "",
     "東坡肉|260;京醬肉絲|200;回鍋肉|200;紅燒蹄膀|450;梅干扣肉|280;香煎松阪豬|280;"
     "糖醋里肌|220;魚香肉絲|200;蔥爆豬肝|180"},
    {19, "牛羊料理", "", 0, "", "K", "",
     "沙茶牛肉|240;黑胡椒牛柳|260;蠔油牛肉|240;孜然羊肉|280;蔥爆羊肉|260;紅燒牛腩|300;"
     "番茄燉牛肉|300;芥蘭牛肉|240"},
    {20, "素食", "", 0, "&H00C000", "K", "",
     "素什錦|160;羅漢齋|180;素炒麵|90;三杯猴頭菇|220;素麻婆豆腐|150;香菇素燥飯|60;素炒米粉|90"},
    {21, "超值套餐", "", 0, "&HC0C0FF", "K", "",
     "排骨套餐|160|S;雞腿套餐|170|S;鱈魚套餐|220|S;牛肉麵套餐|230|S;控肉套餐|170|S;"
     "三杯雞套餐|180|S;豬排咖哩套餐|180|S;鰻魚套餐|260|S"},
    {22, "商業午餐", "", 0, "", "K", "",
     "商業午餐A|150|ST;商業午餐B|180|ST;商業午餐C|220|ST;商業午餐D(素)|150|ST"},
    {23, "合菜", "", 0, "", "K", "",
     "四人合菜|1680|m;六人合菜|2480|m;十人桌菜|5800|m;雙人分享餐|580|n"},
    {24, "兒童餐", "", 0, "", "K", "",
     "兒童炸雞餐|150|S;兒童義大利麵餐|150|S;兒童漢堡排餐|160|S"},
    {25, "甜點", "", 0, "", "B", "",
     "杏仁豆腐|50;芒果布丁|60;紅豆湯圓|60;燒仙草|60;芋圓|60;雙皮奶|70;豆花|45;麻糬|40"},
    {26, "冰品", "", 0, "&HFFFF80", "B", "",
     "芒果冰|150|X;紅豆牛奶冰|80;綜合剉冰|70;雪花冰|120;愛玉冰|45;仙草冰|45;黑糖粉粿冰|60"},
    {27, "手搖飲", "中/大", 5, "", "B", "2",
     "珍珠奶茶|50/60;紅茶|30/35;綠茶|30/35;烏龍茶|30/35;冬瓜茶|30/35;檸檬紅茶|40/50;"
     "百香綠茶|45/55;鮮奶茶|55/65;多多綠茶|45/55;蜂蜜檸檬|50/60;仙草凍奶茶|55/65;"
     "黑糖珍珠鮮奶|65/75"},
    {28, "咖啡", "中/大", 5, "", "B", "",
     "美式咖啡|60/75;拿鐵咖啡|80/95;卡布奇諾|80/95;焦糖瑪奇朵|95/110;摩卡咖啡|90/105;"
     "義式濃縮|60;冰滴咖啡|100"},
    {29, "果汁", "中/大", 5, "", "B", "",
     "西瓜汁|60/75;柳橙汁|70/85;木瓜牛奶|70/85;芭樂汁|60/75;蘋果汁|70/85;綜合果汁|80/95;"
     "奇異果汁|80/95;甘蔗汁|60/75"},
    {30, "啤酒", "", 10, "&H0080FF", "B", "",
     "台灣啤酒|80;台灣啤酒18天|100;金牌台灣啤酒|90;海尼根|110;麒麟一番搾|110;青島啤酒|100;"
     "百威啤酒|100;生啤酒(杯)|120"},
    {31, "酒類", "", 10, "", "B", "",
     "紹興酒|350;陳年紹興|450;高粱酒(58度)|600;威士忌(杯)|250;紅酒(杯)|220;梅酒|300;"
     "清酒(瓶)|650;米酒|80"},
    {100, "加點加料", "", 0, "", "K", "",
     "加麵|20|F;加飯|10|F;加蛋|15|F;加起司|20|F;加辣|0|F;加珍珠|10|FB"},
    {101, "外帶包材", "", 0, "", "", "",
     "外帶餐盒|5|ZE;外帶紙袋|2|ZE;環保杯|10|ZE;提袋|3|ZE"},
    {102, "其他收支", "", 0, "&HC0C0C0", "", "",
     "會員折價|-50|DZ;生日優惠|-100|DZ;代收停車費||MIZ;支出-零用金|-100|EZ;開瓶費|200|Z"},
};

// Side items of each set item: its own side-item category, Remark = the set item's name.
// Entries use the item grammar; the prices are the extra charge and the usual price.
const char* const kSidesMeal =
    "白飯|0/10;五穀飯|10/20|1;麵線|10/20|1;味噌湯|0/50;玉米濃湯|15/80;蛤蜊湯|30/120;"
    "紅茶|0/30|B;綠茶|0/30|B;冬瓜茶|0/30|B;珍珠奶茶|20/50|B;美式咖啡|25/60|B;芒果布丁|0/60|B";
const char* const kSidesLunch =
    "涼拌小黃瓜|0/50|1;滷豆干|0/40|1;毛豆|0/50|1;味噌湯|0/50;酸辣湯|10/100;"
    "紅茶|0/30|B;綠茶|0/30|B;美式咖啡|20/60|B;杏仁豆腐|0/50|B";
const char* const kSidesKids =
    "薯條|0/40;玉米濃湯|0/80;蘋果汁|0/70|B;鮮奶|0/40|B;布丁|0/30|B;小玩具|0/0|E";
const char* const kSidesSeaFood =
    "龍蝦生魚片|0/0|1;椒鹽龍蝦頭|0/0|1;龍蝦味噌湯|0/0|1;龍蝦粥|0/0|1;龍蝦炒麵|0/0|1";
const char* const kSidesTable4 =
    "白斬雞(半隻)|0/300;糖醋排骨(中)|0/260;炒高麗菜(大)|0/180;清蒸鱸魚|0/380;"
    "蛤蜊湯(大)|0/220;白飯(4碗)|0/40;水果拼盤|0/120";
const char* const kSidesTable6 =
    "白斬雞(全隻)|0/550;鳳梨蝦球(大)|0/420;三杯中卷(大)|0/420;炒水蓮(大)|0/200;"
    "清蒸石斑|0/680;苦瓜排骨湯(大)|0/260;白飯(6碗)|0/60;水果拼盤|0/120";
const char* const kSidesTable10 =
    "五福拼盤|0/880;佛跳牆|0/1280;清蒸石斑|0/880;紅燒蹄膀|0/450;干貝炒飯|0/320;"
    "鮑魚扒時蔬|0/580;麻油雞|0/600;紅豆湯圓|0/240;水果拼盤|0/200";
const char* const kSidesShare =
    "宮保雞丁(小)|0/180;糖醋排骨(小)|0/200;蔥爆牛肉(小)|30/220;炒高麗菜(小)|0/120;"
    "蛤蜊湯(小)|0/120;白飯(2碗)|0/20;紅茶(2杯)|0/60|B";

struct DemoSets {
  const char* setItem;
  const char* sides;
};
// Each set item gets its own side-item category, in this order, even where several sets share one
// list: the eight entries using kSidesMeal become eight separate categories. The setItem names
// must match items flagged S, m, n or W in kCategories.
const DemoSets kSets[] = {
    {"排骨套餐", kSidesMeal},         {"雞腿套餐", kSidesMeal},       {"鱈魚套餐", kSidesMeal},
    {"牛肉麵套餐", kSidesMeal},       {"控肉套餐", kSidesMeal},       {"三杯雞套餐", kSidesMeal},
    {"豬排咖哩套餐", kSidesMeal},     {"鰻魚套餐", kSidesMeal},       {"商業午餐A", kSidesLunch},
    {"商業午餐B", kSidesLunch},       {"商業午餐C", kSidesLunch},     {"商業午餐D(素)", kSidesLunch},
    {"四人合菜", kSidesTable4},       {"六人合菜", kSidesTable6},     {"十人桌菜", kSidesTable10},
    {"雙人分享餐", kSidesShare},      {"兒童炸雞餐", kSidesKids},     {"兒童義大利麵餐", kSidesKids},
    {"兒童漢堡排餐", kSidesKids},     {"活龍蝦三吃", kSidesSeaFood},
};

// Flavour notes of a category: "note|surcharge;...".
struct DemoNotes {
  int typeNo;
  const char* notes;
};
// typeNo refers to a category in kCategories, and categories left out here have no notes. A note
// without a "|surcharge" part gets an empty Remark, not "0".
const DemoNotes kNotes[] = {
    {1, "不辣;小辣;中辣;大辣;不要蔥;不要蒜;少油;少鹽;加九層塔|10"},
    {2, "清蒸;紅燒|50;豆酥|80;糖醋|50;不要薑"},
    {3, "黑胡椒醬;蘑菇醬;不要洋蔥;蛋全熟;蛋半熟"},
    {4, "胡椒鹽;辣粉;不要辣粉;醬烤;鹽烤"},
    {5, "不要香菜;不要蒜;微辣;加辣"},
    {7, "不要香菜;湯多;加胡椒;不要蔥"},
    {8, "麻辣湯頭|0;昆布湯頭|0;酸白菜湯頭|30;加肉片|80;加火鍋料|60;不要芋頭"},
    {9, "不要蔥;飯少;飯多|10;加蛋|15"},
    {10, "不要蔥;麵少;加辣;少油"},
    {11, "細麵;粗麵;刀削麵|10;麵少;麵多|10;加麵|20;不要香菜;不要蔥;湯分開"},
    {12, "飯少;飯多|10;加滷蛋|15;不要酸菜;淋肉燥|10"},
    {14, "醬油膏;甜辣醬;不要醬;加辣"},
    {15, "不要蒜;加辣;少油;清燙|0"},
    {25, "熱的;冰的;少糖"},
    {26, "不要煉乳;加煉乳|10;加珍珠|10"},
    {27, "正常冰;少冰;微冰;去冰;熱飲;全糖;半糖;微糖;無糖;加珍珠|10;加椰果|10"},
    {28, "熱;冰;少冰;加奶精;不加糖;加濃縮|20"},
    {29, "正常冰;少冰;去冰;不加糖;加蜂蜜|10"},
};

// Automatic notes of the items marked "AN" (CtrlFlag or Remark).
struct DemoAutoNotes {
  const char* item;
  const char* notes;
};
// The item names must match items flagged A or C in kCategories. Their notes are written under
// kAutoNoteTypeNo, with the item's name in Remark.
const DemoAutoNotes kAutoNotes[] = {
    {"菲力牛排", "三分熟;五分熟;七分熟;全熟;黑胡椒醬;蘑菇醬"},
    {"沙朗牛排", "三分熟;五分熟;七分熟;全熟"},
    {"石頭火鍋", "麻辣湯頭;昆布湯頭;沙茶湯頭;不要芋頭"},
    {"紅燒牛肉麵", "細麵;粗麵;刀削麵;小辣;不辣"},
};

// Materials: "MatNo|MatType|MatName|MatUnit|MatPrice".
const char* const kMaterials =
    "A001|肉品|豬里肌肉|公克|0.25;A002|肉品|豬五花肉|公克|0.22;A003|肉品|雞腿肉|公克|0.18;"
    "A004|肉品|雞胸肉|公克|0.12;A005|肉品|牛腱肉|公克|0.6;A006|肉品|牛肉片|公克|0.5;"
    "A007|肉品|羊肉片|公克|0.55;A008|肉品|排骨|公克|0.22;A009|肉品|大腸|公克|0.2;"
    "B001|海鮮|蝦仁|公克|0.5;B002|海鮮|蛤蜊|公克|0.15;B003|海鮮|中卷|公克|0.45;"
    "B004|海鮮|鱈魚片|公克|0.7;B005|海鮮|鰻魚|片|45;"
    "C001|蔬果|高麗菜|公克|0.04;C002|蔬果|空心菜|公克|0.05;C003|蔬果|青蔥|公克|0.1;"
    "C004|蔬果|蒜頭|公克|0.12;C005|蔬果|辣椒|公克|0.15;C006|蔬果|九層塔|公克|0.2;"
    "C007|蔬果|洋蔥|公克|0.04;C008|蔬果|番茄|公克|0.06;C009|蔬果|芒果|公克|0.15;"
    "D001|乾貨|白米|公克|0.04;D002|乾貨|麵條|公克|0.05;D003|乾貨|米粉|公克|0.06;"
    "D004|乾貨|雞蛋|顆|5;D005|乾貨|豆腐|塊|12;"
    "E001|調味|醬油|毫升|0.05;E002|調味|沙茶醬|公克|0.2;E003|調味|麻油|毫升|0.3;"
    "E004|調味|米酒|毫升|0.06;"
    "F001|飲料原料|紅茶葉|公克|0.8;F002|飲料原料|綠茶葉|公克|0.9;F003|飲料原料|珍珠|公克|0.1;"
    "F004|飲料原料|鮮奶|毫升|0.08;F005|飲料原料|咖啡豆|公克|1.2;F006|飲料原料|糖漿|毫升|0.03;"
    "G001|包材|外帶餐盒|個|3.5;G002|包材|飲料杯|個|2";

// Material usage: item -> "material|q1/q2/q3;...".
struct DemoUsage {
  const char* item;
  const char* usage;
};
// The quantities follow the item's price levels. "滷肉飯|150/220" gives one amount for each of its
// two sizes, and a single amount fills only the first level. Each material name must equal a
// MatName in kMaterials, because writeMaterials looks it up by name.
const DemoUsage kUsage[] = {
    {"宮保雞丁", "雞腿肉|150/220/300;辣椒|10/15/20;青蔥|10/15/20"},
    {"三杯雞", "雞腿肉|200/280/360;九層塔|15/20/25;麻油|15/20/25;米酒|30/40/50"},
    {"客家小炒", "豬五花肉|100/150/200;中卷|50/70/90;青蔥|20/30/40"},
    {"鳳梨蝦球", "蝦仁|150/200/260"},
    {"糖醋排骨", "排骨|200/280/360;洋蔥|30/40/50"},
    {"麻婆豆腐", "豆腐|1/1.5/2;豬五花肉|50/70/90;辣椒|5/8/10"},
    {"蔥爆牛肉", "牛肉片|150/200/260;青蔥|50/70/90"},
    {"沙茶羊肉", "羊肉片|150/200/260;沙茶醬|20/25/30;空心菜|100/150/200"},
    {"塔香蛤蜊", "蛤蜊|300/400/500;九層塔|15/20/25"},
    {"薑絲炒大腸", "大腸|200/260/320"},
    {"三杯中卷", "中卷|250/320/400;九層塔|15/20/25;麻油|15/20/25"},
    {"蛤蜊湯", "蛤蜊|200/350"},
    {"炒高麗菜", "高麗菜|300/450;蒜頭|10/15"},
    {"炒空心菜", "空心菜|300/450;蒜頭|10/15"},
    {"蝦仁炒飯", "白米|200;蝦仁|50;雞蛋|1;青蔥|10"},
    {"牛肉炒飯", "白米|200;牛肉片|60;雞蛋|1"},
    {"蛋炒飯", "白米|200;雞蛋|2"},
    {"炒米粉", "米粉|150;豬五花肉|40;高麗菜|50"},
    {"紅燒牛肉麵", "麵條|180;牛腱肉|120;醬油|20"},
    {"清燉牛肉麵", "麵條|180;牛腱肉|120"},
    {"滷肉飯", "白米|150/220;豬五花肉|40/60"},
    {"排骨飯", "白米|200;排骨|180"},
    {"雞腿飯", "白米|200;雞腿肉|250"},
    {"排骨套餐", "白米|200;排骨|180"},
    {"雞腿套餐", "白米|200;雞腿肉|250"},
    {"鱈魚套餐", "白米|200;鱈魚片|200"},
    {"鰻魚套餐", "白米|200;鰻魚|1"},
    {"菜脯蛋", "雞蛋|3"},
    {"蕃茄炒蛋", "雞蛋|3;番茄|150"},
    {"珍珠奶茶", "紅茶葉|8/10;珍珠|50/70;鮮奶|30/40;飲料杯|1/1"},
    {"紅茶", "紅茶葉|8/10;糖漿|20/25;飲料杯|1/1"},
    {"綠茶", "綠茶葉|8/10;飲料杯|1/1"},
    {"鮮奶茶", "紅茶葉|8/10;鮮奶|150/200;飲料杯|1/1"},
    {"美式咖啡", "咖啡豆|18/22;飲料杯|1/1"},
    {"拿鐵咖啡", "咖啡豆|18/22;鮮奶|200/260;飲料杯|1/1"},
    {"芒果冰", "芒果|250"},
    {"外帶餐盒", "外帶餐盒|1"},
};

// Stores: two zones, and one closed store in zone "XXX".
struct DemoStore {
  const char* id;
  const char* name;
  const char* zone;
  // listNo starts again at 1 in each zone.
  int listNo;
  const char* compNo;
  const char* tel;
  const char* address;
};
// The closed store still gets its own database, because MakeDemoChain loops over every entry.
// writeOrders and the VIP rows use only the first seven entries.
const DemoStore kStores[] = {
    {"A01", "台北忠孝店", "北區", 1, "S0101", "02-27781234", "台北市大安區忠孝東路四段101號"},
    {"A02", "台北信義店", "北區", 2, "S0102", "02-27235678", "台北市信義區松高路12號"},
    {"A03", "新北板橋店", "北區", 3, "S0103", "02-29561122", "新北市板橋區文化路一段88號"},
    {"A04", "桃園中正店", "北區", 4, "S0104", "03-3356677", "桃園市桃園區中正路520號"},
    {"B01", "台中公益店", "南區", 1, "S0201", "04-23281100", "台中市南屯區公益路二段66號"},
    {"B02", "台南中西店", "南區", 2, "S0202", "06-2225588", "台南市中西區民族路二段30號"},
    {"B03", "高雄左營店", "南區", 3, "S0203", "07-5563399", "高雄市左營區博愛二路168號"},
    {"Z99", "台北西門店(已歇業)", "XXX", 1, "S0999", "02-23111234", "台北市萬華區漢中街50號"},
};

// =====================================================================================
// Writing
// =====================================================================================

QString u(const char* text) { return QString::fromUtf8(text); }
// NumText formats the value. Prices and quantities go through it before they are placed in SQL
// text.
QString num(double value) { return NumText(value); }

// One item as parsed from the item grammar.
struct ParsedItem {
  QString name;
  // The prices start at zero, so a missing price level stays 0. For example, "鹽烤鯖魚|220" gives 220,
  // 0, 0 and "清蒸石斑||M" gives 0, 0, 0.
  double price[3] = {0, 0, 0};
  QString flags;
};

// Splits an item list into entries at ';' and each entry into fields at '|'. A missing field comes
// back from value() as an empty string, so an entry without flags has an empty flags string.
QList<ParsedItem> parseItems(const char* text) {
  QList<ParsedItem> out;
  for (const QString& entry : u(text).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QStringList f = entry.split(QLatin1Char('|'));
    ParsedItem item;
    item.name = f.value(0);
    // SkipEmptyParts drops empty segments. "10//20" would therefore put 20 in the second level,
    // not the third.
    const QStringList prices = f.value(1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Any price levels beyond the third are ignored.
    for (int i = 0; i < prices.size() && i < 3; ++i) item.price[i] = Val(prices[i]);
    item.flags = f.value(2);
    out << item;
  }
  return out;
}

// Runs statements on one connection until the first failure, which it describes.
class Batch {
 public:
  // The connection and the error string stay owned by the caller and must outlive the Batch. A
  // null error pointer means failures are only recorded in ok().
  Batch(Connection& c, QString* error) : c_(c), error_(error) {}
  bool ok() const { return ok_; }
  // A statement fails when exec returns a negative count. Zero affected rows still counts as
  // success.
  void exec(const QString& sql) {
    // After the first failure every later call returns at once, so the writers can go on calling
    // exec without checking ok() each time.
    if (!ok_) return;
    if (c_.exec(sql) < 0) fail(sql);
  }
  // RunSqlScript reports the statement that failed, and the message puts the script path in front
  // of it.
  void script(const QString& path) {
    if (!ok_) return;
    QString failed;
    if (!RunSqlScript(c_, path, &failed)) fail(path + QStringLiteral(": ") + failed);
  }
  // The writers also call this directly to stop the batch on a data error. The lambda in
  // writeOverrides does so through `return b.fail(...)`, which works because fail returns void.
  void fail(const QString& what) {
    ok_ = false;
    // The message is Err().Description at the moment of failure, then a new line, then what
    // failed: the SQL text, the script path or a short step name such as "commit".
    if (error_) *error_ = Err().Description + QStringLiteral("\n") + what;
  }
  Connection& conn() { return c_; }

 private:
  Connection& c_;
  QString* error_;
  bool ok_ = true;
};

// The dialect values of the embedded database while the demo is written; restored afterwards.
class DialectScope {
 public:
  // Saves the four App dialect fields before switching the dialect to SQLITE. The demo's SQL text
  // is built with App().NowSQL while this object is alive.
  DialectScope()
      : kind_(App().DBKind), now_(App().NowSQL), quote_(App().DateQuote), id_(App().IdentitySQL) {
    basADODB_SetDBType(nullptr, QStringLiteral("SQLITE"));
  }
  // Puts the saved values back on every exit from MakeDemoChain after the scope was created,
  // including an early return after a failed database.
  ~DialectScope() {
    App().DBKind = kind_;
    App().NowSQL = now_;
    App().DateQuote = quote_;
    App().IdentitySQL = id_;
  }

 private:
  QString kind_, now_, quote_, id_;
};

// Creates an empty database file and opens it.
std::unique_ptr<Connection> createDatabase(const QString& path, QString* error) {
  // Deleting the old file and its "-journal" file first keeps any leftover rollback journal from
  // being applied to the new empty database.
  QFile::remove(path);
  QFile::remove(path + QStringLiteral("-journal"));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) {
    if (error) *error = QStringLiteral("Cannot create ") + path;
    return nullptr;
  }
  f.close();
  // The file is created empty before it is opened. On failure the caller gets a null pointer, and
  // the error names the path and Err().Description.
  auto c = Connection::open(QStringLiteral("Provider=SQLite;Data Source=") + path);
  if (!c && error) *error = QStringLiteral("Cannot open ") + path + QStringLiteral(": ") + Err().Description;
  return c;
}

// --- the menu rows ---

struct Menu {
  // One Menu is built once and shared. makeStoreDb changes only its own copy, so the head-office
  // rows and later stores see the original values.
  QList<MenuTypeRow> types;
  QList<MenuItemRow> items;  // ordinary categories, then side items
  QList<MenuNoteRow> notes;
};

// Cycles through five display colours by position. Position 2 and every fifth one after it (7, 12,
// …) get an empty colour; for example, position 6 gives kKdsBlue.
QString kdsColour(int position) {
  static const QString colours[] = {kKdsRed, kKdsBlue, QString(), kKdsBlack, kKdsWhite};
  return colours[position % 5];
}

// Converts one parsed item into a MenuItem row. It starts from an ordinary, fixed-price item in
// department kp and applies the flags one letter at a time.
MenuItemRow itemRow(int typeNo, int itemNo, const ParsedItem& p, const QString& kp) {
  MenuItemRow r;
  r.TypeNo = QString::number(typeNo);
  // A hidden item keeps its place in the list but is moved by kHiddenItemOffset, so it is numbered
  // apart from the visible items.
  r.ItemNo = QString::number(p.flags.contains(QLatin1Char('H')) ? itemNo + kHiddenItemOffset : itemNo);
  r.ItemName = p.name;
  r.ItemType = kTypeOrdinary;
  r.Price1 = num(p.price[0]);
  r.Price2 = num(p.price[1]);
  r.Price3 = num(p.price[2]);
  r.KPtype = kp;
  r.OpenCode = kFixedPrice;
  // The flags are applied in order, and a later flag overwrites an earlier one on the same field.
  // "MIZ" sets the open price (M), the department (I) and the item type (Z). "FB" gives a flavour
  // item in the bar department.
  for (const QChar f : p.flags) {
    switch (f.toLatin1()) {
      case 'M': r.OpenCode = kOpenPrice; break;
      case 'S': r.ItemType = kTypeSetMeal; break;
      case 'n': r.ItemType = kTypeSetSN; break;
      case 'm': r.ItemType = kTypeSetMM; break;
      case 'W': r.ItemType = kTypeSetMeal; r.Remark = kSeaFoodMark; break;
      case 'A': r.Remark = kAutoNoteMark; break;
      case 'C': r.CtrlFlag = kAutoNoteMark; break;
      case 'F': r.ItemType = kTypeFlavour; break;
      case 'Z': r.ItemType = kTypeNoService; break;
      case 'P': r.KPtype = kKPPreMade; break;
      case 'D': r.KPtype = kKPDiscountLine; break;
      case 'I': r.KPtype = kKPCollectLine; break;
      case 'E': r.KPtype = kKPNone; break;
      case 'B': r.KPtype = kKPBar; break;
      case 'T': r.AvailTime = QStringLiteral("1100-1400"); break;
      default:
        // A digit from 1 to 9 becomes a quantity code: "1" gives ItemType "Q1". '0' and the
        // letters H and X fall through here without effect, since H and X are handled outside the
        // switch.
        if (f.isDigit() && f != QLatin1Char('0')) r.ItemType = QStringLiteral("Q") + f;
        break;
    }
  }
  // X is applied after the loop so that the prefix lands on the final department. For example,
  // "芒果冰|150|X" in category 26 (department B) gets kKPSuspendedPrefix followed by "B".
  if (p.flags.contains(QLatin1Char('X'))) r.KPtype = kKPSuspendedPrefix + r.KPtype;
  return r;
}

MenuNoteRow noteRow(int typeNo, int listNo, const QString& note, const QString& remark) {
  MenuNoteRow r;
  r.TypeNo = QString::number(typeNo);
  r.ListNo = QString::number(listNo);
  r.ItemNote = note;
  r.Remark = remark;
  return r;
}

// Builds the rows in three passes: categories with their items, then one side-item category per
// kSets entry, then flavour notes and automatic notes. Item numbers restart at 1 in each category.
Menu buildMenu() {
  Menu m;
  for (const DemoCategory& c : kCategories) {
    MenuTypeRow t;
    t.TypeNo = QString::number(c.typeNo);
    t.TypeName = u(c.name);
    // A caption list such as "小/大" fills Price1Cap and Price2Cap and leaves Price3Cap empty. An
    // empty caption string leaves all three empty.
    const QStringList caps = u(c.captions).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    t.Price1Cap = caps.value(0);
    t.Price2Cap = caps.value(1);
    t.Price3Cap = caps.value(2);
    // A category for which IsNoDiscountCategory is true always gets discount "0", whatever its
    // table entry says.
    t.Discount = IsNoDiscountCategory(c.typeNo) ? QStringLiteral("0") : QString::number(c.discount);
    t.Remark = u(c.colour);
    m.types << t;

    const QList<ParsedItem> items = parseItems(c.items);
    for (int i = 0; i < items.size(); ++i) {
      MenuItemRow r = itemRow(c.typeNo, i + 1, items[i], u(c.kp));
      const QString page = u(c.kdsPage);
      // Only the first ten items of a category with a kitchen-display page get a page code. For
      // page "1", items 1 to 10 get "101" to "110", and the eleventh item falls through to the
      // next rule.
      if (!page.isEmpty() && i < 10) {
        // Placed on a kitchen-display page: page code + two-digit position, colour in Remark.
        r.ItemCode = page + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        r.Remark = kdsColour(i);
      } else if (!IsNoDiscountCategory(c.typeNo) || c.typeNo == 100) {
        r.ItemCode = QStringLiteral("C%1%2").arg(c.typeNo, 3, 10, QLatin1Char('0'))
                         .arg(i + 1, 2, 10, QLatin1Char('0'));
      }
      m.items << r;
    }
  }

  // The side-item categories take consecutive type numbers, starting at the first group number for
  // the head office, in kSets order.
  int group = FirstSideGroupTypeNo(kApidHeadOffice);
  for (const DemoSets& s : kSets) {
    const QList<ParsedItem> sides = parseItems(s.sides);
    for (int i = 0; i < sides.size(); ++i) {
      // Side items default to the kitchen department, and a B flag still moves them to the bar.
      MenuItemRow r = itemRow(group, i + 1, sides[i], kKPKitchen);
      // An unflagged side item gets an empty ItemType. "白飯|0/10" gets an empty type, while
      // "五穀飯|10/20|1" keeps "Q1".
      if (r.ItemType == kTypeOrdinary) r.ItemType.clear();  // side items carry a quantity code
      r.Remark = u(s.setItem);
      m.items << r;
    }
    ++group;
  }

  // Flavour notes are numbered from 1 within each category, and their surcharge text is stored in
  // Remark: "加九層塔|10" gives the note with Remark "10".
  for (const DemoNotes& n : kNotes) {
    const QStringList notes = u(n.notes).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (int i = 0; i < notes.size(); ++i) {
      const QStringList f = notes[i].split(QLatin1Char('|'));
      // Without a '|' the second field is empty, so a note without a surcharge has an empty
      // Remark.
      m.notes << noteRow(n.typeNo, i + 1, f.value(0), f.value(1));
    }
  }
  // Automatic notes all share kAutoNoteTypeNo. Their ListNo restarts at 1 for each item, and the
  // item's name in Remark tells the lists apart.
  for (const DemoAutoNotes& a : kAutoNotes) {
    const QStringList notes = u(a.notes).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (int i = 0; i < notes.size(); ++i)
      m.notes << noteRow(kAutoNoteTypeNo, i + 1, notes[i], u(a.item));
  }
  return m;
}

// Categories are written before items. With withSideItems false, the rows of side-item categories
// are left out; the store databases use this.
void writeMenu(Batch& b, const Menu& m, bool withSideItems) {
  for (const MenuTypeRow& t : m.types) b.exec(MenuTypeInsertSql(t));
  for (const MenuItemRow& r : m.items)
    if (withSideItems || !IsSideItemCategory(int(Val(r.TypeNo)))) b.exec(MenuItemInsertSql(r));
}

// Looks up a category item by name and skips side items, which can have the same name (for example
// "白飯" is both a rice item and a side). The first match in menu order is returned.
const MenuItemRow* findItem(const Menu& m, const QString& name) {
  for (const MenuItemRow& r : m.items)
    if (r.ItemName == name && !IsSideItemCategory(int(Val(r.TypeNo)))) return &r;
  return nullptr;
}

// --- materials ---

struct Material {
  QString no, type, name, unit;
  double price;
};

// Parses kMaterials. The price goes through Val, so "0.25" becomes 0.25.
QList<Material> materials() {
  QList<Material> out;
  for (const QString& entry : u(kMaterials).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QStringList f = entry.split(QLatin1Char('|'));
    out << Material{f.value(0), f.value(1), f.value(2), f.value(3), Val(f.value(4))};
  }
  return out;
}

// Writes the materials first, then one usage row per material of each item. The usage rows take
// the material's number, name and unit from the list.
void writeMaterials(Batch& b) {
  const QList<Material> mats = materials();
  // The index is keyed by MatName, the name that kUsage entries use.
  QHash<QString, Material> byName;
  for (const Material& mat : mats) {
    byName.insert(mat.name, mat);
    b.exec(QStringLiteral("INSERT INTO MatList (MatNo, MatType, MatName, MatUnit, MatPrice, Remark, "
                          "FileDate) VALUES (%1, %2, %3, %4, %5, '', %6)")
               .arg(QuoteStr(mat.no), QuoteStr(mat.type), QuoteStr(mat.name), QuoteStr(mat.unit),
                    num(mat.price), App().NowSQL));
  }
  // Each usage entry gives one MatUsage row per material named in it.
  for (const DemoUsage& use : kUsage) {
    for (const QString& entry : u(use.usage).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QStringList f = entry.split(QLatin1Char('|'));
      // A name missing from kMaterials gives a default Material with empty fields, and the row is
      // still written.
      const Material mat = byName.value(f.value(0));
      // Quantities map to the price levels. "白米|200" gives UQty1 "200" and empty UQty2 and UQty3,
      // since value() returns an empty string past the end.
      const QStringList q = f.value(1).split(QLatin1Char('/'));
      MatUsageRow r;
      r.ItemName = u(use.item);
      r.STKNo = mat.no;
      r.MatName = mat.name;
      r.UUnit = mat.unit;
      r.UQty1 = q.value(0);
      r.UQty2 = q.value(1);
      r.UQty3 = q.value(2);
      b.exec(MatUsageInsertSql(r));
    }
  }
}

// --- codes, parameters, stores, users ---

void writeCodes(Batch& b) {
  const struct {
    const char* type;
    const char* code;
    const char* dscp;
  } codes[] = {
      {"KPTYPE", "K", "廚房部門"}, {"KPTYPE", "B", "吧檯部門"},  {"KPTYPE", "G", "燒烤區"},
      {"KPTYPE", "S", "冷盤區"},   {"KDSPage", "1", "熱炒出餐"}, {"KDSPage", "2", "飲料吧"},
      {"PAYTYPE", "1", "現金"},    {"PAYTYPE", "2", "信用卡"},   {"PAYTYPE", "3", "悠遊卡"},
      {"PAYTYPE", "4", "禮券"},
  };
  // Writes department, kitchen-display page and payment codes. The KPTYPE and KDSPage codes are
  // the ones the menu rows refer to.
  for (const auto& c : codes)
  {
    CodeRow r;
    r.CodeType = u(c.type);
    r.Code = u(c.code);
    r.Dscp = u(c.dscp);
    b.exec(CodeInsertSql(r));
  }
}

// Each pair becomes one xxPARAM row, stamped with the current time in the database's own SQL.
void writeParams(Batch& b, const QList<QPair<QString, QString>>& params) {
  for (const auto& [id, value] : params)
    b.exec(QStringLiteral("INSERT INTO xxPARAM (ParamID, ParamValue, FileDate) VALUES (%1, %2, %3)")
               .arg(QuoteStr(id), QuoteStr(value), App().NowSQL));
}

// The business date, in the same yyyy/MM/dd form as the Calendar setting that writeIni writes.
QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")); }

// Besides the stores, registers two application entries. Their connection strings are written as
// given: one for the store system with its [DBNAME] placeholder, and one for the head office
// pointing at ZRXHQ, the same string that writeIni puts into the INI file.
void writeStores(Batch& b) {
  for (const DemoStore& s : kStores)
    b.exec(QStringLiteral("INSERT INTO Store (StoreID, StoreName, ZoneNo, ListNo, CompNo, TelNo, "
                          "Address, FileDate) VALUES (%1, %2, %3, %4, %5, %6, %7, %8)")
               .arg(QuoteStr(u(s.id)), QuoteStr(u(s.name)), QuoteStr(u(s.zone)),
                    QString::number(s.listNo), QuoteStr(u(s.compNo)), QuoteStr(u(s.tel)),
                    QuoteStr(u(s.address)), App().NowSQL));
  // The placeholder in this connection string is stored verbatim, not filled in here.
  b.exec(QStringLiteral("INSERT INTO ID_APSYS (APID, APName, adocntstr, DBPWD, FileDate) VALUES "
                        "('QJ', '門市系統', 'Provider=SQLite;Data Source=[DBNAME];password=', '', %1)")
             .arg(App().NowSQL));
  b.exec(QStringLiteral("INSERT INTO ID_APSYS (APID, APName, adocntstr, DBPWD, FileDate) VALUES "
                        "('ZRX', '總部系統', 'Provider=SQLite;Data Source=ZRXHQ', '', %1)")
             .arg(App().NowSQL));
}

// Writes five users in four groups, then one rights row per group for each of the two
// applications, 8 rows in all, on program ZRX0103.
void writeUsers(Batch& b) {
  // Passwords are not kept in the demo: the rights check reads but does not use them.
  const struct {
    const char* id;
    const char* name;
    const char* group;
  } users[] = {{"DEVELOPER", "開發人員", "DEV"}, {"ZAVI", "系統管理員", "ADMIN"},
               {"A001", "王小明", "HQ"},         {"A002", "陳美玲", "HQ"},
               {"S001", "李志豪", "STORE"}};
  for (const auto& usr : users)
    b.exec(QStringLiteral("INSERT INTO ID_User (UserID, UserName, UserPWD, GrpID, FileDate) "
                          "VALUES (%1, %2, '', %3, %4)")
               .arg(QuoteStr(u(usr.id)), QuoteStr(u(usr.name)), QuoteStr(u(usr.group)), App().NowSQL));
  const struct {
    const char* group;
    const char* run;
    const char* add;
    const char* del;
  } rights[] = {{"DEV", "Y", "Y", "Y"}, {"ADMIN", "Y", "Y", "Y"}, {"HQ", "Y", "Y", "N"},
                {"STORE", "N", "N", "N"}};
  // %4 is used twice, so UFlag always equals AFlag. The HQ group gets R=Y, A=Y, D=N, U=Y, and Q
  // and P are always 'Y'.
  for (const auto& r : rights)
    for (const char* apid : {"QJ", "ZRX"})
      b.exec(QStringLiteral("INSERT INTO ID_Right (GrpID, APID, ProgID, RFlag, AFlag, DFlag, UFlag, "
                            "QFlag, PFlag, FileDate) VALUES (%1, '%2', 'ZRX0103', %3, %4, %5, %4, "
                            "'Y', 'Y', %6)")
                 .arg(QuoteStr(u(r.group)), QString::fromLatin1(apid), QuoteStr(u(r.run)),
                      QuoteStr(u(r.add)), QuoteStr(u(r.del)), App().NowSQL));
  // The head-office group does not see the store in Kaohsiung in the store picker.
  b.exec(QStringLiteral("INSERT INTO StoreRight (storeid, apid, GrpID, CFlag, FileDate) VALUES "
                        "('B03', 'ZRX', 'HQ', 'Y', %1)").arg(App().NowSQL));
  b.exec(QStringLiteral("INSERT INTO StoreRight (storeid, apid, GrpID, CFlag, FileDate) VALUES "
                        "('A01', 'ZRX', 'HQ', 'N', %1)").arg(App().NowSQL));
}

// --- store overrides, price changes, promotions, orders ---

void writeOverrides(Batch& b, const Menu& m) {
  // Each item override starts as a copy of the head-office item's fields with ItemNo "0", and the
  // lambda then changes only what differs for that store.
  auto itemOverride = [&](const char* store, const char* item,
                          const std::function<void(MenuSSRow&)>& change) {
    const MenuItemRow* it = findItem(m, u(item));
    // A missing demo item stops the whole batch: every later statement of the head-office database
    // is skipped and the file is rolled back.
    if (!it) return b.fail(QStringLiteral("demo item missing: ") + u(item));
    MenuSSRow r;
    r.StoreID = u(store);
    r.TypeNo = it->TypeNo;
    // ItemNo "0" is the default. Only the override for store A03 sets "1" and adds an Opt1 value.
    r.ItemNo = QStringLiteral("0");
    r.ItemName = it->ItemName;
    r.Price1 = it->Price1;
    r.Price2 = it->Price2;
    r.Price3 = it->Price3;
    r.KPtype = it->KPtype;
    r.ImgFile = it->ImgFile;
    r.CtrlFlag = it->CtrlFlag;
    r.AvailTime = it->AvailTime;
    r.Remark = it->Remark;
    change(r);
    b.exec(MenuSSInsertSql(r));
  };
  itemOverride("A02", "紅燒牛肉麵", [](MenuSSRow& r) { r.Price1 = QStringLiteral("200"); });
  itemOverride("A02", "珍珠奶茶", [](MenuSSRow& r) {
    r.Price1 = QStringLiteral("55");
    r.Price2 = QStringLiteral("65");
  });
  itemOverride("A03", "滷肉飯", [](MenuSSRow& r) {
    r.ItemNo = QStringLiteral("1");
    r.Opt1 = QStringLiteral("BQ1201");
  });
  itemOverride("A01", "石頭火鍋", [](MenuSSRow& r) { r.KPtype = QStringLiteral("G"); });
  itemOverride("B02", "芒果冰", [](MenuSSRow& r) { r.NoSale = kNoSaleMark; });
  itemOverride("B02", "白飯", [](MenuSSRow& r) { r.ImgFile = QStringLiteral("&H80FFFF"); });
  // Category-level rows: the Taichung store sells no beer; a colour for Tainan's hot pots.
  auto categoryOverride = [&](const char* store, const char* typeNo, const QString& noSale,
                              const QString& remark) {
    // A category-level row names only the category, with ItemNo "0" and no item name, and carries
    // just the no-sale mark or the colour.
    MenuSSRow r;
    r.StoreID = u(store);
    r.TypeNo = u(typeNo);
    r.ItemNo = QStringLiteral("0");
    r.NoSale = noSale;
    r.Remark = remark;
    b.exec(MenuSSInsertSql(r));
  };
  categoryOverride("B01", "30", kNoSaleMark, QString());
  categoryOverride("B02", "8", QString(), QStringLiteral("&H4040FF"));

  // Store-level material rows: store A01 gets mango with NoSend 'V' and price 0, and store B01
  // gets shrimp at its own price.
  b.exec(QStringLiteral("INSERT INTO MatListSS (StoreID, MatName, MatNo, NoSend, MatPrice, Remark, "
                        "FileDate) VALUES ('A01', '芒果', 'C009', 'V', 0, '', %1)").arg(App().NowSQL));
  b.exec(QStringLiteral("INSERT INTO MatListSS (StoreID, MatName, MatNo, NoSend, MatPrice, Remark, "
                        "FileDate) VALUES ('B01', '蝦仁', 'B001', '', 0.55, '在地供應', %1)")
             .arg(App().NowSQL));
  // Store B02 replaces one material with another (A004) in one dish, with amounts for each price
  // level.
  b.exec(QStringLiteral("INSERT INTO MatSS (StoreID, ItemName, MatName, SubMatName, SubStkNo, UQty1, "
                        "UQty2, UQty3, UQty4, UQty5, Remark, FileDate) VALUES ('B02', '宮保雞丁', "
                        "'雞腿肉', '雞胸肉', 'A004', 150, 220, 300, 0, 0, '', %1)")
             .arg(App().NowSQL));
}

// Writes one scheduled price change per listed item, copying the item's current fields and raising
// the first two prices by the amount given.
void writePriceChanges(Batch& b, const Menu& m) {
  const struct {
    const char* item;
    double rise;
  } changes[] = {{"紅燒牛肉麵", 20}, {"清燉牛肉麵", 20}, {"半筋半肉麵", 20},
                 {"滷肉飯", 5},      {"排骨飯", 10}};
  for (const auto& c : changes) {
    const MenuItemRow* it = findItem(m, u(c.item));
    // Returning on a missing item also skips the remaining changes, and the failed batch skips
    // everything written after it.
    if (!it) return b.fail(QStringLiteral("demo item missing: ") + u(c.item));
    // Val of an empty price is 0, which the rule for the second price relies on.
    const double p1 = Val(it->Price1), p2 = Val(it->Price2);
    PriceChangeRow r;
    // A batch that starts on the first day of next month and runs to the end of that year.
    const QDate next = QDate::currentDate().addMonths(1);
    // Called in December, next month is January of the following year, so the batch runs through
    // that whole year.
    r.DateB = QDate(next.year(), next.month(), 1).toString(QStringLiteral("yyyy/MM/dd"));
    r.DateE = QDate(next.year(), 12, 31).toString(QStringLiteral("yyyy/MM/dd"));
    r.TypeNo = it->TypeNo;
    r.ItemNo = it->ItemNo;
    r.ItemName = it->ItemName;
    r.ItemType = it->ItemType;
    r.Price1 = it->Price1;
    r.Price2 = it->Price2;
    r.Price3 = it->Price3;
    // Price1 always rises: 紅燒牛肉麵 goes from 180 to 200.
    r.NewPrice1 = num(p1 + c.rise);
    // The second price rises only if the item has one. 滷肉飯 goes from 35/50 to 40/55, while 排骨飯,
    // which has no second price, gets "0".
    r.NewPrice2 = num(p2 > 0 ? p2 + c.rise : 0);
    r.NewPrice3 = it->Price3;
    r.KPtype = it->KPtype;
    r.OpenCode = it->OpenCode;
    r.ItemCode = it->ItemCode;
    r.Remark = it->Remark;
    r.CtrlFlag = it->CtrlFlag;
    r.AvailTime = it->AvailTime;
    r.ImgFile = it->ImgFile;
    b.exec(PriceChangeInsertSql(r));
  }
}

// Writes three promotions. Only the first-price date fields can be empty; explicit values such as
// "0000/00/00" or "9999/99/99" are stored as written.
void writePromotions(Batch& b) {
  const struct {
    const char* name;
    const char* type;
    const char* from;
    const char* to;
    const char* check;
    const char* match;
    double qty;
    const char* code;
    const char* store;
  } promos[] = {
      {"珍奶第二杯半價", "II", "", "9999/99/99", "珍珠奶茶", "珍珠奶茶", 2, "50", ""},
      {"啤酒買五送一", "KK", "", "", "台灣啤酒", "台灣啤酒", 6, "100", ""},
      {"套餐加購甜點", "TA", "0000/00/00", "9999/99/99", "芒果布丁", "排骨套餐", 1, "30", "A01"},
  };
  // Empty dates are this month's first day and, for the second, the end of the next month.
  const QDate today = QDate::currentDate();
  // Dates are worked out once, from the same current date for every promotion.
  const QString monthStart =
      QDate(today.year(), today.month(), 1).toString(QStringLiteral("yyyy/MM/dd"));
  const QDate next = today.addMonths(1);
  const QString nextMonthEnd = QDate(next.year(), next.month(), next.daysInMonth())
                                   .toString(QStringLiteral("yyyy/MM/dd"));
  for (const auto& p : promos) {
    // The first character of each field decides: an empty string takes the computed date, so the
    // beer promotion runs from this month's first day to the last day of next month.
    const QString from = *p.from ? u(p.from) : monthStart;
    const QString to = *p.to ? u(p.to) : nextMonthEnd;
    b.exec(QStringLiteral("INSERT INTO PROMOL2 (PromoName, PromoType, PDateB, PDateE, CheckItem, "
                          "CheckGroup, MatchItem, MatchGroup, MatchItem2, MatchGroup2, MatchQty, "
                          "PriceCode, Remark, StoreID, UserID, FileDate) VALUES (%1, %2, %3, %4, %5, "
                          "'', %6, '', '', '', %7, %8, '', %9, 'ZAVI', %10)")
               .arg(QuoteStr(u(p.name)), QuoteStr(u(p.type)), QuoteStr(from), QuoteStr(to),
                    QuoteStr(u(p.check)), QuoteStr(u(p.match)), num(p.qty), QuoteStr(u(p.code)),
                    QuoteStr(u(p.store)))
               .arg(App().NowSQL));
  }
}

// Writes demo order lines and member points. The choice depends only on the menu's order, so every
// run gives the same rows.
void writeOrders(Batch& b, const Menu& m) {
  // A few order lines already taken at the stores, spread deterministically over the menu.
  int n = 0;
  // Takes every seventh menu row (0, 7, 14, …) and stops after 40 lines or at the end of the list.
  for (int i = 0; i < m.items.size() && n < 40; i += 7) {
    const MenuItemRow& it = m.items[i];
    // Side items and market-price items are skipped: they have no usable first price for an
    // amount.
    if (IsSideItemCategory(int(Val(it.TypeNo))) || it.OpenCode == kOpenPrice) continue;
    // n % 7 reaches only the first seven stores, so the closed store gets no orders.
    const DemoStore& s = kStores[n % 7];
    // Quantities cycle 1, 2, 3, and the amount is qty × Price1. A third line with price 180 gives
    // 3 × 180 = 540.
    const double qty = 1 + n % 3;
    b.exec(QStringLiteral("INSERT INTO OrderI (StoreID, OrderNo, TypeNo, ItemNo, ItemName, Qty, Price, "
                          "Amount, Remark, FileDate) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, '', %9)")
               .arg(QuoteStr(u(s.id)), QuoteStr(QStringLiteral("O%1").arg(1001 + n / 3)), it.TypeNo,
                    it.ItemNo, QuoteStr(it.ItemName), num(qty), it.Price1, num(qty * Val(it.Price1)))
               .arg(App().NowSQL));
    ++n;
  }
  // Three members get points at the first three stores: 120, 240 and 360.
  const char* members[] = {"0912345678", "0922333444", "0933555666"};
  for (int i = 0; i < 3; ++i)
    b.exec(QStringLiteral("INSERT INTO VIPPointI (VIPNo, StoreID, Points, Remark, FileDate) VALUES "
                          "('%1', %2, %3, '', %4)")
               .arg(QString::fromLatin1(members[i]), QuoteStr(u(kStores[i].id)),
                    QString::number(120 * (i + 1)), App().NowSQL));
}

// --- a store's own database ---

void writeStoreTables(Batch& b) {
  // Writes the shifts and the report time slots. The head office gets them as well, since
  // makeHeadOffice calls this too.
  const QString now = App().NowSQL;
  // The shift times are stored as times of day on a fixed base date. The third shift has NULL
  // times and a remark instead.
  b.exec(QStringLiteral("INSERT INTO Shift (ShiftID, ShiftName, TimeB, TimeE, Remark, FileDate) VALUES "
                        "('1', '早班', '1899-12-30 08:00:00', '1899-12-30 16:00:00', '', %1)").arg(now));
  b.exec(QStringLiteral("INSERT INTO Shift (ShiftID, ShiftName, TimeB, TimeE, Remark, FileDate) VALUES "
                        "('2', '晚班', '1899-12-30 16:00:00', '1899-12-30 23:59:00', '', %1)").arg(now));
  b.exec(QStringLiteral("INSERT INTO Shift (ShiftID, ShiftName, TimeB, TimeE, Remark, FileDate) VALUES "
                        "('3', '大夜班', NULL, NULL, '停用', %1)").arg(now));
  // Five report slots numbered 1 to 5. The last ends at "24:00", stored as given.
  const char* timeSlots[][3] = {{"早餐", "06:00", "10:30"},   {"午餐", "10:30", "14:00"},
                            {"下午茶", "14:00", "17:00"}, {"晚餐", "17:00", "21:00"},
                            {"宵夜", "21:00", "24:00"}};
  for (int i = 0; i < 5; ++i)
    b.exec(QStringLiteral("INSERT INTO RptTimeSet (ListNo, RptTimeName, TimeB, TimeE, Remark, FileDate) "
                          "VALUES (%1, %2, '%3', '%4', '', %5)")
               .arg(QString::number(i + 1), QuoteStr(u(timeSlots[i][0])), QString::fromLatin1(timeSlots[i][1]),
                    QString::fromLatin1(timeSlots[i][2]), now));
}

// Writes two areas and the tables. The last three tables are private rooms in area B, and the rest
// are tables in area A.
void writeTableLayout(Batch& b, int tables) {
  const QString now = App().NowSQL;
  b.exec(QStringLiteral("INSERT INTO TblArea (AreaNo, AreaName, Remark, FileDate) VALUES "
                        "('A', '一樓大廳', '', %1)").arg(now));
  b.exec(QStringLiteral("INSERT INTO TblArea (AreaNo, AreaName, Remark, FileDate) VALUES "
                        "('B', '二樓包廂', '', %1)").arg(now));
  for (int i = 0; i < tables; ++i) {
    // With 12 tables, i = 0 to 8 become A01 to A09 and i = 9 to 11 become rooms B01 to B03.
    const bool room = i >= tables - 3;
    const QString area = room ? QStringLiteral("B") : QStringLiteral("A");
    // Room positions restart at 0, so numbering and layout begin again in area B.
    const int pos = room ? i - (tables - 3) : i;
    // Seats: 10 in a room, otherwise 2 when pos % 3 == 0 and 4 when not. The grid has four per
    // row: pos 5 gets top 300 + 1×1200 = 1500 and left 300 + 1×1500 = 1800.
    b.exec(QStringLiteral("INSERT INTO TblInfo (AreaNo, TblNo, TblName, TblType, TblSeat, DispTop, "
                          "DispLeft, DispWidth, DispHeight, Remark, FileDate) VALUES ('%1', '%2', "
                          "%3, '%4', %5, %6, %7, 1200, 900, '', %8)")
               .arg(area, QStringLiteral("%1%2").arg(area).arg(pos + 1, 2, 10, QLatin1Char('0')),
                    QuoteStr(room ? QStringLiteral("包廂%1").arg(pos + 1)
                                  : QStringLiteral("%1桌").arg(pos + 1)),
                    room ? QStringLiteral("R") : QStringLiteral("T"),
                    QString::number(room ? 10 : (pos % 3 == 0 ? 2 : 4)),
                    QString::number(300 + (pos / 4) * 1200), QString::number(300 + (pos % 4) * 1500),
                    now));
  }
}

// Builds one store's database, named after its compNo (S0101.db and so on), in one transaction,
// following the same pattern as makeHeadOffice.
bool makeStoreDb(const QString& datDir, const DemoStore& s, int index, const Menu& menu,
                 QString* error) {
  // An existing file of that name is deleted first.
  auto c = createDatabase(datDir + QLatin1Char('/') + u(s.compNo) + QStringLiteral(".db"), error);
  if (!c) return false;
  Batch b(*c, error);
  // A failed begin marks the batch as failed, so no statement is run and the error ends with
  // "begin".
  if (!c->begin()) b.fail(QStringLiteral("begin"));
  // The table script is found through SqlScriptDir. MakeDemoChain checked only that its
  // head_office.sql exists, so a missing store.sql fails here.
  b.script(SqlScriptDir(QStringLiteral("postgresql")) + QStringLiteral("/store.sql"));

  // The menu as the store's POS system loaded it; some stores route a few items to other
  // departments than the head office does.
  Menu own = menu;
  // The index is the store's position in kStores: index 1 (A02) sends category 6 to the kitchen,
  // and index 4 (B01) sends category 25 there.
  for (MenuItemRow& r : own.items) {
    if (index == 1 && r.TypeNo == QLatin1String("6")) r.KPtype = kKPKitchen;
    if (index == 4 && r.TypeNo == QLatin1String("25")) r.KPtype = kKPKitchen;
  }
  writeMenu(b, own, false);
  // Only notes with a TypeNo below kCategoryNoteTypeLimit are written to a store.
  for (const MenuNoteRow& n : own.notes)
    if (Val(n.TypeNo) < kCategoryNoteTypeLimit) b.exec(MenuNoteInsertSql(n));
  writeCodes(b);
  writeParams(b, {{QStringLiteral("StoreID"), u(s.id)},
                  {QStringLiteral("StoreName"), u(s.name)},
                  {kParamOPDATE, today()}});
  writeStoreTables(b);
  // The number of tables depends on the position: 10, 12, 14, then 10 again. The fourth store
  // (index 3) gets 10.
  writeTableLayout(b, 10 + index % 3 * 2);
  // Commit only when every step succeeded. A failed commit turns into a rollback below.
  if (b.ok() && !c->commit()) b.fail(QStringLiteral("commit"));
  // On failure the message built by the Batch gets the file name in front of it.
  if (!b.ok()) {
    c->rollback();
    if (error) *error = u(s.compNo) + QStringLiteral(".db: ") + *error;
  }
  return b.ok();
}

// Builds ZRXHQ.db: the schema, a check of the per-store tables, the full menu with side items and
// all notes, then master data, overrides, price changes, promotions, orders and the store tables,
// in one transaction.
bool makeHeadOffice(const QString& datDir, const Menu& menu, QString* error) {
  auto c = createDatabase(datDir + QStringLiteral("/ZRXHQ.db"), error);
  if (!c) return false;
  Batch b(*c, error);
  if (!c->begin()) b.fail(QStringLiteral("begin"));
  b.script(SqlScriptDir(QStringLiteral("postgresql")) + QStringLiteral("/head_office.sql"));
  // The upgrade is run only after the script succeeded. Its result is not checked; instead the two
  // tables that writeOverrides and writePriceChanges need are checked directly.
  if (b.ok()) {
    UpgradeMenuTables(c.get(), true, true);
    if (!fdQJV_DBTableExists(c.get(), QStringLiteral("MenuSS")) ||
        !fdQJV_DBTableExists(c.get(), QStringLiteral("PriceChange")))
      b.fail(QStringLiteral("per-store tables"));
  }
  // These writers are called even after a failure, but the Batch turns each of their statements
  // into a no-op.
  writeMenu(b, menu, true);
  for (const MenuNoteRow& n : menu.notes) b.exec(MenuNoteInsertSql(n));
  writeMaterials(b);
  writeCodes(b);
  // Head-office parameters: the business date, two empty custom settings, item promotions on,
  // StoreID "HQ" and ProdAPP "N".
  writeParams(b, {{kParamOPDATE, today()},
                  {kParamCustItemRemark, QString()},
                  {kParamCustApp, QString()},
                  {kParamItemPromo, QStringLiteral("Y")},
                  {QStringLiteral("StoreID"), QStringLiteral("HQ")},
                  {QStringLiteral("ProdAPP"), QStringLiteral("N")}});
  writeStores(b);
  writeUsers(b);
  writeOverrides(b, menu);
  writePriceChanges(b, menu);
  writePromotions(b);
  writeOrders(b, menu);
  writeStoreTables(b);
  // Same end as makeStoreDb: commit if all went well, otherwise roll back and put the file name in
  // front of the error.
  if (b.ok() && !c->commit()) b.fail(QStringLiteral("commit"));
  if (!b.ok()) {
    c->rollback();
    if (error) *error = QStringLiteral("ZRXHQ.db: ") + *error;
  }
  return b.ok();
}

// Writes IDPARAM.INI with a PARAM section. Both connection keys point at the head-office database,
// and IDMSG names the message database that MakeDemoChain creates next.
bool writeIni(const QString& datDir, QString* error) {
  const QString hq = QStringLiteral("Provider=SQLite;Data Source=ZRXHQ");
  // The Calendar and DateSep values match the yyyy/MM/dd dates written into the databases.
  const QStringList lines = {
      QStringLiteral("[PARAM]"),
      QStringLiteral("CustName=饗宴餐飲集團"),
      QStringLiteral("CorpName=饗宴餐飲股份有限公司"),
      QStringLiteral("Calendar=YYYY/MM/DD"),
      QStringLiteral("DateSep=/"),
      QStringLiteral("IDMSG=IDMSG.db"),
      QStringLiteral("GCNT=") + hq,
      QStringLiteral("DevRightsCnt=") + hq,
  };
  QFile f(datDir + QStringLiteral("/IDPARAM.INI"));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    if (error) *error = QStringLiteral("Cannot write ") + f.fileName();
    return false;
  }
  // Lines are joined with CRLF, including a final one, and written as UTF-8, replacing any earlier
  // file.
  f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
  return true;
}

}  // namespace

// Returns the first folder <root>/<dialect> that contains head_office.sql, or an empty string. The
// roots are tried in this order: ZRX_SQL_DIR, ProgDir/../sql, ../sql and ../../sql from the
// executable, then the source tree.
QString SqlScriptDir(const QString& dialect) {
  QStringList roots;
  // An empty or unset variable adds no root.
  const QString env = qEnvironmentVariable("ZRX_SQL_DIR");
  if (!env.isEmpty()) roots << env;
  if (!App().ProgDir.isEmpty()) roots << App().ProgDir + QStringLiteral("/../sql");
  // applicationDirPath needs a running QCoreApplication, so those two roots are added only when
  // one exists.
  if (QCoreApplication::instance()) {
    const QString exe = QCoreApplication::applicationDirPath();
    roots << exe + QStringLiteral("/../sql") << exe + QStringLiteral("/../../sql");
  }
  // The source tree the program was built from.
  roots << QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../sql");
  // cleanPath folds the "/../" parts, so the returned path has no relative steps.
  for (const QString& root : roots) {
    const QString dir = QDir::cleanPath(root + QLatin1Char('/') + dialect);
    // Only head_office.sql marks a folder as found, and store.sql is not checked here.
    if (QFileInfo(dir + QStringLiteral("/head_office.sql")).isFile()) return dir;
  }
  return {};
}

// Creates the folder, checks that the scripts can be found, then writes the INI file, the message
// database, the head office and every store, in that order. It stops at the first failure with
// error set and leaves files already written in place.
bool MakeDemoChain(const QString& datDir, QString* error) {
  if (error) error->clear();
  // mkpath also creates missing parent folders and succeeds if the folder already exists.
  if (!QDir().mkpath(datDir)) {
    if (error) *error = QStringLiteral("Cannot create the folder ") + datDir;
    return false;
  }
  // Checked before anything is written, so a missing script folder leaves the data folder empty.
  if (SqlScriptDir(QStringLiteral("postgresql")).isEmpty()) {
    if (error) *error = QStringLiteral("The table scripts (sql/postgresql) were not found; set ZRX_SQL_DIR");
    return false;
  }
  // writeIni fills error itself.
  if (!writeIni(datDir, error)) return false;
  if (!CreateMsgDB(datDir + QStringLiteral("/IDMSG.db"))) {
    if (error) *error = QStringLiteral("Cannot write the message database: ") + Err().Description;
    return false;
  }
  // Created after the INI file and the message database, so the dialect is switched only for the
  // SQL of the demo databases.
  DialectScope dialect;
  // Built once and passed by reference. Each store adapts its own copy.
  const Menu menu = buildMenu();
  if (!makeHeadOffice(datDir, menu, error)) return false;
  int index = 0;
  // Every entry of kStores, including the closed store, gets its own database, with index 0 to 7
  // in table order.
  for (const DemoStore& s : kStores)
    if (!makeStoreDb(datDir, s, index++, menu, error)) return false;
  return true;
}
