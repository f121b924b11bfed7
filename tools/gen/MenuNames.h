#pragma once
// Every menu, dialog and editor picture the generator draws, by where it ends up. The generator
// checks that it produced exactly these; the data tests check that each one resolves in the
// run folder (quads in the named atlas, files in "res").

namespace gen {

// Quads of "ImgMenu.xml": the screen layouts' pictures.
inline constexpr const char* kMenuQuads[] = {
    // Backgrounds (480 x 320).
    "BG_splash.png", "BG_vsMode.png", "BG_mapSelect.png", "BG_helpCreditScore.png",
    // Button bodies.
    "button_short_a.png", "button_short_b.png", "button_short_c.png", "button_gold.png", "button_long_a.png",
    "button_long_b.png", "button_long_c.png", "button_left.png", "button_right.png", "button_up.png",
    "button_down.png", "brakmolen_menu_scroll_up_btn.png", "brakmolen_menu_scroll_down_btn.png",
    "trainingIcon_grenade.png", "trainingIcon_cannon.png", "trainingIcon_gun.png", "trainingIcon_ball.png",
    "trainingIcon_banana.png", "settings_power_01.png", "settings_power_02.png", "settings_sound_01.png",
    "settings_sound_02.png", "settings_music_01.png", "settings_music_02.png", "settings_name_btn.png", "moregames_button_00.png", "moregames_button_01.png", "moregames_button_02.png",
    "moregames_button_03.png", "brakmolen_menu_battle_server_btn.png", "brakmolen_menu_wifi_btn.png",
    "brakmolen_menu_run_as_server_btn.png", "brakmolen_menu_run_as_client_btn.png",
    "brakmolen_menu_run_server_btn.png", "brakmolen_menu_ip_up_btn.png", "brakmolen_menu_ip_down_btn.png",
    "xbutton_noPassword.png", "button_cancel.png", "button_done.png", "button_create.png", "button_join.png",
    "button_space.png", "button_symbol.png", "button_backspace.png",
    // Transparent hit areas over the keyboards.
    "trans_38_31.png", "trans_53_31.png", "trans_126_31.png",
    // Labels drawn over the button bodies.
    "button_continue.png", "button_arcade.png", "button_VSmode.png", "button_training.png", "button_options.png",
    "button_moreGame.png", "button_back.png", "button_exitGame.png", "button_resume.png", "button_settings.png",
    "button_help.png", "button_menu.png", "button_yes.png", "button_no.png", "button_retry.png",
    "button_next.png", "button_stop.png", "button_ok.png", "button_play.png", "button_editor.png", "button_connect.png",
    "button_internet.png", "button_1PvsCPU.png", "button_1Pvs2P.png", "button_anyRoom.png",
    "button_createRoom.png", "button_joinRoom.png", "button_credits.png",
    // Top bar and titles.
    "topbar_base.png", "topbar_vsMode.png", "topbar_training.png", "topbar_arcade.png", "topbar_help.png",
    "topbar_credits.png", "topbar_settings.png", "topbar_password.png", "topbar_vsMode_internet.png",
    "topbar_vsMode_1PvsCPU.png", "topbar_vsMode_1Pvs2P.png", "topbar_vsMode_createRoom.png",
    "topbar_vsMode_WIFI.png", "topbar_editor.png", "topbar_playerName.png",
    // Words.
    "word_grenade.png", "word_cannon.png", "word_gun.png", "word_ball.png", "banana.png", "word_selectStage.png",
    "word_selectWeapon.png", "word_sound.png", "word_name.png",
    // Panels.
    "underline.png", "BG_bigStone.png", "brakmolen_menu_filelist_backgrnd.png",
    // The loading background is also a dialog picture; its quad covers the standalone file.
    "loading_bg_01.png",
};

// Quads of "ImgMenuExtra.xml": choosers, medals, bars and the flag sheet.
inline constexpr const char* kMenuExtraQuads[] = {
    "lv_master_01.png", "lv_amateur_01.png", "lv_novice_01.png", "lock_mask.png", "icon_lock.png",
    "no_thumbnail.png", "no_thumbnail_large.png", "thumbnail_in_focus.png", "brakmolen_menu_scroll_backgrnd.png",
    "brakmolen_menu_scroll_slide_btn.png", "vs_p1_01.png", "vs_p2_01.png", "volume_scrollbar.png",
    "volume_colour.png", "volume_bar.png", "xensign_01.png",
    // The loading bar is also drawn by the loading view; its quad covers the standalone file.
    "loading_01.png",
};

// Quads of "ImgEditor.xml": the editor's buttons, their checked forms and the side markers.
inline constexpr const char* kEditorQuads[] = {
    "brakmolen_editor_btn_exit.png", "brakmolen_editor_btn_save.png", "brakmolen_editor_btn_setup.png",
    "brakmolen_editor_btn_pan.png", "brakmolen_editor_btn_drag.png", "brakmolen_editor_btn_eraser.png",
    "brakmolen_editor_btn_steel_brick.png", "brakmolen_editor_btn_stone01_power01.png",
    "brakmolen_editor_btn_stone01_power02.png", "brakmolen_editor_btn_stone01_power03.png",
    "brakmolen_editor_btn_stone01_power04.png", "brakmolen_editor_btn_invisible_brick.png",
    "brakmolen_editor_btn_sliding_brick.png", "brakmolen_editor_btn_checkpoint_brick.png",
    "brakmolen_editor_btn_weaponboxgrenade_brick.png", "brakmolen_editor_btn_show_grid.png",
    "brakmolen_editor_btn_player1.png", "brakmolen_editor_btn_player2.png", "brakmolen_editor_btn_undo.png",
    "brakmolen_editor_btn_redo.png", "brakmolen_editor_btn_pan_selected.png",
    "brakmolen_editor_btn_drag_selected.png", "brakmolen_editor_btn_eraser_selected.png",
    "brakmolen_editor_btn_steel_brick_selected.png", "brakmolen_editor_btn_stone01_power01_selected.png",
    "brakmolen_editor_btn_stone01_power03_selected.png", "brakmolen_editor_btn_stone01_power04_selected.png",
    "brakmolen_editor_btn_invisible_brick_selected.png", "brakmolen_editor_btn_sliding_brick_selected.png",
    "brakmolen_editor_btn_checkpoint_brick_selected.png",
    "brakmolen_editor_btn_weaponboxgrenade_brick_selected.png", "brakmolen_editor_btn_player1_selected.png",
    "brakmolen_editor_btn_player2_selected.png", "brakmolen_editor_btn_new.png", "brakmolen_editor_btn_edit.png",
    "brakmolen_editor_btn_delete.png", "brakmolen_editor_btn_menu.png", "brakmolen_editor_player1.png",
    "brakmolen_editor_player2.png",
};

// Quads the match's screen draws over the field ("ImgGameLev1.xml"): the HUD buttons and icons,
// the weapon chooser and the tutorial hint bubbles.
inline constexpr const char* kHudQuads[] = {
    "brakmolen_playscreen_current_character.png", "brakmolen_playscreen_next_character.png",
    "brakmolen_playscreen_weapon_cannon_icon.png", "brakmolen_playscreen_weapon_grenade_icon.png",
    "brakmolen_playscreen_weapon_stick_icon.png", "brakmolen_playscreen_weapon_gun_icon.png",
    "brakmolen_playscreen_weapon_brick_creator_icon.png", "brakmolen_playscreen_weapon_prickly_ball_icon.png",
    "brakmolen_playscreen_weapon_nail_icon.png", "brakmolen_playscreen_weapon_hadouken_icon.png",
    "brakmolen_playscreen_weapon_banana_icon.png", "brakmolen_playscreen_weapon_worm_icon.png",
    "brakmolen_playscreen_weapon_shoryuken_icon.png", "brakmolen_playscreen_weapon_blood_sucker_icon.png",
    "brakmolen_playscreen_weapon_exchange_icon.png", "brakmolen_playscreen_weapon_food_icon.png",
    "brakmolen_playscreen_weapon_chooser_btn_backgrnd.png", "brakmolen_playscreen_weapon_chooser_btn_disable.png",
    "weapon_selected.png", "hint_02.png", "shot_01.png", "shots_01.png", "control_03.png", "fire_03.png",
    "brakmolen_playscreen_pause_btn.png", "brakmolen_playscreen_weapon_icon_backgrnd.png",
    "brakmolen_playscreen_zoom_scrollbar_backgrnd.png", "brakmolen_playscreen_zoom_scrollbar_btn.png",
    "brakmolen_playscreen_zoomin_btn.png", "brakmolen_playscreen_zoomout_btn.png",
    "brakmolen_playscreen_player1_icon.png", "brakmolen_playscreen_player2_icon.png",
    "brakmolen_playscreen_time_icon.png", "brakmolen_playscreen_level_label.png",
    "brakmolen_playscreen_retry_btn.png", "tutorial_t01.png", "tutorial_t02.png", "tutorial_t03.png",
    "tutorial_t04.png", "tutorial_t05.png", "tutorial_t07.png", "tutorial_t08.png", "tutorial_t09.png",
    "tutorial_t10.png",
};

// Whole pictures in "res", read directly or through the temporary-image cache.
inline constexpr const char* kMenuFiles[] = {
    "loading_bg_01.png", "loading_01.png", "tips_01.png", "tutorial_pc.png",
    // Help pages.
    "tutorial_retry.png", "tutorial_rescue.png", "tutorial_meat.png", "tutorial_cannon.png",
    "tutorial_grenade.png", "tutorial_stick.png", "tutorial_gun.png", "tutorial_brick.png", "tutorial_ball.png",
    "tutorial_nail.png", "tutorial_hadoken.png", "tutorial_shoryuken.png", "tutorial_banana.png",
    "tutorial_worm.png", "tutorial_teleport.png", "tutorial_vampire.png",
    // Keyboards and the local-network list.
    "button_keyboard.png", "button_password_keyboard.png", "WIFI_contentBG.png",
    // Result pictures.
    "player1_w_01.png", "player1_l_01.png", "player2_w_01.png", "player2_l_01.png", "player_2l_01.png",
    "training_w_grenade.png", "training_w_cannon.png", "training_w_gun.png", "training_w_ball.png",
    "training_w_banana.png", "training_l_grenade.png", "training_l_cannon.png", "training_l_gun.png",
    "training_l_ball.png", "training_l_banana.png", "mission_win_01.png", "mission_win_02.png",
    "mission_win_03.png", "mission_win_04.png", "mission_win_05.png", "mission_win_06.png",
    "mission_win_07.png", "mission_win_08.png", "winAll_01.png", "mission_lose_01.png",
    // Win screen and the other games' pages.
    "end_game.png", "moregames_gumtw_01.png", "moregames_pellamor_01.png",
};

}  // namespace gen
