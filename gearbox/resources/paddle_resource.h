// Template and control ids of the paddle-shift gearbox set-up dialog, its seven pages, the two
// pages of its restricted form and the paddle-shift gear recorder.
#pragma once

// Templates.
constexpr unsigned IDD_PADDLE_SETUP = 1022;
// The template ids run without a gap from 1022 to 1032, and kPaddleDialogs lists its templates in
// this same order. Template ids are unsigned, while control ids are int.
constexpr unsigned IDD_PADDLE_GEAR_PAGE = 1023;
constexpr unsigned IDD_PADDLE_SHIFT_PAGE = 1024;
constexpr unsigned IDD_PADDLE_LEVER_PAGE = 1025;
constexpr unsigned IDD_PADDLE_MID_NEUTRAL_PAGE = 1026;
constexpr unsigned IDD_PADDLE_COMPRESSOR_PAGE = 1027;
constexpr unsigned IDD_PADDLE_UPSHIFT_PAGE = 1028;
constexpr unsigned IDD_PADDLE_DOWNSHIFT_PAGE = 1029;
// The restricted form has its own templates for the gear and lever pages only; the other five
// pages have no restricted counterpart.
constexpr unsigned IDD_RESTRICTED_PADDLE_GEAR_PAGE = 1030;
constexpr unsigned IDD_RESTRICTED_PADDLE_LEVER_PAGE = 1031;
constexpr unsigned IDD_PADDLE_RECORDING = 1032;

// Set-up dialog (1022).
constexpr int IDC_GPD_GROUP = 1174;
// Control ids are numbered straight through from 1174 to 1337 across all the templates, so an id
// names one control on one page and no number is reused between pages.
constexpr int IDC_GPD_SHEET_FRAME = 1175;

// Gear page (1023).
constexpr int IDC_GPD_GEAR_COUNT = 1176;
constexpr int IDC_GPD_GEAR_COUNT_LABEL = 1177;
constexpr int IDC_GPD_GEAR_TABS = 1178;
constexpr int IDC_GPD_GEAR_NAME = 1179;
constexpr int IDC_GPD_GEAR_NAME_LABEL = 1180;
// Each slider takes five ids, here in the order value, label, spin, track, group. SliderGroup
// expects group, track, spin, value, label, so pass the constants by name and never count up from
// the first.
constexpr int IDC_GPD_LOW_VALUE = 1181;
constexpr int IDC_GPD_LOW_LABEL = 1182;
constexpr int IDC_GPD_LOW_SPIN = 1183;
constexpr int IDC_GPD_LOW_TRACK = 1184;
constexpr int IDC_GPD_LOW_GROUP = 1185;
// Repeats the order of the low limit 5 higher, and the ratio block does so 10 higher: the values
// are 1181, 1186 and 1191.
constexpr int IDC_GPD_HIGH_VALUE = 1186;
constexpr int IDC_GPD_HIGH_LABEL = 1187;
constexpr int IDC_GPD_HIGH_SPIN = 1188;
constexpr int IDC_GPD_HIGH_TRACK = 1189;
constexpr int IDC_GPD_HIGH_GROUP = 1190;
constexpr int IDC_GPD_RATIO_VALUE = 1191;
constexpr int IDC_GPD_RATIO_LABEL = 1192;
constexpr int IDC_GPD_RATIO_SPIN = 1193;
constexpr int IDC_GPD_RATIO_TRACK = 1194;
constexpr int IDC_GPD_RATIO_GROUP = 1195;
constexpr int IDC_GPD_RECORD_GEARS = 1196;
constexpr int IDC_GPD_RECORD_LABEL = 1197;
constexpr int IDC_GPD_GEAR_EXPLANATION = 1198;

// Shift page (1024).
constexpr int IDC_GPD_WAIT_TIME = 1199;
constexpr int IDC_GPD_WAIT_TIME_LABEL = 1200;
constexpr int IDC_GPD_SHIFT_EXPLANATION = 1201;

// Lever page (1025).
constexpr int IDC_GPD_SWITCH_TYPE = 1202;
constexpr int IDC_GPD_SWITCH_TYPE_LABEL = 1203;
// From this page on, slider blocks start with the group and go on with value, label, spin and
// track. An offset taken from the gear page, where the value comes first, would pick the wrong
// control here.
constexpr int IDC_GPD_UP_LEVEL_GROUP = 1204;
constexpr int IDC_GPD_UP_LEVEL_VALUE = 1205;
constexpr int IDC_GPD_UP_LEVEL_LABEL = 1206;
constexpr int IDC_GPD_UP_LEVEL_SPIN = 1207;
constexpr int IDC_GPD_UP_LEVEL_TRACK = 1208;
constexpr int IDC_GPD_DOWN_LEVEL_GROUP = 1209;
constexpr int IDC_GPD_DOWN_LEVEL_VALUE = 1210;
constexpr int IDC_GPD_DOWN_LEVEL_LABEL = 1211;
constexpr int IDC_GPD_DOWN_LEVEL_SPIN = 1212;
constexpr int IDC_GPD_DOWN_LEVEL_TRACK = 1213;
constexpr int IDC_GPD_LEVER_SPEED_GROUP = 1214;
constexpr int IDC_GPD_UPSHIFT_RPM = 1215;
// The labels of these two speed edits have constants of their own, although they too are numbered
// one above their edit.
constexpr int IDC_GPD_UPSHIFT_RPM_LABEL = 1216;
constexpr int IDC_GPD_DOWNSHIFT_RPM = 1217;
constexpr int IDC_GPD_DOWNSHIFT_RPM_LABEL = 1218;
constexpr int IDC_GPD_LEVER_EXPLANATION = 1219;

// Mid neutral page (1026): the enable box, then the four edits of each direction, each with
// its label at id + 1.
constexpr int IDC_GPD_MID_NEUTRAL = 1220;
constexpr int IDC_GPD_MID_DOWN_GROUP = 1221;
// The steps of 2 leave room for the labels: 1223 belongs to the label of this edit, so a new
// constant must not take any of the odd-looking gaps up to 1229.
constexpr int IDC_GPD_MID_DOWN_BOTH = 1222;
constexpr int IDC_GPD_MID_DOWN_PULSE = 1224;
constexpr int IDC_GPD_MID_DOWN_DELAY = 1226;
constexpr int IDC_GPD_MID_DOWN_RETRIES = 1228;
constexpr int IDC_GPD_MID_UP_GROUP = 1230;
// After the group at 1230 the edits fall on odd numbers, with labels on the even ones: this edit
// is 1231 and its label 1232. The last label, for the retries, is 1238, just below the explanation
// at 1239.
constexpr int IDC_GPD_MID_UP_DOWN_VALVE = 1231;
constexpr int IDC_GPD_MID_UP_PULSE = 1233;
constexpr int IDC_GPD_MID_UP_DELAY = 1235;
constexpr int IDC_GPD_MID_UP_RETRIES = 1237;
constexpr int IDC_GPD_MID_EXPLANATION = 1239;

// Compressor page (1027).
constexpr int IDC_GPD_INHIBIT_GROUP = 1240;
constexpr int IDC_GPD_INHIBIT_VALUE = 1241;
constexpr int IDC_GPD_INHIBIT_LABEL = 1242;
constexpr int IDC_GPD_INHIBIT_SPIN = 1243;
constexpr int IDC_GPD_INHIBIT_TRACK = 1244;
constexpr int IDC_GPD_START_GROUP = 1245;
constexpr int IDC_GPD_START_VALUE = 1246;
constexpr int IDC_GPD_START_LABEL = 1247;
constexpr int IDC_GPD_START_SPIN = 1248;
constexpr int IDC_GPD_START_TRACK = 1249;
constexpr int IDC_GPD_STOP_GROUP = 1250;
constexpr int IDC_GPD_STOP_VALUE = 1251;
constexpr int IDC_GPD_STOP_LABEL = 1252;
constexpr int IDC_GPD_STOP_SPIN = 1253;
constexpr int IDC_GPD_STOP_TRACK = 1254;
constexpr int IDC_GPD_COMPRESSOR_EXPLANATION = 1255;

// Upshift page (1028): each edit has its label at id + 1.
constexpr int IDC_GPD_UP_PERMISSION_GROUP = 1256;
constexpr int IDC_GPD_ALLOW_REVERSE_TO_NEUTRAL = 1257;
constexpr int IDC_GPD_ALLOW_NEUTRAL_TO_FIRST = 1258;
constexpr int IDC_GPD_UP_VALVE_GROUP = 1259;
// The labels of the four valve edits have no constants; the template derives them, so 1261, 1263,
// 1265 and 1267 are taken.
constexpr int IDC_GPD_UP_DELAY = 1260;
constexpr int IDC_GPD_UP_PRECHARGE = 1262;
constexpr int IDC_GPD_UP_HOLD = 1264;
constexpr int IDC_GPD_UP_REPOSITION = 1266;
constexpr int IDC_GPD_AUTO_UPSHIFT_GROUP = 1268;
constexpr int IDC_GPD_AUTO_UPSHIFT_RPM = 1269;
// Unlike those of the valve edits, the auto-upshift labels are named, and the template uses the
// names rather than adding 1. Renumbering an edit therefore means changing its label constant too.
constexpr int IDC_GPD_AUTO_UPSHIFT_RPM_LABEL = 1270;
constexpr int IDC_GPD_AUTO_UPSHIFT_ACCELERATOR = 1271;
constexpr int IDC_GPD_AUTO_UPSHIFT_ACCELERATOR_LABEL = 1272;
constexpr int IDC_GPD_UP_INTERVENTION_GROUP = 1273;
constexpr int IDC_GPD_UP_CUT_IGNITION = 1274;
constexpr int IDC_GPD_UP_MODIFY_IGNITION = 1275;
constexpr int IDC_GPD_UP_CUT_INJECTION = 1276;
constexpr int IDC_GPD_UP_WHOLE_TIME = 1277;

// Downshift page (1029): each edit has its label at id + 1.
constexpr int IDC_GPD_DOWN_PERMISSION_GROUP = 1278;
constexpr int IDC_GPD_ALLOW_FIRST_TO_NEUTRAL = 1279;
constexpr int IDC_GPD_ALLOW_NEUTRAL_TO_REVERSE = 1280;
constexpr int IDC_GPD_DOWN_VALVE_GROUP = 1281;
// The five edits from here to the repositioning one occupy 1282 to 1291 with their derived labels,
// which is why the next group starts at 1292.
constexpr int IDC_GPD_DOWN_MAX_RPM = 1282;
constexpr int IDC_GPD_DOWN_MAX_ACCELERATOR = 1284;
constexpr int IDC_GPD_DOWN_DELAY = 1286;
constexpr int IDC_GPD_DOWN_HOLD = 1288;
constexpr int IDC_GPD_DOWN_REPOSITION = 1290;
constexpr int IDC_GPD_DOWN_INTERVENTION_GROUP = 1292;
constexpr int IDC_GPD_DOWN_CUT_IGNITION = 1293;
constexpr int IDC_GPD_DOWN_THROTTLE_BLIP = 1294;
constexpr int IDC_GPD_DOWNSHIFT_NOTE = 1295;

// Restricted gear page (1030).
constexpr int IDC_CLI_GPD_GEAR_TABS = 1296;
// These blocks start with the group, whereas the full gear page starts with the value. The
// restricted ids are therefore not the full ones plus a fixed offset, and each control has to be
// mapped by name.
constexpr int IDC_CLI_GPD_LOW_GROUP = 1297;
constexpr int IDC_CLI_GPD_LOW_VALUE = 1298;
constexpr int IDC_CLI_GPD_LOW_LABEL = 1299;
constexpr int IDC_CLI_GPD_LOW_SPIN = 1300;
constexpr int IDC_CLI_GPD_LOW_TRACK = 1301;
constexpr int IDC_CLI_GPD_HIGH_GROUP = 1302;
constexpr int IDC_CLI_GPD_HIGH_VALUE = 1303;
constexpr int IDC_CLI_GPD_HIGH_LABEL = 1304;
constexpr int IDC_CLI_GPD_HIGH_SPIN = 1305;
constexpr int IDC_CLI_GPD_HIGH_TRACK = 1306;
constexpr int IDC_CLI_GPD_RATIO_GROUP = 1307;
constexpr int IDC_CLI_GPD_RATIO_VALUE = 1308;
constexpr int IDC_CLI_GPD_RATIO_LABEL = 1309;
constexpr int IDC_CLI_GPD_RATIO_SPIN = 1310;
constexpr int IDC_CLI_GPD_RATIO_TRACK = 1311;
constexpr int IDC_CLI_GPD_RECORD_GEARS = 1312;
constexpr int IDC_CLI_GPD_RECORD_LABEL = 1313;
constexpr int IDC_CLI_GPD_GEAR_EXPLANATION = 1314;

// Restricted lever page (1031).
constexpr int IDC_CLI_GPD_UP_LEVEL_GROUP = 1315;
constexpr int IDC_CLI_GPD_UP_LEVEL_VALUE = 1316;
constexpr int IDC_CLI_GPD_UP_LEVEL_LABEL = 1317;
constexpr int IDC_CLI_GPD_UP_LEVEL_SPIN = 1318;
constexpr int IDC_CLI_GPD_UP_LEVEL_TRACK = 1319;
constexpr int IDC_CLI_GPD_DOWN_LEVEL_GROUP = 1320;
constexpr int IDC_CLI_GPD_DOWN_LEVEL_VALUE = 1321;
constexpr int IDC_CLI_GPD_DOWN_LEVEL_LABEL = 1322;
constexpr int IDC_CLI_GPD_DOWN_LEVEL_SPIN = 1323;
constexpr int IDC_CLI_GPD_DOWN_LEVEL_TRACK = 1324;
constexpr int IDC_CLI_GPD_LEVER_EXPLANATION = 1325;

// Paddle-shift gear recorder (1032).
constexpr int IDC_RPD_GROUP = 1326;
// The recorder's OK and Cancel buttons use the standard IDOK and IDCANCEL, so they take no number
// from this block.
constexpr int IDC_RPD_GEAR_NAME = 1327;
constexpr int IDC_RPD_GEAR_LABEL = 1328;
constexpr int IDC_RPD_NEXT = 1329;
constexpr int IDC_RPD_NEXT_LABEL = 1330;
constexpr int IDC_RPD_VALUE = 1331;
constexpr int IDC_RPD_VALUE_LABEL = 1332;
constexpr int IDC_RPD_PROGRESS = 1333;
constexpr int IDC_RPD_UP_VALVE = 1334;
constexpr int IDC_RPD_DOWN_VALVE = 1335;
constexpr int IDC_RPD_HELP_GROUP = 1336;
// Highest control id of the set; a new control can continue from 1338 once that number is known to
// be free in the other resource headers.
constexpr int IDC_RPD_HELP = 1337;
