// Mouse and keys while playing: each case is a sequence of SDL events and the touches the game
// must receive from them, in order.
#include <gtest/gtest.h>

#include "HostFakes.h"

using namespace hosttest;

namespace {

// One row of the table: the events go to the host one by one, and the touches recorded by the game
// must then equal the list exactly, so an empty list states that nothing may arrive. The name only
// labels a failure.
struct InputCase {
  const char* name;
  std::vector<SDL_Event> events;
  std::vector<std::string> touches;
};

// The three helpers differ only in the flags given to KeyEvent: Repeat is a press with the third
// argument set, as a held key sends it.
SDL_Event Down(SDL_Keycode k) { return KeyEvent(k, true); }
SDL_Event Repeat(SDL_Keycode k) { return KeyEvent(k, true, true); }
SDL_Event Up(SDL_Keycode k) { return KeyEvent(k, false); }

// Touches are compared as text, so position and phase must both match. A key's touch has a fixed
// position at y 782, below the 320-pixel-high game picture, which keeps it apart from mouse
// touches inside the picture.
const std::string kLeftDown = "down 311,782 phase 0", kLeftUp = "up 311,782 phase 3";
const std::string kRightDown = "down 423,782 phase 0", kRightUp = "up 423,782 phase 3";
const std::string kJumpDown = "down 50,782 phase 0", kJumpUp = "up 50,782 phase 3";
const std::string kFireDown = "down 358,782 phase 0", kFireUp = "up 358,782 phase 3";

// The key rows pin down how held controls interact. A new walk first releases a held jump, then
// the other walk: right, jump, left gives right down, jump down, jump up, right up, left down. The
// later releases of up and right then give nothing, as those controls are no longer held. Held
// fire blocks new walk and jump presses but not the release of a walk begun earlier.
std::vector<InputCase> Cases() {
  // Mouse positions lose the picture's offset of 147,13, without clamping: 200,100 becomes 53,87
  // and 10,5 becomes -137,-8. A release dropped during a held key leaves the button counted as
  // down, so the later move to 320,220 is still a drag. A dropped press starts no drag, yet its
  // release is passed on.
  return {
      {"each key presses and releases its control",
       {Down(SDLK_LEFT), Up(SDLK_LEFT), Down(SDLK_RIGHT), Up(SDLK_RIGHT), Down(SDLK_UP), Up(SDLK_UP), Down(SDLK_RETURN),
        Up(SDLK_RETURN)},
       {kLeftDown, kLeftUp, kRightDown, kRightUp, kJumpDown, kJumpUp, kFireDown, kFireUp}},
      {"letter keys, space and keypad enter do the same",
       {Down(SDLK_a), Up(SDLK_a), Down(SDLK_d), Up(SDLK_d), Down(SDLK_w), Up(SDLK_w), Down(SDLK_SPACE), Up(SDLK_SPACE),
        Down(SDLK_KP_ENTER), Up(SDLK_KP_ENTER)},
       {kLeftDown, kLeftUp, kRightDown, kRightUp, kJumpDown, kJumpUp, kFireDown, kFireUp, kFireDown, kFireUp}},
      {"keyboard repeats of a held key give nothing",
       {Down(SDLK_LEFT), Repeat(SDLK_LEFT), Repeat(SDLK_LEFT), Down(SDLK_a), Up(SDLK_LEFT)},
       {kLeftDown, kLeftUp}},
      {"walk left while walking right releases right first",
       {Down(SDLK_RIGHT), Down(SDLK_LEFT), Up(SDLK_RIGHT), Up(SDLK_LEFT)},
       {kRightDown, kRightUp, kLeftDown, kLeftUp}},
      {"walk right while walking left releases left first",
       {Down(SDLK_LEFT), Down(SDLK_RIGHT), Up(SDLK_LEFT), Up(SDLK_RIGHT)},
       {kLeftDown, kLeftUp, kRightDown, kRightUp}},
      {"a walk press releases a held jump, then the other walk",
       {Down(SDLK_RIGHT), Down(SDLK_UP), Down(SDLK_LEFT), Up(SDLK_UP), Up(SDLK_RIGHT), Up(SDLK_LEFT)},
       {kRightDown, kJumpDown, kJumpUp, kRightUp, kLeftDown, kLeftUp}},
      {"jump keeps a held walk",
       {Down(SDLK_LEFT), Down(SDLK_UP), Up(SDLK_UP), Up(SDLK_LEFT)},
       {kLeftDown, kJumpDown, kJumpUp, kLeftUp}},
      {"while fire is held walk and jump do nothing",
       {Down(SDLK_SPACE), Down(SDLK_LEFT), Down(SDLK_RIGHT), Down(SDLK_UP), Up(SDLK_LEFT), Up(SDLK_SPACE), Down(SDLK_UP)},
       {kFireDown, kFireUp, kJumpDown}},
      {"a walk key released while fire is held is still released",
       {Down(SDLK_LEFT), Down(SDLK_SPACE), Up(SDLK_LEFT), Up(SDLK_SPACE)},
       {kLeftDown, kFireDown, kLeftUp, kFireUp}},
      {"fire does not release a held walk",
       {Down(SDLK_RIGHT), Down(SDLK_RETURN), Up(SDLK_RETURN), Up(SDLK_RIGHT)},
       {kRightDown, kFireDown, kFireUp, kRightUp}},
      {"releases of keys not marked held give nothing",
       {Up(SDLK_LEFT), Up(SDLK_UP), Up(SDLK_SPACE), Down(SDLK_RIGHT), Down(SDLK_LEFT), Up(SDLK_RIGHT)},
       {kRightDown, kRightUp, kLeftDown}},
      {"other keys give nothing", {Down(SDLK_q), Up(SDLK_q), Down(SDLK_DOWN), Up(SDLK_DOWN)}, {}},
      {"mouse press, drag and release are moved into the game picture",
       {ButtonEvent(true, 147, 13), MotionEvent(200, 100), ButtonEvent(false, 627, 333)},
       {"down 0,0 phase 0", "drag 53,87 phase 1", "up 480,320 phase 3"}},
      {"outside the game picture the touch is negative",
       {ButtonEvent(true, 10, 5), ButtonEvent(false, 10, 5)},
       {"down -137,-8 phase 0", "up -137,-8 phase 3"}},
      {"motion without the button down is not a drag",
       {MotionEvent(300, 200), ButtonEvent(true, 300, 200), ButtonEvent(false, 300, 200), MotionEvent(301, 201)},
       {"down 153,187 phase 0", "up 153,187 phase 3"}},
      {"right and middle buttons are not handled",
       {ButtonEvent(true, 300, 200, SDL_BUTTON_RIGHT), ButtonEvent(false, 300, 200, SDL_BUTTON_RIGHT),
        ButtonEvent(true, 300, 200, SDL_BUTTON_MIDDLE)},
       {}},
      {"the mouse is dropped while a game key is held",
       {ButtonEvent(true, 300, 200), Down(SDLK_SPACE), MotionEvent(310, 210), ButtonEvent(false, 310, 210),
        Up(SDLK_SPACE), MotionEvent(320, 220)},
       {"down 153,187 phase 0", kFireDown, kFireUp, "drag 173,207 phase 1"}},
      {"a press during a held key is dropped too",
       {Down(SDLK_LEFT), ButtonEvent(true, 300, 200), Up(SDLK_LEFT), MotionEvent(301, 200), ButtonEvent(false, 301, 200)},
       {kLeftDown, kLeftUp, "up 154,187 phase 3"}},
  };
}

}  // namespace

TEST(HostInput, EventSequencesGiveTheirTouches) {
  for (const InputCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // A new rig for each case, because some sequences end with a control still held, which would
    // change the next case.
    Rig rig;
    rig.StartPlaying();
    // Touches are expected only in play, so a failed start ends the test here instead of failing
    // every row.
    ASSERT_EQ(rig.host.Screen(), kPlaying);
    for (const SDL_Event& e : c.events) DispatchSdlEvent(rig.host, e);
    EXPECT_EQ(rig.app.touches, c.touches);
  }
}

// The rig stays on the start screen, where the same input that gives touches in play must give
// none.
TEST(HostInput, KeysAndMouseDoNothingOutsidePlay) {
  Rig rig;
  for (SDL_Keycode k : {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_SPACE, SDLK_ESCAPE}) {
    DispatchSdlEvent(rig.host, KeyEvent(k, true));
    DispatchSdlEvent(rig.host, KeyEvent(k, false));
  }
  // In play this press would arrive as 153,187, so the empty list below is due to the screen and
  // not to the position.
  DispatchSdlEvent(rig.host, ButtonEvent(true, 300, 200));
  DispatchSdlEvent(rig.host, MotionEvent(310, 200));
  DispatchSdlEvent(rig.host, ButtonEvent(false, 310, 200));
  EXPECT_TRUE(rig.app.touches.empty());
  EXPECT_TRUE(rig.boxes.questions.empty()) << "Escape on the start screen asks nothing";
  EXPECT_EQ(rig.host.Screen(), kStartScreen);
  EXPECT_FALSE(rig.host.Finished());
}

// Several keys share one control, and keys without one map to kOther, the down arrow and s
// included, although their neighbours walk and jump.
TEST(HostInput, KeyTableFollowsTheKeyboardSymbols) {
  EXPECT_EQ(HostKeyFromSdl(SDLK_LEFT), HostKey::kWalkLeft);
  EXPECT_EQ(HostKeyFromSdl(SDLK_a), HostKey::kWalkLeft);
  EXPECT_EQ(HostKeyFromSdl(SDLK_RIGHT), HostKey::kWalkRight);
  EXPECT_EQ(HostKeyFromSdl(SDLK_d), HostKey::kWalkRight);
  EXPECT_EQ(HostKeyFromSdl(SDLK_UP), HostKey::kJump);
  EXPECT_EQ(HostKeyFromSdl(SDLK_w), HostKey::kJump);
  EXPECT_EQ(HostKeyFromSdl(SDLK_RETURN), HostKey::kFire);
  EXPECT_EQ(HostKeyFromSdl(SDLK_KP_ENTER), HostKey::kFire);
  EXPECT_EQ(HostKeyFromSdl(SDLK_SPACE), HostKey::kFire);
  EXPECT_EQ(HostKeyFromSdl(SDLK_ESCAPE), HostKey::kEscape);
  EXPECT_EQ(HostKeyFromSdl(SDLK_DOWN), HostKey::kOther);
  EXPECT_EQ(HostKeyFromSdl(SDLK_s), HostKey::kOther);
}
