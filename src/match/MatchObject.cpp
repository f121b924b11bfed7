// The match object: its fields and their reset values, the pictures, fonts and effects it
// loads, its heads-up buttons, and its creation, reset and teardown.
#include <GLES/gl.h>

#include "ai/ActionGeneratorAI.h"
#include "app/GameResourceManager.h"
#include "app/Profile.h"
#include "app/SoundManager.h"
#include "engine/JParticleEffect.h"
#include "engine/JParticleSystem.h"
#include "engine/Platform.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/JSprite.h"
#include "engine/hgeFont.h"
#include "match/GameStatePrototype.h"
#include "net/ActionManager.h"
#include "net/GameManager.h"
#include "net/NetworkManager.h"
#include "ui/IViewController.h"
#include "ui/Widgets.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletWeaponBox.h"
#include "world/BackgrndRenderer.h"
#include "world/CharacterRenderer.h"
#include "world/EffectRenderer.h"
#include "world/TreasureManager.h"

namespace {

// LoadResources stores the picture of entry i in mWeaponIcons[i], so the order of the names
// decides which weapon gets which icon. With fewer names than kWeaponCount the rest of the array
// would be null pointers, and the compiler would accept it.
const char* const kWeaponIconNames[kWeaponCount] = {
    "brakmolen_playscreen_weapon_cannon_icon.png",        "brakmolen_playscreen_weapon_grenade_icon.png",
    "brakmolen_playscreen_weapon_stick_icon.png",         "brakmolen_playscreen_weapon_gun_icon.png",
    "brakmolen_playscreen_weapon_brick_creator_icon.png", "brakmolen_playscreen_weapon_prickly_ball_icon.png",
    "brakmolen_playscreen_weapon_nail_icon.png",          "brakmolen_playscreen_weapon_hadouken_icon.png",
    "brakmolen_playscreen_weapon_banana_icon.png",        "brakmolen_playscreen_weapon_worm_icon.png",
    "brakmolen_playscreen_weapon_shoryuken_icon.png",     "brakmolen_playscreen_weapon_blood_sucker_icon.png",
    "brakmolen_playscreen_weapon_exchange_icon.png",      "brakmolen_playscreen_weapon_food_icon.png",
};

// LoadEffect adds all of these to one emitter of the effect, so a new piece needs only its name
// here.
const char* const kBrokenPieces[] = {"broken1.png", "broken2.png", "broken3.png", "broken4.png", "broken5.png"};
// The emitter of the smoke and brick effects that throws the broken pieces.
constexpr int kPiecesEmitter = 1;

constexpr float kWeaponSelectedFrameWidth = 48.0f;
constexpr float kWeaponSelectedFrameSeconds = 0.1f;

JQuad* Picture(const char* name) { return GameResourceManager::Instance()->GetQuad(name); }

JQuad* CentredPicture(const char* name) { return GameResourceManager::Instance()->GetCentredQuad(name); }

// A character sign stands on the point above the character's head.
JQuad* SignPicture(const char* name) {
  JQuad* quad = Picture(name);
  // The hot spot is the point of the picture that lands on the drawing position. At the middle of
  // the bottom edge, a picture 40 wide and 30 high drawn at (100, 200) covers x 80 to 120 and y
  // 170 to 200.
  if (quad) quad->SetHotSpot(quad->mWidth / 2.0f, quad->mHeight);
  return quad;
}

// Each call builds a separate effect that the caller owns, so two effects from the same file can
// run at different places at once. The file is loaded first, because the pieces are added to an
// emitter of the loaded effect.
std::unique_ptr<JParticleEffect> LoadEffect(const char* file, bool withPieces) {
  auto effect = std::make_unique<JParticleEffect>(JResourceManager::GetInstance());
  effect->Load(file, "effects");
  if (withPieces)
    for (const char* piece : kBrokenPieces) effect->AddQuad(kPiecesEmitter, Picture(piece));
  return effect;
}

}  // namespace

// The match whose gone-box recorder is installed in BulletWeaponBox. It is shared by all matches,
// so that Destroy can tell whether a newer match has taken the recorder over.
GameStatePrototype* GameStatePrototype::sRecordingMatch = nullptr;

// One heads-up button: its command, picture (a part of it when the part is given), place, and
// hit frame (the picture's own unless moved and resized).
struct MatchButtonDefine {
  // Points to the match's own field that AddButton fills with the finished button. It is null for
  // the zoom bar, which AddButton keeps in mZoomBar instead.
  BaseButton* GameStatePrototype::*field;
  ButtonCommand command;
  const char* picture;
  float partX, partY, partWidth, partHeight;  // width 0: the whole picture
  float x, y;
  bool iconOnly;
  // A hidden button is still created and listed; it only starts with SetShow(false), so it can be
  // shown later without being built.
  bool hidden;
  float frameDx, frameDy, frameWidth, frameHeight;  // width 0: the picture's own frame
};

// Sets only start values; the buttons, effects and managers come with Create. The controller goes
// to the base class before the body runs, because ResetTutorial, called from ClearProperties, asks
// it for the chosen level.
GameStatePrototype::GameStatePrototype(IViewController* controller, GameType gameType)
    : ViewBase(kViewGamePlay, controller),
      mGameType(gameType),
      mTickCount(GetTickCount),
      mPeerLinkFactory(MakeNetworkManager),
      mPlayground(this) {
  ClearProperties();
}

// Works before and after Create: the source is kept here, and Create hands it to the game manager
// it makes. The parameter has been moved from by the second line, so the manager gets the member.
void GameStatePrototype::SetTickSource(TickSource tickSource) {
  mTickCount = std::move(tickSource);
  if (mGameManager) mGameManager->SetTickSource(mTickCount);
}

// Destroy clears mCreated, so after a normal teardown this does nothing. A call from a destructor
// reaches this class's Destroy even if a derived class overrides it.
GameStatePrototype::~GameStatePrototype() {
  // The menu state runs Destroy first; a match deleted without it still lets go of its world.
  if (mCreated) Destroy();
}

void GameStatePrototype::ClearProperties() {
  // No player has index -1, so no side holds the turn until one is chosen.
  mCurrentPlayerIndex = -1;
  ClearTouchState();
  mWalkLeftRequested = mWalkRightRequested = mJumpRequested = false;
  mWeaponChooserOpen = false;
  mBuyDialogOpen = false;
  mZoomResetDone = false;
  mTrainingFireCount = 0;
  mAIIdleFrames = 0;
  mResultDecided = false;
  mFramesSinceResult = 0;
  mMusic = -1;
  // A missing property counts as on, because 1 is both the start value and the default. Any stored
  // value other than 1 turns the button power off.
  int useButtonPower = 1;
  Profile::Instance()->GetProperty("UseButtonPower", useButtonPower, 1);
  mUseButtonPower = useButtonPower == 1;
  mHomeTimer = 0.0f;
  mArcadeKeepTurn = false;
  mGameFinished = false;
  mWaitRemoteExplode = false;
  mSyncExplodePending = false;
  mLastExplodeX = mLastExplodeY = 0.0f;
  mPhysicsTime = 0.0f;
  mPhysicsStepCount = 0;
  mTurnSettleFrames = 0;
  mSignBounce = 0;
  mSignTicks = 0;
  ClearResult();
  // Has to follow the reading of UseButtonPower above, because the tutorial pictures are chosen by
  // mUseButtonPower.
  ResetTutorial();
}

// Step 0 means that no tutorial is running, and step 1 starts it. For example, arcade level 0 with
// button power gets step 1, the pictures t03 and t04, the second one at x 115, and three hints
// still to be shown.
void GameStatePrototype::ResetTutorial() {
  mTutorialStep = 0;
  mTutorialTimer = 0.0f;
  mTutorialQuad1 = mTutorialQuad2 = nullptr;
  mTutorialQuad2X = 0.0f;
  // True means that a hint needs no showing. All four start that way, and only the arcade levels
  // at the end of this method clear some of them.
  mBlastHintShown = mLastCheckPointHintShown = mTreasureHintShown = mFourCheckPointsHintShown = true;
  // Without a controller the level is -1, which matches neither level 0 nor level 1, so there is
  // no tutorial and no hint.
  const int level = mController ? mController->GetChooseIndex() : -1;
  const bool firstLevel = level == 0 && (mGameType == kGameTrainingGrenade || mGameType == kGameTrainingCannon ||
                                         mGameType == kGameTrainingGun || mGameType == kGameArcade);
  if (firstLevel) {
    mTutorialStep = 1;
    mTutorialQuad2X = 210.0f;
    const bool gun = mGameType == kGameTrainingGun;
    if (mUseButtonPower) {
      mTutorialQuad1 = Picture("tutorial_t03.png");
      mTutorialQuad2 = Picture(gun ? "tutorial_t05.png" : "tutorial_t04.png");
      if (!gun) mTutorialQuad2X = 115.0f;
    } else {
      mTutorialQuad1 = Picture("tutorial_t01.png");
      mTutorialQuad2 = Picture(gun ? "tutorial_t05.png" : "tutorial_t02.png");
    }
  }
  if (mGameType != kGameArcade) return;
  // On this level the tutorial is at step 1 as well. The blast and treasure hints test for step 0,
  // so they hold back while it runs.
  if (level == 0) mBlastHintShown = mLastCheckPointHintShown = mTreasureHintShown = false;
  if (level == 1) mFourCheckPointsHintShown = false;
}

bool GameStatePrototype::Create() {
  if (!ViewBase::Create()) return false;
  // Set only after the base class succeeded. If it failed, Destroy returns at once and does not
  // tear down what was never built.
  mCreated = true;
  CreateAllExceptGameManager();
  mActionManager = new ActionManager();
  // The link factory is passed on here, so replacing it after this point would not reach this
  // manager.
  mGameManager = std::make_unique<GameManager>(this, mController, mPeerLinkFactory);
  // A source set before Create found no manager to go to, so it is handed over now.
  mGameManager->SetTickSource(mTickCount);
  mAIGenerator = std::make_unique<ActionGeneratorAI>(this);
  mWeaponSelectedSprite = std::make_unique<JSprite>();
  GameResourceManager::Instance()->AddFrameForSprite(mWeaponSelectedSprite.get(), "weapon_selected.png",
                                                     kWeaponSelectedFrameWidth, kWeaponSelectedFrameSeconds);
  mWeaponSelectedSprite->SetAnimationType(kAnimLoop);
  mWeaponSelectedSprite->StartAnimation();
  // A carried box that goes is kept out of a saved match of this one, the newest match.
  BulletWeaponBox::SetGoneRecorder([this](BulletBase* box) { RecordGoneWeaponBox(box); });
  // Goes together with the recorder above, which captures this object and must be removed before
  // the object dies. If match B is created while A still exists, B's recorder replaces A's and
  // this pointer moves to B.
  sRecordingMatch = this;
  mGameManager->SetGameType(mGameType);
  return true;
}

void GameStatePrototype::Destroy() {
  if (!mCreated) return;
  // Cleared before the work starts, so that a second call, or the destructor after this one,
  // returns at the first line.
  mCreated = false;
  // Only the match that still owns the recorder removes it; an older match destroyed late leaves
  // the newer one's in place. This comes before the projectiles are deleted, so boxes that go in
  // the teardown are not recorded through this match as carried away.
  if (sRecordingMatch == this) {
    BulletWeaponBox::SetGoneRecorder(nullptr);
    sRecordingMatch = nullptr;
  }
  mWeaponSelectedSprite.reset();
  DestroyAllExceptGameManager();
  delete mActionManager;
  mActionManager = nullptr;
  mAIGenerator.reset();
  mGameManager.reset();
  ViewBase::Destroy();
}

// The counterpart of DestroyAllExceptGameManager; neither touches mGameManager. The two renderers
// are owned through plain pointers, so the counterpart has to run before this is called a second
// time, or they would leak.
void GameStatePrototype::CreateAllExceptGameManager() {
  LoadResources();
  CreateButtons();
  mCharacterRenderer = new CharacterRenderer();
  mCharacterRenderer->ClearCharacterRenderStates();
  mEffectRenderer = new EffectRenderer();
}

// Two kinds of ownership meet here. Fonts and effects belong to the match and are freed by
// ReleaseResources, while the pictures are plain pointers obtained from the resource manager,
// which the match never deletes.
void GameStatePrototype::LoadResources() {
  mPlayer1CountFont = std::make_unique<hgeFont>("player1_count_font.fnt", "fonts");
  mPlayer2CountFont = std::make_unique<hgeFont>("player2_count_font.fnt", "fonts");
  mTimeCountFont = std::make_unique<hgeFont>("time_count_font.fnt", "fonts");
  mLevelCountFont = std::make_unique<hgeFont>("level_count_font.fnt", "fonts");
  mMoneyFont = std::make_unique<hgeFont>("money_font.fnt", "fonts");
  mCurrentCharacterSign = SignPicture("brakmolen_playscreen_current_character.png");
  mNextCharacterSign = SignPicture("brakmolen_playscreen_next_character.png");
  LoadEffects();
  for (int i = 0; i < kWeaponCount; ++i) mWeaponIcons[i] = CentredPicture(kWeaponIconNames[i]);
  mChooserCellQuad = Picture("brakmolen_playscreen_weapon_chooser_btn_backgrnd.png");
  mChooserCellDisabledQuad = Picture("brakmolen_playscreen_weapon_chooser_btn_disable.png");
  mUnderlineQuad = Picture("underline.png");
  mYesLabelQuad = Picture("button_yes.png");
  mNoLabelQuad = Picture("button_no.png");
  mBuyYesQuad = Picture("button_short_c.png");
  mBuyNoQuad = Picture("button_short_a.png");
  mFireHintQuad = CentredPicture("hint_02.png");
  mOneShotQuad = Picture("shot_01.png");
  mShotsQuad = Picture("shots_01.png");
}

void GameStatePrototype::LoadEffects() {
  // There is one smoke trail and one gun trail for the whole match. MoveTrail drags it along with
  // the projectile and starts it when it is not running.
  mSmokeEffect = LoadEffect("smoke.eff", false);
  mGunTrailEffect = LoadEffect("gunTrail.eff", false);
  mGrenadeSmokeEffect = LoadEffect("grenade_smoke.eff", true);
  // Brick effects are loaded several times over, so that several bricks can shake or break at
  // once; StartIdleEffect picks a free copy.
  for (auto& effect : mBrickBreakingEffects) effect = LoadEffect("brick_breaking.eff", true);
  for (auto& effect : mBrickShakingEffects) effect = LoadEffect("brick_shaking.eff", true);
}

// The walk, jump and fire buttons lie below the screen, where the host's keys press them; with
// the default layout (right hand 0) they are moved by these offsets.
void GameStatePrototype::CreateButtons() {
  const bool rightHand = mController && mController->IsRightHand();
  // In the default layout the walk buttons move from x 26 and 136 to 285 and 395, and the jump
  // button from 397 to 22. Without a controller the default layout is used.
  const float L = rightHand ? 0.0f : 259.0f, J = rightHand ? 0.0f : -375.0f, F = rightHand ? 0.0f : -159.0f;
  // The zoom is set before the buttons are made, because AddButton gives the zoom bar its first
  // value from the camera.
  mCamera.SetZoom(kInitCameraZoomScale);
  mCamera.MakeSurePanValid();
  using G = GameStatePrototype;
  // The walk and jump pictures are three neighbouring parts of control_03.png, 57 wide and
  // starting at 0, 57 and 114. Their hit frames are widened to 88.
  const MatchButtonDefine table[] = {
      {&G::mWalkLeftButton, kBtnWalkLeft, "control_03.png", 0, 0, 57, 57, 26 + L, 754, false, false, -15.5f, -1.5f, 88, 60},
      {&G::mWalkRightButton, kBtnWalkRight, "control_03.png", 57, 0, 57, 57, 136 + L, 754, false, false, -15.5f, -1.5f, 88, 60},
      {&G::mJumpButton, kBtnJump, "control_03.png", 114, 0, 57, 57, 397 + J, 754, false, false, -15.5f, -1.5f, 88, 60},
      {&G::mFireButton, kBtnFire, "fire_03.png", 0, 0, 0, 0, 478 + F, 753, false, false, -5, 0, 88, 61},
      {&G::mPauseButton, kBtnPause, "brakmolen_playscreen_pause_btn.png", 0, 0, 0, 0, 438, -8, false, false, 0, 0, 0, 0},
      {&G::mWeaponChooserButton, kBtnWeaponChooser, "brakmolen_playscreen_weapon_icon_backgrnd.png", 0, 0, 0, 0, 0, 0,
       false, false, 0, 0, 0, 0},
      {nullptr, kScrollbarZoom, "brakmolen_playscreen_zoom_scrollbar_backgrnd.png", 0, 0, 0, 0, 109, 5, false, false, 0, 0,
       0, 0},
      {&G::mZoomInButton, kBtnZoomIn, "brakmolen_playscreen_zoomin_btn.png", 0, 0, 0, 0, 222, 0, false, false, 0, 0, 0, 0},
      {&G::mZoomOutButton, kBtnZoomOut, "brakmolen_playscreen_zoomout_btn.png", 0, 0, 0, 0, 79, 0, false, false, 0, 0, 0, 0},
      {&G::mPlayer1Icon, kBtnPlayerIcon, "brakmolen_playscreen_player1_icon.png", 0, 0, 0, 0, 309, 2, true, false, 0, 0, 0, 0},
      {&G::mPlayer2Icon, kBtnPlayerIcon, "brakmolen_playscreen_player2_icon.png", 0, 0, 0, 0, 354, 0, true, false, 0, 0, 0, 0},
      {&G::mPlayer1TimeIcon, kBtnPlayer1TimeIcon, "brakmolen_playscreen_time_icon.png", 0, 0, 0, 0, 282, 5, true, true, 0, 0,
       0, 0},
      {&G::mPlayer2TimeIcon, kBtnPlayer2TimeIcon, "brakmolen_playscreen_time_icon.png", 0, 0, 0, 0, 409, 5, true, true, 0, 0,
       0, 0},
      {&G::mLevelLabel, kBtnLevelLabel, "brakmolen_playscreen_level_label.png", 0, 0, 0, 0, 273, 14, true, true, 0, 0, 0, 0},
      {&G::mRetryButton, kBtnRetryLevel, "brakmolen_playscreen_retry_btn.png", 0, 0, 0, 0, 9, 257, false, true, 0, 0, 0, 0},
  };
  // The table order becomes the order of mButtons. It matters to GetButton, which returns the
  // first match: both player icons carry kBtnPlayerIcon, so a search by that command finds the
  // first player's icon.
  for (const MatchButtonDefine& define : table) AddButton(define);
}

// Builds one button from its table row and gives it to mButtons. The pointer returned, like the
// one stored in the match's field, is borrowed and lives until DestroyAllExceptGameManager clears
// the list.
BaseButton* GameStatePrototype::AddButton(const MatchButtonDefine& define) {
  JQuad* quad = define.partWidth > 0.0f ? GameResourceManager::Instance()->GetSubQuad(
                                              define.picture, define.partX, define.partY, define.partWidth, define.partHeight)
                                        : Picture(define.picture);
  std::unique_ptr<BaseButton> button;
  if (define.command == kScrollbarZoom) {
    auto bar = std::make_unique<ScrollBar>(this, define.command);
    // Kept before the bar moves into the base class pointer, where its ScrollBar methods are no
    // longer reachable.
    mZoomBar = bar.get();
    button = std::move(bar);
  } else {
    button = std::make_unique<BaseButton>(this, define.command, define.iconOnly);
  }
  // The picture goes in before ResizeFrame, because the row's frame values replace the frame that
  // comes from the picture.
  button->SetQuad(quad, define.x, define.y);
  if (define.frameWidth > 0.0f) button->ResizeFrame(define.frameDx, define.frameDy, define.frameWidth, define.frameHeight);
  button->SetShow(!define.hidden);
  if (button.get() == mZoomBar) {
    mZoomBar->SetThumbQuad(Picture("brakmolen_playscreen_zoom_scrollbar_btn.png"));
    // The range is set before the value, so the camera's zoom is placed on the scale it belongs
    // to.
    mZoomBar->SetScope(kScrollBarHorizontal, Camera::kMinZoomScale, Camera::kMaxZoomScale, Camera::kZoomScaleStep);
    mZoomBar->SetValue(mCamera.GetZoom());
  }
  if (define.field) this->*define.field = button.get();
  // The list may reallocate as it grows, but the button itself stays where it is, so the field set
  // above remains valid.
  mButtons.push_back(std::move(button));
  return mButtons.back().get();
}

BaseButton* GameStatePrototype::GetButton(ButtonCommand command) const {
  for (const auto& button : mButtons)
    if (button->mCommand == command) return button.get();
  return nullptr;
}

// The list is emptied before the first delete. Code that runs from a projectile's destructor and
// looks at mBullets then finds no pointer to a deleted one.
void GameStatePrototype::DeleteBullets() {
  std::vector<BulletBase*> bullets;
  bullets.swap(mBullets);
  for (BulletBase* bullet : bullets) delete bullet;
}

// The TearDownScope object lasts to the end of the method, so it covers every deletion below.
// Projectiles go before the playground is torn down, while the things they refer to still exist.
void GameStatePrototype::DestroyAllExceptGameManager() {
  // Every object of the world goes at once; none of them reports a contact on the way.
  PhysicalObjectManager::TearDownScope tearDown;
  mPlayground.SilenceContacts();
  DeleteBullets();
  mTreasureManager.reset();
  mBackgroundRenderer.reset();
  ReleaseResources();
  mPlayground.TearDown();
  mButtons.clear();
  // These fields only borrowed the buttons that were just freed. The pressed and the held button
  // are among them, so that a later touch does not reach a deleted button.
  mPauseButton = mWalkLeftButton = mWalkRightButton = mJumpButton = mFireButton = nullptr;
  mZoomInButton = mZoomOutButton = mPlayer1Icon = mPlayer1TimeIcon = mPlayer2Icon = mPlayer2TimeIcon = nullptr;
  mLevelLabel = mRetryButton = mWeaponChooserButton = mPressedButton = mHeldWalkButton = nullptr;
  mZoomBar = nullptr;
  WeaponManager::Instance().Destroy();
  delete mCharacterRenderer;
  mCharacterRenderer = nullptr;
  delete mEffectRenderer;
  mEffectRenderer = nullptr;
}

void GameStatePrototype::ReleaseResources() {
  mPlayer1CountFont.reset();
  mPlayer2CountFont.reset();
  mTimeCountFont.reset();
  mLevelCountFont.reset();
  mMoneyFont.reset();
  JParticleSystem* particles = JParticleSystem::GetInstance();
  // The particle system was given plain pointers to the effects when they were started. It has to
  // let go of them before the resets below free them.
  particles->StopAllEffects();
  particles->ClearAll();
  mSmokeEffect.reset();
  mGunTrailEffect.reset();
  mGrenadeSmokeEffect.reset();
  for (auto& effect : mBrickBreakingEffects) effect.reset();
  for (auto& effect : mBrickShakingEffects) effect.reset();
}

// Rereads the setting in a running match and applies it to the character whose turn it is. Without
// a current side or character only the flag is kept. A computer side gets false whatever the
// setting says.
void GameStatePrototype::UseNewSettings() {
  int useButtonPower = 1;
  Profile::Instance()->GetProperty("UseButtonPower", useButtonPower, 1);
  mUseButtonPower = useButtonPower == 1;
  Player* side = CurrentPlayer();
  Character* character = GetCurrentCharacter();
  if (!side || !character) return;
  // The power swings upwards again from the weapon's start (the gun's full power, else none).
  character->SetUsingButtonPower(side->GetType() != kPlayerComputer && mUseButtonPower);
}

// The match reports itself as animating at all times, even when nothing in it moves.
bool GameStatePrototype::IsAnimating() const { return true; }

// Tilting the device has no effect on a match.
void GameStatePrototype::AccelerationUpdate(float, float, float) {}
