#pragma once
// The program's edge to SDL: the window with its OpenGL ES 1.1 context, the message boxes,
// cursors and web links, the translation of SDL events for HostController and the frame loop.
#include <SDL.h>

#include <functional>

#include "host/HostController.h"
#include "host/HostScreens.h"
#include "host/WebLinks.h"

// The keys the host listens to; the keypad's Enter fires like the main one.
HostKey HostKeyFromSdl(SDL_Keycode sym);

// Hands one SDL event to the controller (left button, motion, keys, the close box, quit).
void DispatchSdlEvent(HostController& controller, const SDL_Event& event);

class SdlMessageBoxes : public MessageBoxService {
 public:
  void SetWindow(SDL_Window* window) { mWindow = window; }
  Answer AskYesNo(const char* text, const char* caption) override;
  void ShowError(const char* text, bool ownedByWindow) override;

 private:
  SDL_Window* mWindow = nullptr;
};

class SdlLinkOpener : public LinkOpener {
 public:
  void Open(const char* url) override;
};

class SdlCursors : public CursorService {
 public:
  ~SdlCursors() override { Free(); }
  void Load();
  void Free();
  void SetHand() override;
  void Restore() override;

 private:
  SDL_Cursor* mHand = nullptr;
  SDL_Cursor* mPrevious = nullptr;
};

class SdlWindowSizer : public HostWindow {
 public:
  void SetWindow(SDL_Window* window) { mWindow = window; }
  void SetClientSize(int width, int height) override;

 private:
  SDL_Window* mWindow = nullptr;
};

class TickClock : public Clock {
 public:
  uint32_t Now() override;
};

// The application object as the host holds it: owned from creation to shutdown, with its
// shutdown save, which sits outside JApp.
struct HostGame {
  JApp* app = nullptr;
  std::function<void()> end;
};

class SdlHost {
 public:
  struct Options {
    // Constructs the application object and runs its Create and Start.
    std::function<HostGame()> makeGame;
    MessageBoxService* boxes = nullptr;  // null: SDL's message boxes
    LinkOpener* links = nullptr;         // null: the system browser
  };

  explicit SdlHost(Options options);
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // The whole life of the program: start-up, the frame loop, shutdown. Returns the exit code,
  // which is 0 also when start-up fails (the failure has been shown in a message box).
  int Run();

  HostController& Controller() { return mController; }

 private:
  bool Start();
  void Loop();
  // Readies the pictures of the screen about to be drawn; false when the end screen's picture
  // cannot be loaded, which has ended the program.
  bool EndPictureReady();
  void Shutdown();
  void Fail(const char* text, bool ownedByWindow);

  Options mOptions;
  SdlMessageBoxes mSdlBoxes;
  SdlLinkOpener mSdlLinks;
  SdlCursors mCursors;
  SdlWindowSizer mSizer;
  TickClock mClock;
  MessageBoxService* mBoxes;
  HostController mController;
  HostScreens mScreens;
  HostGame mGame;
  LinkOpener* mPreviousLinks = nullptr;
  bool mLinksInstalled = false;
  bool mFailureHandlerInstalled = false;

  bool mSdlStarted = false;
  SDL_Window* mWindow = nullptr;
  SDL_GLContext mContext = nullptr;
};
