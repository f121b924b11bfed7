#pragma once
// The editor page as a player meets it: the real view with the game's generated pictures and
// fonts drawing on an offscreen GLES surface, touches at screen points, frames of 1/60 s, and a
// menu controller that keeps the screens and dialogs opened above the page. The test runs in a
// scratch folder, so the playgrounds it writes go nowhere else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/FileManager.h"
#include "editor/Editor.h"
#include "engine/JFileSystem.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/hgeFont.h"
#include "support/GLContext.h"
#include "support/Scratch.h"
#include "ui/RendererViewServices.h"
#include "ui/UiFakes.h"
#include "world/PlaygroundManager.h"

namespace editortest {

const std::string kRunRes = std::string(BRAK_RUN_DIR) + "/res";
const std::string kRunFonts = std::string(BRAK_RUN_DIR) + "/fonts";

// The screens' services over the generated atlases and fonts, drawing through the renderer and
// recording the sounds played and the texts drawn.
class GeneratedServices : public RendererViewServices {
 public:
  JQuad* GetQuad(const char* name) override { return name ? JResourceManager::GetInstance()->GetQuad(name) : nullptr; }
  hgeFont* CreateFont(const char* file, const char*) override { return new hgeFont(file, kRunFonts.c_str()); }
  void DeleteFont(hgeFont* font) override { delete font; }
  void DrawText(hgeFont* font, float x, float y, int align, const char* text) override {
    texts.push_back(text);
    if (font) font->Render(x, y, align, text);
  }
  void PlayGameSound(int sound) override { sounds.push_back(sound); }

  int Clicks() const {
    int clicks = 0;
    for (int sound : sounds) clicks += sound == kSoundButtonClick;
    return clicks;
  }
  bool Drew(const std::string& text) const {
    for (const std::string& t : texts)
      if (t == text) return true;
    return false;
  }

  std::vector<int> sounds;
  std::vector<std::string> texts;
};

// The menu state as the page sees it: the views above the page (the file-name screen 16 and
// dialogs 13), the chosen playground name the file-name screen edits, and what was asked of it.
class PageController : public uitest::FakeController {
 public:
  struct Dialog {
    std::string message;
    DialogType type;
  };

  void AddView(ViewType type) override { above.push_back(type); }
  void PopView(int count) override {
    pops.push_back(count);
    for (; count > 0; --count) {
      if (above.empty()) {
        pageClosed = true;
        return;
      }
      above.pop_back();
    }
  }
  void RefreshPlaygroundList() override {
    ++refreshes;
    refreshedBeforeClosing = !pageClosed;
  }
  void GetChosenPlaygroundFileName(std::string& playgroundName) override { playgroundName = name; }
  void ShowDialog(const char* message, DialogType type, ResultDialogImageType) override {
    if (DialogDisplayed()) above.pop_back();
    above.push_back(kViewDialog);
    dialogs.push_back(Dialog{message, type});
  }
  void DismissDialog() override {
    while (DialogDisplayed()) above.pop_back();
  }
  bool DialogDisplayed() override { return !above.empty() && above.back() == kViewDialog; }

  std::string LastMessage() const { return dialogs.empty() ? std::string() : dialogs.back().message; }

  std::string name;
  std::vector<ViewType> above;
  std::vector<Dialog> dialogs;
  std::vector<int> pops;
  int refreshes = 0;
  bool refreshedBeforeClosing = false;
  bool pageClosed = false;
};

// Screen points of the page's buttons (their top left + (20, 15)).
struct Point {
  float x, y;
};
constexpr Point kExit{20, 15}, kSave{20, 65}, kSetup{20, 115}, kPan{20, 165}, kDrag{20, 235}, kEraser{35, 280};
constexpr Point kSteel{120, 15}, kStone1{164, 15}, kStone2{208, 15}, kStone3{252, 15}, kStone4{296, 15};
constexpr Point kInvisible{340, 15}, kSliding{384, 15}, kCheckpoint{428, 15}, kWeaponBox{120, 69}, kGrid{164, 69};
constexpr Point kPlayer1{455, 159}, kPlayer2{455, 222}, kZoomIn{453, 60}, kZoomOut{453, 102};
constexpr Point kUndo{416, 293}, kRedo{458, 293};

class EditorPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gl.ok()) << SDL_GetError();
    JRenderer::GetInstance();
    for (const char* atlas : {"ImgMenu.xml", "ImgMenuExtra.xml", "ImgGameLev1.xml", "ImgEditor.xml"})
      ASSERT_TRUE(JResourceManager::GetInstance()->LoadResource(atlas, kRunRes.c_str())) << atlas;
    PlaygroundManager::Instance()->InitBrickDefines();
    SetViewServices(&services);
    FileManager::CreateMissingFolders();  // as the game does at its start
  }
  void TearDown() override {
    Close();
    SetViewServices(nullptr);
    JResourceManager::Destroy();
    PlaygroundManager::Instance()->InitBrickDefines();  // no pictures left to point at
    JFileSystem::Destroy();
    JRenderer::Destroy();
  }

  // Opens the page on the chosen playground name ("" is a new playground) and draws a frame.
  void Open(const std::string& name = "") {
    Close();
    controller = PageController();
    controller.name = name;
    page = std::make_unique<Editor>(kViewEditor, &controller);
    ASSERT_TRUE(page->Create());
    Frame();
  }
  void Close() {
    if (page) page->Destroy();
    page.reset();
  }
  void Frame() {
    page->Update(1.0f / 60);
    page->Render();
  }

  void Press(Point p) { page->MouseDown(p.x, p.y); }
  void MoveTo(Point p) { page->MouseMove(p.x, p.y); }
  void Release(Point p) { page->MouseUp(p.x, p.y); }
  void Click(Point p) {
    Press(p);
    Release(p);
    Frame();
  }
  // A press, moves in steps to the end point and the release there.
  void Drag(Point from, Point to, int steps = 8) {
    Press(from);
    for (int i = 1; i <= steps; ++i)
      MoveTo(Point{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    Release(to);
    Frame();
  }
  // The screen point of a cell's centre for the page's camera as it is.
  Point Cell(int col, int row) const {
    const Camera& camera = page->GetCamera();
    return Point{240 + (col * 32 - camera.GetPanX()) * camera.GetZoom(),
                 160 + (row * 32 - camera.GetPanY()) * camera.GetZoom()};
  }
  void PaintCell(Point tool, int col, int row) {
    Click(tool);
    Click(Cell(col, row));
  }
  // The name typed on the file-name screen, then its done key, which the menu state offers
  // down to the page.
  void SaveAs(const std::string& name) {
    Click(kSave);
    controller.name = name;
    page->HandleButtonClick(kBtnKeyDone);
    Frame();
  }

  PlaygroundInfo& Playground() { return *page->mCurrentPlayground; }
  const BrickInfo* BrickAt(int col, int row) { return page->FindBrickByColRow(col, row, nullptr); }
  static testsupport::Rgba Pixel(Point p) {
    return testsupport::GLContext::PixelTop(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static bool IsPageColour(testsupport::Rgba c) {
    return std::abs(c.r - 202) <= 1 && std::abs(c.g - 214) <= 1 && std::abs(c.b - 228) <= 1;
  }
  // Whether the inside of a cell, short of the grid lines on its edges, shows the page alone.
  bool CellIsBlank(int col, int row) const {
    const Point centre = Cell(col, row);
    const int reach = static_cast<int>(13 * page->GetCamera().GetZoom());
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
        if (!IsPageColour(Pixel(Point{centre.x + dx, centre.y + dy}))) return false;
    return true;
  }

  testsupport::ScratchDir scratch;
  testsupport::GLContext gl{480, 320};
  uitest::LayoutGuard guard;
  GeneratedServices services;
  PageController controller;
  std::unique_ptr<Editor> page;
};

}  // namespace editortest
