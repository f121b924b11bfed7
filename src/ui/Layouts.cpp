// The layout of every screen as built: pictures, buttons, their positions and commands.
#include "ui/ViewItem.h"

namespace {

// Closes an item list. ViewItemCount walks until it meets kViewItemEnd and knows no other bound,
// so a list without this row would be read past its end. The row itself is not counted, so valid
// indexes run from 0 to the count minus 1. The macro holds no trailing comma; the lists write it
// themselves.
#define END_OF_LIST {kViewItemEnd, nullptr, nullptr, 0, 0, kBtnNone, 0}

// A menu entry here is a pair: a button that carries the command and, right after it, a caption
// image with kBtnNone. Arcade is items 3 and 4, the caption 29 to the right and 13 below the
// button's corner, so moving or hiding an entry means treating both. Continue at y 36 and Arcade
// at y 40 nearly cover each other as listed, so they cannot both show at these places. The rows
// from Arcade to Options are 50 apart.
ViewItem gMenuMain[] = {
    {kViewItemImage, "BG_splash.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemButton, "button_short_a.png", nullptr, 344, 36, kBtnContinue, 1},  // 1
    {kViewItemImage, "button_continue.png", nullptr, 363, 49, kBtnNone, 1},  // 2
    {kViewItemButton, "button_short_a.png", nullptr, 344, 40, kBtnArcade, 1},  // 3
    {kViewItemImage, "button_arcade.png", nullptr, 373, 53, kBtnNone, 1},  // 4
    {kViewItemButton, "button_short_b.png", nullptr, 345, 90, kBtnVsMode, 1},  // 5
    {kViewItemImage, "button_VSmode.png", nullptr, 366, 105, kBtnNone, 1},  // 6
    {kViewItemButton, "button_short_c.png", nullptr, 345, 140, kBtnTraining, 1},  // 7
    {kViewItemImage, "button_training.png", nullptr, 365, 155, kBtnNone, 1},  // 8
    {kViewItemButton, "button_short_a.png", nullptr, 344, 190, kBtnOptions, 1},  // 9
    {kViewItemImage, "button_options.png", nullptr, 369, 205, kBtnNone, 1},  // 10
    {kViewItemButton, "button_gold.png", nullptr, 344, 252, kBtnMoreGames, 1},  // 11
    {kViewItemImage, "button_moreGame.png", nullptr, 359, 268, kBtnNone, 1},  // 12
    END_OF_LIST,
};

// Three long buttons at y 71, 140 and 211 with their captions, and Back and the editor along the
// bottom at y 269. The editor pair stands last, so items 0 to 10 hold their indexes without it.
// kBtnInternet is also sent by gMenuNetwork, so the command alone does not tell which screen it
// came from.
ViewItem gMenu2PlayerScreen[] = {
    {kViewItemImage, "BG_vsMode.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemImage, "topbar_base.png", nullptr, 141, -5, kBtnNone, 1},  // 1
    {kViewItemImage, "topbar_vsMode.png", nullptr, 174, 6, kBtnNone, 1},  // 2
    {kViewItemButton, "button_long_c.png", nullptr, 161, 71, kBtnInternet, 1},  // 3
    {kViewItemImage, "button_internet.png", nullptr, 196, 86, kBtnNone, 1},  // 4
    {kViewItemButton, "button_long_b.png", nullptr, 160, 140, kBtn1PVsCpu, 1},  // 5
    {kViewItemImage, "button_1PvsCPU.png", nullptr, 193, 156, kBtnNone, 1},  // 6
    {kViewItemButton, "button_long_a.png", nullptr, 161, 211, kBtn1PVs2P, 1},  // 7
    {kViewItemImage, "button_1Pvs2P.png", nullptr, 200, 225, kBtnNone, 1},  // 8
    {kViewItemButton, "button_short_a.png", nullptr, 7, 269, kBtnBack, 1},  // 9
    {kViewItemImage, "button_back.png", nullptr, 47, 282, kBtnNone, 1},  // 10
    // The playground editor, where the player makes the playgrounds of these battles.
    {kViewItemButton, "button_short_b.png", nullptr, 346, 269, kBtnEditor, 1},  // 11
    {kViewItemImage, "button_editor.png", nullptr, 375, 282, kBtnNone, 1},  // 12
    END_OF_LIST,
};

// The five course buttons stand 92 apart, at x 14, 106, 198, 290 and 382, in the order of the
// training game types 1 to 5. Their indexes do not follow that row: the first three are items 4 to
// 6, the last two items 9 and 10, behind the Back pair. Index arithmetic over the five therefore
// does not work here. The icons carry no separate caption items.
ViewItem gMenuChooseTrainingWeapon[] = {
    {kViewItemImage, "BG_mapSelect.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemImage, "topbar_base.png", nullptr, 141, -5, kBtnNone, 1},  // 1
    {kViewItemImage, "topbar_training.png", nullptr, 175, 7, kBtnNone, 1},  // 2
    {kViewItemImage, "word_selectWeapon.png", nullptr, 154, 87, kBtnNone, 1},  // 3
    {kViewItemButton, "trainingIcon_grenade.png", nullptr, 14, 125, kBtnTrainingGrenade, 1},  // 4
    {kViewItemButton, "trainingIcon_cannon.png", nullptr, 106, 125, kBtnTrainingCannon, 1},  // 5
    {kViewItemButton, "trainingIcon_gun.png", nullptr, 198, 125, kBtnTrainingGun, 1},  // 6
    {kViewItemButton, "button_short_a.png", nullptr, 7, 269, kBtnBack, 1},  // 7
    {kViewItemImage, "button_back.png", nullptr, 47, 282, kBtnNone, 1},  // 8
    // All five courses are offered: the prickly-ball and banana ones beside the first three.
    {kViewItemButton, "trainingIcon_ball.png", nullptr, 290, 125, kBtnTrainingPricklyBall, 1},  // 9
    {kViewItemButton, "trainingIcon_banana.png", nullptr, 382, 125, kBtnTrainingBanana, 1},  // 10
    END_OF_LIST,
};

// Serves several modes from one list, so it holds alternatives that share a place. Items 2, 4 and
// 8 are titles, items 3, 5, 6 and 7 subtitles at y 31, and items 9 to 13 weapon words at one spot,
// (194, 74), with the stage prompt, item 14, close by. Showing them together would pile them up,
// so a screen has to choose. The weapon words follow the training types 1 to 5: cannon, type 2, is
// item 9 + (2 - 1) = 10.
ViewItem gMenuChoosePlayground[] = {
    {kViewItemImage, "BG_mapSelect.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemImage, "topbar_base.png", nullptr, 141, -5, kBtnNone, 1},  // 1
    {kViewItemImage, "topbar_training.png", nullptr, 175, 7, kBtnNone, 1},  // 2
    {kViewItemImage, "topbar_vsMode_internet.png", nullptr, 196, 31, kBtnNone, 1},  // 3
    {kViewItemImage, "topbar_arcade.png", nullptr, 175, 7, kBtnNone, 1},  // 4
    {kViewItemImage, "topbar_vsMode_1PvsCPU.png", nullptr, 192, 31, kBtnNone, 1},  // 5
    {kViewItemImage, "topbar_vsMode_1Pvs2P.png", nullptr, 199, 31, kBtnNone, 1},  // 6
    {kViewItemImage, "topbar_vsMode_createRoom.png", nullptr, 177, 31, kBtnNone, 1},  // 7
    {kViewItemImage, "topbar_vsMode.png", nullptr, 174, 6, kBtnNone, 1},  // 8
    {kViewItemImage, "word_grenade.png", nullptr, 194, 74, kBtnNone, 1},  // 9
    {kViewItemImage, "word_cannon.png", nullptr, 194, 74, kBtnNone, 1},  // 10
    {kViewItemImage, "word_gun.png", nullptr, 194, 74, kBtnNone, 1},  // 11
    {kViewItemImage, "word_ball.png", nullptr, 194, 74, kBtnNone, 1},  // 12
    {kViewItemImage, "banana.png", nullptr, 194, 74, kBtnNone, 1},  // 13
    {kViewItemImage, "word_selectStage.png", nullptr, 174, 76, kBtnNone, 1},  // 14
    {kViewItemImage, "brakmolen_menu_filelist_backgrnd.png", nullptr, 77, 107, kBtnNone, 1},  // 15
    {kViewItemButton, "brakmolen_menu_scroll_up_btn.png", nullptr, 377, 108, kBtnScrollUp, 1},  // 16
    {kViewItemButton, "brakmolen_menu_scroll_down_btn.png", nullptr, 377, 219, kBtnScrollDown, 1},  // 17
    {kViewItemButton, "button_short_c.png", nullptr, 346, 269, kBtnPlay, 1},  // 18
    {kViewItemImage, "button_play.png", nullptr, 384, 282, kBtnNone, 1},  // 19
    {kViewItemButton, "button_short_a.png", nullptr, 7, 269, kBtnBack, 1},  // 20
    {kViewItemImage, "button_back.png", nullptr, 47, 282, kBtnNone, 1},  // 21
    END_OF_LIST,
};

// Items 0 to 14 match gMenuChoosePlayground index for index, so a title has the same number in
// both. In place of the file list come two pairs of page arrows: items 15 and 16 far out at x 11
// and 428, items 17 and 18 closer in at x 46 and 397. Both pairs send the same two commands, so
// hiding one pair changes the look and not the handling. The way out sends kBtnExitMatch, not
// kBtnBack.
ViewItem gMenuChoosePlaygroundForServer[] = {
    {kViewItemImage, "BG_mapSelect.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemImage, "topbar_base.png", nullptr, 141, -5, kBtnNone, 1},  // 1
    {kViewItemImage, "topbar_training.png", nullptr, 175, 7, kBtnNone, 1},  // 2
    {kViewItemImage, "topbar_vsMode_internet.png", nullptr, 196, 31, kBtnNone, 1},  // 3
    {kViewItemImage, "topbar_arcade.png", nullptr, 175, 7, kBtnNone, 1},  // 4
    {kViewItemImage, "topbar_vsMode_1PvsCPU.png", nullptr, 192, 31, kBtnNone, 1},  // 5
    {kViewItemImage, "topbar_vsMode_1Pvs2P.png", nullptr, 199, 31, kBtnNone, 1},  // 6
    {kViewItemImage, "topbar_vsMode_createRoom.png", nullptr, 177, 31, kBtnNone, 1},  // 7
    {kViewItemImage, "topbar_vsMode.png", nullptr, 174, 6, kBtnNone, 1},  // 8
    {kViewItemImage, "word_grenade.png", nullptr, 194, 74, kBtnNone, 1},  // 9
    {kViewItemImage, "word_cannon.png", nullptr, 194, 74, kBtnNone, 1},  // 10
    {kViewItemImage, "word_gun.png", nullptr, 194, 74, kBtnNone, 1},  // 11
    {kViewItemImage, "word_ball.png", nullptr, 194, 74, kBtnNone, 1},  // 12
    {kViewItemImage, "banana.png", nullptr, 194, 74, kBtnNone, 1},  // 13
    {kViewItemImage, "word_selectStage.png", nullptr, 174, 76, kBtnNone, 1},  // 14
    {kViewItemButton, "button_left.png", nullptr, 11, 140, kBtnPageLeft, 1},  // 15
    {kViewItemButton, "button_right.png", nullptr, 428, 140, kBtnPageRight, 1},  // 16
    {kViewItemButton, "button_left.png", nullptr, 46, 140, kBtnPageLeft, 1},  // 17
    {kViewItemButton, "button_right.png", nullptr, 397, 140, kBtnPageRight, 1},  // 18
    {kViewItemButton, "button_short_c.png", nullptr, 346, 269, kBtnPlay, 1},  // 19
    {kViewItemImage, "button_play.png", nullptr, 384, 282, kBtnNone, 1},  // 20
    {kViewItemButton, "button_short_a.png", nullptr, 7, 269, kBtnExitMatch, 1},  // 21
    {kViewItemImage, "button_exitGame.png", nullptr, 22, 282, kBtnNone, 1},  // 22
    END_OF_LIST,
};

// The same as gMenuChoosePlaygroundForServer except for the last two items, where Back with
// kBtnBack replaces the match exit. An index from 0 to 20 therefore means the same item in both
// lists, and a change to one usually needs the same change in the other.
ViewItem gMenuChoosePlaygroundByThumbnail[] = {
    {kViewItemImage, "BG_mapSelect.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemImage, "topbar_base.png", nullptr, 141, -5, kBtnNone, 1},  // 1
    {kViewItemImage, "topbar_training.png", nullptr, 175, 7, kBtnNone, 1},  // 2
    {kViewItemImage, "topbar_vsMode_internet.png", nullptr, 196, 31, kBtnNone, 1},  // 3
    {kViewItemImage, "topbar_arcade.png", nullptr, 175, 7, kBtnNone, 1},  // 4
    {kViewItemImage, "topbar_vsMode_1PvsCPU.png", nullptr, 192, 31, kBtnNone, 1},  // 5
    {kViewItemImage, "topbar_vsMode_1Pvs2P.png", nullptr, 199, 31, kBtnNone, 1},  // 6
    {kViewItemImage, "topbar_vsMode_createRoom.png", nullptr, 177, 31, kBtnNone, 1},  // 7
    {kViewItemImage, "topbar_vsMode.png", nullptr, 174, 6, kBtnNone, 1},  // 8
    {kViewItemImage, "word_grenade.png", nullptr, 194, 74, kBtnNone, 1},  // 9
    {kViewItemImage, "word_cannon.png", nullptr, 194, 74, kBtnNone, 1},  // 10
    {kViewItemImage, "word_gun.png", nullptr, 194, 74, kBtnNone, 1},  // 11
    {kViewItemImage, "word_ball.png", nullptr, 194, 74, kBtnNone, 1},  // 12
    {kViewItemImage, "banana.png", nullptr, 194, 74, kBtnNone, 1},  // 13
    {kViewItemImage, "word_selectStage.png", nullptr, 174, 76, kBtnNone, 1},  // 14
    {kViewItemButton, "button_left.png", nullptr, 11, 140, kBtnPageLeft, 1},  // 15
    {kViewItemButton, "button_right.png", nullptr, 428, 140, kBtnPageRight, 1},  // 16
    {kViewItemButton, "button_left.png", nullptr, 46, 140, kBtnPageLeft, 1},  // 17
    {kViewItemButton, "button_right.png", nullptr, 397, 140, kBtnPageRight, 1},  // 18
    {kViewItemButton, "button_short_c.png", nullptr, 346, 269, kBtnPlay, 1},  // 19
    {kViewItemImage, "button_play.png", nullptr, 384, 282, kBtnNone, 1},  // 20
    {kViewItemButton, "button_short_a.png", nullptr, 7, 269, kBtnBack, 1},  // 21
    {kViewItemImage, "button_back.png", nullptr, 47, 282, kBtnNone, 1},  // 22
    END_OF_LIST,
};

// The two choices are single pictures without caption items, unlike the Back pair below them. Item
// 1 sends kBtnInternet, the command that the versus screen's first button sends too.
ViewItem gMenuNetwork[] = {
    {kViewItemImage, "BG_mapSelect.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemButton, "brakmolen_menu_battle_server_btn.png", nullptr, 144, 125, kBtnInternet, 1},  // 1
    {kViewItemButton, "brakmolen_menu_wifi_btn.png", nullptr, 144, 198, kBtnWifi, 1},  // 2
    {kViewItemButton, "button_short_a.png", nullptr, 7, 269, kBtnBack, 1},  // 3
    {kViewItemImage, "button_back.png", nullptr, 47, 282, kBtnNone, 1},  // 4
    END_OF_LIST,
};

// Uses the rows of gMenu2PlayerScreen, y 71, 140 and 211, under the versus title and its internet
// subtitle. As there, the button at an even index from 4 to 10 is followed by its caption at the
// next odd one.
ViewItem gMenuBattleServer[] = {
    {kViewItemImage, "BG_mapSelect.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemImage, "topbar_base.png", nullptr, 141, -5, kBtnNone, 1},  // 1
    {kViewItemImage, "topbar_vsMode.png", nullptr, 174, 6, kBtnNone, 1},  // 2
    {kViewItemImage, "topbar_vsMode_internet.png", nullptr, 196, 31, kBtnNone, 1},  // 3
    {kViewItemButton, "button_long_b.png", nullptr, 160, 71, kBtnAnyRoom, 1},  // 4
    {kViewItemImage, "button_anyRoom.png", nullptr, 192, 86, kBtnNone, 1},  // 5
    {kViewItemButton, "button_long_a.png", nullptr, 161, 140, kBtnCreateRoom, 1},  // 6
    {kViewItemImage, "button_createRoom.png", nullptr, 177, 156, kBtnNone, 1},  // 7
    {kViewItemButton, "button_long_c.png", nullptr, 160, 211, kBtnJoinRoom, 1},  // 8
    {kViewItemImage, "button_joinRoom.png", nullptr, 189, 225, kBtnNone, 1},  // 9
    {kViewItemButton, "button_short_a.png", nullptr, 7, 269, kBtnBack, 1},  // 10
    {kViewItemImage, "button_back.png", nullptr, 47, 282, kBtnNone, 1},  // 11
    END_OF_LIST,
};

// The list panel and its two arrows sit exactly where gMenuChoosePlayground has them, at (77,
// 107), (377, 108) and (377, 219), but under the indexes 1 to 3 instead of 15 to 17. Indexes
// cannot be carried over between the two.
ViewItem gMenuServer[] = {
    {kViewItemImage, "BG_mapSelect.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemImage, "brakmolen_menu_filelist_backgrnd.png", nullptr, 77, 107, kBtnNone, 1},  // 1
    {kViewItemButton, "brakmolen_menu_scroll_up_btn.png", nullptr, 377, 108, kBtnScrollUp, 1},  // 2
    {kViewItemButton, "brakmolen_menu_scroll_down_btn.png", nullptr, 377, 219, kBtnScrollDown, 1},  // 3
    {kViewItemButton, "brakmolen_menu_run_server_btn.png", nullptr, 307, 260, kBtnRunServer, 1},  // 4
    {kViewItemButton, "button_short_a.png", nullptr, 7, 269, kBtnBack, 1},  // 5
    {kViewItemImage, "button_back.png", nullptr, 47, 282, kBtnNone, 1},  // 6
    END_OF_LIST,
};

// Four columns of up and down buttons, 80 apart at x 75, 155, 235 and 315. The four ups come
// first, then the four downs, so the down button of a column is 4 items after its up button:
// column 3 is item 3 at y 115 and item 7 at y 193. The commands are named one by one and do not
// use an offset.
ViewItem gMenuClient[] = {
    {kViewItemImage, "BG_mapSelect.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemButton, "brakmolen_menu_ip_up_btn.png", nullptr, 75, 115, kBtnIp1Up, 1},  // 1
    {kViewItemButton, "brakmolen_menu_ip_up_btn.png", nullptr, 155, 115, kBtnIp2Up, 1},  // 2
    {kViewItemButton, "brakmolen_menu_ip_up_btn.png", nullptr, 235, 115, kBtnIp3Up, 1},  // 3
    {kViewItemButton, "brakmolen_menu_ip_up_btn.png", nullptr, 315, 115, kBtnIp4Up, 1},  // 4
    {kViewItemButton, "brakmolen_menu_ip_down_btn.png", nullptr, 75, 193, kBtnIp1Down, 1},  // 5
    {kViewItemButton, "brakmolen_menu_ip_down_btn.png", nullptr, 155, 193, kBtnIp2Down, 1},  // 6
    {kViewItemButton, "brakmolen_menu_ip_down_btn.png", nullptr, 235, 193, kBtnIp3Down, 1},  // 7
    {kViewItemButton, "brakmolen_menu_ip_down_btn.png", nullptr, 315, 193, kBtnIp4Down, 1},  // 8
    {kViewItemButton, "button_short_b.png", nullptr, 305, 259, kBtnConnect, 1},  // 9
    {kViewItemImage, "button_connect.png", nullptr, 307, 260, kBtnNone, 1},  // 10
    {kViewItemButton, "button_short_a.png", nullptr, 7, 269, kBtnBack, 1},  // 11
    {kViewItemImage, "button_back.png", nullptr, 47, 282, kBtnNone, 1},  // 12
    END_OF_LIST,
};

// Laid out like gMenuNetwork, with the choices at (144, 125) and (144, 198) and Back at items 3
// and 4; only the pictures and commands of items 1 and 2 differ.
ViewItem gMenuNetworkInternet[] = {
    {kViewItemImage, "BG_mapSelect.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemButton, "brakmolen_menu_run_as_server_btn.png", nullptr, 144, 125, kBtnRunAsServer, 1},  // 1
    {kViewItemButton, "brakmolen_menu_run_as_client_btn.png", nullptr, 144, 198, kBtnRunAsClient, 1},  // 2
    {kViewItemButton, "button_short_a.png", nullptr, 7, 269, kBtnBack, 1},  // 3
    {kViewItemImage, "button_back.png", nullptr, 47, 282, kBtnNone, 1},  // 4
    END_OF_LIST,
};

// Item 4, the content panel, is a kViewItemTempImage while the other pictures are plain images and
// buttons, so its kind has to stay with its file name when rows are copied. The scroll arrows use
// the same commands as those of the file lists.
ViewItem gMenuWIFIClient[] = {
    {kViewItemImage, "BG_mapSelect.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemImage, "topbar_base.png", nullptr, 141, -5, kBtnNone, 1},  // 1
    {kViewItemImage, "topbar_vsMode.png", nullptr, 174, 6, kBtnNone, 1},  // 2
    {kViewItemImage, "topbar_vsMode_WIFI.png", nullptr, 177, 31, kBtnNone, 1},  // 3
    {kViewItemTempImage, "WIFI_contentBG.png", nullptr, 0, 47, kBtnNone, 1},  // 4
    {kViewItemButton, "button_up.png", nullptr, 425, 61, kBtnScrollUp, 1},  // 5
    {kViewItemButton, "button_down.png", nullptr, 425, 216, kBtnScrollDown, 1},  // 6
    {kViewItemButton, "button_short_b.png", nullptr, 347, 270, kBtnWifiConnect, 1},  // 7
    {kViewItemImage, "button_connect.png", nullptr, 368, 282, kBtnNone, 1},  // 8
    {kViewItemButton, "button_short_a.png", nullptr, 7, 269, kBtnBack, 1},  // 9
    {kViewItemImage, "button_back.png", nullptr, 47, 282, kBtnNone, 1},  // 10
    END_OF_LIST,
};

// Deliberately no items, only the end row, since an array needs at least one element.
// ViewItemCount gives 0, the snapshot stores nothing for it, and BuiltItemY answers 0 for whatever
// index is asked.
ViewItem gMenuChoosePlaygroundWIFI[] = {
    END_OF_LIST,
};

// DialogBase addresses these items by number, so their order is fixed: a row inserted in the
// middle would shift the ranges in DialogBase::Create, and kItemCount there is 82, items 0 to 81.
// Buttons and captions for the same purpose appear several times at different heights, such as
// exit at y 192 (item 34) and y 229 (item 54), so a dialog type chooses a place by choosing a
// range. Items 56 to 60 and 61 to 65 must follow the training types, and items 66 to 74 the arcade
// levels 0 to 8.
ViewItem gViewDialog[] = {
    {kViewItemBackdrop, nullptr, nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemImage, "loading_bg_01.png", nullptr, 0, 0, kBtnNone, 1},  // 1
    {kViewItemImage, "underline.png", nullptr, 134, 143, kBtnNone, 1},  // 2
    {kViewItemImage, "underline.png", nullptr, 134, 70, kBtnNone, 1},  // 3
    {kViewItemButton, "button_short_a.png", nullptr, 178, 84, kBtnResume, 1},  // 4
    {kViewItemImage, "button_resume.png", nullptr, 206, 100, kBtnNone, 1},  // 5
    {kViewItemButton, "button_short_b.png", nullptr, 178, 134, kBtnPauseSettings, 1},  // 6
    {kViewItemImage, "button_settings.png", nullptr, 199, 150, kBtnNone, 1},  // 7
    {kViewItemButton, "button_short_c.png", nullptr, 178, 184, kBtnPauseHelp, 1},  // 8
    {kViewItemImage, "button_help.png", nullptr, 218, 200, kBtnNone, 1},  // 9
    {kViewItemButton, "button_short_a.png", nullptr, 178, 234, kBtnMenu, 1},  // 10
    {kViewItemImage, "button_menu.png", nullptr, 216, 250, kBtnNone, 1},  // 11
    {kViewItemButton, "button_short_a.png", nullptr, 267, 192, kBtnExitNo, 1},  // 12
    {kViewItemImage, "button_no.png", nullptr, 317, 208, kBtnNone, 1},  // 13
    {kViewItemButton, "button_short_c.png", nullptr, 90, 192, kBtnExitGame, 1},  // 14
    {kViewItemImage, "button_yes.png", nullptr, 136, 208, kBtnNone, 1},  // 15
    {kViewItemButton, "button_short_a.png", nullptr, 267, 192, kBtnDialogNo, 1},  // 16
    {kViewItemImage, "button_no.png", nullptr, 317, 208, kBtnNone, 1},  // 17
    {kViewItemButton, "button_short_c.png", nullptr, 90, 192, kBtnDialogYes, 1},  // 18
    {kViewItemImage, "button_yes.png", nullptr, 136, 208, kBtnNone, 1},  // 19
    {kViewItemButton, "brakmolen_editor_btn_delete.png", nullptr, 92, 193, kBtnDialogDelete, 1},  // 20
    {kViewItemButton, "brakmolen_editor_btn_delete.png", nullptr, 92, 193, kBtnDialogDelete, 1},  // 21
    // The editor's overwrite question answers YES as the other questions do (the editor's own
    // save picture is a small tool icon beside the wide NO).
    {kViewItemButton, "button_short_c.png", nullptr, 90, 192, kBtnDialogSave, 1},  // 22
    {kViewItemImage, "button_yes.png", nullptr, 136, 208, kBtnNone, 1},  // 23
    {kViewItemButton, "button_short_c.png", nullptr, 267, 192, kBtnRetry, 1},  // 24
    {kViewItemImage, "button_retry.png", nullptr, 301, 208, kBtnNone, 1},  // 25
    {kViewItemButton, "button_short_c.png", nullptr, 267, 192, kBtnNext, 1},  // 26
    {kViewItemImage, "button_next.png", nullptr, 306, 208, kBtnNone, 1},  // 27
    {kViewItemButton, "button_short_b.png", nullptr, 178, 192, kBtnStopWaiting, 1},  // 28
    {kViewItemImage, "button_stop.png", nullptr, 218, 208, kBtnNone, 1},  // 29
    {kViewItemButton, "button_short_b.png", nullptr, 178, 192, kBtnStop, 1},  // 30
    {kViewItemImage, "button_stop.png", nullptr, 218, 208, kBtnNone, 1},  // 31
    {kViewItemButton, "button_short_b.png", nullptr, 178, 192, kBtnDialogYes, 1},  // 32
    {kViewItemImage, "button_ok.png", nullptr, 228, 208, kBtnNone, 1},  // 33
    {kViewItemButton, "button_short_b.png", nullptr, 178, 192, kBtnExitGame, 1},  // 34
    {kViewItemImage, "button_exitGame.png", nullptr, 193, 208, kBtnNone, 1},  // 35
    {kViewItemImage, "underline.png", nullptr, 134, 67, kBtnNone, 1},  // 36
    {kViewItemTempImage, "player1_w_01.png", nullptr, 144, 80, kBtnNone, 1},  // 37
    {kViewItemTempImage, "player1_l_01.png", nullptr, 129, 125, kBtnNone, 1},  // 38
    {kViewItemTempImage, "player2_w_01.png", nullptr, 134, 80, kBtnNone, 1},  // 39
    {kViewItemTempImage, "player2_l_01.png", nullptr, 126, 126, kBtnNone, 1},  // 40
    {kViewItemTempImage, "player_2l_01.png", nullptr, 141, 150, kBtnNone, 1},  // 41
    {kViewItemButton, "button_short_a.png", nullptr, 50, 229, kBtnExitGame, 1},  // 42
    {kViewItemImage, "button_exitGame.png", nullptr, 65, 245, kBtnNone, 1},  // 43
    {kViewItemButton, "button_short_b.png", nullptr, 178, 229, kBtnRetry, 1},  // 44
    {kViewItemImage, "button_retry.png", nullptr, 212, 245, kBtnNone, 1},  // 45
    {kViewItemButton, "button_short_c.png", nullptr, 307, 229, kBtnNext, 1},  // 46
    {kViewItemImage, "button_next.png", nullptr, 346, 245, kBtnNone, 1},  // 47
    {kViewItemButton, "button_short_a.png", nullptr, 90, 229, kBtnExitGame, 1},  // 48
    {kViewItemImage, "button_exitGame.png", nullptr, 105, 245, kBtnNone, 1},  // 49
    {kViewItemButton, "button_short_c.png", nullptr, 267, 229, kBtnRetry, 1},  // 50
    {kViewItemImage, "button_retry.png", nullptr, 301, 245, kBtnNone, 1},  // 51
    {kViewItemButton, "button_short_c.png", nullptr, 267, 229, kBtnNext, 1},  // 52
    {kViewItemImage, "button_next.png", nullptr, 306, 245, kBtnNone, 1},  // 53
    {kViewItemButton, "button_short_b.png", nullptr, 178, 229, kBtnExitGame, 1},  // 54
    {kViewItemImage, "button_exitGame.png", nullptr, 193, 245, kBtnNone, 1},  // 55
    {kViewItemTempImage, "training_w_grenade.png", nullptr, 216, 104, kBtnNone, 1},  // 56
    {kViewItemTempImage, "training_w_cannon.png", nullptr, 214, 119, kBtnNone, 1},  // 57
    {kViewItemTempImage, "training_w_gun.png", nullptr, 214, 121, kBtnNone, 1},  // 58
    {kViewItemTempImage, "training_w_ball.png", nullptr, 214, 132, kBtnNone, 1},  // 59
    {kViewItemTempImage, "training_w_banana.png", nullptr, 216, 122, kBtnNone, 1},  // 60
    {kViewItemTempImage, "training_l_grenade.png", nullptr, 191, 143, kBtnNone, 1},  // 61
    {kViewItemTempImage, "training_l_cannon.png", nullptr, 195, 128, kBtnNone, 1},  // 62
    {kViewItemTempImage, "training_l_gun.png", nullptr, 207, 129, kBtnNone, 1},  // 63
    {kViewItemTempImage, "training_l_ball.png", nullptr, 199, 134, kBtnNone, 1},  // 64
    {kViewItemTempImage, "training_l_banana.png", nullptr, 219, 129, kBtnNone, 1},  // 65
    {kViewItemTempImage, "mission_win_01.png", nullptr, 96, 75, kBtnNone, 1},  // 66
    {kViewItemTempImage, "mission_win_02.png", nullptr, 96, 75, kBtnNone, 1},  // 67
    {kViewItemTempImage, "mission_win_03.png", nullptr, 96, 75, kBtnNone, 1},  // 68
    {kViewItemTempImage, "mission_win_04.png", nullptr, 96, 60, kBtnNone, 1},  // 69
    {kViewItemTempImage, "mission_win_05.png", nullptr, 96, 75, kBtnNone, 1},  // 70
    {kViewItemTempImage, "mission_win_06.png", nullptr, 96, 75, kBtnNone, 1},  // 71
    {kViewItemTempImage, "mission_win_07.png", nullptr, 96, 75, kBtnNone, 1},  // 72
    {kViewItemTempImage, "mission_win_08.png", nullptr, 96, 75, kBtnNone, 1},  // 73
    {kViewItemTempImage, "winAll_01.png", nullptr, 120, 80, kBtnNone, 1},  // 74
    {kViewItemTempImage, "mission_lose_01.png", nullptr, 96, 75, kBtnNone, 1},  // 75
    {kViewItemButton, "button_short_b.png", nullptr, 178, 259, kBtnNext, 1},  // 76
    {kViewItemImage, "button_ok.png", nullptr, 228, 275, kBtnNone, 1},  // 77
    {kViewItemButton, "button_short_a.png", nullptr, 267, 192, kBtnBack, 1},  // 78
    {kViewItemImage, "button_no.png", nullptr, 317, 208, kBtnNone, 1},  // 79
    {kViewItemButton, "button_short_c.png", nullptr, 90, 192, kBtnOverrideSaveYes, 1},  // 80
    {kViewItemImage, "button_yes.png", nullptr, 136, 208, kBtnNone, 1},  // 81
    END_OF_LIST,
};

// Items 0 to 17 show the same pictures under the same indexes as gMenuChoosePlayground, though
// several titles stand elsewhere, for example item 2 at (129, 0) instead of (175, 7). From item 18
// on the lists part: new, edit and delete take the place of play. The editor's own title is item
// 22, at the end, so that the shared indexes hold.
ViewItem gViewEditorFileList[] = {
    {kViewItemImage, "BG_mapSelect.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemImage, "topbar_base.png", nullptr, 141, -5, kBtnNone, 1},  // 1
    {kViewItemImage, "topbar_training.png", nullptr, 129, 0, kBtnNone, 1},  // 2
    {kViewItemImage, "topbar_vsMode_internet.png", nullptr, 129, 0, kBtnNone, 1},  // 3
    {kViewItemImage, "topbar_arcade.png", nullptr, 129, 0, kBtnNone, 1},  // 4
    {kViewItemImage, "topbar_vsMode_1PvsCPU.png", nullptr, 191, 33, kBtnNone, 1},  // 5
    {kViewItemImage, "topbar_vsMode_1Pvs2P.png", nullptr, 198, 33, kBtnNone, 1},  // 6
    {kViewItemImage, "topbar_vsMode_createRoom.png", nullptr, 176, 33, kBtnNone, 1},  // 7
    {kViewItemImage, "topbar_vsMode.png", nullptr, 129, 0, kBtnNone, 1},  // 8
    {kViewItemImage, "word_grenade.png", nullptr, 194, 74, kBtnNone, 1},  // 9
    {kViewItemImage, "word_cannon.png", nullptr, 194, 74, kBtnNone, 1},  // 10
    {kViewItemImage, "word_gun.png", nullptr, 194, 74, kBtnNone, 1},  // 11
    {kViewItemImage, "word_ball.png", nullptr, 194, 74, kBtnNone, 1},  // 12
    {kViewItemImage, "banana.png", nullptr, 194, 74, kBtnNone, 1},  // 13
    {kViewItemImage, "word_selectStage.png", nullptr, 174, 76, kBtnNone, 1},  // 14
    {kViewItemImage, "brakmolen_menu_filelist_backgrnd.png", nullptr, 77, 107, kBtnNone, 1},  // 15
    {kViewItemButton, "brakmolen_menu_scroll_up_btn.png", nullptr, 377, 108, kBtnScrollUp, 1},  // 16
    {kViewItemButton, "brakmolen_menu_scroll_down_btn.png", nullptr, 377, 219, kBtnScrollDown, 1},  // 17
    {kViewItemButton, "brakmolen_editor_btn_new.png", nullptr, 150, 260, kBtnEditorNew, 1},  // 18
    {kViewItemButton, "brakmolen_editor_btn_edit.png", nullptr, 250, 260, kBtnEditorEdit, 1},  // 19
    {kViewItemButton, "brakmolen_editor_btn_delete.png", nullptr, 350, 260, kBtnEditorDelete, 1},  // 20
    {kViewItemButton, "brakmolen_editor_btn_menu.png", nullptr, 1, 259, kBtnBack, 1},  // 21
    {kViewItemImage, "topbar_editor.png", nullptr, 174, 6, kBtnNone, 1},  // 22
    END_OF_LIST,
};

// An on-screen keyboard. Item 3 is one picture, and the keys over it are buttons without captions,
// so moving a button does not move anything drawn in the picture. Key n is item 7 + n and sends
// kBtnKeyFirst + n, in the order of kKeyboardCharacters: n = 11 is Q, item 18 at (27, 97). The
// digits, n = 1 to 10, lie below the letters at y 203. The wide space key is n = 0, and its
// caption is item 5.
ViewItem gViewEditorFileName[] = {
    {kViewItemImage, "BG_mapSelect.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    // Titled as the editor's list below it, so that the player knows what the name is for.
    {kViewItemImage, "topbar_base.png", nullptr, 141, -5, kBtnNone, 1},  // 1
    {kViewItemImage, "topbar_editor.png", nullptr, 174, 6, kBtnNone, 1},  // 2
    {kViewItemTempImage, "button_keyboard.png", nullptr, 0, 43, kBtnNone, 1},  // 3
    {kViewItemImage, "button_cancel.png", nullptr, 11, 281, kBtnNone, 1},  // 4
    {kViewItemImage, "button_space.png", nullptr, 174, 281, kBtnNone, 1},  // 5
    {kViewItemImage, "button_create.png", nullptr, 334, 281, kBtnNone, 1},  // 6
    {kViewItemButton, "trans_126_31.png", nullptr, 191, 276, kBtnKeyFirst, 1},  // 7
    {kViewItemButton, "trans_38_31.png", nullptr, 25, 203, kBtnKeyFirst + 1, 1},  // 8
    {kViewItemButton, "trans_38_31.png", nullptr, 66, 203, kBtnKeyFirst + 2, 1},  // 9
    {kViewItemButton, "trans_38_31.png", nullptr, 108, 203, kBtnKeyFirst + 3, 1},  // 10
    {kViewItemButton, "trans_38_31.png", nullptr, 152, 203, kBtnKeyFirst + 4, 1},  // 11
    {kViewItemButton, "trans_38_31.png", nullptr, 194, 203, kBtnKeyFirst + 5, 1},  // 12
    {kViewItemButton, "trans_38_31.png", nullptr, 236, 203, kBtnKeyFirst + 6, 1},  // 13
    {kViewItemButton, "trans_38_31.png", nullptr, 280, 203, kBtnKeyFirst + 7, 1},  // 14
    {kViewItemButton, "trans_38_31.png", nullptr, 326, 203, kBtnKeyFirst + 8, 1},  // 15
    {kViewItemButton, "trans_38_31.png", nullptr, 372, 203, kBtnKeyFirst + 9, 1},  // 16
    {kViewItemButton, "trans_38_31.png", nullptr, 415, 203, kBtnKeyFirst + 10, 1},  // 17
    {kViewItemButton, "trans_38_31.png", nullptr, 27, 97, kBtnKeyFirst + 11, 1},  // 18
    {kViewItemButton, "trans_38_31.png", nullptr, 73, 97, kBtnKeyFirst + 12, 1},  // 19
    {kViewItemButton, "trans_38_31.png", nullptr, 118, 97, kBtnKeyFirst + 13, 1},  // 20
    {kViewItemButton, "trans_38_31.png", nullptr, 160, 97, kBtnKeyFirst + 14, 1},  // 21
    {kViewItemButton, "trans_38_31.png", nullptr, 203, 97, kBtnKeyFirst + 15, 1},  // 22
    {kViewItemButton, "trans_38_31.png", nullptr, 245, 97, kBtnKeyFirst + 16, 1},  // 23
    {kViewItemButton, "trans_38_31.png", nullptr, 291, 97, kBtnKeyFirst + 17, 1},  // 24
    {kViewItemButton, "trans_38_31.png", nullptr, 332, 97, kBtnKeyFirst + 18, 1},  // 25
    {kViewItemButton, "trans_38_31.png", nullptr, 372, 97, kBtnKeyFirst + 19, 1},  // 26
    {kViewItemButton, "trans_38_31.png", nullptr, 415, 97, kBtnKeyFirst + 20, 1},  // 27
    {kViewItemButton, "trans_38_31.png", nullptr, 48, 134, kBtnKeyFirst + 21, 1},  // 28
    {kViewItemButton, "trans_38_31.png", nullptr, 91, 134, kBtnKeyFirst + 22, 1},  // 29
    {kViewItemButton, "trans_38_31.png", nullptr, 134, 134, kBtnKeyFirst + 23, 1},  // 30
    {kViewItemButton, "trans_38_31.png", nullptr, 178, 134, kBtnKeyFirst + 24, 1},  // 31
    {kViewItemButton, "trans_38_31.png", nullptr, 222, 134, kBtnKeyFirst + 25, 1},  // 32
    {kViewItemButton, "trans_38_31.png", nullptr, 266, 134, kBtnKeyFirst + 26, 1},  // 33
    {kViewItemButton, "trans_38_31.png", nullptr, 311, 134, kBtnKeyFirst + 27, 1},  // 34
    {kViewItemButton, "trans_38_31.png", nullptr, 354, 134, kBtnKeyFirst + 28, 1},  // 35
    {kViewItemButton, "trans_38_31.png", nullptr, 397, 134, kBtnKeyFirst + 29, 1},  // 36
    {kViewItemButton, "trans_38_31.png", nullptr, 38, 171, kBtnKeyFirst + 30, 1},  // 37
    {kViewItemButton, "trans_38_31.png", nullptr, 81, 171, kBtnKeyFirst + 31, 1},  // 38
    {kViewItemButton, "trans_38_31.png", nullptr, 127, 171, kBtnKeyFirst + 32, 1},  // 39
    {kViewItemButton, "trans_38_31.png", nullptr, 172, 171, kBtnKeyFirst + 33, 1},  // 40
    {kViewItemButton, "trans_38_31.png", nullptr, 217, 171, kBtnKeyFirst + 34, 1},  // 41
    {kViewItemButton, "trans_38_31.png", nullptr, 264, 171, kBtnKeyFirst + 35, 1},  // 42
    {kViewItemButton, "trans_38_31.png", nullptr, 310, 171, kBtnKeyFirst + 36, 1},  // 43
    {kViewItemButton, "trans_53_31.png", nullptr, 380, 171, kBtnKeyBackspace, 1},  // 44
    {kViewItemButton, "trans_126_31.png", nullptr, 350, 276, kBtnKeyDone, 1},  // 45
    {kViewItemButton, "trans_126_31.png", nullptr, 24, 276, kBtnBack, 1},  // 46
    END_OF_LIST,
};

// Keeps the numbering of gViewEditorFileName for items 0 to 46, so key n is again item 7 + n. The
// bottom row differs slightly: captions at y 279 and buttons at y 277 instead of 281 and 276, and
// item 6 reads done, not create. The extra title is item 47, at the end, which leaves the key
// indexes alone.
ViewItem gViewPlayerName[] = {
    {kViewItemImage, "BG_mapSelect.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemImage, "topbar_base.png", nullptr, 141, -5, kBtnNone, 1},  // 1
    {kViewItemImage, "topbar_vsMode.png", nullptr, 174, 6, kBtnNone, 1},  // 2
    {kViewItemTempImage, "button_keyboard.png", nullptr, 0, 43, kBtnNone, 1},  // 3
    {kViewItemImage, "button_cancel.png", nullptr, 11, 279, kBtnNone, 1},  // 4
    {kViewItemImage, "button_space.png", nullptr, 174, 279, kBtnNone, 1},  // 5
    {kViewItemImage, "button_done.png", nullptr, 334, 279, kBtnNone, 1},  // 6
    {kViewItemButton, "trans_126_31.png", nullptr, 191, 277, kBtnKeyFirst, 1},  // 7
    {kViewItemButton, "trans_38_31.png", nullptr, 25, 203, kBtnKeyFirst + 1, 1},  // 8
    {kViewItemButton, "trans_38_31.png", nullptr, 66, 203, kBtnKeyFirst + 2, 1},  // 9
    {kViewItemButton, "trans_38_31.png", nullptr, 108, 203, kBtnKeyFirst + 3, 1},  // 10
    {kViewItemButton, "trans_38_31.png", nullptr, 152, 203, kBtnKeyFirst + 4, 1},  // 11
    {kViewItemButton, "trans_38_31.png", nullptr, 194, 203, kBtnKeyFirst + 5, 1},  // 12
    {kViewItemButton, "trans_38_31.png", nullptr, 236, 203, kBtnKeyFirst + 6, 1},  // 13
    {kViewItemButton, "trans_38_31.png", nullptr, 280, 203, kBtnKeyFirst + 7, 1},  // 14
    {kViewItemButton, "trans_38_31.png", nullptr, 326, 203, kBtnKeyFirst + 8, 1},  // 15
    {kViewItemButton, "trans_38_31.png", nullptr, 372, 203, kBtnKeyFirst + 9, 1},  // 16
    {kViewItemButton, "trans_38_31.png", nullptr, 415, 203, kBtnKeyFirst + 10, 1},  // 17
    {kViewItemButton, "trans_38_31.png", nullptr, 27, 97, kBtnKeyFirst + 11, 1},  // 18
    {kViewItemButton, "trans_38_31.png", nullptr, 73, 97, kBtnKeyFirst + 12, 1},  // 19
    {kViewItemButton, "trans_38_31.png", nullptr, 118, 97, kBtnKeyFirst + 13, 1},  // 20
    {kViewItemButton, "trans_38_31.png", nullptr, 160, 97, kBtnKeyFirst + 14, 1},  // 21
    {kViewItemButton, "trans_38_31.png", nullptr, 203, 97, kBtnKeyFirst + 15, 1},  // 22
    {kViewItemButton, "trans_38_31.png", nullptr, 245, 97, kBtnKeyFirst + 16, 1},  // 23
    {kViewItemButton, "trans_38_31.png", nullptr, 291, 97, kBtnKeyFirst + 17, 1},  // 24
    {kViewItemButton, "trans_38_31.png", nullptr, 332, 97, kBtnKeyFirst + 18, 1},  // 25
    {kViewItemButton, "trans_38_31.png", nullptr, 372, 97, kBtnKeyFirst + 19, 1},  // 26
    {kViewItemButton, "trans_38_31.png", nullptr, 415, 97, kBtnKeyFirst + 20, 1},  // 27
    {kViewItemButton, "trans_38_31.png", nullptr, 48, 134, kBtnKeyFirst + 21, 1},  // 28
    {kViewItemButton, "trans_38_31.png", nullptr, 91, 134, kBtnKeyFirst + 22, 1},  // 29
    {kViewItemButton, "trans_38_31.png", nullptr, 134, 134, kBtnKeyFirst + 23, 1},  // 30
    {kViewItemButton, "trans_38_31.png", nullptr, 178, 134, kBtnKeyFirst + 24, 1},  // 31
    {kViewItemButton, "trans_38_31.png", nullptr, 222, 134, kBtnKeyFirst + 25, 1},  // 32
    {kViewItemButton, "trans_38_31.png", nullptr, 266, 134, kBtnKeyFirst + 26, 1},  // 33
    {kViewItemButton, "trans_38_31.png", nullptr, 311, 134, kBtnKeyFirst + 27, 1},  // 34
    {kViewItemButton, "trans_38_31.png", nullptr, 354, 134, kBtnKeyFirst + 28, 1},  // 35
    {kViewItemButton, "trans_38_31.png", nullptr, 397, 134, kBtnKeyFirst + 29, 1},  // 36
    {kViewItemButton, "trans_38_31.png", nullptr, 38, 171, kBtnKeyFirst + 30, 1},  // 37
    {kViewItemButton, "trans_38_31.png", nullptr, 81, 171, kBtnKeyFirst + 31, 1},  // 38
    {kViewItemButton, "trans_38_31.png", nullptr, 127, 171, kBtnKeyFirst + 32, 1},  // 39
    {kViewItemButton, "trans_38_31.png", nullptr, 172, 171, kBtnKeyFirst + 33, 1},  // 40
    {kViewItemButton, "trans_38_31.png", nullptr, 217, 171, kBtnKeyFirst + 34, 1},  // 41
    {kViewItemButton, "trans_38_31.png", nullptr, 264, 171, kBtnKeyFirst + 35, 1},  // 42
    {kViewItemButton, "trans_38_31.png", nullptr, 310, 171, kBtnKeyFirst + 36, 1},  // 43
    {kViewItemButton, "trans_53_31.png", nullptr, 380, 171, kBtnKeyBackspace, 1},  // 44
    {kViewItemButton, "trans_126_31.png", nullptr, 350, 277, kBtnKeyDone, 1},  // 45
    {kViewItemButton, "trans_126_31.png", nullptr, 24, 277, kBtnBack, 1},  // 46
    // The screen's own title, shown in place of item 2: the name is the player's in every mode.
    {kViewItemImage, "topbar_playerName.png", nullptr, 174, 6, kBtnNone, 1},  // 47
    END_OF_LIST,
};

// One keyboard for creating and for joining a room, with a set of items for each. Items 5 to 7, 11
// to 14 and 56 belong to creating; items 8 to 10, 15 to 18 and 57 to joining. The symbol keys 37
// to 40 therefore appear twice, a few pixels apart and with equal commands. The common keys start
// at 1, so key n is item 18 + n and not 7 + n: Q, key 11, is item 29. Key 0, the space, is
// missing, so this screen offers no button for it.
ViewItem gViewBattleServerRoomName[] = {
    {kViewItemImage, "BG_mapSelect.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemImage, "topbar_base.png", nullptr, 141, -5, kBtnNone, 1},  // 1
    {kViewItemImage, "topbar_vsMode.png", nullptr, 174, 6, kBtnNone, 1},  // 2
    {kViewItemTempImage, "button_keyboard.png", nullptr, 0, 43, kBtnNone, 1},  // 3
    {kViewItemImage, "button_cancel.png", nullptr, 11, 279, kBtnNone, 1},  // 4
    {kViewItemImage, "button_symbol.png", nullptr, 162, 239, kBtnNone, 1},  // 5
    {kViewItemImage, "button_create.png", nullptr, 317, 279, kBtnNone, 1},  // 6
    {kViewItemImage, "button_createRoom.png", nullptr, 177, 28, kBtnNone, 1},  // 7
    {kViewItemImage, "button_symbol.png", nullptr, 162, 239, kBtnNone, 1},  // 8
    {kViewItemImage, "button_join.png", nullptr, 338, 279, kBtnNone, 1},  // 9
    {kViewItemImage, "button_joinRoom.png", nullptr, 189, 28, kBtnNone, 1},  // 10
    {kViewItemButton, "trans_38_31.png", nullptr, 161, 236, kBtnKeyFirst + 37, 1},  // 11
    {kViewItemButton, "trans_38_31.png", nullptr, 202, 236, kBtnKeyFirst + 38, 1},  // 12
    {kViewItemButton, "trans_38_31.png", nullptr, 240, 236, kBtnKeyFirst + 39, 1},  // 13
    {kViewItemButton, "trans_38_31.png", nullptr, 282, 236, kBtnKeyFirst + 40, 1},  // 14
    {kViewItemButton, "trans_38_31.png", nullptr, 158, 236, kBtnKeyFirst + 37, 1},  // 15
    {kViewItemButton, "trans_38_31.png", nullptr, 199, 236, kBtnKeyFirst + 38, 1},  // 16
    {kViewItemButton, "trans_38_31.png", nullptr, 237, 236, kBtnKeyFirst + 39, 1},  // 17
    {kViewItemButton, "trans_38_31.png", nullptr, 280, 236, kBtnKeyFirst + 40, 1},  // 18
    {kViewItemButton, "trans_38_31.png", nullptr, 25, 203, kBtnKeyFirst + 1, 1},  // 19
    {kViewItemButton, "trans_38_31.png", nullptr, 66, 203, kBtnKeyFirst + 2, 1},  // 20
    {kViewItemButton, "trans_38_31.png", nullptr, 108, 203, kBtnKeyFirst + 3, 1},  // 21
    {kViewItemButton, "trans_38_31.png", nullptr, 152, 203, kBtnKeyFirst + 4, 1},  // 22
    {kViewItemButton, "trans_38_31.png", nullptr, 194, 203, kBtnKeyFirst + 5, 1},  // 23
    {kViewItemButton, "trans_38_31.png", nullptr, 236, 203, kBtnKeyFirst + 6, 1},  // 24
    {kViewItemButton, "trans_38_31.png", nullptr, 280, 203, kBtnKeyFirst + 7, 1},  // 25
    {kViewItemButton, "trans_38_31.png", nullptr, 326, 203, kBtnKeyFirst + 8, 1},  // 26
    {kViewItemButton, "trans_38_31.png", nullptr, 372, 203, kBtnKeyFirst + 9, 1},  // 27
    {kViewItemButton, "trans_38_31.png", nullptr, 415, 203, kBtnKeyFirst + 10, 1},  // 28
    {kViewItemButton, "trans_38_31.png", nullptr, 27, 97, kBtnKeyFirst + 11, 1},  // 29
    {kViewItemButton, "trans_38_31.png", nullptr, 73, 97, kBtnKeyFirst + 12, 1},  // 30
    {kViewItemButton, "trans_38_31.png", nullptr, 118, 97, kBtnKeyFirst + 13, 1},  // 31
    {kViewItemButton, "trans_38_31.png", nullptr, 160, 97, kBtnKeyFirst + 14, 1},  // 32
    {kViewItemButton, "trans_38_31.png", nullptr, 203, 97, kBtnKeyFirst + 15, 1},  // 33
    {kViewItemButton, "trans_38_31.png", nullptr, 245, 97, kBtnKeyFirst + 16, 1},  // 34
    {kViewItemButton, "trans_38_31.png", nullptr, 291, 97, kBtnKeyFirst + 17, 1},  // 35
    {kViewItemButton, "trans_38_31.png", nullptr, 332, 97, kBtnKeyFirst + 18, 1},  // 36
    {kViewItemButton, "trans_38_31.png", nullptr, 372, 97, kBtnKeyFirst + 19, 1},  // 37
    {kViewItemButton, "trans_38_31.png", nullptr, 415, 97, kBtnKeyFirst + 20, 1},  // 38
    {kViewItemButton, "trans_38_31.png", nullptr, 48, 134, kBtnKeyFirst + 21, 1},  // 39
    {kViewItemButton, "trans_38_31.png", nullptr, 91, 134, kBtnKeyFirst + 22, 1},  // 40
    {kViewItemButton, "trans_38_31.png", nullptr, 134, 134, kBtnKeyFirst + 23, 1},  // 41
    {kViewItemButton, "trans_38_31.png", nullptr, 178, 134, kBtnKeyFirst + 24, 1},  // 42
    {kViewItemButton, "trans_38_31.png", nullptr, 222, 134, kBtnKeyFirst + 25, 1},  // 43
    {kViewItemButton, "trans_38_31.png", nullptr, 266, 134, kBtnKeyFirst + 26, 1},  // 44
    {kViewItemButton, "trans_38_31.png", nullptr, 311, 134, kBtnKeyFirst + 27, 1},  // 45
    {kViewItemButton, "trans_38_31.png", nullptr, 354, 134, kBtnKeyFirst + 28, 1},  // 46
    {kViewItemButton, "trans_38_31.png", nullptr, 397, 134, kBtnKeyFirst + 29, 1},  // 47
    {kViewItemButton, "trans_38_31.png", nullptr, 38, 171, kBtnKeyFirst + 30, 1},  // 48
    {kViewItemButton, "trans_38_31.png", nullptr, 81, 171, kBtnKeyFirst + 31, 1},  // 49
    {kViewItemButton, "trans_38_31.png", nullptr, 127, 171, kBtnKeyFirst + 32, 1},  // 50
    {kViewItemButton, "trans_38_31.png", nullptr, 172, 171, kBtnKeyFirst + 33, 1},  // 51
    {kViewItemButton, "trans_38_31.png", nullptr, 217, 171, kBtnKeyFirst + 34, 1},  // 52
    {kViewItemButton, "trans_38_31.png", nullptr, 264, 171, kBtnKeyFirst + 35, 1},  // 53
    {kViewItemButton, "trans_38_31.png", nullptr, 310, 171, kBtnKeyFirst + 36, 1},  // 54
    {kViewItemButton, "trans_53_31.png", nullptr, 380, 171, kBtnKeyBackspace, 1},  // 55
    {kViewItemButton, "trans_126_31.png", nullptr, 329, 276, kBtnRoomNameCreate, 1},  // 56
    {kViewItemButton, "trans_126_31.png", nullptr, 360, 276, kBtnRoomNameJoin, 1},  // 57
    {kViewItemButton, "trans_126_31.png", nullptr, 24, 276, kBtnBack, 1},  // 58
    END_OF_LIST,
};

// Only the digit keys 1 to 10 are here; key n is item 9 + n, at the same x as on the name
// keyboards. Items 7 and 8 share one place and picture and differ in command, for creating and for
// joining. Items 21 to 26 form a question with its own backdrop over the screen. There both the
// plate and the word are buttons with one command, so a touch on either counts, and No sends the
// same kBtnPasswordDoneCreate as item 7.
ViewItem gViewBattleServerRoomPassword[] = {
    {kViewItemImage, "BG_mapSelect.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemImage, "topbar_base.png", nullptr, 141, -5, kBtnNone, 1},  // 1
    {kViewItemImage, "topbar_vsMode.png", nullptr, 174, 6, kBtnNone, 1},  // 2
    {kViewItemImage, "topbar_password.png", nullptr, 190, 30, kBtnNone, 1},  // 3
    {kViewItemTempImage, "button_password_keyboard.png", nullptr, 0, 62, kBtnNone, 1},  // 4
    {kViewItemButton, "button_cancel.png", nullptr, 3, 204, kBtnBack, 1},  // 5
    {kViewItemImage, "button_backspace.png", nullptr, 417, 168, kBtnNone, 1},  // 6
    {kViewItemButton, "button_done.png", nullptr, 340, 204, kBtnPasswordDoneCreate, 1},  // 7
    {kViewItemButton, "button_done.png", nullptr, 340, 204, kBtnPasswordDoneJoin, 1},  // 8
    {kViewItemButton, "xbutton_noPassword.png", nullptr, 172, 204, kBtnNoPassword, 1},  // 9
    {kViewItemButton, "trans_38_31.png", nullptr, 25, 124, kBtnKeyFirst + 1, 1},  // 10
    {kViewItemButton, "trans_38_31.png", nullptr, 66, 124, kBtnKeyFirst + 2, 1},  // 11
    {kViewItemButton, "trans_38_31.png", nullptr, 108, 124, kBtnKeyFirst + 3, 1},  // 12
    {kViewItemButton, "trans_38_31.png", nullptr, 152, 124, kBtnKeyFirst + 4, 1},  // 13
    {kViewItemButton, "trans_38_31.png", nullptr, 194, 124, kBtnKeyFirst + 5, 1},  // 14
    {kViewItemButton, "trans_38_31.png", nullptr, 236, 124, kBtnKeyFirst + 6, 1},  // 15
    {kViewItemButton, "trans_38_31.png", nullptr, 280, 124, kBtnKeyFirst + 7, 1},  // 16
    {kViewItemButton, "trans_38_31.png", nullptr, 326, 124, kBtnKeyFirst + 8, 1},  // 17
    {kViewItemButton, "trans_38_31.png", nullptr, 372, 124, kBtnKeyFirst + 9, 1},  // 18
    {kViewItemButton, "trans_38_31.png", nullptr, 415, 124, kBtnKeyFirst + 10, 1},  // 19
    {kViewItemButton, "trans_53_31.png", nullptr, 417, 168, kBtnKeyBackspace, 1},  // 20
    {kViewItemBackdrop, nullptr, nullptr, 0, 0, kBtnNone, 1},  // 21
    {kViewItemImage, "BG_bigStone.png", nullptr, 61, 66, kBtnNone, 1},  // 22
    {kViewItemButton, "trans_53_31.png", nullptr, 159, 164, kBtnPasswordDoneCreate, 1},  // 23
    {kViewItemButton, "button_no.png", nullptr, 173, 171, kBtnPasswordDoneCreate, 1},  // 24
    {kViewItemButton, "trans_53_31.png", nullptr, 253, 164, kBtnNeedPasswordYes, 1},  // 25
    {kViewItemButton, "button_yes.png", nullptr, 264, 171, kBtnNeedPasswordYes, 1},  // 26
    END_OF_LIST,
};

// Has no background item; the list holds just the title, the page arrows and Back. The title bar
// starts at x -105, so its left part lies off the screen. The arrows send the same commands as
// those of the thumbnail screens.
ViewItem gMenuHelp[] = {
    {kViewItemImage, "topbar_base.png", nullptr, -105, -5, kBtnNone, 1},  // 0
    {kViewItemImage, "topbar_help.png", nullptr, 9, 7, kBtnNone, 1},  // 1
    {kViewItemButton, "button_left.png", nullptr, 330, 270, kBtnPageLeft, 1},  // 2
    {kViewItemButton, "button_right.png", nullptr, 405, 270, kBtnPageRight, 1},  // 3
    {kViewItemButton, "button_short_a.png", nullptr, 7, 269, kBtnBack, 1},  // 4
    {kViewItemImage, "button_back.png", nullptr, 47, 282, kBtnNone, 1},  // 5
    END_OF_LIST,
};

// Background, title and Back only; the credits themselves are not items of this list. The title
// bar is shifted to x -70, partly off the left edge.
ViewItem gMenuCredit[] = {
    {kViewItemImage, "BG_helpCreditScore.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemImage, "topbar_base.png", nullptr, -70, -5, kBtnNone, 1},  // 1
    {kViewItemImage, "topbar_credits.png", nullptr, 6, 6, kBtnNone, 1},  // 2
    {kViewItemButton, "button_short_a.png", nullptr, 7, 269, kBtnBack, 1},  // 3
    {kViewItemImage, "button_back.png", nullptr, 47, 282, kBtnNone, 1},  // 4
    END_OF_LIST,
};

// Begins with a kViewItemBackdrop instead of a background picture, as gViewDialog does, and these
// two lists are the ones entered with a 1 in gMenus. The long buttons are 74 and then 72 apart.
ViewItem gViewOptions[] = {
    {kViewItemBackdrop, nullptr, nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemButton, "button_long_a.png", nullptr, 160, 58, kBtnSettings, 1},  // 1
    {kViewItemImage, "button_settings.png", nullptr, 198, 72, kBtnNone, 1},  // 2
    {kViewItemButton, "button_long_c.png", nullptr, 160, 132, kBtnHelp, 1},  // 3
    {kViewItemImage, "button_help.png", nullptr, 216, 145, kBtnNone, 1},  // 4
    {kViewItemButton, "button_long_b.png", nullptr, 160, 204, kBtnCredits, 1},  // 5
    {kViewItemImage, "button_credits.png", nullptr, 203, 217, kBtnNone, 1},  // 6
    {kViewItemButton, "button_short_a.png", nullptr, 7, 269, kBtnBack, 1},  // 7
    {kViewItemImage, "button_back.png", nullptr, 47, 282, kBtnNone, 1},  // 8
    END_OF_LIST,
};

// Each switch is two buttons at one spot: power at x 186, sound at x 66, music at x 306. Mind the
// order when picking by index: for power the Off command comes first (item 4, then On at item 5),
// while sound and music list On first (items 9 and 11) and Off second. In the three pairs the
// picture numbered 01 belongs to the On command.
ViewItem gViewOption[] = {
    {kViewItemImage, "BG_helpCreditScore.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemImage, "topbar_base.png", nullptr, -40, -5, kBtnNone, 1},  // 1
    {kViewItemImage, "topbar_settings.png", nullptr, 6, 6, kBtnNone, 1},  // 2
    {kViewItemImage, "word_sound.png", nullptr, 126, 94, kBtnNone, 1},  // 3
    {kViewItemButton, "settings_power_02.png", nullptr, 186, 176, kBtnPowerButtonOff, 1},  // 4
    {kViewItemButton, "settings_power_01.png", nullptr, 186, 176, kBtnPowerButtonOn, 1},  // 5
    {kViewItemButton, "button_short_a.png", nullptr, 7, 269, kBtnBack, 1},  // 6
    {kViewItemImage, "button_back.png", nullptr, 47, 282, kBtnNone, 1},  // 7
    // The player's name (drawn on its plate by the view, which opens the name keyboard) and
    // the switches of the sound effects and of the music beside the power one; of each switch
    // only the picture of the present state shows.
    {kViewItemButton, "settings_name_btn.png", nullptr, 130, 57, kBtnPlayerName, 1},  // 8
    {kViewItemButton, "settings_sound_01.png", nullptr, 66, 176, kBtnSoundOn, 1},  // 9
    {kViewItemButton, "settings_sound_02.png", nullptr, 66, 176, kBtnSoundOff, 1},  // 10
    {kViewItemButton, "settings_music_01.png", nullptr, 306, 176, kBtnMusicOn, 1},  // 11
    {kViewItemButton, "settings_music_02.png", nullptr, 306, 176, kBtnMusicOff, 1},  // 12
    {kViewItemImage, "word_name.png", nullptr, 44, 67, kBtnNone, 1},  // 13
    END_OF_LIST,
};

// Back looks and stands as on the other screens but sends kBtnWinBack, so leaving this screen can
// be told apart from an ordinary kBtnBack.
ViewItem gViewWin[] = {
    {kViewItemImage, "BG_helpCreditScore.png", nullptr, 0, 0, kBtnNone, 1},  // 0
    {kViewItemImage, "topbar_base.png", nullptr, -40, -5, kBtnNone, 1},  // 1
    {kViewItemButton, "button_short_a.png", nullptr, 7, 269, kBtnWinBack, 1},  // 2
    {kViewItemImage, "button_back.png", nullptr, 47, 282, kBtnNone, 1},  // 3
    END_OF_LIST,
};

// Buttons only, without background or captions. The first two use the same picture, and their
// order is reversed against their commands: item 0, on the left at x 305, sends
// kBtnMoregamesGame1, and item 1 at x 385 sends kBtnMoregamesGame0.
ViewItem gViewMoreGames[] = {
    {kViewItemButton, "moregames_button_00.png", nullptr, 305, 50, kBtnMoregamesGame1, 1},  // 0
    {kViewItemButton, "moregames_button_00.png", nullptr, 385, 50, kBtnMoregamesGame0, 1},  // 1
    {kViewItemButton, "moregames_button_01.png", nullptr, 306, 148, kBtnMoregamesFull, 1},  // 2
    {kViewItemButton, "moregames_button_02.png", nullptr, 306, 198, kBtnMoregamesLite, 1},  // 3
    {kViewItemButton, "moregames_button_03.png", nullptr, 366, 258, kBtnBack, 1},  // 4
    END_OF_LIST,
};

}  // namespace

// Indexed by ViewType, so the rows must stay in the order of that enum, as the notes beside them
// say; a row out of place would give a view another view's items. A null list means a view without
// layout items, which ViewItemCount counts as 0. If the enum grows and the row is forgotten, the
// last entries are filled with null. The lists are writable and there is one copy of each, so
// changes to an item stay until something, such as LayoutSnapshot::Restore, puts them back.
ViewInfo gMenus[kViewTypeCount] = {
    {gMenuMain, 0},  // kViewMainMenu
    {gMenu2PlayerScreen, 0},  // kViewVsMode
    {gMenuChooseTrainingWeapon, 0},  // kViewTrainingWeapon
    {gMenuChoosePlayground, 0},  // kViewChoosePlayground
    {gMenuChoosePlaygroundForServer, 0},  // kViewChoosePlaygroundForServer
    {gMenuChoosePlaygroundByThumbnail, 0},  // kViewChoosePlaygroundByThumbnail
    {gMenuNetwork, 0},  // kViewNetwork
    {gMenuBattleServer, 0},  // kViewBattleServer
    {gMenuServer, 0},  // kViewServer
    {gMenuClient, 0},  // kViewClient
    {gMenuNetworkInternet, 0},  // kViewNetworkInternet
    {gMenuWIFIClient, 0},  // kViewWifiClient
    {gMenuChoosePlaygroundWIFI, 0},  // kViewChoosePlaygroundWifi
    {gViewDialog, 1},  // kViewDialog
    {nullptr, 0},  // kViewGamePlay
    {gViewEditorFileList, 0},  // kViewEditorFileList
    {gViewEditorFileName, 0},  // kViewEditorFileName
    {nullptr, 0},  // kViewEditor
    {gViewPlayerName, 0},  // kViewPlayerName
    {gViewBattleServerRoomName, 0},  // kViewBattleServerRoomName
    {gViewBattleServerRoomPassword, 0},  // kViewBattleServerRoomPassword
    {gMenuHelp, 0},  // kViewHelp
    {gMenuCredit, 0},  // kViewCredit
    {gViewOptions, 1},  // kViewOptions
    {gViewOption, 0},  // kViewOption
    {gViewWin, 0},  // kViewWin
    {gViewMoreGames, 0},  // kViewMoreGames
};

// Position n belongs to the command kBtnKeyFirst + n of the keyboard layouts: 0 is the space, 1 to
// 10 the digits with 0 last, 11 to 20 the row from Q, 21 to 29 the row from A, 30 to 36 the row
// from Z, and 37 to 40 the four symbols. Reordering this text without the key rows would make keys
// stand for other characters. There are 41 characters, so 40 is the highest valid position.
const char kKeyboardCharacters[] = " 1234567890QWERTYUIOPASDFGHJKLZXCVBNM_-.@";

// Counts by walking to the end row, so the cost grows with the list and the result leaves that row
// out: gMenuMain gives 13. The end row is the only stop.
int ViewItemCount(const ViewItem* items) {
  int count = 0;
  // Views without a layout have a null list in gMenus and count as empty.
  if (items) {
    while (items[count].kind != kViewItemEnd) ++count;
  }
  return count;
}

namespace {

// Taken before anything runs that could change the table (it is constant-initialised).
const LayoutSnapshot kBuiltLayout;

}  // namespace

// Answers from the snapshot taken at start-up, not from the live table, so the result stays the
// same after a screen has moved the item: item 3 of the main menu gives 40 throughout. A 0 is
// ambiguous, since it stands both for a bad view or index and for items that really lie at y 0,
// such as backgrounds. Must not be called from another file's static initialiser, which could run
// before the snapshot exists.
int32_t BuiltItemY(ViewType viewType, int index) {
  // The order of the tests matters: the view is checked before it indexes gMenus. A null list has
  // a count of 0, so index 0 already fails and no address is formed from null. Index 13 of the
  // main menu is its end row and is refused as well.
  if (viewType < 0 || viewType >= kViewTypeCount || index < 0 || index >= ViewItemCount(gMenus[viewType].items)) {
    return 0;
  }
  // The address of the live item serves only as the key; its present y is not read.
  return kBuiltLayout.BuiltY(&gMenus[viewType].items[index]);
}

// Finds the entry by the item's address, not by its contents, so a copy of an item is not found.
// The search runs through the entries of every view in turn, which suits an occasional question
// better than one per item and frame.
int32_t LayoutSnapshot::BuiltY(const ViewItem* item) const {
  for (const Entry& entry : mEntries) {
    if (entry.item == item) return entry.y;
  }
  // An item that was not in gMenus when the snapshot was taken gives 0, like an item at the top
  // edge.
  return 0;
}

// Records the table as it is at this moment, one entry per item in view order. Only kBuiltLayout,
// made during start-up, is sure to hold the built values; a snapshot made later holds whatever the
// screens have changed by then. Kind, position x and command are not recorded, so Restore cannot
// bring them back.
LayoutSnapshot::LayoutSnapshot() {
  // By reference, though the entries would point at the same static items either way; those arrays
  // never move, so the addresses stay good.
  for (ViewInfo& info : gMenus) {
    int count = ViewItemCount(info.items);
    for (int i = 0; i < count; ++i) {
      ViewItem* item = &info.items[i];
      // The address goes in with the values, since it is both the search key of BuiltY and the
      // place Restore writes to.
      mEntries.push_back(Entry{item, item->y, item->visible, item->quad});
    }
  }
}

// Writes the recorded y, visible and quad back into the live items. It is const because the
// snapshot itself does not change, yet it alters the shared table for every view that uses it, and
// it can be repeated. Undoing changes means taking a snapshot before them and calling this after
// them.
void LayoutSnapshot::Restore() const {
  for (const Entry& entry : mEntries) {
    entry.item->y = entry.y;
    entry.item->visible = entry.visible;
    // Only the stored value returns; no picture is loaded here, so whatever it refers to must
    // still exist.
    entry.item->quad = entry.quad;
  }
}
