// The controls, driven through the match view by scripted touches on a fake clock: walking held
// and slid from one walk button to the other, a jump added while walking, aiming by a drag from
// the character and by the swinging power of the held fire button (which fires when let go), a
// drag elsewhere panning the view, the host's keys pressing their controls whatever the hand,
// the weapon chooser's cells and its closing on a release elsewhere, buying with the side's
// money, the pause menu, each weapon fired once from the heads-up buttons, what a linked peer
// is told of an aim, and the tap that brings the result at once.
#include <gtest/gtest.h>

#include <cmath>

#include "Fixtures.h"
#include "MatchFixture.h"
#include "PlayingMatch.h"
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

// Where a world point (m) lies on the screen of the match.
void ScreenPoint(GameStatePrototype& match, float worldX, float worldY, float& x, float& y) {
  const Camera& camera = match.GetCamera();
  x = (worldX * 100.0f - camera.GetPanX()) * camera.GetZoom() + JRenderer::mScreenWidth / 2.0f;
  y = (worldY * 100.0f - camera.GetPanY()) * camera.GetZoom() + JRenderer::mScreenHeight / 2.0f;
}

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

// The match, keeping every projectile it is asked to make with the aim it was made with.
class ShotMatch : public RecordingMatch {
 public:
  using RecordingMatch::RecordingMatch;
  struct Shot {
    BulletType type;
    AimInfo aim;
  };
  void GenerateBullet(BulletType type, const AimInfo& aim) override {
    mShots.push_back({type, aim});
    RecordingMatch::GenerateBullet(type, aim);
  }
  std::vector<Shot> mShots;
};

using ControlsRun = BasicMatchRun<HandMenu, ShotMatch>;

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
  ShotMatch& Match() { return mRun->Match(); }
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
  void ScreenOf(float worldX, float worldY, float& x, float& y) { ScreenPoint(Match(), worldX, worldY, x, y); }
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
  // Letting go fires: the shot leaves with the power held at that moment.
  const float held = ButtonPower();
  Character* shooter = Current();
  Up(kFireKey, kKeyY);
  EXPECT_EQ(Match().GetPressedButton(), nullptr);
  for (int i = 0; i < 60 && Match().GetBullets().empty(); ++i) mRun->Frame();
  ASSERT_FALSE(Match().GetBullets().empty()) << "a cannon ball flies";
  EXPECT_FLOAT_EQ(shooter->GetLastAimPower(), held);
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

// Each weapon once, as a person fires it: chosen in the chooser, aimed by a drag from the
// character up to the right (by a tap on the spot for the exchange), fired by holding and
// letting go of the fire button. The shot leaves from the character and the weapon does its
// part. The first side's character stands right beside one of the other side.
TEST_F(ControlsTest, EachWeaponIsChosenAimedAndFiredFromTheHeadsUpButtons) {
  Fixture neighbours = WideFloor();
  neighbours.Character(1, -4, 4);
  enum Aim { kDragUpRight, kNoAim, kDragToCell, kTapBesideOnTheFloor };
  struct Case {
    WeaponType weapon;
    Aim aim;
  };
  const Case cases[] = {
      {kWeaponCannon, kDragUpRight},     {kWeaponGrenade, kDragUpRight},  {kWeaponStick, kNoAim},
      {kWeaponGun, kDragUpRight},        {kWeaponBrickCreator, kDragToCell}, {kWeaponPricklyBall, kDragUpRight},
      {kWeaponNail, kDragUpRight},       {kWeaponHadouken, kNoAim},       {kWeaponBanana, kDragUpRight},
      {kWeaponWorm, kDragUpRight},       {kWeaponShoryuken, kNoAim},      {kWeaponBloodSucker, kNoAim},
      {kWeaponExchange, kTapBesideOnTheFloor}, {kWeaponFood, kNoAim},
  };
  // The empty cell the brick creator fills, up to the right of the character (col, row).
  constexpr int kNewBrickCol = -3, kNewBrickRow = 3;
  constexpr float kCell = 0.32f;  // m
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    Start(kGame1PVs2P, neighbours);
    Character* shooter = Current();
    Player* side = Match().GetPlayer(0);
    if (gWeaponInfo[c.weapon].costToBuy != -1) side->SetAmmunition(c.weapon, 1);
    shooter->SetLife(shooter->GetLife() / 2.0f);
    const float life = shooter->GetLife();
    const b2Vec2 from = shooter->GetPosition();

    Click(kBtnWeaponChooser);
    ASSERT_TRUE(Match().IsWeaponChooserOpen());
    Tap(CellX(c.weapon), CellY(c.weapon));
    ASSERT_EQ(Match().CurrentWeaponType(), c.weapon) << "chosen";
    ASSERT_FALSE(Match().IsWeaponChooserOpen());

    float x = 0.0f, y = 0.0f;
    switch (c.aim) {
      case kDragUpRight:
        ScreenOf(from.x, from.y - 0.06f, x, y);
        Down(x, y);
        Move(x + 30.0f, y - 30.0f);
        Up(x + 30.0f, y - 30.0f);
        EXPECT_GT(shooter->GetTargetX(), 0.0f);
        EXPECT_LT(shooter->GetTargetY(), 0.0f);
        break;
      case kDragToCell: {
        ScreenOf(from.x, from.y - 0.06f, x, y);
        float cellX = 0.0f, cellY = 0.0f;
        ScreenOf(kNewBrickCol * kCell, kNewBrickRow * kCell, cellX, cellY);
        Down(x, y);
        Move(cellX, cellY);
        Up(cellX, cellY);
        ASSERT_EQ(Match().GetBrickAt(kNewBrickCol, kNewBrickRow), nullptr);
        break;
      }
      case kTapBesideOnTheFloor:
        ScreenOf(from.x + 2.0f * kCell, from.y, x, y);
        Tap(x, y);
        break;
      case kNoAim: break;
    }

    BaseButton* fire = Match().GetButton(kBtnFire);
    const float fireX = (fire->mLeft + fire->mRight) / 2.0f, fireY = (fire->mTop + fire->mBottom) / 2.0f;
    Down(fireX, fireY);
    mRun->Frames(20);
    Up(fireX, fireY);
    const BulletType bullet = gWeaponInfo[c.weapon].bulletType;
    auto shotMade = [&] {
      for (const ShotMatch::Shot& shot : Match().mShots)
        if (shot.type == bullet && shot.aim.shooter == shooter) return true;
      return false;
    };
    for (int i = 0; i < 120 && !shotMade(); ++i) mRun->Frame();
    ASSERT_TRUE(shotMade()) << "the shot left";
    const ShotMatch::Shot& shot = Match().mShots.front();
    EXPECT_NEAR(shot.aim.x, shooter->GetPosition().x, 0.5f) << "from the character";
    if (c.aim == kDragUpRight) {
      EXPECT_LT(shot.aim.angle, 0.0f) << "upward";
      EXPECT_GT(shot.aim.angle, -1.5708f) << "to the right";
      EXPECT_GT(shot.aim.power, 0.0f);
    }
    if (gWeaponInfo[c.weapon].costToBuy != -1) {
      EXPECT_EQ(side->GetAmmunition(c.weapon), 0) << "used up";
    }

    mRun->Frames(90);
    switch (c.weapon) {
      case kWeaponBrickCreator:
        EXPECT_NE(Match().GetBrickAt(kNewBrickCol, kNewBrickRow), nullptr) << "a brick where it aimed";
        break;
      case kWeaponExchange:
        EXPECT_GT(shooter->GetPosition().x, from.x + kCell) << "moved where it was sent";
        break;
      case kWeaponFood: EXPECT_GT(shooter->GetLife(), life) << "fed"; break;
      default: break;
    }
  }
}

// Touches in a match linked to a peer, and after the result.
class TouchTest : public PlayingMatchTest {
 protected:
  void Tap(float x, float y) {
    Match().MouseDown(x, y);
    Match().MouseUp(x, y);
  }
  void Drag(float x0, float y0, float x1, float y1) {
    Match().MouseDown(x0, y0);
    Match().MouseMove((x0 + x1) / 2.0f, (y0 + y1) / 2.0f);
    Match().MouseMove(x1, y1);
    Match().MouseUp(x1, y1);
  }
};

TEST_F(TouchTest, ATapThatAimsTellsTheLinkedPeerOnceAndADragOnEmptyGroundPansAndTellsNothing) {
  StartLinked(kGameNetworkServer, WideFloor());
  for (int i = 0; i < 300 && !Current()->IsStable(false); ++i) Run().Frame();
  Match().SetWeaponType(kWeaponExchange);
  mPeer.mSent.clear();
  const b2Vec2 p = Current()->GetPosition();
  float x = 0.0f, y = 0.0f;
  ScreenPoint(Match(), p.x + 0.64f, p.y, x, y);
  Tap(x, y);
  EXPECT_EQ(mPeer.Types(), std::vector<int>{kActionAdjustTarget});
  EXPECT_NEAR(Current()->GetTargetX(), 0.64f, 0.02f) << "the spot to go to";

  mPeer.mSent.clear();
  const float panX = Match().GetCamera().GetPanX();
  const float away = x > 240.0f ? x - 200.0f : x + 200.0f;
  Drag(away, 60.0f, away - 40.0f, 60.0f);
  EXPECT_TRUE(mPeer.mSent.empty());
  EXPECT_NE(Match().GetCamera().GetPanX(), panX);
}

TEST_F(TouchTest, AfterTheResultAPlainTapBringsTheResultDialogAtOnce) {
  Start(kGame1PVs2P);
  KillSide(1);
  ASSERT_TRUE(RunUntilResult());
  Run().Frames(2);
  ASSERT_TRUE(Menu().mDialogs.empty()) << "the dialog waits while the winner is shown";
  // Well away from the winner, who would take a touch as the start of an aim.
  const b2Vec2 p = Current()->GetPosition();
  float x = 0.0f, y = 0.0f;
  ScreenPoint(Match(), p.x, p.y, x, y);
  Tap(x > 240.0f ? x - 150.0f : x + 150.0f, 160.0f);
  Run().Frame();
  ASSERT_FALSE(Menu().mDialogs.empty());
  EXPECT_EQ(Menu().mDialogs.back().text, "Side0 Wins");
}

}  // namespace
}  // namespace matchtest
