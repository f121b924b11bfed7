/*
 * Lets a test drive a screen with no renderer, sound device or running game behind it.
 * RecordingServices installs itself as the current ViewServices while it lives, so it has to be
 * built before the screen under test and outlive it. Pictures are made on first request and then
 * kept, so a test can tell what was drawn by comparing quad pointers. Each draw call appends a
 * record that also holds the blending and filtering in force at that moment. FakeController
 * answers the screen from plain fields which the test sets beforehand, and keeps the commands for
 * checking later.
 */
#pragma once
// Test doubles for the screens: services that record what is drawn and played and hand out
// quads of chosen sizes, and a menu controller that records the commands it is given.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/JRenderer.h"
#include "engine/JSprite.h"
#include "ui/IViewController.h"
#include "ui/ViewItem.h"
#include "ui/ViewServices.h"

namespace uitest {

// The text is copied, so the record stays good after the caller reuses its buffer. The font is
// only a token to compare.
struct DrawnText {
  hgeFont* font;
  float x, y;
  int align;
  std::string text;
};

// Position and drawing state are copied at the call. The quad is not owned and may since have been
// deleted by ClearTempQuads, so compare the pointer rather than read through it.
struct DrawnQuad {
  JQuad* quad;
  float x, y;
  bool additive;
  bool centred;
  float width = 0;     // the quad's width when it was drawn
  bool linear = true;  // linear filtering was on
};

// Flip and frame are copied because the sprite is shared and a screen may put its state back
// straight after drawing. A null sprite is recorded with frame -1 and no flip.
struct DrawnSprite {
  JSprite* sprite;
  float x, y, scale;
  bool flipped;  // the frame drawn was mirrored
  int frame;     // which of the sprite's frames
};

struct FilledRect {
  int x, y, w, h;
  float r, g, b, a;
};

// Owns the quads and sprites it hands out. Atlas quads and sprites live as long as this object,
// temporary quads only until the next ClearTempQuads. Use one at a time, since the destructor
// leaves no services registered rather than the previous ones.
class RecordingServices : public ViewServices {
 public:
  RecordingServices() { SetViewServices(this); }
  ~RecordingServices() override {
    ClearTempQuads(32);
    SetViewServices(nullptr);
  }

  // Every atlas name resolves to a quad of this size unless sized or removed below.
  float defaultWidth = 40, defaultHeight = 30;
  // Read only when a quad is first made, so set a size before the screen asks for that name.
  std::map<std::string, std::pair<float, float>> sizes;
  // Checked before the caches, so a name added later is refused even if its quad already exists.
  // For temporary pictures give the whole key, such as "folder/file".
  std::vector<std::string> missing;
  // The number of temporary pictures held at once. ClearTempQuads replaces it.
  int tempLimit = 32;

  JQuad* GetQuad(const char* name) override {
    if (!name) return nullptr;
    for (const std::string& m : missing)
      if (m == name) return nullptr;
    auto it = atlas.find(name);
    if (it != atlas.end()) return it->second.get();
    // The count comes first because indexing an absent name would insert a size of zero by zero
    // instead of using the default.
    auto size = sizes.count(name) ? sizes[name] : std::make_pair(defaultWidth, defaultHeight);
    atlas[name].reset(new JQuad(nullptr, 0, 0, size.first, size.second));
    return atlas[name].get();
  }
  // Every file exists unless listed as missing; a file in a subfolder is kept as "folder/file".
  JQuad* CreateTempQuad(const char* file, const char* subfolder) override {
    if (!file) return nullptr;
    std::string key = subfolder ? std::string(subfolder) + "/" + file : std::string(file);
    for (const std::string& m : missing)
      if (m == key) return nullptr;
    // Noted before the cache and the limit are consulted, so repeated requests and those refused
    // for lack of room appear too. Null and missing files do not.
    requestedTemp.push_back(key);
    // Looked up before the limit is tested, so a full cache still serves what it holds: with a
    // limit of 2 and two pictures kept, either is returned again and a third name gives null.
    for (auto& entry : temp)
      if (entry.first == key) return entry.second.get();
    if (static_cast<int>(temp.size()) >= tempLimit) return nullptr;
    // The quad is held by pointer, so its address stays the same when the vector grows.
    temp.emplace_back(key, std::unique_ptr<JQuad>(new JQuad(nullptr, 0, 0, 100, 80)));
    return temp.back().second.get();
  }
  // Deletes every temporary quad, so pointers from earlier calls are dead. The generation rises
  // even if the cache was empty, which tells a holder to fetch its picture again. The limit is
  // capped at 64: 100 becomes 64, and 0 refuses all new pictures.
  void ClearTempQuads(int limit) override {
    temp.clear();
    tempLimit = limit < 64 ? limit : 64;
    ++generation;
  }
  unsigned TempQuadGeneration() override { return generation; }
  hgeFont* CreateFont(const char* file, const char*) override {
    fontsCreated.push_back(file);
    ++liveFonts;
    // The address of an int serves as the font and must never be dereferenced. The index is taken
    // after the push, so the first font gets token 1, the second 2, the third 0, and the fourth
    // shares token 1 with the first, tracking included.
    return reinterpret_cast<hgeFont*>(&fontTokens[fontsCreated.size() % 3]);
  }
  // Only the count changes; which font was given back is not checked.
  void DeleteFont(hgeFont*) override { --liveFonts; }
  void DrawText(hgeFont* font, float x, float y, int align, const char* text) override {
    texts.push_back(DrawnText{font, x, y, align, text});
  }
  void Enable2D() override { ++enable2D; }
  void Flush() override {}
  void DrawQuad(JQuad* quad, float x, float y) override { Record(quad, x, y, false); }
  void DrawQuadCentred(JQuad* quad, float x, float y) override { Record(quad, x, y, true); }
  void SetFilterLinear(bool on) override { linear = on; }
  // Every character is 8 pixels wide plus the font's tracking.
  float GetTextWidth(hgeFont* font, const char* text) override {
    // Tracking is added for the last character too: "VS" with a tracking of -1 is 2 x 7 = 14 wide.
    // A font never given a tracking counts as 0.
    return text ? std::string(text).size() * (8 + tracking[font]) : 0;
  }
  void SetFontTracking(hgeFont* font, float value) override { tracking[font] = value; }
  // Every font's lines are this high.
  float fontHeight = 16;
  float GetFontHeight(hgeFont* font) override { return font ? fontHeight : 0.0f; }
  // A walking sprite of two frames under any name.
  JSprite* GetSprite(const char* name) override {
    if (!name) return nullptr;
    // The same sprite comes back for the same name, so a test can set its state and see what the
    // screen does to it.
    auto it = sprites.find(name);
    if (it != sprites.end()) return it->second.get();
    JSprite* sprite = new JSprite();
    // The frames take their quads from the atlas under the name plus 0 or 1, as in "P1_WALK0", and
    // last 0.1 seconds each.
    for (int i = 0; i < 2; ++i) sprite->AddFrame(GetQuad((std::string(name) + std::to_string(i)).c_str()), 0.1f, 0, 0, false);
    sprites[name].reset(sprite);
    return sprite;
  }
  void DrawSprite(JSprite* sprite, float x, float y, float scale) override {
    // The flip is read from the current frame at the moment of drawing, with null checks for both
    // sprite and frame.
    JQuad* frame = sprite ? sprite->GetCurrentFrame() : nullptr;
    drawnSprites.push_back(DrawnSprite{sprite, x, y, scale, frame && frame->mHFlipped,
                                       sprite ? sprite->GetCurrentFrameIndex() : -1});
  }
  // The volumes and switches are kept here, or by the game's own services when given.
  float GetSoundVolumn() override { return sound ? sound->GetSoundVolumn() : soundVolume; }
  // Both branches of the conditional must be void, hence the cast around the assignment. When
  // another service is set, the fields here keep their old values.
  void SetSoundVolumn(float v) override { sound ? sound->SetSoundVolumn(v) : void(soundVolume = v); }
  float GetMusicVolumn() override { return sound ? sound->GetMusicVolumn() : musicVolume; }
  void SetMusicVolumn(float v) override { sound ? sound->SetMusicVolumn(v) : void(musicVolume = v); }
  bool IsSoundOn() override { return sound ? sound->IsSoundOn() : soundOn; }
  void SetSoundOn(bool on) override { sound ? sound->SetSoundOn(on) : void(soundOn = on); }
  bool IsMusicOn() override { return sound ? sound->IsMusicOn() : musicOn; }
  void SetMusicOn(bool on) override { sound ? sound->SetMusicOn(on) : void(musicOn = on); }
  void FillRect(int x, int y, int w, int h, float r, float g, float b, float a) override {
    rects.push_back(FilledRect{x, y, w, h, r, g, b, a});
  }
  void SetAdditiveBlend(bool on) override { additive = on; }
  // Only recorded, never passed on, unlike PlayMusic. The parameter hides the member named sound.
  void PlayGameSound(int sound) override { sounds.push_back(sound); }
  void PlayMusic(int music, bool looping) override {
    musics.push_back({music, looping});
    if (sound) sound->PlayMusic(music, looping);
  }

  // Empties the drawing lists alone. Sounds, music, requested files, cached pictures and the
  // blending and filtering state all stay, so a test can clear between two renders and keep
  // comparing the same quads.
  void ClearDrawing() {
    texts.clear();
    quads.clear();
    rects.clear();
    drawnSprites.clear();
  }
  // The drawn quads of the atlas picture of that name.
  std::vector<DrawnQuad> Drawn(const std::string& name) const {
    std::vector<DrawnQuad> found;
    // Finds the quad without creating it, so a name nobody asked for gives an empty list.
    auto it = atlas.find(name);
    for (const DrawnQuad& d : quads)
      if (it != atlas.end() && d.quad == it->second.get()) found.push_back(d);
    return found;
  }
  // The drawn texts equal to that text.
  std::vector<DrawnText> Written(const std::string& text) const {
    std::vector<DrawnText> found;
    for (const DrawnText& t : texts)
      if (t.text == text) found.push_back(t);
    return found;
  }
  // The quad the temporary-picture cache holds under that name, or null.
  JQuad* Temp(const std::string& file) const {
    for (auto& entry : temp)
      if (entry.first == file) return entry.second.get();
    return nullptr;
  }
  // Compares addresses only and never reads the quad, so it may be asked about one that was
  // already deleted.
  bool TempQuadIsLive(JQuad* quad) const {
    for (auto& entry : temp)
      if (entry.second.get() == quad) return true;
    return false;
  }

  std::map<std::string, std::unique_ptr<JQuad>> atlas;
  std::vector<std::pair<std::string, std::unique_ptr<JQuad>>> temp;
  std::vector<std::string> requestedTemp;
  unsigned generation = 0;
  std::vector<std::string> fontsCreated;
  // Fonts created less fonts deleted; zero means that each one was given back.
  int liveFonts = 0;
  int fontTokens[3] = {};
  std::vector<DrawnText> texts;
  std::vector<DrawnQuad> quads;
  std::vector<FilledRect> rects;
  bool additive = false;
  int enable2D = 0;
  std::vector<int> sounds;
  std::vector<std::pair<int, bool>> musics;
  bool linear = true;
  std::map<hgeFont*, float> tracking;
  std::map<std::string, std::unique_ptr<JSprite>> sprites;
  std::vector<DrawnSprite> drawnSprites;
  bool soundOn = true, musicOn = true;
  float soundVolume = 50, musicVolume = 50;
  // Not owned, and must outlive its use here. It must not point to this object, or the volume
  // calls would call themselves without end.
  ViewServices* sound = nullptr;

 private:
  void Record(JQuad* quad, float x, float y, bool centred) {
    // The first five fields are set here; width and linear start from their defaults and are
    // filled in below. A null quad is still recorded, with width 0.
    DrawnQuad d{quad, x, y, additive, centred};
    d.width = quad ? quad->mWidth : 0;
    d.linear = linear;
    quads.push_back(d);
  }
};

// Puts the layout table back as built after each test that changes it.
class LayoutGuard {
 public:
  // Restoring in the destructor also covers a test that a failed ASSERT leaves early.
  ~LayoutGuard() { snapshot.Restore(); }
  LayoutSnapshot snapshot;
};

// Getters without a field behind them return fixed answers, and many setters do nothing, so a
// screen that writes such a value and reads it back will not see its change.
class FakeController : public IViewController {
 public:
  std::vector<ButtonCommand> clicked;
  GameType gameType = kGameCpuVsCpu;
  int chooseIndex = -1;
  int fireCount = 0;
  std::string names[2] = {"ALICE", "bob"};
  std::string playerName = "PLAYER1";
  std::string savedName;
  std::string chosenName;
  int chosenIndex = -1;
  int unlocked = 0;
  // Keyed by level. A level with no entry is reported as -1.
  std::map<int, int> leastShots;
  // Separate from the volumes in RecordingServices: setting one does not change the other.
  float soundVolume = 50, musicVolume = 50;
  struct Dialog {
    std::string message;
    DialogType type;
  };
  std::vector<Dialog> dialogs;
  std::vector<ViewType> added;
  // The sum of the counts passed to PopView, not the number of calls.
  int popped = 0;
  int refreshes = 0;

  void AddView(ViewType type) override { added.push_back(type); }
  void PopView(int count) override { popped += count; }
  void ButtonClickedEvent(ButtonCommand command) override { clicked.push_back(command); }
  void GetIPString(std::string&) override {}
  int GetRemoteServerPort() override { return 1234; }
  int GetLocalPort(bool) override { return 1234; }
  void RefreshPlaygroundList() override { ++refreshes; }
  void GetPlaygroundList(std::vector<std::string>&, int&) override {}
  void PlaygroundFileChosen(int index, const std::string& name) override {
    chosenIndex = index;
    chosenName = name;
  }
  void PlaygroundFileChosen(int) override {}
  void PlayChosenPlayground() override {}
  void GetChosenPlaygroundFileName(std::string& name) override { name = chosenName; }
  // The length is tested before appending, so 20 is the limit when text arrives one character at a
  // time.
  void AppendPlaygroundFileName(const char* text) override {
    if (chosenName.size() < 20) chosenName += text;
  }
  void DeleteLastCharOfPlaygroundFileName() override {
    // Taking a character from an empty string would be undefined, so deleting from an empty name
    // does nothing.
    if (!chosenName.empty()) chosenName.pop_back();
  }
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
  // Kept apart from playerName, so GetPlayerName goes on returning the old name after a save.
  void SavePlayerName(const std::string& name) override { savedName = name; }
  void StartGameServer(int, int) override {}
  void ConnectGameServer(int, int, const char*, int) override {}
  int GetSocket() override { return -1; }
  void ShowDialog(const char* message, DialogType type, ResultDialogImageType) override {
    // A null message is stored as empty, since a string cannot be built from null. The dialog is
    // only noted: DialogDisplayed still answers false.
    dialogs.push_back(Dialog{message ? message : "", type});
  }
  void DismissDialog() override {}
  bool DialogDisplayed() override { return false; }
  void GetScrollScope(int& a, int& b) override { a = b = 0; }
  int GetScrollIndex() override { return 0; }
  void SetScrollIndex(int) override {}
  void SetReplayGame() override {}
  void SetNextGame() override {}
  void TraingResult(bool, int) override {}
  // Asks for the count first so that looking up a level does not add it to the map.
  int GetLeaseFireCount(int level) override { return leastShots.count(level) ? leastShots[level] : -1; }
  int GetCurrentFireCount() override { return fireCount; }
  int GetChooseIndex() override { return chooseIndex; }
  bool HasNextLevel() override { return false; }
  GameType GetGameType() override { return gameType; }
  void SetGameType(GameType type) override { gameType = type; }
  int GetUnlockedIndex(GameType) override { return unlocked; }
  bool IsRetryPlay() override { return false; }
  float GetMusicVolumn() override { return musicVolume; }
  void SetMusicVolumn(float v) override { musicVolume = v; }
  float GetSoundVolumn() override { return soundVolume; }
  void SetSoundVolumn(float v) override { soundVolume = v; }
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
