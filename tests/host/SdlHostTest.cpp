// The SDL host end to end, headless: start-up failure, and a short run from the start screen
// into play and out again through events queued the way the window system delivers them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "HostFakes.h"

using namespace hosttest;

namespace {

class EnvOverride {
 public:
  EnvOverride(const char* name, const char* value) : mName(name) {
    const char* old = std::getenv(name);
    mHad = old != nullptr;
    if (old) mOld = old;
    setenv(name, value, 1);
  }
  ~EnvOverride() {
    if (mHad) {
      setenv(mName, mOld.c_str(), 1);
    } else {
      unsetenv(mName);
    }
  }

 private:
  const char* mName;
  bool mHad = false;
  std::string mOld;
};

// Quits through the system's quit event once it has had a few frames.
class QuittingApp : public RecordingApp {
 public:
  void Update(float dt) override {
    RecordingApp::Update(dt);
    if (updates.size() == 3) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  }
};

}  // namespace

TEST(SdlHostRun, DisplayThatCannotStartShowsTheFirstFailureAndExitsWithZero) {
  EnvOverride driver("SDL_VIDEODRIVER", "no_such_driver");
  ScriptedBoxes boxes;
  bool made = false;
  SdlHost::Options options;
  options.boxes = &boxes;
  options.makeGame = [&] {
    made = true;
    return HostGame();
  };
  SdlHost host(std::move(options));
  EXPECT_EQ(host.Run(), 0);
  EXPECT_EQ(boxes.errors, std::vector<std::string>{"eglInitialize() failed. (no owner)"});
  EXPECT_FALSE(made);
}

TEST(SdlHostRun, StartClickPlaysFramesUntilTheSystemQuits) {
  ScriptedBoxes boxes;
  RecordingLinks links;
  QuittingApp* app = new QuittingApp();
  int ends = 0;
  std::vector<float> updates;
  int renders = 0;
  SdlHost::Options options;
  options.boxes = &boxes;
  options.links = &links;
  options.makeGame = [&] {
    // Queued now, handled at the loop's first poll: a click on the start button.
    SDL_Event e = ButtonEvent(true, 400, 320);
    SDL_PushEvent(&e);
    e = ButtonEvent(false, 400, 320);
    SDL_PushEvent(&e);
    HostGame game;
    game.app = app;
    game.end = [&] {
      ++ends;
      updates = app->updates;
      renders = app->renders;
    };
    return game;
  };
  SdlHost host(std::move(options));
  EXPECT_EQ(host.Run(), 0);
  EXPECT_TRUE(boxes.errors.empty());
  EXPECT_EQ(ends, 1);
  ASSERT_EQ(updates.size(), 3u);
  for (float dt : updates) EXPECT_GT(dt, 1.0f / 70.0f);
  EXPECT_EQ(renders, 3);
}
