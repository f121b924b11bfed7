// The SDL host end to end, headless: start-up failure, and a short run from the start screen
// into play and out again through events queued the way the window system delivers them. The
// runs that get that far read the host's pictures from a copy of the generated run folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "HostFakes.h"
#include "engine/StartFailure.h"
#include "host/HostScreens.h"
#include "support/Scratch.h"

using namespace hosttest;

namespace {

namespace fs = std::filesystem;

// The start, end and frame pictures of the generated run folder, copied into the working folder.
void CopyHostPictures() {
  for (const char* file : HostScreens::kPictureFiles) fs::copy_file(fs::path(BRAK_RUN_DIR) / file, file);
}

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

// Queues an event (the system's quit unless told otherwise) once it has had a few frames.
class QuittingApp : public RecordingApp {
 public:
  explicit QuittingApp(SDL_Event event = QuitEvent()) : mEvent(event) {}
  void Update(float dt) override {
    RecordingApp::Update(dt);
    if (updates.size() == 3) SDL_PushEvent(&mEvent);
  }

 private:
  SDL_Event mEvent;
};

// A host whose game is the given application with its shutdown save. A click on the start
// button is queued when the game is made and handled at the loop's first poll.
SdlHost::Options IntoPlay(ScriptedBoxes& boxes, RecordingLinks& links, JApp* app, std::function<void()> end) {
  SdlHost::Options options;
  options.boxes = &boxes;
  options.links = &links;
  options.makeGame = [app, end] {
    SDL_Event e = ButtonEvent(true, 400, 320);
    SDL_PushEvent(&e);
    e = ButtonEvent(false, 400, 320);
    SDL_PushEvent(&e);
    HostGame game;
    game.app = app;
    game.end = end;
    return game;
  };
  return options;
}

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
  testsupport::ScratchDir scratch;
  CopyHostPictures();
  ScriptedBoxes boxes;
  RecordingLinks links;
  QuittingApp* app = new QuittingApp();
  int ends = 0;
  std::vector<float> updates;
  int renders = 0;
  SdlHost host(IntoPlay(boxes, links, app, [&] {
    ++ends;
    updates = app->updates;
    renders = app->renders;
  }));
  EXPECT_EQ(host.Run(), 0);
  EXPECT_TRUE(boxes.errors.empty());
  EXPECT_EQ(ends, 1);
  ASSERT_EQ(updates.size(), 3u);
  for (float dt : updates) EXPECT_GT(dt, 1.0f / 70.0f);
  EXPECT_EQ(renders, 3);
}

namespace {

enum class Spoil { kRemove, kCut, kGarbage };

void SpoilFile(const char* file, Spoil how, const testsupport::ScratchDir& dir) {
  switch (how) {
    case Spoil::kRemove:
      fs::remove(file);
      break;
    case Spoil::kCut: {
      const std::string whole = dir.Read(file);
      dir.Write(file, whole.substr(0, whole.size() / 2));
      break;
    }
    case Spoil::kGarbage:
      dir.Write(file, "\x89PNG garbage where the picture should be");
      break;
  }
}

const Spoil kSpoils[] = {Spoil::kRemove, Spoil::kCut, Spoil::kGarbage};

}  // namespace

// The start picture and the frame are data the host cannot do without: a missing or damaged one
// stops the start with the failure box naming it (the same text on standard error), before the
// game is made, and the program ends with code 0.
TEST(SdlHostRun, AMissingOrDamagedStartOrFramePictureStopsTheStartNamingIt) {
  for (const char* file : {"pc_01.png", "pc_demo_game_01.png"}) {
    for (Spoil how : kSpoils) {
      SCOPED_TRACE(std::string(file) + " spoilt in way " + std::to_string(static_cast<int>(how)));
      testsupport::ScratchDir scratch;
      CopyHostPictures();
      SpoilFile(file, how, scratch);
      ScriptedBoxes boxes;
      RecordingLinks links;
      bool made = false;
      SdlHost::Options options;
      options.boxes = &boxes;
      options.links = &links;
      options.makeGame = [&] {
        made = true;
        return HostGame();
      };
      SdlHost host(std::move(options));
      ::testing::internal::CaptureStderr();
      EXPECT_EQ(host.Run(), 0);
      const std::string stderrText = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(boxes.errors, std::vector<std::string>{MissingDataFileMessage(file) + " (window)"});
      EXPECT_NE(stderrText.find(MissingDataFileMessage(file)), std::string::npos) << stderrText;
      EXPECT_FALSE(made);
    }
  }
}

// The end picture is read when the end screen first shows. A missing or damaged one ends the
// program as closing the end screen would, the shutdown save included, with the failure box
// naming it.
TEST(SdlHostRun, AMissingOrDamagedEndPictureEndsTheProgramAfterTheSave) {
  for (Spoil how : kSpoils) {
    SCOPED_TRACE(static_cast<int>(how));
    testsupport::ScratchDir scratch;
    CopyHostPictures();
    SpoilFile("pc_demo_04.png", how, scratch);
    ScriptedBoxes boxes;
    boxes.answers = {MessageBoxService::kYes};
    RecordingLinks links;
    QuittingApp* app = new QuittingApp(CloseEvent());
    int ends = 0;
    SdlHost host(IntoPlay(boxes, links, app, [&] { ++ends; }));
    EXPECT_EQ(host.Run(), 0);
    EXPECT_EQ(boxes.questions, std::vector<std::string>{"Brakmolen: Do you want to exit?"});
    EXPECT_EQ(boxes.errors, std::vector<std::string>{MissingDataFileMessage("pc_demo_04.png") + " (window)"});
    EXPECT_EQ(ends, 1);
  }
}
