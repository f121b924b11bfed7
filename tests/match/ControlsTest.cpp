// The controls, driven through the match view by scripted touches on a fake clock: walking held
// and slid from one walk button to the other, a jump added while walking, aiming by a drag from
// the character and by the swinging power of the held fire button, a drag elsewhere panning the
// view, the host's keys pressing their controls whatever the hand, the weapon chooser's cells
// and its closing on a release elsewhere, buying with the side's money, the pause menu.
#include <gtest/gtest.h>

#include <cmath>

#include "Fixtures.h"
#include "MatchFixture.h"
#include "app/GameResourceManager.h"
#include "app/Profile.h"
#include "app/SoundManager.h"
#include "engine/JRenderer.h"
#include "match/MatchView.h"
#include "ui/Widgets.h"
#include "world/GameSound.h"

namespace matchtest {
namespace {

// The points where the host's keys press (the host's own numbers).
constexpr float kKeyY = 782.0f;
constexpr float kWalkLeftKey = 311.0f, kWalkRightKey = 423.0f, kJumpKey = 50.0f, kFireKey = 358.0f;

// Every sound the match makes while sound is on, by number.
class SoundLog {
 public:
  SoundLog() {
    mOld = SetGameSoundPlayer([this](int sound) {
      if (SoundManager::Instance()->SoundOn()) mSounds.push_back(sound);
    });
  }
  ~SoundLog() { SetGameSoundPlayer(std::move(mOld)); }
  std::vector<int> mSounds;

 private:
  GameSoundPlayer mOld;
};

// A floor far wider than the view, so that a drag can pan it, with one character of each side.
Fixture WideFloor() {
  Fixture f;
  f.Row(-40, 5, 81, kBrickStonePower1).Character(0, -5, 4).Character(1, 5, 4);
  return f;
}

// The menu, with the layout of the controls for the hand chosen before the match is made.
class HandMenu : public MatchMenu {
 public:
  HandMenu() { mRightHand = sRightHand; }
  static bool sRightHand;
};
bool HandMenu::sRightHand = false;

using ControlsRun = BasicMatchRun<HandMenu, RecordingMatch>;

class ControlsTest : public ::testing::Test {
 protected:
  ~ControlsTest() override { HandMenu::sRightHand = false; }
  void Start(GameType type, const Fixture& fixture = WideFloor(), bool rightHand = false) {
    mData.Scratch().Write("custom_playground/playground_fixture.xml", fixture.Xml());
    mRun.reset();
    HandMenu::sRightHand = rightHand;
    mRun = std::make_unique<ControlsRun>(type, "fixture");
    ASSERT_TRUE(mRun->Start());
    // The first character has landed and stands.
    for (int i = 0; i < 300 && !Current()->IsStable(true); ++i) mRun->Frame();
    ASSERT_TRUE(Current()->IsStable(true));
  }
  RecordingMatch& Match() { return mRun->Match(); }
  Character* Current() { return Match().GetCurrentCharacter(); }

  void Down(float x, float y) { Match().MouseDown(x, y); }
  void Move(float x, float y) { Match().MouseMove(x, y); }
  void Up(float x, float y) { Match().MouseUp(x, y); }
  void Tap(float x, float y) {
    Down(x, y);
    Up(x, y);
  }
  // A press and a release in the middle of a heads-up button.
  void Click(ButtonCommand command) {
    BaseButton* button = Match().GetButton(command);
    ASSERT_NE(button, nullptr);
    Tap((button->mLeft + button->mRight) / 2.0f, (button->mTop + button->mBottom) / 2.0f);
  }
  // Where a world point lies on the screen.
  void ScreenOf(float worldX, float worldY, float& x, float& y) {
    const Camera& camera = Match().GetCamera();
    x = (worldX * 100.0f - camera.GetPanX()) * camera.GetZoom() + JRenderer::mScreenWidth / 2.0f;
    y = (worldY * 100.0f - camera.GetPanY()) * camera.GetZoom() + JRenderer::mScreenHeight / 2.0f;
  }
  // How far the current character goes in some frames.
  float WalkedIn(int frames) {
    const float from = Current()->GetPosition().x;
    mRun->Frames(frames);
    return Current()->GetPosition().x - from;
  }
  float ButtonPower() {
    float power = -2.0f;
    bool using_ = false;
    Match().GetButtonPowerForCurrentCharacter(power, using_);
    return power;
  }

  MatchData mData;
  std::unique_ptr<ControlsRun> mRun;
};

TEST_F(ControlsTest, AWalkButtonHeldWalksAndSlidingOntoTheOtherWalksTheOtherWay) {
  Start(kGame1PVs2P);
  // A touch on the walk buttons' row that is not a key's point: the pointer.
  const float y = 770.0f, left = 290.0f, gap = 370.0f, right = 400.0f;
  Down(left, y);
  EXPECT_TRUE(Match().IsWalkHeld());
  EXPECT_LT(WalkedIn(20), -0.05f) << "walking left";
  Move(left + 40.0f, y);
  EXPECT_LT(WalkedIn(10), -0.05f) << "still on walk left";
  Move(gap, y);
  EXPECT_FALSE(Match().IsMoveBtnPressed()) << "off the button the walk stops";
  mRun->Frames(20);
  EXPECT_NEAR(WalkedIn(10), 0.0f, 0.02f);
  Move(right, y);
  EXPECT_GT(WalkedIn(20), 0.05f) << "walking right";
  Move(left, y);
  EXPECT_LT(WalkedIn(30), -0.05f) << "back to walking left";
  Up(left, y);
  EXPECT_FALSE(Match().IsWalkHeld());
  EXPECT_FALSE(Match().IsMoveBtnPressed());
  EXPECT_EQ(Match().GetTouchCount(), 0);
}

TEST_F(ControlsTest, JumpIsAddedWhileWalkingAndEitherKeyLetsGoOfItsOwnControlOnly) {
  Start(kGame1PVs2P);
  for (bool walkLetGoFirst : {false, true}) {
    SCOPED_TRACE(walkLetGoFirst ? "walk key up first" : "jump key up first");
    Down(kWalkRightKey, kKeyY);
    mRun->Frames(10);
    const float groundY = Current()->GetPosition().y;
    Down(kJumpKey, kKeyY);
    EXPECT_TRUE(Match().IsJumpHeld());
    EXPECT_TRUE(Match().IsWalkHeld());
    float highest = groundY;
    for (int i = 0; i < 20; ++i) {
      mRun->Frame();
      highest = std::min(highest, Current()->GetPosition().y);
    }
    EXPECT_LT(highest, groundY - 0.05f) << "the character jumped";
    if (walkLetGoFirst) {
      Up(kWalkRightKey, kKeyY);
      EXPECT_FALSE(Match().IsWalkHeld());
      EXPECT_FALSE(Match().IsMoveBtnPressed()) << "the walk stops with its own key";
      EXPECT_TRUE(Match().IsJumpHeld());
      Up(kJumpKey, kKeyY);
    } else {
      Up(kJumpKey, kKeyY);
      EXPECT_FALSE(Match().IsJumpHeld());
      EXPECT_TRUE(Match().IsWalkHeld()) << "still walking";
      EXPECT_GT(WalkedIn(10), 0.02f);
      Up(kWalkRightKey, kKeyY);
    }
    EXPECT_FALSE(Match().IsWalkHeld());
    EXPECT_FALSE(Match().IsJumpHeld());
    EXPECT_FALSE(Match().IsMoveBtnPressed());
    mRun->Frames(120);
  }
}

TEST_F(ControlsTest, TheKeysPressTheControlsTheyMeanWithEitherHand) {
  for (bool rightHand : {false, true}) {
    SCOPED_TRACE(rightHand ? "right hand" : "default hand");
    Start(kGame1PVs2P, WideFloor(), rightHand);
    EXPECT_FLOAT_EQ(Match().GetButton(kBtnWalkLeft)->mX, rightHand ? 26.0f : 285.0f) << "the hand moves the buttons";

    Down(kWalkLeftKey, kKeyY);
    EXPECT_LT(WalkedIn(20), -0.05f) << "walk left";
    Up(kWalkLeftKey, kKeyY);
    EXPECT_FALSE(Match().IsMoveBtnPressed());
    mRun->Frames(30);

    Down(kWalkRightKey, kKeyY);
    EXPECT_GT(WalkedIn(20), 0.05f) << "walk right";
    Up(kWalkRightKey, kKeyY);
    mRun->Frames(60);

    Down(kJumpKey, kKeyY);
    EXPECT_TRUE(Match().IsJumpHeld()) << "jump";
    EXPECT_FALSE(Match().IsWalkHeld());
    Up(kJumpKey, kKeyY);
    EXPECT_FALSE(Match().IsJumpHeld());
    for (int i = 0; i < 300 && !Current()->IsStable(true); ++i) mRun->Frame();

    Down(kFireKey, kKeyY);
    EXPECT_EQ(Match().GetPressedButton(), Match().GetButton(kBtnFire)) << "fire";
    Up(kFireKey, kKeyY);
    EXPECT_EQ(Match().GetPressedButton(), nullptr);
    EXPECT_EQ(Match().GetTouchCount(), 0);
  }
}

TEST_F(ControlsTest, HoldingFireSwingsThePowerBetweenTheWeaponsLimits) {
  Start(kGame1PVs2P);
  Match().SetWeaponType(kWeaponCannon);
  ASSERT_TRUE(Current()->IsUsingButtonPower());
  Down(kFireKey, kKeyY);
  ASSERT_EQ(Match().GetPressedButton(), Match().GetButton(kBtnFire));
  float last = ButtonPower(), highest = last;
  int rising = 0, falling = 0;
  for (int i = 0; i < 90; ++i) {
    mRun->Frame();
    const float power = ButtonPower();
    EXPECT_GE(power, 0.0f);
    EXPECT_LE(power, 1.0f);
    (power > last ? rising : falling) += 1;
    highest = std::max(highest, power);
    last = power;
  }
  EXPECT_FLOAT_EQ(highest, 1.0f) << "up to the cannon's most";
  EXPECT_GE(rising, 55);
  EXPECT_GE(falling, 25) << "and down again";
  Up(kFireKey, kKeyY);
  EXPECT_EQ(Match().GetPressedButton(), nullptr);
  const float held = ButtonPower();
  mRun->Frames(10);
  EXPECT_FLOAT_EQ(ButtonPower(), held) << "the power stands once fire is let go";
}

TEST_F(ControlsTest, ADragFromTheCharacterAimsAndADragElsewherePansTheView) {
  Start(kGame1PVs2P);
  Match().SetWeaponType(kWeaponCannon);
  const b2Vec2 p = Current()->GetPosition();
  float x = 0.0f, y = 0.0f;
  ScreenOf(p.x, p.y - 0.06f, x, y);
  const float panX = Match().GetCamera().GetPanX();
  const float fromX = Current()->GetTargetX(), fromY = Current()->GetTargetY();
  Down(x, y);
  Move(x - 30.0f, y - 30.0f);
  Move(x - 60.0f, y - 60.0f);
  Up(x - 60.0f, y - 60.0f);
  EXPECT_LT(Current()->GetTargetX(), fromX - 0.3f) << "the aim went with the drag, up to the left";
  EXPECT_LT(Current()->GetTargetY(), fromY - 0.3f);
  EXPECT_LT(Current()->GetTargetX(), 0.0f);
  EXPECT_TRUE(Current()->IsFacingLeft());
  EXPECT_FLOAT_EQ(Match().GetCamera().GetPanX(), panX) << "aiming does not pan";

  const float targetX = Current()->GetTargetX(), targetY = Current()->GetTargetY();
  const float away = x > 240.0f ? x - 200.0f : x + 200.0f;
  Down(away, 200.0f);
  EXPECT_TRUE(Match().IsDragging());
  Move(away - 50.0f, 200.0f);
  Up(away - 50.0f, 200.0f);
  EXPECT_NEAR(Match().GetCamera().GetPanX(), panX + 50.0f / Match().GetCamera().GetZoom(), 0.01f)
      << "the view moves with the drag";
  EXPECT_FLOAT_EQ(Current()->GetTargetX(), targetX) << "and the aim stays";
  EXPECT_FLOAT_EQ(Current()->GetTargetY(), targetY);
  EXPECT_EQ(Match().GetCamera().GetFollowTargetType(), kCameraFollowNone);
}

TEST_F(ControlsTest, TheFirstPanOfTheMatchResetsTheZoomOnce) {
  mData.Scratch().Write("custom_playground/playground_fixture.xml", WideFloor().Xml());
  mRun = std::make_unique<ControlsRun>(kGame1PVs2P, "fixture");
  for (int i = 0; i < 60 * 20 && !Match().IsScrollShowPlayground(); ++i) mRun->Frame();
  ASSERT_TRUE(Match().IsScrollShowPlayground()) << "the opening tour";
  auto drag = [this] {
    Down(200.0f, 200.0f);
    Move(150.0f, 200.0f);
    Up(150.0f, 200.0f);
  };
  drag();
  EXPECT_FALSE(Match().IsScrollShowPlayground()) << "a pan ends the tour";
  mRun->Frames(120);
  EXPECT_FLOAT_EQ(Match().GetZoomScale(), GameStatePrototype::kInitCameraZoomScale);
  ASSERT_TRUE(mRun->Start());
  Match().HandleScrollBarChanged(kScrollbarZoom, 0.5f);
  drag();
  mRun->Frames(120);
  EXPECT_FLOAT_EQ(Match().GetZoomScale(), 0.5f) << "later pans keep the zoom";
}

TEST(ChooserCellAt, CellsAreColumnsOfFiveFromTheTopLeftAndNothingBeyondTheFourteenth) {
  struct Case {
    float x, y;
    int cell;
  };
  const Case cases[] = {
      {0, 0, 0},      {63.9f, 63.9f, 0}, {0, 64, 1},     {10, 300, 4},   {64, 0, 5},    {100, 310, 9},
      {130, 0, 10},   {130, 200, 13},    {130, 260, -1}, {191, 10, 10},  {192, 10, -1}, {-1, 10, -1},
      {-63, 10, -1},  {10, -0.5f, -1},   {10, 320, -1},  {10, 400, -1},  {479, 319, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(GameStatePrototype::ChooserCellAt(c.x, c.y), c.cell) << c.x << ", " << c.y;
}

// The middle of a chooser cell.
float CellX(int cell) { return 64.0f * (cell / 5) + 32.0f; }
float CellY(int cell) { return 64.0f * (cell % 5) + 32.0f; }

TEST_F(ControlsTest, TheChooserTakesTheWeaponOfTheCellPressedAndReleasedAndClosesOnAnyOtherRelease) {
  Start(kGame1PVs2P);
  Match().SetWeaponType(kWeaponCannon);
  Click(kBtnWeaponChooser);
  ASSERT_TRUE(Match().IsWeaponChooserOpen());
  Tap(CellX(kWeaponGrenade), CellY(kWeaponGrenade));
  EXPECT_EQ(Match().CurrentWeaponType(), kWeaponGrenade);
  EXPECT_FALSE(Match().IsWeaponChooserOpen());

  struct Case {
    const char* what;
    float downX, downY, upX, upY;
  };
  const Case closes[] = {
      {"released on another cell", CellX(kWeaponStick), CellY(kWeaponStick), CellX(kWeaponGun), CellY(kWeaponGun)},
      {"pressed on a cell, released off the cells", CellX(kWeaponGun), CellY(kWeaponGun), 400, 100},
      {"tapped off the cells", 400, 100, 400, 100},
  };
  for (const Case& c : closes) {
    SCOPED_TRACE(c.what);
    Click(kBtnWeaponChooser);
    ASSERT_TRUE(Match().IsWeaponChooserOpen());
    Down(c.downX, c.downY);
    Up(c.upX, c.upY);
    EXPECT_FALSE(Match().IsWeaponChooserOpen());
    EXPECT_EQ(Match().CurrentWeaponType(), kWeaponGrenade) << "nothing chosen";
  }
  // A weapon on sale that the side cannot pay leaves the chooser open.
  Match().GetPlayer(0)->SetMoney(10);
  Click(kBtnWeaponChooser);
  Tap(CellX(kWeaponHadouken), CellY(kWeaponHadouken));
  EXPECT_TRUE(Match().IsWeaponChooserOpen());
  EXPECT_FALSE(Match().IsBuyDialogOpen());
  EXPECT_EQ(Match().CurrentWeaponType(), kWeaponGrenade);
}

TEST_F(ControlsTest, InTrainingTheWeaponIconOpensNothing) {
  Start(kGameTrainingGrenade);
  EXPECT_EQ(Match().HandleButtonClick(kBtnWeaponChooser), kHandleNotHandled);
  Click(kBtnWeaponChooser);
  EXPECT_FALSE(Match().IsWeaponChooserOpen());
}

TEST_F(ControlsTest, BuyingAsksFirstTakesTheMoneyAndSoundsOnlyThePurchase) {
  Start(kGame1PVs2P);
  SoundLog log;
  Player* side = Match().GetPlayer(0);
  ASSERT_EQ(side->GetMoney(), 150);
  ASSERT_FALSE(side->HasWeapon(kWeaponHadouken));
  Click(kBtnWeaponChooser);
  Tap(CellX(kWeaponHadouken), CellY(kWeaponHadouken));
  ASSERT_TRUE(Match().IsBuyDialogOpen());
  EXPECT_EQ(log.mSounds, std::vector<int>({65, 65})) << "the icon's click and the question's";

  JQuad* yes = GameResourceManager::Instance()->GetQuad("button_short_c.png");
  JQuad* no = GameResourceManager::Instance()->GetQuad("button_short_a.png");
  ASSERT_NE(yes, nullptr);
  ASSERT_NE(no, nullptr);
  const float yesLeft = GameStatePrototype::kBuyYesX, top = GameStatePrototype::kBuyButtonsY;
  const float middleY = top + yes->mHeight / 2.0f, middleX = yesLeft + yes->mWidth / 2.0f;
  // The edges of the yes button are not on it, for the press and for the release.
  const std::pair<float, float> edges[] = {
      {yesLeft, middleY}, {yesLeft + yes->mWidth, middleY}, {middleX, top}, {middleX, top + yes->mHeight}};
  for (const auto& [x, y] : edges) {
    Tap(x, y);
    Down(middleX, middleY);
    Up(x, y);
    Down(x, y);
    Up(middleX, middleY);
    EXPECT_TRUE(Match().IsBuyDialogOpen()) << x << ", " << y;
    EXPECT_EQ(side->GetMoney(), 150);
  }
  // No goes back to the chooser.
  log.mSounds.clear();
  Tap(GameStatePrototype::kBuyNoX + no->mWidth / 2.0f, top + no->mHeight / 2.0f);
  EXPECT_FALSE(Match().IsBuyDialogOpen());
  EXPECT_TRUE(Match().IsWeaponChooserOpen());
  EXPECT_EQ(log.mSounds, std::vector<int>({65}));

  Tap(CellX(kWeaponHadouken), CellY(kWeaponHadouken));
  ASSERT_TRUE(Match().IsBuyDialogOpen());
  log.mSounds.clear();
  Tap(yesLeft + 1.0f, top + 1.0f);
  EXPECT_EQ(side->GetMoney(), 50);
  EXPECT_EQ(side->GetAmmunition(kWeaponHadouken), 1);
  EXPECT_EQ(Match().CurrentWeaponType(), kWeaponHadouken);
  EXPECT_FALSE(Match().IsBuyDialogOpen());
  EXPECT_FALSE(Match().IsWeaponChooserOpen());
  EXPECT_EQ(log.mSounds, std::vector<int>({45})) << "the purchase, not the weapon's switch sound";
  EXPECT_TRUE(SoundManager::Instance()->SoundOn()) << "sound is on again";
}

TEST_F(ControlsTest, ThePauseButtonAndTheProgramsPauseOpenThePauseMenuAndLetGoOfEveryTouch) {
  Start(kGame1PVs2P);
  SoundLog log;
  Click(kBtnPause);
  ASSERT_FALSE(mRun->Menu().mDialogs.empty());
  EXPECT_EQ(mRun->Menu().mDialogs.back().type, kDialogPause);
  EXPECT_EQ(mRun->Menu().mDialogs.back().text, "Pause");
  EXPECT_EQ(log.mSounds, std::vector<int>({65}));
  mRun->Menu().DismissDialog();

  Down(kWalkLeftKey, kKeyY);
  Down(kJumpKey, kKeyY);
  ASSERT_TRUE(Match().IsMoveBtnPressed());
  PauseMatchView(&Match());  // the menu state's pause of the program
  EXPECT_FALSE(Match().IsWalkHeld());
  EXPECT_FALSE(Match().IsJumpHeld());
  EXPECT_FALSE(Match().IsMoveBtnPressed()) << "the walk ends with the pause";
  EXPECT_EQ(Match().GetTouchCount(), 0);
  ASSERT_FALSE(mRun->Menu().mDialogs.empty());
  EXPECT_EQ(mRun->Menu().mDialogs.back().type, kDialogPause);

  // Menu asks whether to leave, no goes back to the pause menu, resume closes it.
  struct Step {
    ButtonCommand command;
    DialogType dialog;  // on top afterwards; -1: none
  };
  for (const Step& step : {Step{kBtnMenu, kDialogExitYesNo}, Step{kBtnExitNo, kDialogPause}, Step{kBtnResume, -1}}) {
    EXPECT_EQ(Match().HandleButtonClick(step.command), kHandleHandled);
    if (step.dialog == -1) {
      EXPECT_TRUE(mRun->Menu().mDialogs.empty());
      continue;
    }
    ASSERT_FALSE(mRun->Menu().mDialogs.empty());
    EXPECT_EQ(mRun->Menu().mDialogs.back().type, step.dialog);
  }
  Up(kWalkLeftKey, kKeyY);
  Up(kJumpKey, kKeyY);
  EXPECT_FALSE(Match().IsMoveBtnPressed());
}

}  // namespace
}  // namespace matchtest
