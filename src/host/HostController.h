#pragma once
// The host's decisions, free of any window system: which screen is shown, which button a click
// hits, which touches the mouse and keys give the game, when a frame is due and what the exit
// questions lead to. The SDL edge (SdlHost) feeds it events and carries out what it asks for
// through the small services below, which tests replace.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/JTypes.h"

enum HostScreen { kStartScreen = 0, kPlaying = 1, kEndScreen = 2 };

enum HostButtonCommand {
  kNoCommand = 0,
  kStartGame = 1,
  kFullVersionLink = 2,
  kHomePageLink = 3,
  kPellamorLink = 4,
  kGumbletwirlLink = 5,
  kMoreGamesLink = 6
};

// One hot rectangle of the start or end screen, in client-area pixels from the top-left.
struct BKButton {
  int command;
  int x, y, width, height;
};

// The keys the host listens to, after the keyboard layout has been applied.
enum class HostKey { kOther, kWalkLeft, kWalkRight, kJump, kFire, kEscape };

// Fixed points below the visible game picture where the match keeps its walk, jump and fire
// controls; keys press and release these.
constexpr float kTouchRowY = 782.0f;
constexpr float kWalkLeftTouchX = 311.0f;
constexpr float kWalkRightTouchX = 423.0f;
constexpr float kJumpTouchX = 50.0f;
constexpr float kFireTouchX = 358.0f;

// Where the 480 x 320 game picture sits inside the 640 x 450 play screen.
constexpr int kGameLeft = 147;
constexpr int kGameTop = 13;

class MessageBoxService {
 public:
  enum Answer { kYes, kNo, kFailed };
  virtual ~MessageBoxService() {}
  // A question with Yes and No buttons.
  virtual Answer AskYesNo(const char* text, const char* caption) = 0;
  // A start-up failure, captioned "Error"; ownedByWindow when the window already exists.
  virtual void ShowError(const char* text, bool ownedByWindow) = 0;
};

class CursorService {
 public:
  virtual ~CursorService() {}
  virtual void SetHand() = 0;  // remembers the cursor it replaces
  virtual void Restore() = 0;  // puts the remembered cursor back
};

class HostWindow {
 public:
  virtual ~HostWindow() {}
  virtual void SetClientSize(int width, int height) = 0;
};

class Clock {
 public:
  virtual ~Clock() {}
  virtual uint32_t Now() = 0;  // milliseconds, wrapping like a 32-bit tick counter
};

extern const char* const kExitQuestion;  // "Do you want to exit?"
extern const char* const kWindowTitle;   // "Brakmolen"

class HostController {
 public:
  struct Services {
    MessageBoxService* boxes = nullptr;
    CursorService* cursor = nullptr;
    HostWindow* window = nullptr;
    Clock* clock = nullptr;
    std::function<float()> ticksForDebug;  // read once, at the first frame test
  };

  explicit HostController(const Services& services);

  // The application object and its shutdown save (GameApp::End); both may be left empty.
  void SetGame(JApp* game, std::function<void()> end);

  void InitStartButtons();
  void InitEndButtons();

  // Events from the window system; positions in client-area pixels.
  void LeftButton(bool down, int x, int y);
  void MouseMove(int x, int y);
  void Key(HostKey key, bool down);
  void CloseRequested();  // close box or Alt+F4
  void Destroy();         // the window goes away: the shutdown save runs, then the loop ends
  void StopAfterFailure();  // a start-up failure was shown: the loop ends, nothing is saved

  // Something outside the game changed what the window shows (it was uncovered or shown again,
  // a message box closed over it): the next frame composes the screen again.
  void MarkScreenChanged();
  // The window's size changed: the screen is composed in the next two frames, as the first one
  // may still be drawn at the old size (the driver takes the new size up at a swap).
  void MarkWindowResized();

  // The frame loop. A frame runs only when its picture can differ from the last one presented:
  // the screen changed, or while playing the game's picture is stale (a touch reached the
  // game, a picture change was counted, or the game animates). BeginFrame is the loop's frame
  // test: true when such a frame is wanted and due; then the game has had its update when its
  // picture is stale, and *drawGame says whether the game must be drawn and captured anew (else
  // the screen is composed with the picture captured before). The loop then draws, presents and
  // calls FrameDrawn. A frame wanted after a rest is due at once (never sooner than the frame
  // cap allows after the previous frame) and one frame long: time at rest does not reach the
  // game.
  bool BeginFrame(bool* drawGame);
  void FrameDrawn();
  bool FrameWanted() const { return mScreenFrames > 0 || GamePictureStale(); }
  bool GamePictureStale() const;
  // How long the loop may sleep before a frame can be due; -1 when no frame is wanted (until an
  // event arrives).
  int SleepMs();

  // Frame timing. StartClock remembers now as the time of the last frame.
  void StartClock();
  // True when strictly more than 1/ticks seconds have passed since the last frame; then the
  // frame's time becomes the last frame's and dt is the whole elapsed time.
  bool FrameDue(float* dt);
  // Milliseconds to wait before the next frame can be due (at least 1).
  uint32_t MsUntilFrameDue();
  // The game's update of one frame: only while playing.
  void UpdateGame(float dt);

  HostScreen Screen() const { return mScreen; }
  bool Finished() const { return mFinished; }
  float TicksForDebug() const { return mTicksForDebug; }
  const std::vector<BKButton>& Buttons() const { return mButtons; }

  // The command of the first button containing the point (edges included), or 0.
  static int HitTest(const std::vector<BKButton>& buttons, int x, int y);
  static const std::vector<BKButton>& StartButtons();
  static const std::vector<BKButton>& EndButtons();

 private:
  void ReadTicksForDebug();
  void RunCommand(int command);
  bool AnyGameKeyHeld() const { return mLeftHeld || mRightHeld || mJumpHeld || mFireHeld; }
  void Touch(void (JApp::*call)(JTouch*), float x, float y, int phase);
  void PressControl(float x);
  void ReleaseControl(float x);
  void ReleaseIfHeld(bool& held, float x);
  bool AskToExit();
  void ShowScreen(HostScreen screen);
  void EndGame();  // the game's end, its running match kept, once
  void SetClientSize(int width, int height);
  uint32_t Now() const;

  Services mServices;
  JApp* mGame = nullptr;
  std::function<void()> mEnd;

  HostScreen mScreen = kStartScreen;
  std::vector<BKButton> mButtons;
  int mCommand = kNoCommand;
  bool mHandCursor = false;

  bool mLeftHeld = false;
  bool mRightHeld = false;
  bool mJumpHeld = false;
  bool mFireHeld = false;
  bool mMouseButtonDown = false;

  bool mTicksRead = false;
  float mTicksForDebug = 70.0f;
  uint32_t mFrameMs = 15;  // smallest whole-millisecond gap that passes the frame test
  uint32_t mLastFrame = 0;

  int mScreenFrames = 1;      // frames that must compose and present the screen again
  bool mGameStale = true;     // a touch reached the game since its last drawn frame
  unsigned mDrawnChanges = 0;  // the picture change count at the game's last drawn frame
  bool mResting = false;      // the last frame test found nothing to draw

  bool mFinished = false;
  bool mGameEnded = false;  // the game's end (the match kept) runs once
};
