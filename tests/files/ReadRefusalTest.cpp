// A FIFO or a folder in place of any file the game reads is refused at once: the reader neither
// waits for a writer that never comes nor reads a folder as a file. A reader that did wait is
// let go by opening the FIFO's other end, so a fault fails the test instead of hanging it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "ai/ParameterAI.h"
#include "app/Parameter.h"
#include "app/PlaygroundNameConverter.h"
#include "app/Profile.h"
#include "engine/JFileSystem.h"
#include "engine/JParticleEffect.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/JSoundSystem.h"
#include "engine/hgeFont.h"
#include "support/GLContext.h"
#include "support/Scratch.h"
#include "world/PlaygroundManager.h"

namespace {

namespace fs = std::filesystem;

// A reader of one file the game reads; true when it took the file.
struct Reader {
  const char* path;
  std::function<bool()> read;
};

std::vector<Reader> Readers() {
  return {
      {"profile/profile.xml",
       [] {
         Profile p;
         p.ReadProfile();
         return !p.Properties().empty();
       }},
      {"res/parameters.xml", [] { return Parameter().InitParameters("parameters.xml", "res"); }},
      {"res/parameters_ai.xml", [] { return ParameterAI().InitParameters("parameters_ai.xml", "res"); }},
      {"res/playground_names.xml",
       [] {
         PlaygroundNameConverter names;
         names.ReadPlaygroundNames();
         std::string shown;
         names.GetPlaygroundName("x", shown);
         return shown != "x";
       }},
      {"custom_playground/playground_x.xml",
       [] {
         std::string text;
         return PlaygroundManager::Instance()->LoadPlaygroundFile(text, "playground_x.xml", "custom_playground");
       }},
      {"res/ImgMenu.xml", [] { return JResourceManager::GetInstance()->LoadResource("ImgMenu.xml", "res"); }},
      {"res/character01_03.nsc",
       [] {
         JResourceManager* rm = JResourceManager::GetInstance();
         rm->ForgetIncompleteFiles();
         rm->LoadResourceNSC("character01_03.nsc", "res", true, 0, 0);
         return rm->IncompleteFiles().empty();
       }},
      {"fonts/font1.fnt", [] { return hgeFont("font1.fnt", "fonts").HasGlyphs(); }},
      {"effects/smoke.eff", [] { return JParticleEffect(JResourceManager::GetInstance()).Load("smoke.eff", "effects"); }},
      {"res/ImgMenu_0.png",
       [] {
         JTexture* texture = JRenderer::GetInstance()->LoadTexture("ImgMenu_0.png", "res");
         delete texture;
         return texture != nullptr;
       }},
      {"res/bg01.pvr",
       [] {
         JTexture* texture = JRenderer::GetInstance()->LoadPVRTexture("bg01.pvr", "res");
         delete texture;
         return texture != nullptr;
       }},
      {"sound/hit.wav", [] { return JSoundSystem::GetInstance()->LoadSample("hit.wav", "sound") >= 0; }},
      {"gamesave.dat",
       [] {
         JFileSystem::InputStream in;
         JFileSystem::GetInstance()->GetInputStream(&in, "gamesave.dat");
         return in.IsOpen();
       }},
  };
}

class ReadRefusal : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gl.ok()) << SDL_GetError(); }
  void TearDown() override {
    JSoundSystem::Destroy();
    JResourceManager::Destroy();
    JFileSystem::Destroy();
    if (JRenderer::HasInstance()) JRenderer::Destroy();
  }

  // Runs the reader on its own thread; a reader still busy after a second has hung: the FIFO's
  // writing end is opened and closed to let it go, and the test fails.
  static bool ReadsWithoutHanging(const Reader& reader, bool* took) {
    std::future<bool> done = std::async(std::launch::async, reader.read);
    if (done.wait_for(std::chrono::seconds(1)) == std::future_status::ready) {
      *took = done.get();
      return true;
    }
    while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
      const int writer = open(reader.path, O_WRONLY | O_NONBLOCK);
      if (writer >= 0) close(writer);
    }
    *took = done.get();
    return false;
  }

  testsupport::ScratchDir scratch;
  testsupport::GLContext gl;
};

}  // namespace

TEST_F(ReadRefusal, AFifoOrAFolderInPlaceOfAnyFileIsRefusedAtOnce) {
  for (const Reader& reader : Readers()) {
    for (bool fifo : {true, false}) {
      const std::string what = std::string(reader.path) + (fifo ? " as a FIFO" : " as a folder");
      std::error_code ec;
      fs::remove_all("profile", ec);
      fs::create_directories(fs::path(reader.path).parent_path(), ec);
      if (fifo) {
        ASSERT_EQ(mkfifo(reader.path, 0600), 0) << what;
      } else {
        ASSERT_TRUE(fs::create_directory(reader.path)) << what;
      }
      bool took = true;
      EXPECT_TRUE(ReadsWithoutHanging(reader, &took)) << what << ": the reader waited";
      EXPECT_FALSE(took) << what;
      fs::remove(reader.path, ec);
    }
  }
}

TEST_F(ReadRefusal, AProfileThatIsNoFileIsMovedAsideSoTheNextSaveCanWriteIt) {
  ASSERT_EQ(mkdir("profile", 0755), 0);
  ASSERT_EQ(mkfifo("profile/profile.xml", 0600), 0);
  Profile p;
  p.ReadProfile();
  struct stat info;
  ASSERT_EQ(lstat("profile/profile.xml.damaged", &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  p.SetProperty("SoundIsOn", 1);
  ASSERT_TRUE(p.SaveProfile());
  Profile again;
  again.ReadProfile();
  EXPECT_EQ(again.Properties(), p.Properties());
}
