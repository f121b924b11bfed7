// The menus through the host's frame loop on a fake clock: a screen at rest is never drawn
// again, a click, a view pushed or a dialog shown make exactly the frames they need, the
// credits scroll at their speed for as long as they move, and a running match is drawn in every
// frame, also under its dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostFakes.h"
#include "app/Profile.h"
#include "menus/GameStateMenuMain.h"
#include "support/Scratch.h"
#include "ui/MenuScrollView.h"
#include "ui/UiFakes.h"
#include "ui/ViewBase.h"

using namespace hosttest;

namespace {

// The menu state with a fixed playground list, which lets a test put its own view on top.
class TestMenu : public GameStateMenuMain {
 public:
  void PushView(ViewBase* view) {
    Push(view);
    view->Create();
  }

 protected:
  void ListPlaygrounds(int, std::vector<std::string>& names) override { names = {"alpha", "beta"}; }
};

// The menu state as the application hands it to the host.
class MenuApp : public JApp {
 public:
  explicit MenuApp(GameStateMenuMain& menu) : mMenu(menu) {}
  void Create() override {}
  void Destroy() override {}
  void Update(float dt) override {
    mMenu.Update(dt);
    ++updates;
  }
  void Render() override { mMenu.Render(); }
  void Pause() override {}
  void Resume() override {}
  void MouseDown(JTouch* touch) override { mMenu.MouseDown(touch); }
  void MouseUp(JTouch* touch) override { mMenu.MouseUp(touch); }
  void MouseDragged(JTouch* touch) override { mMenu.MouseMove(touch); }
  bool IsAnimating() const override { return mMenu.IsAnimating(); }

  int updates = 0;

 private:
  GameStateMenuMain& mMenu;
};

// A match that runs until told to stop.
class RunningMatch : public ViewBase {
 public:
  explicit RunningMatch(IViewController* controller) : ViewBase(kViewGamePlay, controller) {}
  void Update(float dt) override {
    ViewBase::Update(dt);
    ++updates;
  }
  bool IsAnimating() const override { return running; }
  bool running = true;
  int updates = 0;
};

// Buttons of the layouts, in game-picture pixels (every picture is 126 x 40 here).
constexpr int kOptionsX = 404, kOptionsY = 210;  // main menu
constexpr int kHelpX = 240, kHelpY = 150;        // options
constexpr int kCreditsX = 240, kCreditsY = 224;  // options
constexpr int kBackX = 70, kBackY = 289;         // every screen with a back button

class QuietMenus : public ::testing::Test {
 protected:
  QuietMenus() : app(menu), host(MakeServices()) {
    Profile::Instance()->SetProperty("UseThumbnails", 1);
    services.defaultWidth = 126;
    services.defaultHeight = 40;
    menu.Create();
    host.SetGame(&app, nullptr);
    host.InitStartButtons();
    host.StartClock();
    host.LeftButton(true, 430, 327);  // START GAME
    host.LeftButton(false, 430, 327);
    Run(100);
  }
  ~QuietMenus() override { menu.Destroy(); }

  HostController::Services MakeServices() {
    HostController::Services s;
    s.boxes = &boxes;
    s.cursor = &cursor;
    s.window = &window;
    s.clock = &clock;
    return s;
  }
  Frames Run(uint32_t ms) { return RunLoop(host, clock, app, ms); }
  void Press(int x, int y) { host.LeftButton(true, x + kGameLeft, y + kGameTop); }
  void Release(int x, int y) { host.LeftButton(false, x + kGameLeft, y + kGameTop); }
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  std::vector<ViewType> Stack() const {
    std::vector<ViewType> types;
    for (ViewBase* view : menu.GetViews()) types.push_back(view->GetViewType());
    return types;
  }

  testsupport::ScratchDir scratch;
  uitest::LayoutGuard guard;
  uitest::RecordingServices services;
  TestMenu menu;
  MenuApp app;
  ScriptedBoxes boxes;
  RecordingCursor cursor;
  RecordingWindow window;
  ManualClock clock;
  RecordingLinks links;
  HostController host;
};

}  // namespace

TEST_F(QuietMenus, TheMainMenuAtRestIsNeverDrawnAgain) {
  ASSERT_EQ(Stack(), std::vector<ViewType>{kViewMainMenu});
  const int updates = app.updates;
  const Frames frames = Run(60000);
  EXPECT_EQ(frames.presented, 0) << "a minute at rest";
  EXPECT_EQ(app.updates, updates) << "nor updated";
  EXPECT_FALSE(menu.IsAnimating());
}

TEST_F(QuietMenus, ClicksViewsAndDialogsMakeTheFramesTheyNeed) {
  struct Case {
    const char* what;
    std::function<void()> change;
    int frames;
    std::vector<ViewType> stack;
  } cases[] = {
      {"a press lights Options", [&] { Press(kOptionsX, kOptionsY); }, 1, {kViewMainMenu}},
      {"its release opens the options", [&] { Release(kOptionsX, kOptionsY); }, 1, {kViewMainMenu, kViewOptions}},
      {"a click on nothing", [&] { Click(5, 5); }, 1, {kViewMainMenu, kViewOptions}},
      {"a click opens the help", [&] { Click(kHelpX, kHelpY); }, 1, {kViewMainMenu, kViewOptions, kViewHelp}},
      {"a click goes back", [&] { Click(kBackX, kBackY); }, 1, {kViewMainMenu, kViewOptions}},
      {"a view pushed without a touch", [&] { menu.AddView(kViewVsMode); }, 1,
       {kViewMainMenu, kViewOptions, kViewVsMode}},
      {"a view popped without a touch", [&] { menu.PopView(1); }, 1, {kViewMainMenu, kViewOptions}},
      {"a dialog shown", [&] { menu.ShowDialog("WELL DONE", kDialogOk, kResultImageNone); }, 1,
       {kViewMainMenu, kViewOptions, kViewDialog}},
      {"the dialog dismissed", [&] { menu.DismissDialog(); }, 1, {kViewMainMenu, kViewOptions}},
      // The screens that wait two frames before showing their pictures.
      {"the more-games page shows its game in its second frame", [&] { menu.AddView(kViewMoreGames); }, 2,
       {kViewMainMenu, kViewOptions, kViewMoreGames}},
      {"and goes", [&] { menu.PopView(1); }, 1, {kViewMainMenu, kViewOptions}},
      {"a chooser loads its thumbnails in its second frame", [&] { menu.AddView(kViewChoosePlayground); }, 2,
       {kViewMainMenu, kViewOptions, kViewChoosePlaygroundByThumbnail}},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(Run(3000).presented, c.frames) << c.what;
    EXPECT_EQ(Stack(), c.stack) << c.what;
  }
}

TEST_F(QuietMenus, TheLoadingDialogWalksItsCharacterInEveryFrameUntilItGoes) {
  menu.ShowDialog("", kDialogLoading, kResultImageNone);
  EXPECT_EQ(Run(1500).presented, 100);
  menu.DismissDialog();
  EXPECT_EQ(Run(3000).presented, 1);
  EXPECT_EQ(Run(5000).presented, 0);
}

TEST_F(QuietMenus, TheCreditsScrollAtTheirSpeedUntilTheyStop) {
  Click(kOptionsX, kOptionsY);
  Run(100);
  Click(kCreditsX, kCreditsY);
  auto* credits = dynamic_cast<MenuCreditView*>(menu.GetTopView());
  ASSERT_NE(credits, nullptr);
  const float start = credits->GetOffset();

  const Frames tenSeconds = Run(10000);
  EXPECT_NEAR(tenSeconds.presented, 10000 / 15, 1) << "a frame every 15 ms while they move";
  EXPECT_EQ(tenSeconds.gameDrawn, tenSeconds.presented);
  const float frameStep = -MenuScrollView::kAutoScrollSpeed * 0.015f;
  EXPECT_NEAR(start - credits->GetOffset(), -MenuScrollView::kAutoScrollSpeed * 10.0f, frameStep);

  // They stop at their last line, about 27 s after they started, and the loop rests again.
  Run(20000);
  EXPECT_FLOAT_EQ(credits->GetOffset(), credits->GetYPosMax());
  EXPECT_EQ(Run(10000).presented, 0);

  // A drag is followed through the frames' time, and a fling coasts; then it rests again.
  host.LeftButton(true, 240 + kGameLeft, 200 + kGameTop);
  host.MouseMove(240 + kGameLeft, 230 + kGameTop);
  EXPECT_EQ(Run(300).presented, 300 / 15) << "a frame every 15 ms while the finger is down";
  host.LeftButton(false, 240 + kGameLeft, 260 + kGameTop);
  EXPECT_GT(Run(1000).presented, 1000 / 15 - 1) << "the fling coasts";
  Run(10000);
  EXPECT_EQ(Run(5000).presented, 0);
}

TEST_F(QuietMenus, ARunningMatchIsDrawnInEveryFrameAlsoUnderItsDialog) {
  auto* match = new RunningMatch(&menu);
  menu.PushView(match);
  Frames frames = Run(1500);
  EXPECT_EQ(frames.presented, 100);
  EXPECT_EQ(frames.gameDrawn, 100);
  EXPECT_EQ(match->updates, 100);

  menu.ShowDialog("PAUSED", kDialogPause, kResultImageNone);
  frames = Run(1500);
  EXPECT_EQ(frames.presented, 100) << "the match runs on under its dialog";
  EXPECT_EQ(match->updates, 200);

  menu.DismissDialog();
  match->running = false;  // its result is in
  Run(100);
  EXPECT_EQ(Run(5000).presented, 0);
}
