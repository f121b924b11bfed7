// A data file the game cannot do without (an atlas, a picture it names, a sprite sheet, a menu
// font) that is missing or damaged stops the start with a message naming it, in the start-up
// failure box and on standard error, instead of a black screen. The loading runs over a copy of
// the generated data with one file spoilt.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/SoundManager.h"
#include "engine/JFileSystem.h"
#include "engine/JParticleSystem.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/StartFailure.h"
#include "host/HostFakes.h"
#include "host/HostScreens.h"
#include "shell/GameApp.h"
#include "shell/GameViewServices.h"
#include "shell/LoadingSteps.h"
#include "support/GLContext.h"
#include "support/Scratch.h"

namespace {

namespace fs = std::filesystem;

// Copies the folders of the generated data the loading reads into the scratch folder.
void CopyGeneratedData() {
  for (const char* folder : {"res", "fonts"})
    fs::copy(fs::path(BRAK_RUN_DIR) / folder, folder, fs::copy_options::recursive);
}

// Copies the host's own pictures (start, end, frame) of the generated data.
void CopyHostPictures() {
  for (const char* file : HostScreens::kPictureFiles) fs::copy_file(fs::path(BRAK_RUN_DIR) / file, file);
}

struct Spoil {
  const char* file;
  enum { kCut, kGarbage, kRemove } how;
};

void Apply(const Spoil& spoil, const testsupport::ScratchDir& dir) {
  switch (spoil.how) {
    case Spoil::kCut: {
      const std::string whole = dir.Read(spoil.file);
      dir.Write(spoil.file, whole.substr(0, whole.size() / 2));
      break;
    }
    case Spoil::kGarbage:
      dir.Write(spoil.file, "\x89PNG garbage where the data should be");
      break;
    case Spoil::kRemove:
      fs::remove(spoil.file);
      break;
  }
}

class StartFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gl.ok()) << SDL_GetError();
    SetStartFailureHandler([this](const std::string& message) { messages.push_back(message); });
  }
  void TearDown() override {
    SetStartFailureHandler(nullptr);
    LoadingSteps::Instance()->Destroy();
    SoundManager::DestroyInstance();
    if (JParticleSystem::HasInstance()) JParticleSystem::Destroy();
    JResourceManager::Destroy();
    JFileSystem::Destroy();
    if (JRenderer::HasInstance()) JRenderer::Destroy();
  }
  // Runs the nine loading steps, or until one reports a file.
  void Load() {
    LoadingSteps* steps = LoadingSteps::Instance();
    steps->ResetLoading();
    for (int step = 0; step < LoadingSteps::kLoadingSteps && messages.empty(); ++step) steps->Loading();
  }

  testsupport::ScratchDir scratch;
  testsupport::GLContext gl{480, 320};
  std::vector<std::string> messages;
};

}  // namespace

TEST_F(StartFailure, TheGeneratedDataLoadsWhole) {
  CopyGeneratedData();
  Load();
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_TRUE(JResourceManager::GetInstance()->IncompleteFiles().empty());
}

TEST_F(StartFailure, AMissingOrDamagedFileTheGameNeedsStopsTheStartNamingIt) {
  const Spoil spoils[] = {
      {"res/ImgMenu.xml", Spoil::kCut},           {"res/ImgGameLev1.xml", Spoil::kRemove},
      {"res/ImgMenu_1.png", Spoil::kGarbage},     {"res/loading_bg_01.png", Spoil::kRemove},
      {"res/character01_03.nsc", Spoil::kCut},    {"res/target.nsc", Spoil::kRemove},
      {"res/character02_02.png", Spoil::kGarbage}, {"fonts/font1.fnt", Spoil::kGarbage},
      {"fonts/large_font.fnt", Spoil::kRemove},
  };
  for (const Spoil& spoil : spoils) {
    for (const char* folder : {"res", "fonts"}) fs::remove_all(folder);
    CopyGeneratedData();
    Apply(spoil, scratch);
    messages.clear();
    Load();
    ASSERT_EQ(messages.size(), 1u) << spoil.file;
    EXPECT_EQ(messages.front(), MissingDataFileMessage(spoil.file));
    LoadingSteps::Instance()->Destroy();
    JResourceManager::GetInstance()->RemoveAll();
  }
  EXPECT_EQ(MissingDataFileMessage("res/ImgMenu.xml"),
            "The data file res/ImgMenu.xml is missing or damaged.\n"
            "The play command (bash scripts/play.sh) builds the game's data again.");
}

// The whole game in the host, headless: the click on the start button leads past the logo into
// the loading, whose first step finds the menu atlas damaged. The failure box (owned by the
// window) says so, and the program ends with code 0 without the shutdown save.
TEST(StartFailureInTheHost, ADamagedMenuAtlasEndsTheStartWithTheFailureBox) {
  testsupport::ScratchDir scratch;
  CopyHostPictures();
  scratch.Write("res/ImgMenu.xml", "<resource><img name=\"BG_splash.png\" texture=\"ImgMenu_0.png\"");
  PrepareGameStart();
  hosttest::ScriptedBoxes boxes;
  hosttest::RecordingLinks links;
  int ends = 0;
  SdlHost::Options options;
  options.boxes = &boxes;
  options.links = &links;
  options.makeGame = [&] {
    SDL_Event e = hosttest::ButtonEvent(true, 400, 320);
    SDL_PushEvent(&e);
    e = hosttest::ButtonEvent(false, 400, 320);
    SDL_PushEvent(&e);
    GameApp* game = new GameApp();
    game->Create();
    game->Start();
    HostGame held;
    held.app = game;
    held.end = [&ends] { ++ends; };
    return held;
  };
  SdlHost host(std::move(options));
  EXPECT_EQ(host.Run(), 0);
  EXPECT_EQ(boxes.errors, std::vector<std::string>{MissingDataFileMessage("res/ImgMenu.xml") + " (window)"});
  EXPECT_EQ(ends, 0);
  SoundManager::DestroyInstance();
}
