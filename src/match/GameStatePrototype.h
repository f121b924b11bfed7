#pragma once
// The match: a view on the menu state's stack (view type 14) that owns everything of one match
// and is the one implementation of the match interface. Its code is split by concern:
//   MatchObject.cpp    the object: fields, resources, heads-up buttons, creation, reset, teardown
//   MatchSetup.cpp     set-up: building the playground, who controls the sides, the hand-shake,
//                      retry, the treasure plan
//   MatchTurns.cpp     the frame update, the physics step, the camera, turns and their end
//   MatchDrawing.cpp   drawing the world and the heads-up display
//   MatchQueries.cpp   what bricks, characters and projectiles ask of the match; snapshots
//   MatchControls.cpp  moving, aiming and the weapon of the current character; pause and leave
//   MatchFiring.cpp    firing, projectiles and their blasts, broken bricks and their coins, the
//                      brick creator, weapon boxes
//   MatchResults.cpp   the result: who won, what is shown and scored, the result dialog
//   MatchSave.cpp      keeping a running match for the next start, and continuing it
// The menus make a match view through MatchView.h only.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/BaseGameState.h"
#include "net/PeerLinkFactory.h"
#include "match/PlaygroundWorld.h"
#include "ui/GameType.h"
#include "ui/ViewBase.h"
#include "world/AimInfo.h"
#include "world/Camera.h"
#include "world/GameSave.h"
#include "world/WeaponInfo.h"

class ActionGeneratorBase;
class BackgrndRenderer;
class BaseButton;
class BulletBase;
class GameManager;
class JParticleEffect;
class JQuad;
class JSprite;
class ScrollBar;
class TreasureManager;
struct GameResult;
class hgeFont;
struct MatchButtonDefine;
struct RestorePlan;

// The commands of the match's heads-up buttons.
enum : ButtonCommand {
  kBtnWalkLeft = 7,
  kBtnWalkRight = 8,
  kBtnJump = 9,
  kBtnFire = 10,
  kBtnPause = 11,
  kBtnWeaponChooser = 12,
  kScrollbarZoom = 13,
  kBtnZoomIn = 14,
  kBtnZoomOut = 15,
  kBtnPlayerIcon = 16,
  kBtnPlayer1TimeIcon = 17,
  kBtnPlayer2TimeIcon = 18,
  kBtnLevelLabel = 19,
  kBtnRetryLevel = 20,
  // The cells of the weapon chooser.
  kBtnWeaponCannon = 24,
  kBtnWeaponGrenade = 25,
  kBtnWeaponStick = 26,
  kBtnWeaponGun = 27,
  kBtnWeaponBrickCreator = 28,
  kBtnWeaponPricklyBall = 29,
  kBtnWeaponBanana = 30,
  kBtnWeaponNail = 31,
  kBtnWeaponWorm = 32,
  kBtnWeaponExchange = 33,
  kBtnWeaponHadouken = 34,
  kBtnWeaponShoryuken = 35,
  kBtnWeaponBloodSucker = 36,
  kBtnWeaponFood = 37,
};

class GameStatePrototype : public ViewBase, public BaseGameState, public RestorableMatch {
 public:
  static constexpr uint16_t kVersion = 11;  // of the match commands both peers speak
  static constexpr float kInitCameraZoomScale = 0.705f;
  static constexpr float kBorderMargin = PlaygroundWorld::kBorderMargin;
  static constexpr int kBrickEffectCount = 10;  // brick effects of each kind that run at once
  // A turn whose time is up ends within this many frames even when a body never comes to rest,
  // an animation never ends or the current character never stands still.
  static constexpr int kTurnSettleLimitFrames = 600;
  // The turn of a lone arcade character whose stick swings get a turn of their own.
  static constexpr int kStickTurnTicks = 1200;

  // The fonts of the heads-up display, and one line of its text as it is drawn.
  enum class HudFont { kPlayer1Count, kPlayer2Count, kTime, kLevel, kMoney };
  struct HudText {
    HudFont font;
    float x, y;
    int align;  // hgeFont's alignment
    std::string text;
    float red = 1.0f, green = 1.0f, blue = 1.0f, alpha = 1.0f;
    float scale = 1.0f;
  };
  // The font of a heads-up text; null before the match is created.
  hgeFont* FontOf(HudFont font) const;

  // The system tick count in milliseconds.
  typedef std::function<uint32_t()> TickSource;

  // A match of the game type for the menu controller; Create makes its parts.
  GameStatePrototype(IViewController* controller, GameType gameType);
  ~GameStatePrototype() override;

  // The clock the treasure seed, the loading wait and the pulsing texts read (the match
  // manager's too, once there is one).
  void SetTickSource(TickSource tickSource);
  // What makes the link of a network match, given to the match manager at Create: the ENet link
  // (NetworkManager) unless a test joins matches another way.
  void SetPeerLinkFactory(PeerLinkFactory factory) { mPeerLinkFactory = std::move(factory); }

  // ---- The view (MatchObject.cpp, MatchTurns.cpp, MatchDrawing.cpp) ----
  bool Create() override;
  void Destroy() override;
  void Update(float dt) override;
  void Render() override;
  void AccelerationUpdate(float x, float y, float z) override;
  // A running match changes on screen in every frame.
  bool IsAnimating() const override;
  // The settings may have changed in a screen above the match: the power button setting again.
  void UseNewSettings();
  void Revealed() override;

  // ---- Set-up, hand-shake and retry (MatchSetup.cpp) ----
  void RetryCurrentPlayground() override;
  void ResetForRetry() override;
  uint16_t GetVersion() override { return kVersion; }
  void CheckVersion(uint16_t remoteVersion) override;
  void NotSameVersion(bool localNeedsUpdate) override;
  void Refused() override;
  void ClientReady() override;
  void WIFIServerReady() override;
  void ClientPlaygroundLoaded() override;
  void WIFIAckDeviceId(const std::string& deviceId) override;
  void WIFIMakeClient() override {}
  void WIFISendDeviceUID() override;
  void GetPlayerTypeForRemote(std::vector<uint16_t>& playerTypes) override;
  std::string& GetPlaygroundFileContent() override;
  ParsePlaygroundResult ParsePlayground(const std::string& playgroundText) override;
  void AssignPlayerType() override;
  void AssignPlayerTypeByRemote(const std::vector<uint16_t>& playerTypes) override;
  void ServerChooingPlayground() override;
  void ServerPlaygroundChosen() override;
  void InitTreasureManager(uint32_t seed) override;
  uint32_t GetTreasureRandomSeed() override;
  void InitResultDialogButtonStatus() override;
  void RemoteResultDialogDisplayed() override;
  void NetworkGameDisconnected(bool ending) override;

  // ---- Turns (MatchTurns.cpp) ----
  bool IsCurrentCharacter(Character* character) override;
  void SwitchToNextPlayer() override;
  void ResetTick() override;
  bool CurrentCharacterIsStable() override;
  bool IsMoveBtnPressed() override;
  bool IsControlledByLocal() override;
  void Home() override;
  void ScrollShowPlayground() override;
  bool IsScrollShowPlayground() override;
  void ResetCameraZoomScale() override;
  void UpdateCheckPoints() override;
  int GetCurrentCheckPointIndex() override;
  Character* GetCurrentCharacter() override;
  Character* GetNextCharacter() override;
  bool CouldSwitchCharacterForArcadeGame() override;

  // ---- Moving, aiming, weapons, pause and leaving (MatchControls.cpp) ----
  // Touches of the pointer, and of the host's keys, which press the walk, jump and fire
  // controls at fixed points below the screen.
  void MouseDown(float x, float y) override;
  void MouseMove(float x, float y) override;
  void MouseUp(float x, float y) override;
  HandleResultType HandleButtonMouseDown(ButtonCommand command) override;
  HandleResultType HandleButtonMouseUp(ButtonCommand command) override;
  HandleResultType HandleButtonClick(ButtonCommand command) override;
  HandleResultType HandleScrollBarChanged(ButtonCommand command, float value) override;
  // The program is paused while the match is on top: every touch is let go and the pause menu
  // opens.
  void GotoPauseMenu();
  // The weapon chooser's cells of 64 x 64 pixels lie in columns of five from the top left
  // corner of the screen, cell i (the weapon type) in column i / 5, row i % 5. The buy
  // question's yes and no buttons have their top left corners here.
  static constexpr int kChooserCell = 64;
  static constexpr int kChooserRows = 5;
  static constexpr float kBuyYesX = 269.0f, kBuyNoX = 92.0f, kBuyButtonsY = 193.0f;
  // The chooser cell (the weapon type) under a point of the screen; -1 for none.
  static int ChooserCellAt(float x, float y);
  bool IsWeaponChooserOpen() const { return mWeaponChooserOpen; }
  bool IsBuyDialogOpen() const { return mBuyDialogOpen; }
  BaseButton* GetPressedButton() const { return mPressedButton; }
  bool IsWalkHeld() const { return mWalkHeld; }
  bool IsJumpHeld() const { return mJumpHeld; }
  bool IsDragging() const { return mDragging; }
  int GetTouchCount() const { return mTouchCount; }
  void Pause() override;
  void Resume() override;
  void ExitGame() override;
  void WalkLeft() override;
  void WalkRight() override;
  void Jump() override;
  void Stop(bool stopAtOnce) override;
  void StopJump() override;
  void SetTargetForCurrentCharacter(float targetX, float targetY) override;
  void GetTargetForCurrentCharacter(float& targetX, float& targetY) override;
  void SetButtonPowerForCurrentCharacter(float power, bool usingButtonPower) override;
  void GetButtonPowerForCurrentCharacter(float& power, bool& usingButtonPower) override;
  void UpdateButtonPower() override;
  void SetTargetForCurrentCharacterByAngleAndPower(float angle, float power) override;
  void WeaponGrenade() override { SetWeaponType(kWeaponGrenade); }
  void WeaponStick() override { SetWeaponType(kWeaponStick); }
  void WeaponCannon() override { SetWeaponType(kWeaponCannon); }
  void WeaponGun() override { SetWeaponType(kWeaponGun); }
  void WeaponBrickCreator() override { SetWeaponType(kWeaponBrickCreator); }
  void WeaponPricklyBall() override { SetWeaponType(kWeaponPricklyBall); }
  void WeaponNail() override { SetWeaponType(kWeaponNail); }
  void WeaponHadouken() override { SetWeaponType(kWeaponHadouken); }
  void WeaponFood() override { SetWeaponType(kWeaponFood); }
  void WeaponBanana() override { SetWeaponType(kWeaponBanana); }
  void WeaponWorm() override { SetWeaponType(kWeaponWorm); }
  void WeaponShoryuken() override { SetWeaponType(kWeaponShoryuken); }
  void WeaponBloodSucker() override { SetWeaponType(kWeaponBloodSucker); }
  void WeaponExchange() override { SetWeaponType(kWeaponExchange); }
  void SetWeaponType(WeaponType weaponType) override;
  WeaponType CurrentWeaponType() override;
  void GameViewZoomIn() override;
  void GameViewZoomOut() override;
  float GetZoomScale() override;
  float GetTargetLineZoomScale() override;

  // ---- Projectiles (MatchFiring.cpp) ----
  void Fire() override;
  bool CouldFire() override;
  void GenerateBullet(BulletType bulletType, const AimInfo& aimInfo) override;
  void AddBullet(BulletBase* bullet) override;
  void AddBulletExplode(float x, float y, BulletBase* bullet) override;
  void RepairBrick(float x, float y, float power) override;
  void MoveCurrentCharacterTo(float x, float y) override;
  bool NeedToGetWeaponBox(WeaponType weaponType) override;
  void CheckWeaponStatus() override;
  void RemoteFire() override { mWaitRemoteExplode = true; }
  void GetLastExplodePosition(float& x, float& y) override;
  void SetSyncExplode(float x, float y) override;

  // ---- What bricks, characters and projectiles ask; snapshots (MatchQueries.cpp) ----
  void WakupAllCharacters() override;
  bool OutOfBoundary(float x, float y) override;
  void PositionToColRow(float x, float y, int& col, int& row) override;
  bool ThereIsBrick(float x, float y) override;
  bool CouldRepairBrick(float x, float y) override;
  Character* GetCharacterByRect(float x, float y, float width, float height, Character* exceptedCharacter) override;
  Brick* GetBrickAt(int col, int row) override;
  void DestroyAllBricksOfBody(b2Body* body) override;
  void PlayBrickHurtAnim(float x, float y) override;
  void PlayBrickBreakAnim(float x, float y) override;
  void PlayEffectAnim(EffectAnimType effectType, float x, float y) override;
  bool IsTrainingGame() override;
  WeaponType GetTrainingWeapon() override;
  void IncreaseFireCountForTraining() override { ++mTrainingFireCount; }
  bool IsArcadeGame() override { return mGameType == kGameArcade; }
  bool Is1PlayerGunTrainingGame() override { return mGameType == kGameTrainingGun; }
  RCPointer<PlaygroundInfo> CollectPlaygroundInfo(RCPointer<PlaygroundInfo>& playgroundInfo) override;
  void GetCharacterSyncInfo(CharacterSyncInfo& syncInfo) override;
  void UpdateByCharacterSyncInfo(const CharacterSyncInfo& syncInfo) override;
  void GetAllCharacterSyncInfo(std::vector<CharacterSyncInfo>& syncInfos) override;
  void UpdateAllByCharacterSyncInfo(const std::vector<CharacterSyncInfo>& syncInfos, int& index) override;
  void GetAllPlayerSyncInfo(std::vector<PlayerSyncInfo>& syncInfos) override;
  void UpdateAllByPlayerSyncInfo(const std::vector<PlayerSyncInfo>& syncInfos, int& index) override;

  // ---- Keeping the match for the next start, and continuing it (MatchSave.cpp) ----
  // Arcade, computer against computer, one player against the computer, two players.
  bool CouldRestore() override;
  // The turns are over: the match has its result.
  bool IsGameFinished() const override;
  bool IsUnderway() const override { return mCurrentPlayerIndex >= 0; }
  void CollectRestoreData(GameSave& save) override;
  const TreasureManager* GetTreasureManager() const override { return mTreasureManager.get(); }
  // A projectile as the saved match keeps it (not destroyed); velocities 0 without a body.
  static BulletData SavedBulletOf(BulletBase* bullet);
  // Gives the match built afresh from its playground the state of the saved match, after its
  // first turn was given. A record that does not fit the playground is not applied at all: the
  // match plays on from its start, and the record forgets the match.
  void FinalizeRestoreGame() override;

  // ---- For the tests, the thumbnails' world and the benchmark ----
  GameType GetGameType() const { return mGameType; }
  GameManager* GetGameManager() const { return mGameManager.get(); }
  const PlaygroundWorld& GetPlayground() const { return mPlayground; }
  Camera& GetCamera() { return mCamera; }
  int GetCurrentPlayerIndex() const { return mCurrentPlayerIndex; }
  Player* GetPlayer(int index) const { return mPlayground.GetPlayer(index); }
  const std::vector<BulletBase*>& GetBullets() const { return mBullets; }
  const std::vector<std::unique_ptr<BaseButton>>& GetButtons() const { return mButtons; }
  BaseButton* GetButton(ButtonCommand command) const;
  bool IsResultDecided() const { return mResultDecided; }
  int GetTrainingFireCount() const { return mTrainingFireCount; }
  int GetTutorialStep() const { return mTutorialStep; }
  float GetPhysicsTime() const { return mPhysicsTime; }
  int GetPhysicsStepCount() const { return mPhysicsStepCount; }

 protected:
  // Draws one text of the heads-up display (tests record them instead).
  virtual void DrawHudText(const HudText& text);

 private:
  // ---- MatchObject.cpp ----
  void ClearProperties();
  void ResetTutorial();
  void CreateAllExceptGameManager();
  void DestroyAllExceptGameManager();
  void LoadResources();
  void LoadEffects();
  void CreateButtons();
  BaseButton* AddButton(const MatchButtonDefine& define);
  void DeleteBullets();
  void ReleaseResources();

  // ---- MatchSetup.cpp ----
  bool IsLinked();
  bool IsReplaying() const;
  // Sends the command to the peer when linked and not running a command from the peer.
  void SendToPeer(int actionType);
  void ShowMessage(int message, int dialogType);

  // ---- MatchTurns.cpp ----
  void UpdateWalking();
  void UpdateWorld(float dt);
  void StepPhysics(float dt);
  void UpdateHomeTimer(float dt);
  void UpdateTutorial(float dt);
  void UpdateCameraTarget();
  void CheckArcadeKeepTurn();
  void ReleaseArcadeKeepTurn();
  void UpdateTurnEnd();
  void UpdateComputer(float dt);
  bool ThisTurnIsOver();
  bool CheckTurnIsOverForCurrentCharacter();
  bool TurnIsSettled();
  bool DoSwitchNextCharacter();
  void UpdateButtons();
  void HideControls();
  void StartHint(int step, const char* picture);
  Player* CurrentPlayer() const;
  int SurvivingSideCount() const;
  bool ArcadeGoesOn() const;
  bool AllBodiesAsleep() const;
  bool AllAnimationsFinished() const;

  // ---- MatchControls.cpp ----
  struct ControlTouch;
  ControlTouch TouchAt(float x, float y) const;
  void ClearTouchState();
  bool PressHeldJump(const ControlTouch& touch);
  bool PressHeldWalk(const ControlTouch& touch);
  BaseButton* PressWalkButton(const ControlTouch& touch);
  void HoldWalk(BaseButton* walk, int touchId);
  void HoldJump(int touchId);
  void PressFirstButton(const ControlTouch& touch);
  void SlideHeldWalk(const ControlTouch& touch);
  void PanView(float x, float y);
  bool ReleaseHeldControl(const ControlTouch& touch);
  void ReleaseOnWorld(float x, float y, bool moved);
  void TellPeerTheAim();
  bool OfferedToCharacter() const;
  HandleResultType HandleMatchButtonClick(ButtonCommand command);
  HandleResultType HandleDialogButtonClick(ButtonCommand command);
  void OpenWeaponChooser();
  void ChooserMouseDown(float x, float y);
  void ChooserMouseUp(float x, float y);
  void CloseWeaponChooser();
  void BuyDialogMouseDown(float x, float y);
  void BuyDialogMouseUp(float x, float y);
  void BuyChosenWeapon();
  bool PopViewsAboveMatch();
  void LeaveMatch();
  void RetryLevel();
  void PlayNextLevel();
  void ExitMatchFromChooser();

  // ---- MatchFiring.cpp ----
  void UpdateBullets(float dt);
  void MoveTrail(JParticleEffect* effect, BulletBase* bullet);
  void ExplodeBullet(BulletBase* bullet);
  void DeleteExplodedBullets(const std::vector<BulletBase*>& waiting);
  void SyncGrenadeExplosion(BulletBase* grenade, float& x, float& y);
  void RemoveBrokenBricks();
  void ReleaseTreasures(Brick& brick);
  void RecordGoneWeaponBox(BulletBase* box);
  BulletBase* FirstActiveBullet() const;
  bool HasUnstableWeaponBox() const;
  bool HasWaitingWeaponBox() const;

  // ---- MatchSave.cpp ----
  // What the record does to this match, checked whole; false when it does not fit.
  bool PlanRestore(const GameSave& save, RestorePlan& plan) const;
  void RestoreBricks(const RestorePlan& plan);
  void RestoreTurn(const GameSave& save);
  void RestoreBullets(const RestorePlan& plan);
  BulletBase* MakeRestoredBullet(const BulletData& data);

  // ---- MatchResults.cpp ----
  void ClearResult();
  void JudgeResult();
  Player* Winner() const;
  std::string Headline() const;
  void StoreResult();
  void StoreNetworkResult(GameResult& result, Player* winner);
  void ShowResult(const std::string& headline, DialogType dialogType);
  void ShowResultDialog();

  // ---- MatchDrawing.cpp ----
  void RenderWorld();
  void RenderCharacters(JRenderer* renderer);
  void RenderSigns(JRenderer* renderer);
  void RenderHud();
  void RenderCounts();
  void RenderTurnTime();
  void RenderMoney();
  void RenderTraining();
  void RenderWeaponChooser(JRenderer* renderer);
  void RenderBuyDialog(JRenderer* renderer);
  void RenderTutorial(JRenderer* renderer);
  // The left edge of the training's shot count and word, and the word for the count.
  float ShotsLeft() const;
  JQuad* ShotWordQuad() const;

  GameType mGameType;
  TickSource mTickCount;
  PeerLinkFactory mPeerLinkFactory;
  std::unique_ptr<GameManager> mGameManager;
  std::unique_ptr<ActionGeneratorBase> mAIGenerator;
  std::unique_ptr<hgeFont> mPlayer1CountFont, mPlayer2CountFont, mTimeCountFont, mLevelCountFont, mMoneyFont;
  PlaygroundWorld mPlayground;  // bricks, sides, border, physics world, projectile factory
  Camera mCamera;
  int mCurrentPlayerIndex = -1;

  std::vector<std::unique_ptr<BaseButton>> mButtons;  // in the order of the button table
  BaseButton* mPauseButton = nullptr;
  BaseButton* mWalkLeftButton = nullptr;
  BaseButton* mWalkRightButton = nullptr;
  BaseButton* mJumpButton = nullptr;
  BaseButton* mFireButton = nullptr;
  BaseButton* mZoomInButton = nullptr;
  BaseButton* mZoomOutButton = nullptr;
  BaseButton* mPlayer1Icon = nullptr;
  BaseButton* mPlayer1TimeIcon = nullptr;
  BaseButton* mPlayer2Icon = nullptr;
  BaseButton* mPlayer2TimeIcon = nullptr;
  BaseButton* mLevelLabel = nullptr;
  BaseButton* mRetryButton = nullptr;
  ScrollBar* mZoomBar = nullptr;
  BaseButton* mWeaponChooserButton = nullptr;
  BaseButton* mPressedButton = nullptr;

  bool mWalkLeftRequested = false;
  bool mWalkRightRequested = false;
  bool mJumpRequested = false;
  bool mAimingCharacter = false;
  bool mWalkHeld = false;
  // The touch state of the controls: touches down, a drag that may pan the view, the touch
  // that holds the pressed button, the walk button and the jump button, the chooser cell and
  // the buy question's buttons under the press (ids: 0 the pointer, else the key's control).
  int mTouchCount = 0;
  bool mDragging = false;
  bool mDragMoved = false;
  float mLastDragX = 0.0f, mLastDragY = 0.0f;
  int mPressedTouchId = 0;
  BaseButton* mHeldWalkButton = nullptr;
  int mWalkTouchId = 0;
  bool mJumpHeld = false;
  int mJumpTouchId = 0;
  int mChooserPressedIndex = -1;
  bool mBuyYesPressed = false;
  bool mBuyNoPressed = false;
  bool mRevealed = false;  // the views above the match went since the last look

  std::array<JQuad*, kWeaponCount> mWeaponIcons{};
  JQuad* mChooserCellQuad = nullptr;
  JQuad* mChooserCellDisabledQuad = nullptr;
  JQuad* mUnderlineQuad = nullptr;
  JQuad* mBuyYesQuad = nullptr;
  JQuad* mBuyNoQuad = nullptr;
  JQuad* mYesLabelQuad = nullptr;
  JQuad* mNoLabelQuad = nullptr;
  JQuad* mCurrentCharacterSign = nullptr;
  JQuad* mNextCharacterSign = nullptr;
  JQuad* mFireHintQuad = nullptr;
  JQuad* mTutorialQuad1 = nullptr;
  JQuad* mTutorialQuad2 = nullptr;
  JQuad* mOneShotQuad = nullptr;
  JQuad* mShotsQuad = nullptr;

  std::vector<BulletBase*> mBullets;  // owned, in creation order
  std::unique_ptr<JParticleEffect> mSmokeEffect, mGunTrailEffect, mGrenadeSmokeEffect;
  std::array<std::unique_ptr<JParticleEffect>, kBrickEffectCount> mBrickBreakingEffects, mBrickShakingEffects;
  std::unique_ptr<BackgrndRenderer> mBackgroundRenderer;
  std::unique_ptr<TreasureManager> mTreasureManager;
  std::unique_ptr<JSprite> mWeaponSelectedSprite;

  bool mWeaponChooserOpen = false;
  bool mBuyDialogOpen = false;
  bool mZoomResetDone = false;
  int mTrainingFireCount = 0;
  bool mResultDialogAtOnce = false;
  int mAIIdleFrames = 0;
  bool mResultDecided = false;
  int mFramesSinceResult = 0;
  std::string mResultText;
  DialogType mResultDialogType = -1;
  ResultDialogImageType mResultImageType = kResultImageNone;
  int mMusic = -1;
  bool mUseButtonPower = true;
  float mHomeTimer = 0.0f;
  int mTutorialStep = 0;
  float mTutorialQuad2X = 0.0f;
  float mTutorialTimer = 0.0f;
  bool mBlastHintShown = true;
  bool mLastCheckPointHintShown = true;
  bool mTreasureHintShown = true;
  bool mFourCheckPointsHintShown = true;
  bool mArcadeKeepTurn = false;
  bool mGameFinished = false;
  bool mWaitRemoteExplode = false;
  bool mSyncExplodePending = false;
  float mLastExplodeX = 0.0f, mLastExplodeY = 0.0f;

  float mPhysicsTime = 0.0f;  // s of frame time not yet stepped, always under one step
  int mPhysicsStepCount = 0;
  int mTurnSettleFrames = 0;  // frames the turn has waited for the world to settle
  int mSignBounce = 0;        // pixels the character signs bob up
  int mSignTicks = 0;
  bool mCreated = false;
  // The match whose carried weapon boxes the saved match records.
  static GameStatePrototype* sRecordingMatch;
};
