#pragma once
// Stand-ins for the window system around HostController, recording what the host asks for.
#include <SDL.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "host/HostController.h"
#include "host/SdlHost.h"
#include "host/WebLinks.h"

namespace hosttest {

// An application that writes down every call it gets, touches as "down 311,782".
class RecordingApp : public JApp {
 public:
  void Create() override { log.push_back("create"); }
  void Destroy() override {}
  void Update(float dt) override { updates.push_back(dt); }
  void Render() override { ++renders; }
  void Pause() override {}
  void Resume() override {}
  void MouseDown(JTouch* t) override { Record("down", t); }
  void MouseUp(JTouch* t) override { Record("up", t); }
  void MouseDragged(JTouch* t) override { Record("drag", t); }
  bool IsAnimating() const override { return animating; }

  bool animating = true;  // a still game sets this to false
  std::vector<std::string> touches;
  std::vector<std::string> log;
  std::vector<float> updates;
  int renders = 0;
  int ends = 0;

 private:
  void Record(const char* what, JTouch* t) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %g,%g phase %d", what, t->x, t->y, t->phase);
    touches.push_back(text);
  }
};

class ScriptedBoxes : public MessageBoxService {
 public:
  Answer AskYesNo(const char* text, const char* caption) override {
    questions.push_back(std::string(caption) + ": " + text);
    if (answers.empty()) return kFailed;
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  void ShowError(const char* text, bool ownedByWindow) override {
    errors.push_back(std::string(text) + (ownedByWindow ? " (window)" : " (no owner)"));
  }
  std::deque<Answer> answers;
  std::vector<std::string> questions;
  std::vector<std::string> errors;
};

class RecordingCursor : public CursorService {
 public:
  void SetHand() override { log.push_back("hand"); }
  void Restore() override { log.push_back("restore"); }
  std::vector<std::string> log;
};

class RecordingWindow : public HostWindow {
 public:
  void SetClientSize(int width, int height) override { sizes.push_back(std::to_string(width) + "x" + std::to_string(height)); }
  std::vector<std::string> sizes;
};

class ManualClock : public Clock {
 public:
  uint32_t Now() override { return now; }
  uint32_t now = 1000;
};

class RecordingLinks : public LinkOpener {
 public:
  RecordingLinks() { previous = SetLinkOpener(this); }
  ~RecordingLinks() override { SetLinkOpener(previous); }
  void Open(const char* url) override { urls.push_back(url); }
  std::vector<std::string> urls;
  LinkOpener* previous = nullptr;
};

// A controller wired to the recorders, with the application attached and the start screen up.
struct Rig {
  RecordingApp app;
  ScriptedBoxes boxes;
  RecordingCursor cursor;
  RecordingWindow window;
  ManualClock clock;
  RecordingLinks links;
  float ticks = 70.0f;
  int ticksReads = 0;
  HostController host;

  Rig() : host(Services(this)) {
    host.SetGame(&app, [this] { ++app.ends; });
    host.InitStartButtons();
    host.StartClock();
  }

  static HostController::Services Services(Rig* rig) {
    HostController::Services s;
    s.boxes = &rig->boxes;
    s.cursor = &rig->cursor;
    s.window = &rig->window;
    s.clock = &rig->clock;
    s.ticksForDebug = [rig] {
      ++rig->ticksReads;
      return rig->ticks;
    };
    return s;
  }

  void Click(int x, int y) {
    host.LeftButton(true, x, y);
    host.LeftButton(false, x, y);
  }
  void StartPlaying() { Click(400, 320); }

  // The host's frame loop for a while on the fake clock (see RunLoop).
  struct Frames Run(uint32_t ms, uint32_t stepMs = 5);
};

// What the frame loop did over a stretch of passes.
struct Frames {
  int presented = 0;  // frames drawn and presented
  int gameDrawn = 0;  // of them, with the game drawn and captured anew
};

// Runs the host's frame loop for ms milliseconds of the fake clock, a pass every stepMs: each
// pass runs the frame test and, when a frame is due, draws it the way the SDL host does.
inline Frames RunLoop(HostController& host, ManualClock& clock, JApp& app, uint32_t ms, uint32_t stepMs = 5) {
  Frames frames;
  for (uint32_t t = 0; t < ms; t += stepMs) {
    clock.now += stepMs;
    bool drawGame = false;
    if (!host.BeginFrame(&drawGame)) continue;
    ++frames.presented;
    if (drawGame) {
      ++frames.gameDrawn;
      app.Render();
    }
    host.FrameDrawn();
  }
  return frames;
}

inline Frames Rig::Run(uint32_t ms, uint32_t stepMs) { return RunLoop(host, clock, app, ms, stepMs); }

// SDL events as the window system delivers them.
inline SDL_Event KeyEvent(SDL_Keycode sym, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = sym;
  return e;
}
inline SDL_Event ButtonEvent(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}
inline SDL_Event MotionEvent(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
inline SDL_Event CloseEvent() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  return e;
}
inline SDL_Event QuitEvent() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return e;
}

}  // namespace hosttest
