// The nine web links open the local pages the data generator writes, by file:// address.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "HostFakes.h"
#include "support/Scratch.h"

using namespace hosttest;

TEST(HostWebLinks, EachOperationOpensItsOwnLocalPage) {
  testsupport::ScratchDir scratch;
  std::filesystem::create_directories("with space");
  ASSERT_EQ(chdir("with space"), 0);
  RecordingLinks links;
  void (*const operations[])() = {GetFullVersionBrakmolen,   GotoTalvorineHomePage,  GotoTalvorinePellamor,
                                  GotoTalvorineGumbletwirl,  GotoTalvorineGames,     GetFullVersionPellamor,
                                  GetLiteVersionPellamor,    GetFullVersionGumbletwirl, GetLiteVersionGumbletwirl};
  for (auto op : operations) op();
  ASSERT_EQ(links.urls.size(), 9u);
  std::set<std::string> distinct(links.urls.begin(), links.urls.end());
  EXPECT_EQ(distinct.size(), 9u);
  const std::string base = "file://" + scratch.path() + "/with%20space/res/links/";
  for (int i = 0; i < weblinks::kWebLinkCount; ++i) {
    EXPECT_EQ(links.urls[i], base + weblinks::kWebLinkPages[i].file);
  }
}

TEST(HostWebLinks, WithoutAnOpenerNothingHappens) {
  LinkOpener* previous = SetLinkOpener(nullptr);
  GetFullVersionBrakmolen();  // must not crash or start anything
  SetLinkOpener(previous);
  EXPECT_EQ(LinkAddress(static_cast<weblinks::WebLink>(weblinks::kWebLinkCount)), "");
}
