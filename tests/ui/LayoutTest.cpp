// The layout table against the screens as designed: every layout's item count, overlay flag,
// and each button's position and command; then the hit frames of every button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/UiFakes.h"
#include "ui/ViewBase.h"

namespace {

using uitest::FakeController;
using uitest::LayoutGuard;
using uitest::RecordingServices;

// The expectations are written out by hand and compared with the global table gMenus, which is
// indexed by view type. The first three tests read that table directly: item counts, buttons,
// pictures and keyboard commands. The last two build a ViewBase on it, with picture sizes supplied
// by the fake services before Create, and ask which button a point hits. One of them goes on
// through MouseDown and MouseUp to the command that the fake controller collects. Where buttons
// overlap, the one later in the item list wins, so the order of items matters as much as their
// positions.
struct ButtonRow {
  int index, x, y, command;
};

// What one layout should hold. Only its buttons are listed, in item order and with their item
// index; other items are covered by the count and by general rules in the test. A count of 0 means
// a list without items, which is not the same as -1.
struct LayoutRow {
  ViewType type;
  int itemCount;  // -1: no item list at all
  bool overlay;
  std::vector<ButtonRow> buttons;
};

// The rows are built on the first call and live until the program ends, so the returned reference
// stays valid for the callers.
const std::vector<LayoutRow>& DesignedLayouts() {
  // A button reads as item index, x, y, command: {1, 344, 36, 6} is item 1 at (344, 36) sending
  // command 6. Commands are plain numbers, so a value that shifts in the enum is noticed here.
  // Layout 13, the dialog, has several buttons at the same place, such as (267, 192), because each
  // dialog type shows its own few items and hides the rest.
  static const std::vector<LayoutRow> rows = {
      {0, 13, false, {{1, 344, 36, 6}, {3, 344, 40, 2}, {5, 345, 90, 3}, {7, 345, 140, 1}, {9, 344, 190, 4}, {11, 344, 252, 5}}},
      {1, 13, false, {{3, 161, 71, 62}, {5, 160, 140, 60}, {7, 161, 211, 61}, {9, 7, 269, 65}, {11, 346, 269, 38}}},
      {2, 11, false, {{4, 14, 125, 67}, {5, 106, 125, 68}, {6, 198, 125, 69}, {7, 7, 269, 65}, {9, 290, 125, 70}, {10, 382, 125, 71}}},
      {3, 22, false, {{16, 377, 108, 72}, {17, 377, 219, 73}, {18, 346, 269, 74}, {20, 7, 269, 65}}},
      {4, 23, false, {{15, 11, 140, 75}, {16, 428, 140, 76}, {17, 46, 140, 75}, {18, 397, 140, 76}, {19, 346, 269, 74}, {21, 7, 269, 77}}},
      {5, 23, false, {{15, 11, 140, 75}, {16, 428, 140, 76}, {17, 46, 140, 75}, {18, 397, 140, 76}, {19, 346, 269, 74}, {21, 7, 269, 65}}},
      {6, 5, false, {{1, 144, 125, 62}, {2, 144, 198, 63}, {3, 7, 269, 65}}},
      {7, 12, false, {{4, 160, 71, 80}, {6, 161, 140, 78}, {8, 160, 211, 79}, {10, 7, 269, 65}}},
      {8, 7, false, {{2, 377, 108, 72}, {3, 377, 219, 73}, {4, 307, 260, 83}, {5, 7, 269, 65}}},
      {9, 13, false, {{1, 75, 115, 84}, {2, 155, 115, 85}, {3, 235, 115, 86}, {4, 315, 115, 87}, {5, 75, 193, 88}, {6, 155, 193, 89}, {7, 235, 193, 90}, {8, 315, 193, 91}, {9, 305, 259, 92}, {11, 7, 269, 65}}},
      {10, 5, false, {{1, 144, 125, 81}, {2, 144, 198, 82}, {3, 7, 269, 65}}},
      {11, 11, false, {{5, 425, 61, 72}, {6, 425, 216, 73}, {7, 347, 270, 93}, {9, 7, 269, 65}}},
      {12, 0, false, {}},
      {13, 82, true, {{4, 178, 84, 94}, {6, 178, 134, 168}, {8, 178, 184, 169}, {10, 178, 234, 97}, {12, 267, 192, 96}, {14, 90, 192, 95}, {16, 267, 192, 98}, {18, 90, 192, 99}, {20, 92, 193, 100}, {21, 92, 193, 100}, {22, 90, 192, 101}, {24, 267, 192, 102}, {26, 267, 192, 103}, {28, 178, 192, 104}, {30, 178, 192, 105}, {32, 178, 192, 99}, {34, 178, 192, 95}, {42, 50, 229, 95}, {44, 178, 229, 102}, {46, 307, 229, 103}, {48, 90, 229, 95}, {50, 267, 229, 102}, {52, 267, 229, 103}, {54, 178, 229, 95}, {76, 178, 259, 103}, {78, 267, 192, 65}, {80, 90, 192, 174}}},
      {14, -1, false, {}},
      {15, 23, false, {{16, 377, 108, 72}, {17, 377, 219, 73}, {18, 150, 260, 106}, {19, 250, 260, 107}, {20, 350, 260, 108}, {21, 1, 259, 65}}},
      {16, 47, false, {{7, 191, 276, 109}, {8, 25, 203, 110}, {9, 66, 203, 111}, {10, 108, 203, 112}, {11, 152, 203, 113}, {12, 194, 203, 114}, {13, 236, 203, 115}, {14, 280, 203, 116}, {15, 326, 203, 117}, {16, 372, 203, 118}, {17, 415, 203, 119}, {18, 27, 97, 120}, {19, 73, 97, 121}, {20, 118, 97, 122}, {21, 160, 97, 123}, {22, 203, 97, 124}, {23, 245, 97, 125}, {24, 291, 97, 126}, {25, 332, 97, 127}, {26, 372, 97, 128}, {27, 415, 97, 129}, {28, 48, 134, 130}, {29, 91, 134, 131}, {30, 134, 134, 132}, {31, 178, 134, 133}, {32, 222, 134, 134}, {33, 266, 134, 135}, {34, 311, 134, 136}, {35, 354, 134, 137}, {36, 397, 134, 138}, {37, 38, 171, 139}, {38, 81, 171, 140}, {39, 127, 171, 141}, {40, 172, 171, 142}, {41, 217, 171, 143}, {42, 264, 171, 144}, {43, 310, 171, 145}, {44, 380, 171, 150}, {45, 350, 276, 151}, {46, 24, 276, 65}}},
      {17, -1, false, {}},
      {18, 48, false, {{7, 191, 277, 109}, {8, 25, 203, 110}, {9, 66, 203, 111}, {10, 108, 203, 112}, {11, 152, 203, 113}, {12, 194, 203, 114}, {13, 236, 203, 115}, {14, 280, 203, 116}, {15, 326, 203, 117}, {16, 372, 203, 118}, {17, 415, 203, 119}, {18, 27, 97, 120}, {19, 73, 97, 121}, {20, 118, 97, 122}, {21, 160, 97, 123}, {22, 203, 97, 124}, {23, 245, 97, 125}, {24, 291, 97, 126}, {25, 332, 97, 127}, {26, 372, 97, 128}, {27, 415, 97, 129}, {28, 48, 134, 130}, {29, 91, 134, 131}, {30, 134, 134, 132}, {31, 178, 134, 133}, {32, 222, 134, 134}, {33, 266, 134, 135}, {34, 311, 134, 136}, {35, 354, 134, 137}, {36, 397, 134, 138}, {37, 38, 171, 139}, {38, 81, 171, 140}, {39, 127, 171, 141}, {40, 172, 171, 142}, {41, 217, 171, 143}, {42, 264, 171, 144}, {43, 310, 171, 145}, {44, 380, 171, 150}, {45, 350, 277, 151}, {46, 24, 277, 65}}},
      {19, 59, false, {{11, 161, 236, 146}, {12, 202, 236, 147}, {13, 240, 236, 148}, {14, 282, 236, 149}, {15, 158, 236, 146}, {16, 199, 236, 147}, {17, 237, 236, 148}, {18, 280, 236, 149}, {19, 25, 203, 110}, {20, 66, 203, 111}, {21, 108, 203, 112}, {22, 152, 203, 113}, {23, 194, 203, 114}, {24, 236, 203, 115}, {25, 280, 203, 116}, {26, 326, 203, 117}, {27, 372, 203, 118}, {28, 415, 203, 119}, {29, 27, 97, 120}, {30, 73, 97, 121}, {31, 118, 97, 122}, {32, 160, 97, 123}, {33, 203, 97, 124}, {34, 245, 97, 125}, {35, 291, 97, 126}, {36, 332, 97, 127}, {37, 372, 97, 128}, {38, 415, 97, 129}, {39, 48, 134, 130}, {40, 91, 134, 131}, {41, 134, 134, 132}, {42, 178, 134, 133}, {43, 222, 134, 134}, {44, 266, 134, 135}, {45, 311, 134, 136}, {46, 354, 134, 137}, {47, 397, 134, 138}, {48, 38, 171, 139}, {49, 81, 171, 140}, {50, 127, 171, 141}, {51, 172, 171, 142}, {52, 217, 171, 143}, {53, 264, 171, 144}, {54, 310, 171, 145}, {55, 380, 171, 150}, {56, 329, 276, 152}, {57, 360, 276, 153}, {58, 24, 276, 65}}},
      {20, 27, false, {{5, 3, 204, 65}, {7, 340, 204, 154}, {8, 340, 204, 155}, {9, 172, 204, 157}, {10, 25, 124, 110}, {11, 66, 124, 111}, {12, 108, 124, 112}, {13, 152, 124, 113}, {14, 194, 124, 114}, {15, 236, 124, 115}, {16, 280, 124, 116}, {17, 326, 124, 117}, {18, 372, 124, 118}, {19, 415, 124, 119}, {20, 417, 168, 150}, {23, 159, 164, 154}, {24, 173, 171, 154}, {25, 253, 164, 156}, {26, 264, 171, 156}}},
      {21, 6, false, {{2, 330, 270, 75}, {3, 405, 270, 76}, {4, 7, 269, 65}}},
      {22, 5, false, {{3, 7, 269, 65}}},
      {23, 9, true, {{1, 160, 58, 159}, {3, 160, 132, 160}, {5, 160, 204, 161}, {7, 7, 269, 65}}},
      {24, 14, false, {{4, 186, 176, 167}, {5, 186, 176, 166}, {6, 7, 269, 65}, {8, 130, 57, 59}, {9, 66, 176, 175}, {10, 66, 176, 176}, {11, 306, 176, 177}, {12, 306, 176, 178}}},
      {25, 4, false, {{2, 7, 269, 66}}},
      {26, 5, false, {{0, 305, 50, 171}, {1, 385, 50, 170}, {2, 306, 148, 172}, {3, 306, 198, 173}, {4, 366, 258, 65}}},
  };
  return rows;
}

// For each row the buttons are collected from the table in item order and then compared one by one
// with the row. An item that changes its kind, or moves to another index, therefore fails even
// when the number of items stays the same.
TEST(Layouts, EveryLayoutHasItsDesignedItemsButtonsAndCommands) {
  // Checks the expectations themselves: a row lost from the list above would otherwise leave its
  // layout untested without a failure.
  ASSERT_EQ(DesignedLayouts().size(), 27u);
  for (const LayoutRow& row : DesignedLayouts()) {
    SCOPED_TRACE("view type " + std::to_string(row.type));
    const ViewInfo& info = gMenus[row.type];
    EXPECT_EQ(info.overlay != 0, row.overlay);
    // Layouts 14 and 17 have no item list. There is nothing to walk, so only the null pointer and
    // the overlay flag are checked.
    if (row.itemCount < 0) {
      EXPECT_EQ(info.items, nullptr);
      continue;
    }
    // Must hold before ViewItemCount walks the list.
    ASSERT_NE(info.items, nullptr);
    // An ASSERT, because the loop below runs to the expected count and would read past a shorter
    // list. A failure ends the whole test, so the layouts after it are not compared in that run.
    ASSERT_EQ(ViewItemCount(info.items), row.itemCount);
    std::vector<ButtonRow> buttons;
    for (int i = 0; i < row.itemCount; ++i) {
      const ViewItem& item = info.items[i];
      // This is the table at rest: everything visible and no picture attached yet. Views work on
      // this same table, and a dialog changes the visible flags, so a change left behind by
      // another test would be noticed here.
      EXPECT_EQ(item.visible, 1) << "item " << i;
      EXPECT_EQ(item.quad, nullptr) << "item " << i;
      // The comparison works both ways: a backdrop or panel must have no picture name, and an item
      // of another kind must have one.
      bool needsName = item.kind != kViewItemBackdrop && item.kind != kViewItemPanel;
      EXPECT_EQ(item.imageName != nullptr, needsName) << "item " << i;
      if (item.kind == kViewItemButton) {
        buttons.push_back(ButtonRow{i, item.x, item.y, item.command});
      } else {
        // Only buttons may carry a command.
        EXPECT_EQ(item.command, kBtnNone) << "item " << i;
      }
    }
    // The same number of buttons is needed before the two lists are read with one index.
    ASSERT_EQ(buttons.size(), row.buttons.size());
    for (size_t b = 0; b < buttons.size(); ++b) {
      EXPECT_EQ(buttons[b].index, row.buttons[b].index);
      EXPECT_EQ(buttons[b].x, row.buttons[b].x) << "item " << buttons[b].index;
      EXPECT_EQ(buttons[b].y, row.buttons[b].y) << "item " << buttons[b].index;
      EXPECT_EQ(buttons[b].command, row.buttons[b].command) << "item " << buttons[b].index;
    }
  }
}

// The items are named by fixed index, so inserting an item into one of these layouts moves the
// checks onto the wrong ones; the indexes have to be changed together with the table.
TEST(Layouts, PicturesAndQuirksThatMatter) {
  // Spot checks of pictures and of the places where the layouts are easy to "tidy" by mistake.
  const ViewItem* main = gMenus[kViewMainMenu].items;
  EXPECT_STREQ(main[0].imageName, "BG_splash.png");
  // Four units separate the two buttons, so with a picture 40 high they share nearly all of their
  // area. ClickPointsDeliverTheirCommands shows which of them gets the click.
  EXPECT_EQ(main[1].y, 36);  // Continue overlaps Arcade below it
  EXPECT_EQ(main[3].y, 40);
  const ViewItem* dialog = gMenus[kViewDialog].items;
  EXPECT_EQ(dialog[0].kind, kViewItemBackdrop);
  EXPECT_STREQ(dialog[1].imageName, "loading_bg_01.png");
  // Item 69 is the picture of arcade level 3, counted from 0 at item 66.
  EXPECT_EQ(dialog[69].y, 60);  // the fourth mission picture sits higher
  EXPECT_STREQ(dialog[74].imageName, "winAll_01.png");
  // These two runs hold the result pictures that DialogTest expects for each outcome. Item 36,
  // which is shown along with them, is left out of the check.
  for (int i = 37; i <= 41; ++i) EXPECT_EQ(dialog[i].kind, kViewItemTempImage);
  for (int i = 56; i <= 75; ++i) EXPECT_EQ(dialog[i].kind, kViewItemTempImage);
  const ViewItem* password = gMenus[kViewBattleServerRoomPassword].items;
  // Picture and command are pinned together, so the command cannot be changed to suit the name of
  // the picture without a failure here.
  EXPECT_STREQ(password[24].imageName, "button_no.png");
  EXPECT_EQ(password[24].command, kBtnPasswordDoneCreate);
  EXPECT_EQ(password[21].kind, kViewItemBackdrop);
  const ViewItem* more = gMenus[kViewMoreGames].items;
  // The commands run against the item order: item 0, on the left at x 305, sends the command of
  // game 1, and item 1, at x 385, that of game 0.
  EXPECT_EQ(more[0].command, kBtnMoregamesGame1);
  EXPECT_EQ(more[1].command, kBtnMoregamesGame0);
  // An empty list and a missing list are different cases, so both the count of 0 and the pointer
  // are checked. Layouts without a list have null here.
  EXPECT_EQ(ViewItemCount(gMenus[kViewChoosePlaygroundWifi].items), 0);
  EXPECT_NE(gMenus[kViewChoosePlaygroundWifi].items, nullptr);
  EXPECT_EQ(gMenus[kViewWifiClient].items[4].kind, kViewItemTempImage);
}

// A key's command is kBtnKeyFirst plus the position of its character in the string. The space is
// at 0, the digits at 1 to 10, the letters at 11 to 36 and the four signs at 37 to 40. With the
// space at command 109, Q is 120 and M is 145, so reordering the string changes what existing keys
// type.
TEST(Layouts, KeyboardKeysTypeTheirCharactersInOrder) {
  EXPECT_EQ(std::string(kKeyboardCharacters), " 1234567890QWERTYUIOPASDFGHJKLZXCVBNM_-.@");
  // The name screens carry the space, digits and letters once each; the room-name screen has no
  // space but the four signs twice, once for its create and once for its join variant.
  for (ViewType type : {kViewEditorFileName, kViewPlayerName, kViewBattleServerRoomName}) {
    // Indexed by the command itself, not by its distance from the first key, hence the size of
    // kBtnKeyLast + 1. The range check in the loop keeps the other buttons, such as back, out of
    // the count.
    std::vector<int> seen(kBtnKeyLast + 1, 0);
    const ViewItem* items = gMenus[type].items;
    for (int i = 0; i < ViewItemCount(items); ++i) {
      if (items[i].command >= kBtnKeyFirst && items[i].command <= kBtnKeyLast) ++seen[items[i].command];
    }
    bool room = type == kViewBattleServerRoomName;
    EXPECT_EQ(seen[kBtnKeyFirst], room ? 0 : 1) << "view " << type;
    // Command 145 is the last letter; the signs start at 146 and are counted in the next loop.
    for (int c = kBtnKeyFirst + 1; c <= 145; ++c) EXPECT_EQ(seen[c], 1) << "view " << type << " key " << c;
    for (int c = 146; c <= kBtnKeyLast; ++c) EXPECT_EQ(seen[c], room ? 2 : 0) << "view " << type << " key " << c;
  }
}

// Every button of every layout, with quads of a known size: strictly inside its picture it is hit
// (unless a later button covers the point), and on its left or top edge it is not.
TEST(Layouts, HitFramesOfEveryButtonAreStrictAndLaterItemsWin) {
  // Declared first and therefore destroyed last, after the services, the controller and each view
  // of the loop.
  LayoutGuard guard;
  RecordingServices services;
  FakeController controller;
  const float w = 40, h = 30;
  // The sizes have to be set before Create. They make the expected frames simple to compute: a
  // button at (344, 36) reaches to (384, 66).
  services.defaultWidth = w;
  services.defaultHeight = h;
  for (int type = 0; type < kViewTypeCount; ++type) {
    // Two view types have no item list, so there are no buttons to test and no view is made for
    // them.
    if (!gMenus[type].items) continue;
    ViewBase view(type, &controller);
    view.Create();
    ViewItem* items = view.GetItems();
    for (int i = 0; i < view.GetItemCount(); ++i) {
      if (items[i].kind != kViewItemButton) continue;
      SCOPED_TRACE("view " + std::to_string(type) + " item " + std::to_string(i));
      float x = static_cast<float>(items[i].x), y = static_cast<float>(items[i].y);
      // Accepts this button or one behind it in the list, since a later button may cover the
      // point. Both pointers lie in the same item array, so their order is the item order. Hitting
      // nothing, or an earlier button, fails.
      auto hitIsThisOrLater = [&](float px, float py) {
        ViewItem* hit = view.GetClickingButton(px, py);
        return hit != nullptr && hit >= &items[i];
      };
      // One unit inside two opposite corners, then the middle. For a button at (344, 36) the
      // points are (345, 37), (383, 65) and (364, 51).
      EXPECT_TRUE(hitIsThisOrLater(x + 1, y + 1));
      EXPECT_TRUE(hitIsThisOrLater(x + w - 1, y + h - 1));
      EXPECT_TRUE(hitIsThisOrLater(x + w / 2, y + h / 2));
      // Each of the four points lies exactly on one edge, left, top, right and bottom, and one
      // unit inside along the other axis, so just the tested edge can keep it out. A neighbouring
      // button may still be hit there; the check only says it is not this one.
      EXPECT_NE(view.GetClickingButton(x, y + 1), &items[i]);
      EXPECT_NE(view.GetClickingButton(x + 1, y), &items[i]);
      EXPECT_NE(view.GetClickingButton(x + w, y + 1), &items[i]);
      EXPECT_NE(view.GetClickingButton(x + 1, y + h), &items[i]);
    }
    view.Destroy();
  }
}

// Click points as a player would use them, with the command each delivers through a press and a
// release (the buttons here are 126 x 40, a plausible button picture).
TEST(Layouts, ClickPointsDeliverTheirCommands) {
  // Wide pictures make neighbours overlap, which puts the order of items to the test. On the
  // more-games screen item 0 covers x 305 to 431, so the point at 405 lies in both buttons and the
  // later item 1 must win.
  LayoutGuard guard;
  RecordingServices services;
  services.defaultWidth = 126;
  services.defaultHeight = 40;
  // This picture gets a size of its own. The keyboard clicks below add 19 and 15 to a key's
  // corner, which is about the middle of 38 by 31.
  services.sizes["trans_38_31.png"] = {38, 31};
  struct Click {
    ViewType type;
    float x, y;
    ButtonCommand expected;
  } clicks[] = {
      {kViewMainMenu, 364, 51, kBtnArcade},  // as built, Arcade lies over Continue and wins
      {kViewMainMenu, 365, 105, kBtnVsMode},
      {kViewMainMenu, 364, 267, kBtnMoreGames},
      {kViewVsMode, 180, 155, kBtn1PVsCpu},
      {kViewVsMode, 181, 226, kBtn1PVs2P},
      {kViewVsMode, 27, 284, kBtnBack},
      {kViewTrainingWeapon, 34, 140, kBtnTrainingGrenade},
      {kViewTrainingWeapon, 218, 140, kBtnTrainingGun},
      {kViewTrainingWeapon, 310, 140, kBtnTrainingPricklyBall},
      {kViewTrainingWeapon, 402, 140, kBtnTrainingBanana},
      {kViewVsMode, 366, 284, kBtnEditor},
      {kViewOption, 240, 70, kBtnPlayerName},
      {kViewOptions, 180, 219, kBtnCredits},
      {kViewPlayerName, 25 + 19, 203 + 15, kBtnKeyFirst + 1},
      {kViewPlayerName, 397 + 19, 134 + 15, 138},
      {kViewMoreGames, 405, 65, kBtnMoregamesGame0},
  };
  // The expected command 138 in the keyboard row is position 29 of the key characters, the letter
  // L.
  for (const Click& click : clicks) {
    SCOPED_TRACE("view " + std::to_string(click.type) + " at " + std::to_string(click.x) + "," +
                 std::to_string(click.y));
    // A new controller for each click, so that its list holds nothing from the clicks before.
    FakeController controller;
    ViewBase view(click.type, &controller);
    view.Create();
    // Press and release happen at the same point and must give one command together, not one each.
    view.MouseDown(click.x, click.y);
    view.MouseUp(click.x, click.y);
    // Asserted before the first entry is read, as a click that hits nothing leaves the list empty.
    ASSERT_EQ(controller.clicked.size(), 1u);
    EXPECT_EQ(controller.clicked[0], click.expected);
    view.Destroy();
  }
}

}  // namespace
