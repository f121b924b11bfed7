/*
 * Plays a match between computer players without a window and logs its turns, shots, damage and
 * result. Time is simulated: each Frame advances mNowMs, the match's tick source, updates the
 * match once and lets Observe compare its state with what was remembered. From there turns begin
 * and shots are opened, credited with damage and closed, with at most one shot open at a time.
 * Start has to bring the match to the playing state before PlayToResult can advance it.
 */
#include "CpuMatch.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>

#include "app/FileManager.h"
#include "app/Random.h"
#include "match/GameStatePrototype.h"
#include "net/GameManager.h"
#include "net/Stubs.h"
#include "world/Character.h"
#include "world/Player.h"

namespace cpumatch {

namespace {

// Indexed by the WeaponType value, so the order here must follow that enum.
const char* const kWeaponNames[kWeaponCount] = {
    "cannon", "grenade", "stick",  "gun",        "brick creator", "prickly ball",  "nail",
    "hadouken", "banana", "worm", "shoryuken", "blood sucker",  "exchange", "food",
};

const char* WeaponName(WeaponType weapon) {
  return weapon >= 0 && weapon < kWeaponCount ? kWeaponNames[weapon] : "none";
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  // vsnprintf cuts the text to 255 characters and a terminator, so an overlong line is shortened,
  // not overrun.
  char line[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  return line;
}

}  // namespace

namespace {

// The playground names in one folder of the run folder, in the chooser's order.
std::vector<std::string> PlaygroundsIn(const std::string& runFolder, const char* folder) {
  std::vector<std::string> names;
  // With an error code passed in, a folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(runFolder + "/" + folder, error)) {
    std::string name;
    if (FileManager::FileNameToPlaygroundName(entry.path().filename().string(), name)) names.push_back(name);
  }
  // Directory order is unspecified; sorting gives the same list on every run.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::vector<std::string> OnePlayerPlaygrounds(const std::string& runFolder) {
  return PlaygroundsIn(runFolder, "1player_playground");
}

// Sorted within each folder only, with the folders in the order written here. A name found in two
// folders is listed twice.
std::vector<std::string> BattlePlaygrounds(const std::string& runFolder) {
  std::vector<std::string> names;
  for (const char* folder : {"1player_playground", "2player_playground", "internet_playground"}) {
    const std::vector<std::string> set = PlaygroundsIn(runFolder, folder);
    names.insert(names.end(), set.begin(), set.end());
  }
  return names;
}

// The menu state as a match without a window needs it: one dialog at a time (a dialog freezes
// the match), the playground chosen, the last dialog's text kept.
class MatchMenu : public StubMenu {
 public:
  MatchMenu(const std::string& playground, GameType gameType) : mPlayground(playground), mGameType(gameType) {}
  void ShowDialog(const char* text, DialogType, ResultDialogImageType) override {
    mDialog = true;
    mLastDialog = text ? text : "";
  }
  void DismissDialog() override { mDialog = false; }
  bool DialogDisplayed() override { return mDialog; }
  void PopView(int) override { mDialog = false; }
  void GetChosenPlaygroundFileName(std::string& name) override { name = mPlayground; }
  GameType GetGameType() override { return mGameType; }
  void GetPlayerName(std::string& name) override { name = "Player"; }

  std::string mLastDialog;

 private:
  std::string mPlayground;
  GameType mGameType;
  bool mDialog = false;
};

// The match, noting every shot fired for its runner.
class LoggedMatch : public GameStatePrototype {
 public:
  using GameStatePrototype::GameStatePrototype;
  void Fire() override {
    // Asked before the base class fires, since firing may change the answer.
    const bool fires = CouldFire();
    GameStatePrototype::Fire();
    if (fires) mFired = true;
  }
  // Reading clears the flag, so a shot is reported once; several within one frame count as one.
  bool TakeFired() {
    const bool fired = mFired;
    mFired = false;
    return fired;
  }

 private:
  bool mFired = false;
};

CpuMatch::CpuMatch(const std::string& playground, uint32_t seed)
    : mMenu(std::make_unique<MatchMenu>(playground, kGameCpuVsCpu)) {
  // Seeded before the match is built, so that random numbers drawn during construction and setup
  // also follow the seed. The generator is a shared instance, so matches running side by side
  // would draw from one sequence.
  Random::Instance()->Seed(seed);
  mMatch = std::make_unique<LoggedMatch>(mMenu.get(), kGameCpuVsCpu);
  mMatch->SetTickSource([this] { return mNowMs; });
  // The menu state covers a new match with an empty dialog until its loading dialog comes.
  mMenu->ShowDialog("", kDialogMessage, kResultImageNone);
  mMatch->Create();
  Line(Format("match %s, seed %u", playground.c_str(), seed));
}

// The match holds a bare pointer to the menu; here, before any member is destroyed, the menu still
// exists.
CpuMatch::~CpuMatch() { mMatch->Destroy(); }

GameStatePrototype& CpuMatch::Match() { return *mMatch; }

bool CpuMatch::IsDecided() const { return mMatch->IsResultDecided(); }

// Succeeds at once if the match is already playing. Otherwise it gives up after frameLimit frames
// and logs the last dialog's text as a clue.
bool CpuMatch::Start(int frameLimit) {
  for (int i = 0; i < frameLimit && mMatch->GetGameManager()->GetSetupState() != kSetupPlaying; ++i) Frame();
  if (mMatch->GetGameManager()->GetSetupState() == kSetupPlaying) return true;
  Line("not set up: " + mMenu->mLastDialog);
  return false;
}

void CpuMatch::Frame() {
  mNowMs += kFrameMs;
  mMatch->Update(kFrame);
  ++mFrames;
  Observe();
}

void CpuMatch::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

// turnFrames counts the frames since mTurn last changed, which catches a turn that never ends.
// With a turnLimit of 50, play stops without a result once turn 51 has begun.
bool CpuMatch::PlayToResult(int turnLimit) {
  int turnFrames = 0, turn = mTurn;
  while (!IsDecided() && mTurn <= turnLimit && mMatch->GetGameManager()->GetSetupState() == kSetupPlaying) {
    Frame();
    turnFrames = mTurn == turn ? turnFrames + 1 : 0;
    turn = mTurn;
    if (turnFrames > kTurnFrameLimit) {
      Line(Format("turn %d lasts over %d frames", mTurn, kTurnFrameLimit));
      return false;
    }
  }
  if (!IsDecided()) Line(Format("no result after %d turns, %d frames", turnLimit, mFrames));
  return IsDecided();
}

// After each frame: a new turn, a shot, the life the last shot took, the result.
void CpuMatch::Observe() {
  if (mResultLogged) return;
  const int side = mMatch->GetCurrentPlayerIndex();
  const Character* character = mMatch->GetCurrentCharacter();
  // A turn is recognised by a change of side or of character, so a side that moves on to another
  // of its characters also starts one.
  if (!IsDecided() && side >= 0 && character && (side != mSide || character != mCharacter)) BeginTurn();
  // Runs before a new shot is recorded, so life lost in this frame is credited to the shot still
  // open.
  RecordHurt();
  if (mMatch->TakeFired()) RecordShot();
  if (!IsDecided()) return;
  EndShot();
  mResultLogged = true;
  const Player* first = mMatch->GetPlayer(0);
  const Player* second = mMatch->GetPlayer(1);
  const char* winner = first && first->HasSurvivor()     ? first->GetName().c_str()
                       : second && second->HasSurvivor() ? second->GetName().c_str()
                                                         : "nobody";
  Line(Format("result after %d turns, %d frames: %s wins", mTurn, mFrames, winner));
}

void CpuMatch::BeginTurn() {
  EndShot();
  mSide = mMatch->GetCurrentPlayerIndex();
  Character* character = mMatch->GetCurrentCharacter();
  mCharacter = character;
  ++mTurn;
  const Player* player = mMatch->GetPlayer(mSide);
  const b2Vec2 p = character->GetPosition();
  Line(Format("turn %d: %s, character %d at %.2f %.2f, life %.3f", mTurn, player->GetName().c_str(),
              player->GetCurrentIndex() + 1, p.x, p.y, character->GetLife()));
}

void CpuMatch::RecordShot() {
  EndShot();
  Character* shooter = mMatch->GetCurrentCharacter();
  const float x = shooter->GetTargetX(), y = shooter->GetTargetY();
  // The angle is in radians, from the aim vector: a target of (1, 1) gives 0.785. The hurt starts
  // at zero and is filled in by RecordHurt.
  mShots.push_back({mTurn, mSide, shooter->GetWeaponType(), std::atan2(y, x), shooter->GetShootingPower(x, y), 0.0f});
  mShotOpen = true;
  mOpponentLife = OpponentLife(mSide);
}

// Adds up the drops from frame to frame. A rise only moves the baseline: life going 3.0, 2.5, 2.8,
// 2.6 gives a hurt of 0.5 + 0.2 = 0.7.
void CpuMatch::RecordHurt() {
  if (!mShotOpen) return;
  const float life = OpponentLife(mSide);
  if (life < mOpponentLife) mShots.back().hurt += mOpponentLife - life;
  mOpponentLife = life;
}

// Does nothing without an open shot, so callers need not check. The line is logged only now
// because the hurt is not final before.
void CpuMatch::EndShot() {
  if (!mShotOpen) return;
  mShotOpen = false;
  const Shot& shot = mShots.back();
  Line(Format("  shot %zu: %s, angle %.3f, power %.3f, hurt %.3f", mShots.size(), WeaponName(shot.weapon), shot.angle,
              shot.power, shot.hurt));
}

// The life left on every side but the one given.
float CpuMatch::OpponentLife(int side) const {
  float life = 0.0f;
  // The loop relies on GetPlayer returning null past the last side. Negative life counts as zero,
  // so a character falling from 0.3 to -0.5 adds 0.3 to the hurt, not 0.8.
  for (int index = 0; mMatch->GetPlayer(index); ++index) {
    if (index == side) continue;
    const Player* player = mMatch->GetPlayer(index);
    for (int i = 0; i < player->GetCharacterCount(); ++i) life += std::fmax(0.0f, player->GetCharacter(i)->GetLife());
  }
  return life;
}

void CpuMatch::Line(const std::string& line) {
  mLog += line;
  mLog += '\n';
  if (mOnLine) mOnLine(line);
}

}  // namespace cpumatch
