#pragma once
// The small shared vocabulary of the screens: event results, button commands, view types,
// dialog types and result pictures.
#include <cstdint>

// What an event handler made of an event.
typedef int32_t HandleResultType;
enum : HandleResultType {
  kHandleNotHandled = -1,  // the caller asks the next handler
  kHandleHandled = 0,
  kHandleInside = 2,  // the pointer lies inside the widget (BaseButton::MouseMove only)
};

// The command a button carries to its view and on to the menu state or the match; 0 is none.
// The match and the editor add their own commands to the same number space.
typedef int32_t ButtonCommand;
enum : ButtonCommand {
  kBtnNone = 0,
  kBtnTraining = 1,
  kBtnArcade = 2,
  kBtnVsMode = 3,
  kBtnOptions = 4,
  kBtnMoreGames = 5,
  kBtnContinue = 6,
  kBtnEditor = 38,
  kBtnPlayerName = 59,
  kBtn1PVsCpu = 60,
  kBtn1PVs2P = 61,
  kBtnInternet = 62,
  kBtnWifi = 63,
  kBtnWifiPlay = 64,
  kBtnBack = 65,
  kBtnWinBack = 66,
  kBtnTrainingGrenade = 67,
  kBtnTrainingCannon = 68,
  kBtnTrainingGun = 69,
  kBtnTrainingPricklyBall = 70,
  kBtnTrainingBanana = 71,
  kBtnScrollUp = 72,
  kBtnScrollDown = 73,
  kBtnPlay = 74,
  kBtnPageLeft = 75,
  kBtnPageRight = 76,
  kBtnExitMatch = 77,
  kBtnCreateRoom = 78,
  kBtnJoinRoom = 79,
  kBtnAnyRoom = 80,
  kBtnRunAsServer = 81,
  kBtnRunAsClient = 82,
  kBtnRunServer = 83,
  kBtnIp1Up = 84,
  kBtnIp2Up = 85,
  kBtnIp3Up = 86,
  kBtnIp4Up = 87,
  kBtnIp1Down = 88,
  kBtnIp2Down = 89,
  kBtnIp3Down = 90,
  kBtnIp4Down = 91,
  kBtnConnect = 92,
  kBtnWifiConnect = 93,
  kBtnResume = 94,
  kBtnExitGame = 95,
  kBtnExitNo = 96,
  kBtnMenu = 97,
  kBtnDialogNo = 98,
  kBtnDialogYes = 99,
  kBtnDialogDelete = 100,
  kBtnDialogSave = 101,
  kBtnRetry = 102,
  kBtnNext = 103,
  kBtnStopWaiting = 104,
  kBtnStop = 105,
  kBtnEditorNew = 106,
  kBtnEditorEdit = 107,
  kBtnEditorDelete = 108,
  // The keyboard keys 109 to 149 type " 1234567890QWERTYUIOPASDFGHJKLZXCVBNM_-.@" in order.
  kBtnKeyFirst = 109,
  kBtnKeyLast = 149,
  kBtnKeyBackspace = 150,
  kBtnKeyDone = 151,
  kBtnRoomNameCreate = 152,
  kBtnRoomNameJoin = 153,
  kBtnPasswordDoneCreate = 154,
  kBtnPasswordDoneJoin = 155,
  kBtnNeedPasswordYes = 156,
  kBtnNoPassword = 157,
  kBtnSettings = 159,
  kBtnHelp = 160,
  kBtnCredits = 161,
  kBtnPowerButtonOn = 166,
  kBtnPowerButtonOff = 167,
  kBtnPauseSettings = 168,
  kBtnPauseHelp = 169,
  kBtnMoregamesGame0 = 170,
  kBtnMoregamesGame1 = 171,
  kBtnMoregamesFull = 172,
  kBtnMoregamesLite = 173,
  kBtnOverrideSaveYes = 174,
  // The settings screen's switches of the effects and of the music.
  kBtnSoundOn = 175,
  kBtnSoundOff = 176,
  kBtnMusicOn = 177,
  kBtnMusicOff = 178,
};

// The commands the menus' scroll bars report with their values.
enum : ButtonCommand {
  kScrollbarPlaygroundList = 21,
  kScrollbarMusicVolume = 22,
  kScrollbarSoundVolume = 23,
};

// The characters the keyboard keys type, indexed by command - kBtnKeyFirst.
extern const char kKeyboardCharacters[];

// Whether a command is one of the keyboard's character keys, and the character it types.
inline bool IsKeyboardKey(ButtonCommand command) { return command >= kBtnKeyFirst && command <= kBtnKeyLast; }
inline char KeyboardKeyCharacter(ButtonCommand command) { return kKeyboardCharacters[command - kBtnKeyFirst]; }

// Every screen kind, indexing the layout table.
typedef int32_t ViewType;
enum : ViewType {
  kViewMainMenu = 0,
  kViewVsMode = 1,
  kViewTrainingWeapon = 2,
  kViewChoosePlayground = 3,
  kViewChoosePlaygroundForServer = 4,
  kViewChoosePlaygroundByThumbnail = 5,
  kViewNetwork = 6,
  kViewBattleServer = 7,
  kViewServer = 8,
  kViewClient = 9,
  kViewNetworkInternet = 10,
  kViewWifiClient = 11,
  kViewChoosePlaygroundWifi = 12,
  kViewDialog = 13,
  kViewGamePlay = 14,
  kViewEditorFileList = 15,
  kViewEditorFileName = 16,
  kViewEditor = 17,
  kViewPlayerName = 18,
  kViewBattleServerRoomName = 19,
  kViewBattleServerRoomPassword = 20,
  kViewHelp = 21,
  kViewCredit = 22,
  kViewOptions = 23,
  kViewOption = 24,
  kViewWin = 25,
  kViewMoreGames = 26,
  kViewTypeCount = 27,
};

// Which buttons a dialog shows (see DialogBase::Create).
typedef int32_t DialogType;
enum : DialogType {
  kDialogMessage = 0,
  kDialogMessageNoButton = 1,
  kDialogLoading = 2,
  kDialogExitGame = 3,
  kDialogExitGameLower = 4,
  kDialogPause = 5,
  kDialogExitYesNo = 6,
  kDialogLose = 7,
  kDialogWin = 8,
  kDialogResult = 9,
  kDialogOk = 10,
  kDialogYesNo = 11,
  kDialogDelete = 12,
  kDialogSave = 13,
  kDialogStopWaiting = 14,
  kDialogStop = 15,
  kDialogOverrideSave = 16,
};

// The picture a result dialog shows.
typedef int32_t ResultDialogImageType;
enum : ResultDialogImageType {
  kResultImageNone = -1,
  kResultImageFirstWon = 0,
  kResultImageFirstLost = 1,
  kResultImageSecondWon = 2,
  kResultImageSecondLost = 3,
  kResultImageBothLost = 4,
};
