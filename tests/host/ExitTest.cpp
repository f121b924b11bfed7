// Closing the window, Escape and the system's quit: the exit question and where each answer
// leads.
#include <gtest/gtest.h>

#include "HostFakes.h"

using namespace hosttest;

namespace {
// ScriptedBoxes records a question as caption, colon, text, so one comparison covers both the
// box's title and its wording.
const std::string kQuestion = "Brakmolen: Do you want to exit?";
}

TEST(HostExit, CloseDuringPlayAsksAndNoKeepsPlaying) {
  Rig rig;
  rig.StartPlaying();
  // The answer must be queued before the event: with an empty queue ScriptedBoxes returns kFailed,
  // which the host treats like a yes.
  rig.boxes.answers = {MessageBoxService::kNo};
  DispatchSdlEvent(rig.host, CloseEvent());
  EXPECT_EQ(rig.boxes.questions, std::vector<std::string>{kQuestion});
  EXPECT_EQ(rig.host.Screen(), kPlaying);
  EXPECT_FALSE(rig.host.Finished());
  EXPECT_EQ(rig.app.ends, 0);
}

TEST(HostExit, CloseDuringPlayYesSavesAndShowsTheEndScreenThenCloseQuits) {
  // A box that fails to show must not trap the player in the game, so both answers have to lead to
  // the same end.
  for (auto answer : {MessageBoxService::kYes, MessageBoxService::kFailed}) {
    SCOPED_TRACE(answer == MessageBoxService::kYes ? "yes" : "a box that could not be shown");
    Rig rig;
    rig.StartPlaying();
    rig.boxes.answers = {answer};
    DispatchSdlEvent(rig.host, CloseEvent());
    EXPECT_EQ(rig.host.Screen(), kEndScreen);
    EXPECT_EQ(rig.host.Buttons().size(), HostController::EndButtons().size());
    // The first size comes from the start screen set up by Rig, the second from the start of play,
    // the third from the end screen.
    EXPECT_EQ(rig.window.sizes, (std::vector<std::string>{"544x388", "640x450", "544x388"}));
    EXPECT_FALSE(rig.host.Finished()) << "the window stays open";
    EXPECT_EQ(rig.app.ends, 1) << "the match is kept at the yes: a kill on the end screen loses nothing";

    // Game keys do nothing on the end screen.
    DispatchSdlEvent(rig.host, KeyEvent(SDLK_SPACE, true));
    // During play this release would bring up the question; the count of one question checked
    // below also covers this key.
    DispatchSdlEvent(rig.host, KeyEvent(SDLK_ESCAPE, false));
    EXPECT_TRUE(rig.app.touches.empty());

    DispatchSdlEvent(rig.host, CloseEvent());  // no question this time
    EXPECT_EQ(rig.boxes.questions.size(), 1u);
    EXPECT_TRUE(rig.host.Finished());
    EXPECT_EQ(rig.app.ends, 1) << "and not saved a second time";
  }
}

TEST(HostExit, CloseOnTheStartScreenQuitsWithoutAsking) {
  Rig rig;
  DispatchSdlEvent(rig.host, CloseEvent());
  EXPECT_TRUE(rig.boxes.questions.empty());
  EXPECT_TRUE(rig.host.Finished());
  // The callback that ends the game runs even though play never began.
  EXPECT_EQ(rig.app.ends, 1);
}

TEST(HostExit, EscapeDuringPlayAsksOnReleaseAndYesSavesAndQuits) {
  Rig rig;
  rig.StartPlaying();
  DispatchSdlEvent(rig.host, KeyEvent(SDLK_ESCAPE, true));
  EXPECT_TRUE(rig.boxes.questions.empty()) << "asked on release only";

  rig.boxes.answers = {MessageBoxService::kNo};
  DispatchSdlEvent(rig.host, KeyEvent(SDLK_ESCAPE, false));
  EXPECT_EQ(rig.boxes.questions, std::vector<std::string>{kQuestion});
  EXPECT_FALSE(rig.host.Finished());

  // The earlier no was taken off the queue when it was used, so the second release needs its own
  // answer.
  rig.boxes.answers = {MessageBoxService::kYes};
  DispatchSdlEvent(rig.host, KeyEvent(SDLK_ESCAPE, false));
  EXPECT_TRUE(rig.host.Finished());
  EXPECT_EQ(rig.app.ends, 1) << "a running match is saved on this path too";
  // Unlike closing the window, Escape finishes the host directly, without passing through the end
  // screen.
  EXPECT_EQ(rig.host.Screen(), kPlaying);
}

TEST(HostExit, SystemQuitEndsLikeTheWindowGoingAway) {
  for (bool playing : {false, true}) {
    Rig rig;
    if (playing) rig.StartPlaying();
    DispatchSdlEvent(rig.host, QuitEvent());
    EXPECT_TRUE(rig.boxes.questions.empty());
    EXPECT_TRUE(rig.host.Finished());
    EXPECT_EQ(rig.app.ends, 1);
    // Anything after that changes nothing and saves nothing again.
    DispatchSdlEvent(rig.host, QuitEvent());
    // The first quit has already ended the game, so the later events, of either kind, must not run
    // the callback again.
    DispatchSdlEvent(rig.host, CloseEvent());
    EXPECT_EQ(rig.app.ends, 1);
  }
}

TEST(HostExit, NoGameMeansNoSave) {
  Rig rig;
  // Replaces the application Rig attached but still passes a callback that would count, so zero
  // ends shows that a null game keeps it from running.
  rig.host.SetGame(nullptr, [&] { ++rig.app.ends; });
  rig.host.Destroy();
  EXPECT_TRUE(rig.host.Finished());
  EXPECT_EQ(rig.app.ends, 0);
}
