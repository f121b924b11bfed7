/*
 * Defines what each match command carries and what it does when it runs. On the sending side,
 * constructors and Set methods copy match state into the fields and DoSerialize writes them; on
 * the receiving side, DoDeserialize reads them back and DoAction hands them to the match. The
 * payload has no field tags, so the two serialize methods of a class must keep the same order and
 * widths. Readers answer false when a value is missing or fails its check. Several constructors
 * accept a null match, but a command that acts on the match needs a real one by the time DoAction
 * runs.
 */
#include "net/Actions.h"

#include <cmath>

#include "app/FileManager.h"
#include "net/BinaryStream.h"
#include "world/PlaygroundManager.h"

namespace {

// Reads a string of the given limit; false when it is unterminated or longer.
bool ReadName(BinaryInputStream* stream, std::string& value) {
  return stream->_TakeOut(value, kMaxActionNameLength);
}

// Only 0 and 1 pass, so a flag byte has one meaning on both machines.
bool ReadFlag(BinaryInputStream* stream, uint8_t& value) {
  return stream->ReadU8(value) && value <= 1;
}

// NaN and infinity are refused here, before they can enter aiming or position arithmetic.
bool ReadFinite(BinaryInputStream* stream, float& value) {
  return stream->ReadF32(value) && std::isfinite(value);
}

// Reads a u16 count and checks that it is within the limit and that the packet still holds
// that many records of the given size.
bool ReadCount(BinaryInputStream* stream, size_t limit, size_t recordSize, uint16_t& count) {
  // Callers size a vector from this count, so it is checked before they allocate. With records of
  // 2 bytes, a count of 3 needs 6 bytes; if only 5 are left, the answer is false.
  return stream->ReadU16(count) && count <= limit &&
         static_cast<size_t>(count) * recordSize <= stream->BytesLeft();
}

// Each record takes exactly kReducedCharacterSyncInfoSize bytes, the same size ReadCount is given
// when a list of characters is read.
void WriteReduced(BinaryOutputStream* stream, const CharacterSyncInfo& info) {
  uint8_t bytes[kReducedCharacterSyncInfoSize];
  WriteReducedCharacterSyncInfo(info, bytes);
  stream->WriteBytes(bytes, sizeof bytes);
}

bool ReadReduced(BinaryInputStream* stream, CharacterSyncInfo& info) {
  uint8_t bytes[kReducedCharacterSyncInfoSize];
  // Fails on a short packet as well as on a record whose contents the decoder rejects.
  return stream->ReadBytes(bytes, sizeof bytes) && ReadReducedCharacterSyncInfo(bytes, info);
}

// The name and country of this side: the second player's when this machine joins a match.
void OwnNameAndCountry(BaseGameState* match, std::string& name, std::string& country) {
  IViewController* menu = MenuOf(match);
  // Without a menu both strings stay as the caller had them, which for a new command means empty.
  if (!menu) return;
  std::string name1, country1, name2, country2;
  menu->GetPlayersNameAndCountryCode(name1, country1, name2, country2);
  int32_t gameType = menu->GetGameType();
  // The menu lists the host as player one and the joiner as player two, so a kGameWifiClient
  // machine sends name2 and a host sends name1.
  bool joining = gameType == kGameNetworkClient || gameType == kGameWifiClient;
  name = joining ? name2 : name1;
  country = joining ? country2 : country1;
}

void TellMenuRemoteUser(BaseGameState* match, const std::string& name, const std::string& country) {
  if (IViewController* menu = MenuOf(match)) {
    menu->SetRemoteUserNameCountryCode(name.c_str(), country.c_str());
  }
}

}  // namespace

// Commands without a payload.
void ActionServerPlaygroundChosen::DoAction() { mGameState->ServerPlaygroundChosen(); }
void ActionRefused::DoAction() { mGameState->Refused(); }
void ActionClientReady::DoAction() { mGameState->ClientReady(); }
void ActionClientPlaygroundLoaded::DoAction() { mGameState->ClientPlaygroundLoaded(); }
void ActionWalkLeft::DoAction() { mGameState->WalkLeft(); }
void ActionWalkRight::DoAction() { mGameState->WalkRight(); }
void ActionJump::DoAction() { mGameState->Jump(); }
void ActionStop::DoAction() { mGameState->Stop(false); }
void ActionStopJump::DoAction() { mGameState->StopJump(); }
void ActionSwitchToNextPlayer::DoAction() { mGameState->SwitchToNextPlayer(); }
void ActionResetTick::DoAction() { mGameState->ResetTick(); }
void ActionPause::DoAction() { mGameState->Pause(); }
void ActionResume::DoAction() { mGameState->Resume(); }
void ActionExitGame::DoAction() { mGameState->ExitGame(); }
void ActionServerChooingPlayground::DoAction() { mGameState->ServerChooingPlayground(); }
void ActionRetryCurrentPlayground::DoAction() { mGameState->RetryCurrentPlayground(); }
void ActionResultDialogDisplayed::DoAction() { mGameState->RemoteResultDialogDisplayed(); }
void ActionWIFIDeviceIdREQ::DoAction() { mGameState->WIFISendDeviceUID(); }
void ActionSetRemoteFire::DoAction() { mGameState->RemoteFire(); }

// Id 0.
ActionClientVersion::ActionClientVersion(BaseGameState* gameState, int runAtTick)
    : ActionBase(gameState, runAtTick) {
  mType = kActionClientVersion;
  // On a received command this local version is only a placeholder that DoDeserialize overwrites.
  if (gameState) mVersion = gameState->GetVersion();
  OwnNameAndCountry(gameState, mPlayerName, mCountryCode);
}

// The remote name and country reach the menu whatever the version check finds, as its outcome is
// not consulted here.
void ActionClientVersion::DoAction() {
  mGameState->CheckVersion(mVersion);
  TellMenuRemoteUser(mGameState, mPlayerName, mCountryCode);
}

// The reserved fields carry nothing the command uses, yet the reader expects them; dropping one
// would shift whatever follows it.
void ActionClientVersion::DoSerialize(BinaryOutputStream* stream) {
  stream->WriteU16(mVersion);
  stream->WriteI32(mReserved);
  stream->_Append(mPlayerName);
  stream->_Append(mCountryCode);
  stream->WriteU8(mReserved2);
}

// Fields are filled as they are read, so after a false answer the command may be partly
// overwritten and must not be run.
bool ActionClientVersion::DoDeserialize(BinaryInputStream* stream) {
  return stream->ReadU16(mVersion) && stream->ReadI32(mReserved) &&
         ReadName(stream, mPlayerName) && ReadName(stream, mCountryCode) &&
         stream->ReadU8(mReserved2);
}

// Id 2.
ActionPlayground::ActionPlayground(BaseGameState* gameState, int runAtTick)
    : ActionBase(gameState, runAtTick) {
  mType = kActionPlayground;
}

// Despite the method's name no file content is stored. The types are cleared first so that a
// second call cannot leave old entries behind, and without a match the list stays empty.
void ActionPlayground::SetPlaygroundFileContent(const std::string& playgroundName) {
  mPlaygroundName = playgroundName;
  mPlayerTypes.clear();
  if (mGameState) mGameState->GetPlayerTypeForRemote(mPlayerTypes);
}

void ActionPlayground::DoAction() {
  // Only the name travels: both machines must hold a playground file of that name. A name that
  // cannot be a file name reads as no playground, which the match refuses.
  std::string fileName, folder, content;
  if (FileManager::PlaygroundNameToFileName(mPlaygroundName, fileName, folder)) {
    PlaygroundManager::Instance()->LoadPlaygroundFile(content, fileName.c_str(), folder.c_str());
  }
  // The playground is parsed before the player types are handed out, so that they apply to the
  // sides of the new playground. Readiness comes last, when both steps are done.
  mGameState->ParsePlayground(content);
  mGameState->AssignPlayerTypeByRemote(mPlayerTypes);
  mGameState->ClientReady();
}

void ActionPlayground::DoSerialize(BinaryOutputStream* stream) {
  stream->_Append(mPlaygroundName);
  // The count comes before the types: two sides add 2 bytes for the count and 4 for the types
  // after the name.
  stream->WriteU16(static_cast<uint16_t>(mPlayerTypes.size()));
  for (uint16_t type : mPlayerTypes) stream->WriteU16(type);
}

// Everything is read into locals and copied to the members only at the end, so a refused packet
// leaves the command as it was.
bool ActionPlayground::DoDeserialize(BinaryInputStream* stream) {
  std::string name;
  uint16_t count;
  // The name is checked before the count is read. The 2 passed to ReadCount is the size in bytes
  // of one u16 player type.
  if (!ReadName(stream, name) || !IsSafePlaygroundName(name) ||
      !ReadCount(stream, kMaxActionSides, 2, count)) {
    return false;
  }
  std::vector<uint16_t> types(count);
  for (uint16_t& type : types) {
    if (!stream->ReadU16(type) || type > kMaxPlayerTypeValue) return false;
  }
  mPlaygroundName = name;
  mPlayerTypes = types;
  return true;
}

// Id 3.
ActionNotSameVersion::ActionNotSameVersion(BaseGameState* gameState, int runAtTick)
    : ActionBase(gameState, runAtTick) {
  mType = kActionNotSameVersion;
  if (gameState) mVersion = gameState->GetVersion();
}

void ActionNotSameVersion::DoAction() {
  // Passes true when the sender's version is the higher one: a received 12 against a local 11
  // gives true, while 11 against 12 gives false.
  mGameState->NotSameVersion(mVersion > mGameState->GetVersion());
}

void ActionNotSameVersion::DoSerialize(BinaryOutputStream* stream) { stream->WriteU16(mVersion); }

bool ActionNotSameVersion::DoDeserialize(BinaryInputStream* stream) {
  return stream->ReadU16(mVersion);
}

// Id 7.
ActionInitTreasureManager::ActionInitTreasureManager(BaseGameState* gameState, int runAtTick)
    : ActionBase(gameState, runAtTick) {
  mType = kActionInitTreasureManager;
  // The sender takes the seed from its match. On the receiver the payload replaces this value, so
  // InitTreasureManager runs there with the sender's seed.
  if (gameState) mSeed = gameState->GetTreasureRandomSeed();
}

void ActionInitTreasureManager::DoAction() { mGameState->InitTreasureManager(mSeed); }

void ActionInitTreasureManager::DoSerialize(BinaryOutputStream* stream) {
  stream->WriteU32(mSeed);
}

bool ActionInitTreasureManager::DoDeserialize(BinaryInputStream* stream) {
  return stream->ReadU32(mSeed);
}

// Id 8.
ActionSyncCurrentCharacter::ActionSyncCurrentCharacter(BaseGameState* gameState, int runAtTick)
    : ActionBase(gameState, runAtTick) {
  mType = kActionSyncCurrentCharacter;
}

// Kept apart from the constructor, so a received command takes no snapshot of its own. The
// building side must call it before sending, or default values travel; it needs a match.
void ActionSyncCurrentCharacter::SetCharacterSyncInfo() {
  mGameState->GetCharacterSyncInfo(mCharacterSyncInfo);
}

void ActionSyncCurrentCharacter::DoAction() {
  mGameState->UpdateByCharacterSyncInfo(mCharacterSyncInfo);
}

void ActionSyncCurrentCharacter::DoSerialize(BinaryOutputStream* stream) {
  WriteReduced(stream, mCharacterSyncInfo);
}

bool ActionSyncCurrentCharacter::DoDeserialize(BinaryInputStream* stream) {
  return ReadReduced(stream, mCharacterSyncInfo);
}

// Id 9.
ActionSyncAllCharacter::ActionSyncAllCharacter(BaseGameState* gameState, int runAtTick)
    : ActionBase(gameState, runAtTick) {
  mType = kActionSyncAllCharacter;
}

// Both lists are emptied first, so that filling the same command again cannot mix two snapshots.
void ActionSyncAllCharacter::SetAllCharacterSyncInfo() {
  mPlayerSyncInfos.clear();
  mCharacterSyncInfos.clear();
  mGameState->GetAllPlayerSyncInfo(mPlayerSyncInfos);
  mGameState->GetAllCharacterSyncInfo(mCharacterSyncInfos);
}

void ActionSyncAllCharacter::ApplySyncInfos() {
  int index = 0;
  mGameState->UpdateAllByPlayerSyncInfo(mPlayerSyncInfos, index);
  // The characters sit in a list of their own, so their index starts again at 0 rather than
  // continuing from the players.
  index = 0;
  mGameState->UpdateAllByCharacterSyncInfo(mCharacterSyncInfos, index);
}

void ActionSyncAllCharacter::DoAction() { ApplySyncInfos(); }

// Layout: a u16 count and that many player records, then a second u16 count and that many reduced
// character records. Each count stands directly before its records, which lets the reader check it
// against the bytes left.
void ActionSyncAllCharacter::DoSerialize(BinaryOutputStream* stream) {
  stream->WriteU16(static_cast<uint16_t>(mPlayerSyncInfos.size()));
  for (const PlayerSyncInfo& info : mPlayerSyncInfos) {
    uint8_t bytes[kPlayerSyncInfoSize];
    WritePlayerSyncInfo(info, bytes);
    stream->WriteBytes(bytes, sizeof bytes);
  }
  stream->WriteU16(static_cast<uint16_t>(mCharacterSyncInfos.size()));
  for (const CharacterSyncInfo& info : mCharacterSyncInfos) WriteReduced(stream, info);
}

// Both lists are built in locals and swapped in together at the end. If the last character record
// is bad, the members keep their earlier contents instead of new players beside old characters.
bool ActionSyncAllCharacter::DoDeserialize(BinaryInputStream* stream) {
  uint16_t count;
  if (!ReadCount(stream, kMaxActionSides, kPlayerSyncInfoSize, count)) return false;
  std::vector<PlayerSyncInfo> players(count);
  for (PlayerSyncInfo& info : players) {
    uint8_t bytes[kPlayerSyncInfoSize];
    if (!stream->ReadBytes(bytes, sizeof bytes)) return false;
    ReadPlayerSyncInfo(bytes, info);
  }
  // The limit here is 256, from 16 sides of 16 characters, and count is reused now that the player
  // list has its size.
  if (!ReadCount(stream, kMaxActionCharacters, kReducedCharacterSyncInfoSize, count)) {
    return false;
  }
  std::vector<CharacterSyncInfo> characters(count);
  for (CharacterSyncInfo& info : characters) {
    if (!ReadReduced(stream, info)) return false;
  }
  mPlayerSyncInfos.swap(players);
  mCharacterSyncInfos.swap(characters);
  return true;
}

// Id 15.
ActionChooseWeapon::ActionChooseWeapon(BaseGameState* gameState, int runAtTick)
    : ActionBase(gameState, runAtTick) {
  mType = kActionChooseWeapon;
}

void ActionChooseWeapon::DoAction() {
  BaseGameState* m = mGameState;
  // These numbers are the wire values the sender casts from its current weapon type, so
  // renumbering weapons on one side would select a different one on the other. An unlisted number
  // changes nothing.
  switch (mWeaponType) {
    case 0: m->WeaponCannon(); break;
    case 1: m->WeaponGrenade(); break;
    case 2: m->WeaponStick(); break;
    case 3: m->WeaponGun(); break;
    case 4: m->WeaponBrickCreator(); break;
    case 5: m->WeaponPricklyBall(); break;
    case 6: m->WeaponNail(); break;
    case 7: m->WeaponHadouken(); break;
    case 8: m->WeaponBanana(); break;
    case 9: m->WeaponWorm(); break;
    case 10: m->WeaponShoryuken(); break;
    case 11: m->WeaponBloodSucker(); break;
    case 12: m->WeaponExchange(); break;
    case 13: m->WeaponFood(); break;
    default: break;
  }
}

void ActionChooseWeapon::DoSerialize(BinaryOutputStream* stream) { stream->WriteU16(mWeaponType); }

bool ActionChooseWeapon::DoDeserialize(BinaryInputStream* stream) {
  // The upper bound keeps a number outside the weapon list from reaching DoAction.
  return stream->ReadU16(mWeaponType) && mWeaponType < kSyncWeaponCount;
}

// Id 16.
ActionAdjustTarget::ActionAdjustTarget(BaseGameState* gameState, int runAtTick)
    : ActionBase(gameState, runAtTick) {
  mType = kActionAdjustTarget;
}

// Aim and power are set in one command, so both come from the same moment on the sender.
void ActionAdjustTarget::DoAction() {
  mGameState->SetTargetForCurrentCharacter(mTargetX, mTargetY);
  mGameState->SetButtonPowerForCurrentCharacter(mButtonPower, mUsingButtonPower != 0);
}

// The payload is 13 bytes: three 4-byte floats and one flag byte.
void ActionAdjustTarget::DoSerialize(BinaryOutputStream* stream) {
  stream->WriteF32(mTargetX);
  stream->WriteF32(mTargetY);
  stream->WriteF32(mButtonPower);
  stream->WriteU8(mUsingButtonPower);
}

// A button power is -1 (not in use) or a shot power; anything else is no power a peer sends.
static bool IsButtonPower(float power) { return power >= -1.0f && power <= 1.0f; }

bool ActionAdjustTarget::DoDeserialize(BinaryInputStream* stream) {
  // The finite test comes before the range test, and reading stops at the first failure. A power
  // of 0.5 passes and 1.5 is refused, by which time both target fields have already been replaced.
  return ReadFinite(stream, mTargetX) && ReadFinite(stream, mTargetY) &&
         ReadFinite(stream, mButtonPower) && IsButtonPower(mButtonPower) &&
         ReadFlag(stream, mUsingButtonPower);
}

// Id 17.
ActionFire::ActionFire(BaseGameState* gameState, int runAtTick)
    : ActionSyncAllCharacter(gameState, runAtTick) {
  // The base constructor has already set the id of the plain snapshot, so it must be replaced here
  // for the command to count as a shot.
  mType = kActionFire;
  if (gameState) {
    float power = -1.0f;
    bool using_ = false;
    gameState->GetButtonPowerForCurrentCharacter(power, using_);
    // A power counts only while the button is in use: 0.6 with the flag set is sent as 0.6, and
    // with the flag clear as -1.
    mButtonPower = using_ ? power : -1.0f;
  }
}

void ActionFire::DoAction() {
  // The snapshot goes in before the shot, so the character fires from the position the sender
  // recorded.
  ApplySyncInfos();
  mGameState->Fire();
  // The shot leaves after the weapon's delay, so the power set now is the one it uses.
  float power = -1.0f;
  bool using_ = false;
  // The payload holds no flag for the button, so the local one is fetched and passed back
  // unchanged. The power read alongside it is thrown away in favour of the sender's.
  mGameState->GetButtonPowerForCurrentCharacter(power, using_);
  mGameState->SetButtonPowerForCurrentCharacter(mButtonPower, using_);
}

// The snapshot comes first and the power is appended, so the payload is that of
// ActionSyncAllCharacter plus 4 bytes.
void ActionFire::DoSerialize(BinaryOutputStream* stream) {
  ActionSyncAllCharacter::DoSerialize(stream);
  stream->WriteF32(mButtonPower);
}

// The base reader has already stored the new snapshot when the power is checked, so a bad power
// still leaves the command changed.
bool ActionFire::DoDeserialize(BinaryInputStream* stream) {
  return ActionSyncAllCharacter::DoDeserialize(stream) && ReadFinite(stream, mButtonPower) &&
         IsButtonPower(mButtonPower);
}

// Id 26.
ActionWIFIServerReady::ActionWIFIServerReady(BaseGameState* gameState, int runAtTick)
    : ActionBase(gameState, runAtTick) {
  mType = kActionWIFIServerReady;
  OwnNameAndCountry(gameState, mPlayerName, mCountryCode);
}

// The match is told that the host is ready before the menu receives the host's name and country.
void ActionWIFIServerReady::DoAction() {
  mGameState->WIFIServerReady();
  TellMenuRemoteUser(mGameState, mPlayerName, mCountryCode);
}

// Both reserved fields follow the strings here, whereas ActionClientVersion writes its reserved
// i32 before them; the two layouts are not interchangeable.
void ActionWIFIServerReady::DoSerialize(BinaryOutputStream* stream) {
  stream->_Append(mPlayerName);
  stream->_Append(mCountryCode);
  stream->WriteI32(mReserved);
  stream->WriteU8(mReserved2);
}

bool ActionWIFIServerReady::DoDeserialize(BinaryInputStream* stream) {
  return ReadName(stream, mPlayerName) && ReadName(stream, mCountryCode) &&
         stream->ReadI32(mReserved) && stream->ReadU8(mReserved2);
}

// Id 30.
ActionWIFIDeviceIdACK::ActionWIFIDeviceIdACK(BaseGameState* gameState, int runAtTick)
    : ActionBase(gameState, runAtTick) {
  // The device id starts empty, so whoever builds the command to send must fill mDeviceId first.
  mType = kActionWIFIDeviceIdACK;
}

void ActionWIFIDeviceIdACK::DoAction() { mGameState->WIFIAckDeviceId(mDeviceId); }

void ActionWIFIDeviceIdACK::DoSerialize(BinaryOutputStream* stream) { stream->_Append(mDeviceId); }

bool ActionWIFIDeviceIdACK::DoDeserialize(BinaryInputStream* stream) {
  return ReadName(stream, mDeviceId);
}

// Id 32.
ActionResendOpponentScore::ActionResendOpponentScore(BaseGameState* gameState, int runAtTick)
    : ActionBase(gameState, runAtTick) {
  mType = kActionResendOpponentScore;
}

void ActionResendOpponentScore::DoSerialize(BinaryOutputStream* stream) {
  stream->WriteI32(mReserved);
}

// The number is still required although DoAction ignores it: a packet without its 4 bytes is
// refused.
bool ActionResendOpponentScore::DoDeserialize(BinaryInputStream* stream) {
  return stream->ReadI32(mReserved);
}

// Id 33.
ActionSetExplodePosition::ActionSetExplodePosition(BaseGameState* gameState, int runAtTick)
    : ActionBase(gameState, runAtTick) {
  mType = kActionSetExplodePosition;
  // On the sender this picks up the latest explosion, so the command has to be built after the
  // explosion was recorded. On the receiver the payload overwrites both values.
  if (gameState) gameState->GetLastExplodePosition(mX, mY);
}

void ActionSetExplodePosition::DoAction() { mGameState->SetSyncExplode(mX, mY); }

void ActionSetExplodePosition::DoSerialize(BinaryOutputStream* stream) {
  stream->WriteF32(mX);
  stream->WriteF32(mY);
}

bool ActionSetExplodePosition::DoDeserialize(BinaryInputStream* stream) {
  // Both coordinates must be present and finite; a packet that ends after mX is refused.
  return ReadFinite(stream, mX) && ReadFinite(stream, mY);
}
