// The start and end screens: hot rectangles with inclusive edges, press and release on the
// same command, the hand cursor, and what each command does.
#include <gtest/gtest.h>

#include "HostFakes.h"

using namespace hosttest;

TEST(HostButtons, HitTestIncludesEveryEdgeAndTakesTheFirstButton) {
  struct Probe {
    int x, y, command;
  };
  const Probe start[] = {
      {356, 309, kStartGame},       {507, 347, kStartGame},       {508, 347, kNoCommand},  {507, 348, kNoCommand},
      {355, 320, kNoCommand},       {356, 240, kFullVersionLink}, {507, 278, kFullVersionLink},
      {430, 279, kNoCommand},       {430, 308, kNoCommand},       {12, 5, kHomePageLink},
      {119, 75, kHomePageLink},     {120, 75, kNoCommand},        {11, 5, kNoCommand},     {0, 0, kNoCommand},
  };
  for (const Probe& p : start) {
    EXPECT_EQ(HostController::HitTest(HostController::StartButtons(), p.x, p.y), p.command)
        << "start screen at " << p.x << "," << p.y;
  }
  const Probe end[] = {
      {13, 3, kHomePageLink},      {119, 80, kHomePageLink},     {356, 235, kFullVersionLink},
      {509, 279, kFullVersionLink}, {510, 279, kNoCommand},       {216, 298, kPellamorLink},
      {275, 358, kPellamorLink},   {276, 358, kNoCommand},       {281, 298, kGumbletwirlLink},
      {342, 358, kGumbletwirlLink}, {356, 308, kMoreGamesLink},   {509, 348, kMoreGamesLink},
      {430, 290, kNoCommand},
  };
  for (const Probe& p : end) {
    EXPECT_EQ(HostController::HitTest(HostController::EndButtons(), p.x, p.y), p.command)
        << "end screen at " << p.x << "," << p.y;
  }
  // Overlapping rectangles: the first of the table wins.
  const std::vector<BKButton> overlapping = {{kPellamorLink, 0, 0, 10, 10}, {kGumbletwirlLink, 5, 5, 10, 10}};
  EXPECT_EQ(HostController::HitTest(overlapping, 7, 7), kPellamorLink);
  EXPECT_EQ(HostController::HitTest(overlapping, 12, 12), kGumbletwirlLink);
}

TEST(HostButtons, StartNeedsPressAndReleaseOnTheStartButton) {
  Rig rig;
  EXPECT_EQ(rig.window.sizes, std::vector<std::string>{"544x388"});

  rig.host.LeftButton(true, 400, 320);
  rig.host.LeftButton(false, 200, 200);  // moved off before letting go
  EXPECT_EQ(rig.host.Screen(), kStartScreen);

  rig.host.LeftButton(true, 400, 320);
  rig.host.LeftButton(false, 400, 250);  // released on the full-version button
  EXPECT_EQ(rig.host.Screen(), kStartScreen);
  EXPECT_TRUE(rig.links.urls.empty());

  rig.host.LeftButton(false, 400, 320);  // a release without a press starts nothing
  EXPECT_EQ(rig.host.Screen(), kStartScreen);

  rig.host.LeftButton(true, 507, 347);  // the far corner is still on the button
  rig.host.LeftButton(false, 356, 309);
  EXPECT_EQ(rig.host.Screen(), kPlaying);
  EXPECT_EQ(rig.window.sizes, (std::vector<std::string>{"544x388", "640x450"}));
  EXPECT_TRUE(rig.app.touches.empty()) << "the start click is not a touch for the game";
}

TEST(HostButtons, LinksOpenTheirPagesAndLeaveTheScreen) {
  Rig rig;
  rig.Click(400, 250);  // full version
  rig.Click(50, 40);    // home page
  rig.host.LeftButton(true, 400, 250);
  rig.host.LeftButton(false, 50, 40);  // press on one link, release on another: neither
  ASSERT_EQ(rig.links.urls.size(), 2u);
  EXPECT_NE(rig.links.urls[0].find("res/links/full_version_brakmolen.html"), std::string::npos) << rig.links.urls[0];
  EXPECT_NE(rig.links.urls[1].find("res/links/talvorine_home.html"), std::string::npos) << rig.links.urls[1];
  EXPECT_EQ(rig.host.Screen(), kStartScreen);

  // The end screen's five buttons.
  rig.StartPlaying();
  rig.boxes.answers = {MessageBoxService::kYes};
  rig.host.CloseRequested();
  ASSERT_EQ(rig.host.Screen(), kEndScreen);
  rig.links.urls.clear();
  rig.Click(60, 40);
  rig.Click(430, 250);
  rig.Click(240, 320);
  rig.Click(300, 320);
  rig.Click(430, 330);
  const char* pages[] = {"talvorine_home.html", "full_version_brakmolen.html", "talvorine_pellamor.html",
                         "talvorine_gumbletwirl.html", "talvorine_games.html"};
  ASSERT_EQ(rig.links.urls.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_NE(rig.links.urls[i].find(pages[i]), std::string::npos) << rig.links.urls[i];
  EXPECT_EQ(rig.host.Screen(), kEndScreen);
}

TEST(HostButtons, HandCursorOverButtonsOnly) {
  Rig rig;
  rig.host.MouseMove(10, 200);   // nothing
  rig.host.MouseMove(400, 320);  // onto the start button
  rig.host.MouseMove(410, 325);  // still on it: no second hand
  rig.host.MouseMove(400, 250);  // straight onto the next button: still the hand
  rig.host.MouseMove(300, 200);  // off
  rig.host.MouseMove(50, 40);    // onto the home page button
  rig.host.LeftButton(true, 50, 40);
  rig.host.LeftButton(false, 50, 40);  // a release puts the arrow back first
  rig.host.LeftButton(false, 50, 40);  // no hand now, so nothing to restore
  EXPECT_EQ(rig.cursor.log, (std::vector<std::string>{"hand", "restore", "hand", "restore"}));

  rig.host.MouseMove(400, 320);
  rig.host.LeftButton(true, 400, 320);
  rig.host.LeftButton(false, 400, 320);
  ASSERT_EQ(rig.host.Screen(), kPlaying);
  rig.cursor.log.clear();
  rig.host.MouseMove(400, 320);  // over where the button was: playing has no buttons
  EXPECT_TRUE(rig.cursor.log.empty());
}
