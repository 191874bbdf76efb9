/// The game's balance values and switches, which the remote configuration may override.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/json_record.h"
#include "kit/config/tavrix_config.h"

namespace bedside {

/// A switch is on at 1, a duration is in seconds, and a "level" is the unlock counter. Lists are texts of JSON whose
/// keys need no quotes.
struct GameConfig : TavrixConfig {
  int RatePopUpAtLevel = 12;

  // The cash bag.
  float VideoBagRewardCostMultiplaier = 1;
  int VideoBagRewardShowTime = 60;
  int VideoBagMinimumCost = 100;
  int VideoBagMaximumCost = 0;
  int VideoBagMaximumCostActivationIndex = 223;
  int ActivateUIRewardButton = 0;
  int UIRewardShowDelayTime = 10;
  int UIRewardDisapearTime = 10;
  int ActivateLowerVideoBadCost = 0;
  std::string LowerVideoBagCostProcent = "{1:100,2:100,3:100,4:100}";

  // Interstitials.
  int InterstitialFromLevel = 12;
  int InterstitialBonusSum = 0;
  int InterstitialCounterTimer = 5;
  int UpgradePanelAdRewardFromLevel = 11;

  // The starter pack and the cash offer.
  int StarterPackMoneyCount = 10000;
  int StarterPackTicketCount = 20;
  int StarterPackGemCount = 100;
  int StarterPackFirstShow = 1;
  int StartedPackFromLevel = 13;
  int HapticDisabledByDefault = 0;
  int m_StartedPackShowTime = 7200;
  int CashOfferMoneyMultiplaier = 6;
  int CashOfferMinMoneySum = 10000;
  int m_CashOfferShowTime = 28800;
  int m_CashOfferDelayTime = 57600;

  // Boosts.
  int SpetcialOfferWorldPanelActivate = 0;
  int SpecialOfferCloseButtonDelayTime = 180;
  int SpecialOfferDefaultDelayTime = 300;
  int SpecialOfferSpeedBoost = 1;
  int specialOfferMagnet = 1;

  // Switches and thresholds.
  int dynamic_quality = 1;
  int AfkInterstitialShowTime = 180;
  int ActivateInterstitialTimer = 1;
  int InterstitialShowFromCollectedMoney = 200;
  int ActivateDebug = 0;
  int ActivateUpgradePanel = 1;
  int SeparateWorkersAndPlayerUpgrades = 0;
  int LocalUpgradeCashAdDelayTime = 43200;
  int ActivateTaskManager = 0;
  int ActivateAllOffers = 0;
  int ActivateAdBanners = 0;

  // The welcome-back and new-floor offers.
  int WelcomeBackOfferCashBagMultiplaier = 20;
  int WelcomeBackOfferTicketCount = 20;
  int WelcomeBackOfferDelayTime = 172800;
  int WelcomeBackOfferActiveTime = 28800;
  int NewFloorOfferCashBagMultiplaier = 30;
  int NewFloorOfferTicketCount = 30;
  int NewFloorOfferActiveTime = 14400;

  // The emergency-call event. Lists have one number for each milestone, and are keyed by progress in per cent.
  int EmergencyCallEventDuration = 1800;
  int EmergencyCallEventDelayTime = 28800;
  std::string EmergencyCallEventCashMinimumMilestoneSums = "[2000,3000,5000]";
  std::string EmergencyCallEventCashBagMultiplaiers = "[2,3,5]";
  std::string EmergencyCallEventMilestonesFloor1 = "{0:[25,50,100],25:[50,100,200],50:[50,100,200],75:[75,150,300]}";
  std::string EmergencyCallCashBagMultiplaiersFloor1 = "{0:[1,2,3],25:[1,2,3],50:[1,2,3],75:[1,2,3]}";
  std::string EmergencyCallCashMaxSumFloor1 = "[2000,3500,5500]";
  std::string EmergencyCallEventMilestonesFloor2 = "{0:[25,50,100],25:[50,100,200],50:[50,100,200],75:[75,150,300]}";
  std::string EmergencyCallCashBagMultiplaiersFloor2 = "{0:[0.5,1,2],25:[0.5,1,2],50:[0.5,1,2],75:[0.5,1,2]}";
  std::string EmergencyCallCashMaxSumFloor2 = "[5000,10000,20000]";
  std::string EmergencyCallEventMilestonesFloor3 = "{0:[50,100,200],25:[50,100,200],50:[75,150,300],75:[100,200,400]}";
  std::string EmergencyCallCashBagMultiplaiersFloor3 = "{0:[0.5,1,2],25:[0.5,1,2],50:[0.5,1,2],75:[0.5,1,2]}";
  std::string EmergencyCallCashMaxSumFloor3 = "[6000,12000,24000]";
  std::string EmergencyCallEventMilestonesFloor4 = "{0:[25,50,100],25:[50,100,200],50:[100,200,400],75:[125,250,500]}";
  std::string EmergencyCallCashBagMultiplaiersFloor4 = "{0:[0.5,1,2],25:[0.5,1,2],50:[0.5,1,2],75:[0.5,1,2]}";
  std::string EmergencyCallCashMaxSumFloor4 = "[8500,17000,35000]";

  // Rush hour.
  int RushHourDuration = 180;
  int RushHourTicketCount = 20;
  int RushHourCashBagMultiplaier = 5;

  // {floor x 1000 + position in the floor's table: price}
  std::string Floor1ProgressionPriceList =
      "{1001:0,1002:0,1003:0,1004:0,1005:0,1006:0,1007:0,1008:0,1009:0,1010:30,1011:30,1012:30,1013:25,1014:0,"
      "1015:0,1016:0,1017:0,1018:0,1019:0,1020:0,1021:0,1022:30,1023:0,1024:30,1025:0,1026:35,1027:0,1028:35,"
      "1029:35,1030:40,1031:50,1032:0,1033:0,1034:40,1035:50,1036:0,1037:0,1038:60,1039:90,1040:90,1041:0,1042:0,"
      "1043:110,1044:0,1045:0,1046:120,1047:0,1048:0,1049:140,1050:0,1051:0,1052:140,1053:150,1054:160,1055:0,"
      "1056:180,1057:140,1058:200,1059:0,1060:0,1061:0,1062:190,1063:0,1064:200,1065:220,1066:230,1067:240,1068:0,"
      "1069:0,1070:260,1071:270,1072:280,1073:300,1074:0,1075:310,1076:0,1077:340,1078:340,1079:0,1080:0,1081:350,"
      "1082:320,1083:400,1084:0,1085:0,1086:0,1087:380,1088:400,1089:430,1090:0,1091:0,1092:460,1093:470,1094:490,"
      "1095:510,1096:540,1097:0,1098:0,1099:0,1100:570,1101:0,1102:590,1103:540,1104:620,1105:650,1106:570,"
      "1107:700,1108:0,1109:0,1110:740,1111:0,1112:0,1113:0,1114:760,1115:780,1116:820,1117:0,1118:0,1119:840,"
      "1120:790,1121:870,1122:0,1123:920,1124:0,1125:0,1126:950,1127:980,1128:900,1129:1050,1130:0,1131:0,"
      "1132:1100,1133:1100}";
  std::string Floor2ProgressionPriceList =
      "{2001:0,2002:0,2003:0,2004:0,2005:0,2006:0,2007:0,2008:0,2009:0,2010:150,2011:0,2012:0,2013:0,2014:150,"
      "2015:70,2016:160,2017:0,2018:0,2019:0,2020:0,2021:0,2022:170,2023:180,2024:190,2025:210,2026:0,2027:0,"
      "2028:0,2029:185,2030:195,2031:205,2032:0,2033:215,2034:225,2035:200,2036:240,2037:0,2038:0,2039:220,2040:0,"
      "2041:240,2042:260,2043:0,2044:280,2045:320,2046:340,2047:0,2048:360,2049:380,2050:400,2051:0,2052:0,"
      "2053:430,2054:440,2055:450,2056:460,2057:0,2058:0,2059:0,2060:470,2061:480,2062:490,2063:500,2064:510,"
      "2065:0,2066:520,2067:530,2068:420,2069:0,2070:450,2071:0,2072:480,2073:520,2074:0,2075:560,2076:600,"
      "2077:620,2078:0,2079:660,2080:0,2081:0,2082:720,2083:740,2084:760,2085:780,2086:800,2087:820,2088:0,2089:0,"
      "2090:0,2091:840,2092:860,2093:880,2094:900,2095:0,2096:920,2097:940,2098:700,2099:0,2100:800,2101:0,"
      "2102:900,2103:1000,2104:1100,2105:1200,2106:1300,2107:1400,2108:0,2109:0,2110:0,2111:1550,2112:1600,"
      "2113:1700,2114:0,2115:0,2116:0,2117:1750,2118:1800,2119:1850,2120:0,2121:0,2122:1900,2123:1950,2124:1980,"
      "2125:1500,2126:0,2127:1800,2128:0,2129:0,2130:0,2131:2000,2132:2100,2133:0,2134:0,2135:2200,2136:2300,"
      "2137:0,2138:1500,2139:1600,2140:2400,2141:2500,2142:0,2143:0,2144:2000,2145:2100,2146:2200,2147:0,2148:0,"
      "2149:2300,2150:2400,2151:2600,2152:5100}";
  std::string Floor3ProgressionPriceList = "{3001:0,3002:0,3003:0,3004:0,3005:0,3006:500,3009:550,3010:600,3179:6200}";
  std::string Floor4ProgressionPriceList =
      "{4001:0,4002:0,4003:0,4004:0,4005:1000,4006:0,4007:0,4008:1050,4009:1100,4010:1140,4011:1150,4012:1160,"
      "4013:0,4014:0,4015:1170,4016:1180,4017:1190,4018:1210,4019:1220,4020:0,4021:1230,4022:1240,4023:0,4024:1250,"
      "4025:0,4026:1260,4027:0,4028:1280,4029:1290,4030:0,4031:1300,4032:1310,4033:0,4034:1320,4035:1340,4036:1350,"
      "4037:1360,4038:0,4039:1370,4040:1380,4041:0,4042:1390,4043:1410,4044:0,4045:1420,4046:1430,4047:0,4048:1440,"
      "4049:1450,4050:0,4051:1460,4052:0,4053:1480,4054:0,4055:0,4056:1490,4057:1500,4058:0,4059:0,4060:1550,"
      "4061:1580,4062:0,4063:1610,4064:1630,4065:0,4066:1660,4067:0,4068:1690,4069:1720,4070:0,4071:1740,4072:1770,"
      "4073:1800,4074:0,4075:1830,4076:0,4077:1860,4078:1880,4079:1910,4080:0,4081:0,4082:1940,4083:1970,4084:1990,"
      "4085:0,4086:2020,4087:2050,4088:0,4089:2080,4090:2110,4091:0,4092:2130,4093:2160,4094:0,4095:2190,4096:0,"
      "4097:2220,4098:0,4099:0,4100:2240,4101:2270,4102:2300,4103:0,4104:0,4105:2350,4106:2390,4107:0,4108:2420,"
      "4109:2460,4110:0,4111:2490,4112:0,4113:2530,4114:2560,4115:0,4116:2600,4117:2630,4118:0,4119:2670,4120:0,"
      "4121:2700,4122:2740,4123:2770,4124:0,4125:2810,4126:2840,4127:2880,4128:0,4129:2910,4130:0,4131:2950,"
      "4132:2980,4133:0,4134:3020,4135:3050,4136:0,4137:3090,4138:3120,4139:0,4140:3160,4141:3190,4142:0,4143:0,"
      "4144:3230,4145:3260,4146:3300,4147:0,4148:0,4149:3400,4150:0,4151:3440,4152:0,4153:3480,4154:0,4155:3520,"
      "4156:0,4157:3560,4158:3600,4159:3640,4160:3680,4161:3720,4162:3750,4163:0,4164:3790,4165:0,4166:3830,4167:0,"
      "4168:3870,4169:0,4170:3910,4171:0,4172:3950,4173:3990,4174:4030,4175:4070,4176:4110,4177:4150,4178:4190,"
      "4179:4230,4180:0,4181:0,4182:0,4183:4270,4184:0,4185:4310,4186:4350,4187:0,4188:4380,4189:0,4190:4420,"
      "4191:0,4192:4460,4193:0,4194:4500,4195:0,4196:4540,4197:4580,4198:0,4199:0,4200:4620,4201:0,4202:4660,"
      "4203:4700,4204:0,4205:0,4206:4800,4207:4860,4208:0,4209:0,4210:4920,4211:0,4212:4990,4213:0,4214:5050,"
      "4215:0,4216:5110,4217:0,4218:5170,4219:5230,4220:5300,4221:5360,4222:0,4223:5420,4224:5480,4225:5540,4226:0,"
      "4227:5610,4228:5670,4229:5730,4230:5790,4231:5860,4232:5920,4233:0,4234:5980,4235:6040,4236:0,4237:6100,"
      "4238:6170,4239:0,4240:6230,4241:0,4242:6290,4243:6350,4244:0,4245:6410,4246:6480,4247:0,4248:0,4249:0,"
      "4250:0,4251:6540,4252:8700}";

  // {floor x 100 + billboard: 0 or 1}
  std::string Floor1AdBannerActivationList =
      "{101:1,102:1,103:0,104:0,105:1,106:1,107:0,108:1,109:0,110:0,111:1,112:0}";
  std::string Floor2AdBannerActivationList =
      "{201:0,202:1,203:0,204:0,205:1,206:0,207:1,208:0,209:0,210:0,211:1,212:1,213:0,214:0,215:1}";
  std::string Floor3AdBannerActivationList =
      "{301:0,302:1,303:0,304:1,305:0,306:0,307:1,308:0,309:0,310:1,311:1,312:0,313:0,314:0,315:1,316:0,317:0,318:0}";
  std::string Floor4AdBannerActivationList =
      "{401:0,402:0,403:1,404:0,405:1,406:1,407:0,408:0,409:0,410:1,411:0,412:1,413:0,414:0,415:0,416:1,417:1,"
      "418:0,419:0,420:0,421:0,422:0}";

  // {floor x 100 + upgrade: price}
  std::string Floor1Level1LocalUpgradePriceList = "{101:60,102:80,103:100,104:120,105:135,106:150}";
  std::string Floor1Level2LocalUpgradePriceList = "{101:150,102:180,103:210,104:250,105:300,106:350}";
  std::string Floor1Level3LocalUpgradePriceList = "{101:400,102:500,103:600,104:700,105:800,106:950}";
  std::string Floor1Level4LocalUpgradePriceList = "{101:900,102:950,103:1000,104:1050,105:1100,106:1150}";
  std::string Floor1Level5LocalUpgradePriceList = "{101:1250,102:1350,103:1400,104:1500,105:1600,106:1850}";
  std::string Floor2Level1LocalUpgradePriceList = "{201:500,202:800,203:1100,204:1400,205:1600,206:1800}";
  std::string Floor2Level2LocalUpgradePriceList = "{201:1900,202:2100,203:2400,204:2600,205:2800,206:3200}";
  std::string Floor2Level3LocalUpgradePriceList = "{201:3300,202:3700,203:4100,204:4400,205:4800,206:5200}";
  std::string Floor2Level4LocalUpgradePriceList = "{201:5300,202:5600,203:5900,204:6100,205:6400,206:6900}";
  std::string Floor2Level5LocalUpgradePriceList = "{201:7000,202:7500,203:8000,204:8500,205:9000,206:9300}";
  std::string Floor3Level1LocalUpgradePriceList = "{301:500,302:700,303:800,304:1100,305:1400,306:1600}";
  std::string Floor3Level2LocalUpgradePriceList = "{301:1700,302:2000,303:2300,304:2600,305:2900,306:3300}";
  std::string Floor3Level3LocalUpgradePriceList = "{301:3400,302:4000,303:4600,304:5200,305:5800,306:6300}";
  std::string Floor3Level4LocalUpgradePriceList = "{301:6400,302:6800,303:7500,304:8000,305:8500,306:8900}";
  std::string Floor3Level5LocalUpgradePriceList = "{301:9000,302:9500,303:10000,304:10500,305:11000,306:11700}";
  std::string Floor4Level1LocalUpgradePriceList = "{401:1000,402:1300,403:1600,404:1900,405:2000,406:2150}";
  std::string Floor4Level2LocalUpgradePriceList = "{401:3400,402:3800,403:4100,404:4500,405:5000,406:5500}";
  std::string Floor4Level3LocalUpgradePriceList = "{401:5600,402:6200,403:6800,404:7400,405:8000,406:8400}";
  std::string Floor4Level4LocalUpgradePriceList = "{401:8500,402:8800,403:9100,404:9400,405:9800,406:10200}";
  std::string Floor4Level5LocalUpgradePriceList = "{401:10000,402:11500,403:13000,404:14500,405:16000,406:16500}";

  BEDSIDE_RECORD(
      RatePopUpAtLevel, VideoBagRewardCostMultiplaier, VideoBagRewardShowTime, VideoBagMinimumCost, VideoBagMaximumCost,
      VideoBagMaximumCostActivationIndex, ActivateUIRewardButton, UIRewardShowDelayTime, UIRewardDisapearTime,
      ActivateLowerVideoBadCost, LowerVideoBagCostProcent, InterstitialFromLevel, InterstitialBonusSum,
      InterstitialCounterTimer, UpgradePanelAdRewardFromLevel, StarterPackMoneyCount, StarterPackTicketCount,
      StarterPackGemCount, StarterPackFirstShow, StartedPackFromLevel, HapticDisabledByDefault, m_StartedPackShowTime,
      CashOfferMoneyMultiplaier, CashOfferMinMoneySum, m_CashOfferShowTime, m_CashOfferDelayTime,
      SpetcialOfferWorldPanelActivate, SpecialOfferCloseButtonDelayTime, SpecialOfferDefaultDelayTime,
      SpecialOfferSpeedBoost, specialOfferMagnet, dynamic_quality, AfkInterstitialShowTime, ActivateInterstitialTimer,
      InterstitialShowFromCollectedMoney, ActivateDebug, ActivateUpgradePanel, SeparateWorkersAndPlayerUpgrades,
      LocalUpgradeCashAdDelayTime, ActivateTaskManager, ActivateAllOffers, ActivateAdBanners,
      WelcomeBackOfferCashBagMultiplaier, WelcomeBackOfferTicketCount, WelcomeBackOfferDelayTime,
      WelcomeBackOfferActiveTime, NewFloorOfferCashBagMultiplaier, NewFloorOfferTicketCount, NewFloorOfferActiveTime,
      EmergencyCallEventDuration, EmergencyCallEventDelayTime, EmergencyCallEventCashMinimumMilestoneSums,
      EmergencyCallEventCashBagMultiplaiers, EmergencyCallEventMilestonesFloor1, EmergencyCallCashBagMultiplaiersFloor1,
      EmergencyCallCashMaxSumFloor1, EmergencyCallEventMilestonesFloor2, EmergencyCallCashBagMultiplaiersFloor2,
      EmergencyCallCashMaxSumFloor2, EmergencyCallEventMilestonesFloor3, EmergencyCallCashBagMultiplaiersFloor3,
      EmergencyCallCashMaxSumFloor3, EmergencyCallEventMilestonesFloor4, EmergencyCallCashBagMultiplaiersFloor4,
      EmergencyCallCashMaxSumFloor4, RushHourDuration, RushHourTicketCount, RushHourCashBagMultiplaier,
      Floor1ProgressionPriceList, Floor2ProgressionPriceList, Floor3ProgressionPriceList, Floor4ProgressionPriceList,
      Floor1AdBannerActivationList, Floor2AdBannerActivationList, Floor3AdBannerActivationList,
      Floor4AdBannerActivationList, Floor1Level1LocalUpgradePriceList, Floor1Level2LocalUpgradePriceList,
      Floor1Level3LocalUpgradePriceList, Floor1Level4LocalUpgradePriceList, Floor1Level5LocalUpgradePriceList,
      Floor2Level1LocalUpgradePriceList, Floor2Level2LocalUpgradePriceList, Floor2Level3LocalUpgradePriceList,
      Floor2Level4LocalUpgradePriceList, Floor2Level5LocalUpgradePriceList, Floor3Level1LocalUpgradePriceList,
      Floor3Level2LocalUpgradePriceList, Floor3Level3LocalUpgradePriceList, Floor3Level4LocalUpgradePriceList,
      Floor3Level5LocalUpgradePriceList, Floor4Level1LocalUpgradePriceList, Floor4Level2LocalUpgradePriceList,
      Floor4Level3LocalUpgradePriceList, Floor4Level4LocalUpgradePriceList, Floor4Level5LocalUpgradePriceList)
};

/// The record in force: the built-in one until the kit has started.
const GameConfig& Config();
const GameConfig& BuiltInConfig();

/// A list-valued setting.
using ConfigList = std::string GameConfig::*;

/// Reads a list as a map or vector. One that does not parse gives the built-in values.
template <class T>
T ReadConfigList(ConfigList list) {
  try {
    return FromJsonText<T>(Config().*list);
  } catch (const JsonError&) {
    return FromJsonText<T>(BuiltInConfig().*list);
  }
}

inline constexpr int kFloorCount = 4;
inline constexpr int kLevelsPerFloor = 5;

// Floors and levels count from 1.
ConfigList ProgressionPriceList(int floor);
ConfigList AdBannerActivationList(int floor);
ConfigList LocalUpgradePriceList(int floor, int level);
ConfigList EmergencyCallMilestoneList(int floor);
ConfigList EmergencyCallMultiplierList(int floor);
ConfigList EmergencyCallMaxCashList(int floor);

}  // namespace bedside
