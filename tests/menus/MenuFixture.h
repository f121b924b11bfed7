#pragma once
// The menus as a player meets them: the menu state in a scratch folder, its screens drawing into
// recording services whose pictures have the sizes of the generated atlases, and touches, drags
// and frames of a fixed length delivered as the host delivers them.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "app/Profile.h"
#include "engine/JTypes.h"
#include "menus/GameStateMenuMain.h"
#include "menus/SavedMatchStore.h"
#include "support/Scratch.h"
#include "ui/UiFakes.h"
#include "ui/UiTypes.h"
#include "ui/ViewBase.h"

namespace menutest {

class FakeSavedMatch : public SavedMatchStore {
 public:
  FakeSavedMatch() { SetSavedMatchStore(this); }
  ~FakeSavedMatch() override { SetSavedMatchStore(nullptr); }
  bool IsRestoringGame() override { return restoring; }
  void ResetAll() override {
    ++resets;
    restoring = false;
  }
  void Save() override { ++saves; }
  void SetGameInfo(GameType type, const std::string& name, int index) override {
    gameType = type;
    playgroundName = name;
    chooseIndex = index;
  }
  void GetGameInfo(GameType& type, std::string& name, int& index) override {
    type = gameType;
    name = playgroundName;
    index = chooseIndex;
  }
  bool restoring = false;
  int resets = 0, saves = 0;
  GameType gameType = kGameCpuVsCpu;
  std::string playgroundName;
  int chooseIndex = -1;
};

// The width and height of every picture of the generated atlases ("w" and "h" of each "img").
inline void UseGeneratedPictureSizes(uitest::RecordingServices& services) {
  for (const char* atlas : {"ImgMenu.xml", "ImgMenuExtra.xml", "ImgEditor.xml", "ImgGameLev1.xml"}) {
    std::ifstream in(std::string(BRAK_RUN_DIR) + "/res/" + atlas);
    std::string line;
    while (std::getline(in, line)) {
      auto attribute = [&line](const std::string& key) {
        size_t at = line.find(" " + key + "=\"");
        if (at == std::string::npos) return std::string();
        at += key.size() + 3;
        return line.substr(at, line.find('"', at) - at);
      };
      std::string name = attribute("name"), w = attribute("w"), h = attribute("h");
      if (line.find("<img") != std::string::npos && !name.empty() && !w.empty() && !h.empty()) {
        services.sizes[name] = {std::stof(w), std::stof(h)};
      }
    }
  }
}

inline std::vector<ViewType> Types(const GameStateMenuMain& menu) {
  std::vector<ViewType> types;
  for (ViewBase* view : menu.GetViews()) types.push_back(view->GetViewType());
  return types;
}

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    UseGeneratedPictureSizes(services);
    Profile::Instance()->ParseProperties("<properties/>");
  }
  ~MenuTest() override {
    if (menu.Created()) menu.Destroy();
  }

  // The playgrounds of a folder, as files named as the game names them.
  void WritePlaygrounds(const std::string& folder, std::initializer_list<const char*> names) {
    for (const char* name : names) scratch.Write(folder + "/playground_" + name + ".xml", "<playground/>");
  }
  void WriteNumbered(const std::string& folder, const std::string& stem, int count) {
    for (int i = 1; i <= count; ++i) {
      char name[32];
      std::snprintf(name, sizeof(name), "%s_%02d", stem.c_str(), i);
      scratch.Write(folder + "/playground_" + name + ".xml", "<playground/>");
    }
  }

  void Start() { menu.Create(); }
  void Frame() {
    menu.Update(1.0f / 60);
    services.ClearDrawing();
    menu.Render();
  }
  void Touch(float x, float y, int phase) {
    JTouch touch;
    touch.x = x;
    touch.y = y;
    touch.phase = phase;
    if (phase == kTouchDown) menu.MouseDown(&touch);
    if (phase == kTouchMoved) menu.MouseMove(&touch);
    if (phase == kTouchUp) menu.MouseUp(&touch);
  }
  // A press and a release at one point, then a frame.
  void Click(float x, float y) {
    Touch(x, y, kTouchDown);
    Touch(x, y, kTouchUp);
    Frame();
  }
  // A press, a move in steps to the end point and the release there.
  void Drag(float x0, float y0, float x1, float y1, int steps = 8) {
    Touch(x0, y0, kTouchDown);
    for (int i = 1; i <= steps; ++i) Touch(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, kTouchMoved);
    Touch(x1, y1, kTouchUp);
    Frame();
  }
  void Send(std::initializer_list<ButtonCommand> commands) {
    for (ButtonCommand c : commands) {
      menu.ButtonClickedEvent(c);
      Frame();
    }
  }
  // The centre of the first visible button of the top view that carries the command.
  bool CentreOf(ButtonCommand command, float& x, float& y) {
    ViewBase* view = menu.GetTopView();
    for (int i = 0; i < view->GetItemCount(); ++i) {
      const ViewItem& item = view->GetItems()[i];
      if (item.kind != kViewItemButton || item.command != command || !item.visible || !item.quad) continue;
      x = item.x + item.quad->mWidth / 2;
      y = item.y + item.quad->mHeight / 2;
      return true;
    }
    return false;
  }
  void Press(ButtonCommand command) {
    float x = 0, y = 0;
    ASSERT_TRUE(CentreOf(command, x, y)) << "no button for command " << command;
    Click(x, y);
  }
  void TypeKeys(const std::string& text) {
    for (char c : text) Press(kBtnKeyFirst + static_cast<int>(std::string(kKeyboardCharacters).find(c)));
  }
  std::vector<ViewType> Stack() const { return Types(menu); }
  template <typename View>
  View* Top() {
    return dynamic_cast<View*>(menu.GetTopView());
  }
  int ClickSounds() const {
    int clicks = 0;
    for (int sound : services.sounds) clicks += sound == kSoundButtonClick;
    return clicks;
  }

  testsupport::ScratchDir scratch;
  uitest::LayoutGuard guard;
  uitest::RecordingServices services;
  FakeSavedMatch saved;
  GameStateMenuMain menu;
};

}  // namespace menutest
