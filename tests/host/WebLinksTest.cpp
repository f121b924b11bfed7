// The nine web links open the local pages the data generator writes, by file:// address.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "HostFakes.h"
#include "app/Profile.h"
#include "support/Scratch.h"

using namespace hosttest;

// Calls each link function once with a recording opener in place, then checks the recorded
// addresses against the page table by position.
TEST(HostWebLinks, EachOperationOpensItsOwnLocalPage) {
  testsupport::ScratchDir scratch;
  // The address is built from the working folder, so a space in its name shows that the path is
  // escaped as %20.
  std::filesystem::create_directories("with space");
  ASSERT_EQ(chdir("with space"), 0);
  RecordingLinks links;
  // The order must follow kWebLinkPages, since the loop below compares entry i with page i.
  void (*const operations[])() = {GetFullVersionBrakmolen,   GotoTalvorineHomePage,  GotoTalvorinePellamor,
                                  GotoTalvorineGumbletwirl,  GotoTalvorineGames,     GetFullVersionPellamor,
                                  GetLiteVersionPellamor,    GetFullVersionGumbletwirl, GetLiteVersionGumbletwirl};
  for (auto op : operations) op();
  ASSERT_EQ(links.urls.size(), 9u);
  // The set folds equal addresses together, so nine entries left means no two links share a page.
  std::set<std::string> distinct(links.urls.begin(), links.urls.end());
  EXPECT_EQ(distinct.size(), 9u);
  const std::string base = "file://" + scratch.path() + "/with%20space/res/links/";
  for (int i = 0; i < weblinks::kWebLinkCount; ++i) {
    EXPECT_EQ(links.urls[i], base + weblinks::kWebLinkPages[i].file);
  }
}

TEST(HostWebLinks, WithoutAnOpenerNothingHappens) {
  // The opener is shared by the whole program, so the previous one is put back afterwards.
  LinkOpener* previous = SetLinkOpener(nullptr);
  GetFullVersionBrakmolen();  // must not crash or start anything
  SetLinkOpener(previous);
  // The count is one past the last link and gives an empty address.
  EXPECT_EQ(LinkAddress(static_cast<weblinks::WebLink>(weblinks::kWebLinkCount)), "");
}

TEST(HostWebLinks, ProfileGivesALinkAWebAddressOnly) {
  testsupport::ScratchDir scratch;
  Profile* profile = Profile::Instance();
  const char* key = weblinks::kWebLinkPages[weblinks::kTalvorineGames].profileKey;
  const std::string local = "file://" + scratch.path() + "/res/links/talvorine_games.html";
  struct Case {
    const char* value;
    bool taken;
  };
  // Only http and https addresses are taken; another scheme, a space or a control character makes
  // the link fall back to its local page.
  const Case cases[] = {
      {"https://games.example/talvorine", true},
      {"http://games.example/list?all=1", true},
      {"file:///usr/bin/xterm", false},
      {"javascript:alert(1)", false},
      {"https://games.example/a b", false},
      {"https://games.example/\x01", false},
      {"", false},
  };
  for (const Case& c : cases) {
    profile->SetProperty(key, std::string(c.value));
    EXPECT_EQ(LinkAddress(weblinks::kTalvorineGames), c.taken ? std::string(c.value) : local) << c.value;
  }
  // Setting one link's profile key leaves the other links on their own pages.
  EXPECT_EQ(LinkAddress(weblinks::kTalvorineHomePage), "file://" + scratch.path() + "/res/links/talvorine_home.html");
}
