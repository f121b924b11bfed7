// The frame loop at rest: a frame only when its picture can differ from the last one presented
// (a touch, a counted picture change, a changed screen, an animating game), and otherwise no
// frame at all; a frame after a rest is one frame long. A new window size is drawn twice, as the
// first frame after it may still be drawn at the old size.
#include <gtest/gtest.h>

#include "HostFakes.h"
#include "engine/PictureChanges.h"

using namespace hosttest;

namespace {

// A still game being played, its first frame drawn.
struct PlayingRig : Rig {
  PlayingRig() {
    app.animating = false;
    StartPlaying();
    first = Run(100);
  }
  Frames first;
};

}  // namespace

TEST(HostRest, TheStartScreenIsDrawnAtItsSizeAndThenNeverAgain) {
  Rig rig;
  const Frames first = rig.Run(100);
  EXPECT_EQ(first.presented, 2) << "the window took the start screen's size";
  EXPECT_EQ(first.gameDrawn, 0) << "the start screen does not draw the game";
  EXPECT_EQ(rig.Run(60000).presented, 0) << "a minute at rest";
  EXPECT_EQ(rig.host.SleepMs(), -1) << "at rest the loop sleeps until an event";
  rig.host.MouseMove(430, 327);  // over START GAME: only the cursor changes
  EXPECT_EQ(rig.Run(1000).presented, 0);
}

TEST(HostRest, AStillGameIsDrawnOnceAfterEachThingThatChangesIt) {
  PlayingRig rig;
  EXPECT_EQ(rig.first.presented, 2) << "the window took the play screen's size";
  EXPECT_EQ(rig.first.gameDrawn, 1);
  EXPECT_EQ(rig.Run(60000).presented, 0) << "a minute at rest";
  EXPECT_EQ(rig.app.renders, 1);

  struct Case {
    const char* what;
    std::function<void(PlayingRig&)> change;
    int presented, gameDrawn;
  } cases[] = {
      {"a click, pressed and released in one pass", [](PlayingRig& r) { r.Click(300, 200); }, 1, 1},
      {"a drag with the button down", [](PlayingRig& r) {
         r.host.LeftButton(true, 300, 200);
         r.host.MouseMove(310, 200);
       }, 1, 1},
      {"a release after the drag", [](PlayingRig& r) { r.host.LeftButton(false, 310, 200); }, 1, 1},
      {"a move with the button up", [](PlayingRig& r) { r.host.MouseMove(320, 210); }, 0, 0},
      {"a key pressed", [](PlayingRig& r) { r.host.Key(HostKey::kWalkLeft, true); }, 1, 1},
      {"the same key repeating", [](PlayingRig& r) { r.host.Key(HostKey::kWalkLeft, true); }, 0, 0},
      {"the key released", [](PlayingRig& r) { r.host.Key(HostKey::kWalkLeft, false); }, 1, 1},
      {"a counted picture change", [](PlayingRig&) { MarkPictureChanged(); }, 1, 1},
      {"two changes before one frame", [](PlayingRig& r) {
         MarkPictureChanged();
         r.Click(300, 200);
       }, 1, 1},
      {"the window uncovered", [](PlayingRig& r) { r.host.MarkScreenChanged(); }, 1, 0},
      {"the window resized", [](PlayingRig& r) { r.host.MarkWindowResized(); }, 2, 0},
      {"the exit question answered no", [](PlayingRig& r) {
         r.boxes.answers = {MessageBoxService::kNo};
         r.host.CloseRequested();
       }, 1, 0},
  };
  for (const Case& c : cases) {
    const int renders = rig.app.renders;
    const size_t updates = rig.app.updates.size();
    c.change(rig);
    const Frames frames = rig.Run(2000);
    EXPECT_EQ(frames.presented, c.presented) << c.what;
    EXPECT_EQ(frames.gameDrawn, c.gameDrawn) << c.what;
    EXPECT_EQ(rig.app.renders - renders, c.gameDrawn) << c.what;
    EXPECT_EQ(rig.app.updates.size() - updates, static_cast<size_t>(c.gameDrawn))
        << c.what << ": the game is updated exactly in the frames that draw it";
  }
}

TEST(HostRest, AFrameAfterARestIsOneFrameLongAndKeepsTheCap) {
  PlayingRig rig;
  rig.Run(5000);
  rig.app.updates.clear();
  rig.Click(300, 200);
  rig.Run(100);
  ASSERT_EQ(rig.app.updates.size(), 1u);
  EXPECT_FLOAT_EQ(rig.app.updates[0], 0.015f) << "five seconds at rest do not reach the game";

  // A touch soon after a frame waits for the frame cap like any frame.
  rig.Click(300, 200);
  EXPECT_EQ(rig.Run(5).presented, 1) << "long after the last frame: at once";
  rig.Click(300, 200);
  EXPECT_EQ(rig.Run(10).presented, 0) << "10 ms after the last frame";
  EXPECT_EQ(rig.Run(5).presented, 1) << "15 ms after it";
  EXPECT_FLOAT_EQ(rig.app.updates.back(), 0.015f);
}

TEST(HostRest, AnAnimatingGameIsUpdatedAndDrawnInEveryFrame) {
  Rig rig;
  rig.StartPlaying();
  rig.Run(15);
  rig.app.updates.clear();
  const Frames frames = rig.Run(1500);
  EXPECT_EQ(frames.presented, 100) << "a frame every 15 ms";
  EXPECT_EQ(frames.gameDrawn, 100);
  for (float dt : rig.app.updates) EXPECT_FLOAT_EQ(dt, 0.015f);

  rig.app.animating = false;
  EXPECT_EQ(rig.Run(1500).presented, 0) << "once it stops, the loop rests";
  rig.app.animating = true;
  EXPECT_EQ(rig.Run(150).presented, 10) << "and it runs again when the game moves again";
}

TEST(HostRest, TheEndScreenIsDrawnAtItsSizeAndTheFrozenGameNeverAgain) {
  Rig rig;
  rig.StartPlaying();
  rig.Run(100);
  rig.boxes.answers = {MessageBoxService::kYes};
  rig.host.CloseRequested();
  const int renders = rig.app.renders;
  const Frames frames = rig.Run(5000);
  EXPECT_EQ(frames.presented, 2);
  EXPECT_EQ(frames.gameDrawn, 0);
  EXPECT_EQ(rig.app.renders, renders) << "the game is frozen, however it animates";
}
