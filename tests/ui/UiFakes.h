#pragma once
// Test doubles for the screens: services that record what is drawn and played and hand out
// quads of chosen sizes, and a menu controller that records the commands it is given.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/JRenderer.h"
#include "ui/IViewController.h"
#include "ui/ViewItem.h"
#include "ui/ViewServices.h"

namespace uitest {

struct DrawnText {
  hgeFont* font;
  float x, y;
  int align;
  std::string text;
};

struct DrawnQuad {
  JQuad* quad;
  float x, y;
  bool additive;
  bool centred;
};

struct FilledRect {
  int x, y, w, h;
  float r, g, b, a;
};

class RecordingServices : public ViewServices {
 public:
  RecordingServices() { SetViewServices(this); }
  ~RecordingServices() override {
    ClearTempQuads(32);
    SetViewServices(nullptr);
  }

  // Every atlas name resolves to a quad of this size unless sized or removed below.
  float defaultWidth = 40, defaultHeight = 30;
  std::map<std::string, std::pair<float, float>> sizes;
  std::vector<std::string> missing;
  int tempLimit = 32;

  JQuad* GetQuad(const char* name) override {
    if (!name) return nullptr;
    for (const std::string& m : missing)
      if (m == name) return nullptr;
    auto it = atlas.find(name);
    if (it != atlas.end()) return it->second.get();
    auto size = sizes.count(name) ? sizes[name] : std::make_pair(defaultWidth, defaultHeight);
    atlas[name].reset(new JQuad(nullptr, 0, 0, size.first, size.second));
    return atlas[name].get();
  }
  JQuad* CreateTempQuad(const char* file, const char*) override {
    for (auto& entry : temp)
      if (entry.first == file) return entry.second.get();
    if (static_cast<int>(temp.size()) >= tempLimit) return nullptr;
    temp.emplace_back(file, std::unique_ptr<JQuad>(new JQuad(nullptr, 0, 0, 100, 80)));
    return temp.back().second.get();
  }
  void ClearTempQuads(int limit) override {
    temp.clear();
    tempLimit = limit < 64 ? limit : 64;
    ++generation;
  }
  unsigned TempQuadGeneration() override { return generation; }
  hgeFont* CreateFont(const char* file, const char*) override {
    fontsCreated.push_back(file);
    ++liveFonts;
    return reinterpret_cast<hgeFont*>(&fontTokens[fontsCreated.size() % 3]);
  }
  void DeleteFont(hgeFont*) override { --liveFonts; }
  void DrawText(hgeFont* font, float x, float y, int align, const char* text) override {
    texts.push_back(DrawnText{font, x, y, align, text});
  }
  void Enable2D() override { ++enable2D; }
  void Flush() override {}
  void DrawQuad(JQuad* quad, float x, float y) override { quads.push_back(DrawnQuad{quad, x, y, additive, false}); }
  void DrawQuadCentred(JQuad* quad, float x, float y) override {
    quads.push_back(DrawnQuad{quad, x, y, additive, true});
  }
  void FillRect(int x, int y, int w, int h, float r, float g, float b, float a) override {
    rects.push_back(FilledRect{x, y, w, h, r, g, b, a});
  }
  void SetAdditiveBlend(bool on) override { additive = on; }
  void PlayGameSound(int sound) override { sounds.push_back(sound); }
  void PlayMusic(int music, bool looping) override { musics.push_back({music, looping}); }

  void ClearDrawing() {
    texts.clear();
    quads.clear();
    rects.clear();
  }
  bool TempQuadIsLive(JQuad* quad) const {
    for (auto& entry : temp)
      if (entry.second.get() == quad) return true;
    return false;
  }

  std::map<std::string, std::unique_ptr<JQuad>> atlas;
  std::vector<std::pair<std::string, std::unique_ptr<JQuad>>> temp;
  unsigned generation = 0;
  std::vector<std::string> fontsCreated;
  int liveFonts = 0;
  int fontTokens[3] = {};
  std::vector<DrawnText> texts;
  std::vector<DrawnQuad> quads;
  std::vector<FilledRect> rects;
  bool additive = false;
  int enable2D = 0;
  std::vector<int> sounds;
  std::vector<std::pair<int, bool>> musics;
};

// Puts the layout table back as built after each test that changes it.
class LayoutGuard {
 public:
  ~LayoutGuard() { snapshot.Restore(); }
  LayoutSnapshot snapshot;
};

class FakeController : public IViewController {
 public:
  std::vector<ButtonCommand> clicked;
  GameType gameType = kGameCpuVsCpu;
  int chooseIndex = -1;
  int fireCount = 0;
  std::string names[2] = {"ALICE", "bob"};
  std::string playerName = "PLAYER1";

  void AddView(ViewType) override {}
  void PopView(int) override {}
  void ButtonClickedEvent(ButtonCommand command) override { clicked.push_back(command); }
  void GetIPString(std::string&) override {}
  int GetRemoteServerPort() override { return 1234; }
  int GetLocalPort(bool) override { return 1234; }
  void RefreshPlaygroundList() override {}
  void GetPlaygroundList(std::vector<std::string>&, int&) override {}
  void PlaygroundFileChosen(int, const std::string&) override {}
  void PlaygroundFileChosen(int) override {}
  void PlayChosenPlayground() override {}
  void GetChosenPlaygroundFileName(std::string&) override {}
  void AppendPlaygroundFileName(const char*) override {}
  void DeleteLastCharOfPlaygroundFileName() override {}
  int GetPlaygroundCount() override { return 0; }
  void EditRoomNameForCreate() override {}
  void EditRoomNameForJoin() override {}
  bool IsCreatingRoom() override { return false; }
  void GetRoomName(std::string&) override {}
  void AppendRoomName(const char*) override {}
  void DeleteLastCharOfRoomName() override {}
  void SaveCreatingRoomName() override {}
  void SaveJoiningRoomName() override {}
  bool RoomNameIsValid() override { return false; }
  void EditRoomPassword() override {}
  void GetRoomPassword(std::string&) override {}
  void AppendRoomPassword(const char*) override {}
  void DeleteLastCharOfRoomPassword() override {}
  bool RoomPasswordIsValid() override { return true; }
  bool HasRemoteUserInfo() override { return false; }
  void SetRemoteUserNameCountryCode(const char*, const char*) override {}
  void GetRemoteUserNameCountryCode(std::string&, std::string&) override {}
  void GetPlayersNameAndCountryCode(std::string& n1, std::string& c1, std::string& n2, std::string& c2) override {
    n1 = names[0];
    c1 = "--";
    n2 = names[1];
    c2 = "--";
  }
  void GetPlayerName(std::string& name) override { name = playerName; }
  void SavePlayerName(const std::string&) override {}
  void StartGameServer(int, int) override {}
  void ConnectGameServer(int, int, const char*, int) override {}
  int GetSocket() override { return -1; }
  void ShowDialog(const char*, DialogType, ResultDialogImageType) override {}
  void DismissDialog() override {}
  bool DialogDisplayed() override { return false; }
  void GetScrollScope(int& a, int& b) override { a = b = 0; }
  int GetScrollIndex() override { return 0; }
  void SetScrollIndex(int) override {}
  void SetReplayGame() override {}
  void SetNextGame() override {}
  void TraingResult(bool, int) override {}
  int GetLeaseFireCount(int) override { return -1; }
  int GetCurrentFireCount() override { return fireCount; }
  int GetChooseIndex() override { return chooseIndex; }
  bool HasNextLevel() override { return false; }
  GameType GetGameType() override { return gameType; }
  void SetGameType(GameType type) override { gameType = type; }
  int GetUnlockedIndex(GameType) override { return 0; }
  bool IsRetryPlay() override { return false; }
  float GetMusicVolumn() override { return 50; }
  void SetMusicVolumn(float) override {}
  float GetSoundVolumn() override { return 50; }
  void SetSoundVolumn(float) override {}
  bool IsRightHand() override { return false; }
  void SetRightHand(bool) override {}
  bool IsOrientationLeft() override { return true; }
  void SetOrientationLeft(bool) override {}
  void SetCharacterCount(int) override {}
  int GetCharacterCount() override { return 0; }
  void SetActiveCharacterCount(int) override {}
  int GetActiveCharacterCount() override { return 0; }
};

}  // namespace uitest
