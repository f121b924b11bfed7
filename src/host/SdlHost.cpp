#include "host/SdlHost.h"

#include <malloc.h>
#include <string>

#include "engine/JRenderer.h"
#include "engine/Platform.h"
#include "engine/StartFailure.h"
#include "host/GlesAttributes.h"
#include "host/HostSettings.h"
#include "host/WindowIcon.h"

namespace {
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 450;
// Blocks from this size up get mappings of their own, which go back to the system when freed.
constexpr int kOwnMappingBytes = 128 * 1024;
}  // namespace

HostKey HostKeyFromSdl(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_LEFT:
    case SDLK_a:
      return HostKey::kWalkLeft;
    case SDLK_RIGHT:
    case SDLK_d:
      return HostKey::kWalkRight;
    case SDLK_UP:
    case SDLK_w:
      return HostKey::kJump;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      return HostKey::kFire;
    case SDLK_ESCAPE:
      return HostKey::kEscape;
    default:
      return HostKey::kOther;
  }
}

namespace {

void DispatchWindowEvent(HostController& controller, Uint8 windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_CLOSE:
      controller.CloseRequested();
      break;
    // What the window showed may be gone: it was uncovered or shown again, or it has a new size.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
      controller.MarkScreenChanged();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      controller.MarkWindowResized();
      break;
    default:
      break;
  }
}

}  // namespace

void DispatchSdlEvent(HostController& controller, const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        controller.LeftButton(event.type == SDL_MOUSEBUTTONDOWN, event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      controller.MouseMove(event.motion.x, event.motion.y);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      controller.Key(HostKeyFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      break;
    case SDL_WINDOWEVENT:
      DispatchWindowEvent(controller, event.window.event);
      break;
    case SDL_QUIT:
      // A quit from the system (a signal, the session ending) ends the program like the
      // window going away, so the shutdown save still runs.
      controller.Destroy();
      break;
    default:
      break;
  }
}

MessageBoxService::Answer SdlMessageBoxes::AskYesNo(const char* text, const char* caption) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
  };
  SDL_MessageBoxData data{};
  data.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  data.window = mWindow;
  data.title = caption;
  data.message = text;
  data.numbuttons = 2;
  data.buttons = buttons;
  int id = -1;
  if (SDL_ShowMessageBox(&data, &id) != 0) return kFailed;
  return id == 0 ? kNo : kYes;
}

void SdlMessageBoxes::ShowError(const char* text, bool ownedByWindow) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Error", text, ownedByWindow ? mWindow : nullptr);
}

void SdlLinkOpener::Open(const char* url) {
  // Starts the desktop's opener with the address as one argument, no shell; a failure to find
  // a browser is not reported.
  SDL_OpenURL(url);
}

void SdlCursors::Load() {
  if (!mHand) mHand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

void SdlCursors::Free() {
  Restore();
  if (mHand) SDL_FreeCursor(mHand);
  mHand = nullptr;
}

void SdlCursors::SetHand() {
  if (!mHand) return;
  mPrevious = SDL_GetCursor();
  SDL_SetCursor(mHand);
}

void SdlCursors::Restore() {
  if (mPrevious) SDL_SetCursor(mPrevious);
  mPrevious = nullptr;
}

void SdlWindowSizer::SetClientSize(int width, int height) {
  if (mWindow) SDL_SetWindowSize(mWindow, width, height);
}

uint32_t TickClock::Now() { return GetTickCount(); }

namespace {
HostController::Services MakeServices(MessageBoxService* boxes, CursorService* cursor, HostWindow* window,
                                      Clock* clock) {
  HostController::Services s;
  s.boxes = boxes;
  s.cursor = cursor;
  s.window = window;
  s.clock = clock;
  s.ticksForDebug = TicksForDebugSetting;
  return s;
}
}  // namespace

SdlHost::SdlHost(Options options)
    : mOptions(std::move(options)),
      mBoxes(mOptions.boxes ? mOptions.boxes : &mSdlBoxes),
      mController(MakeServices(mBoxes, &mCursors, &mSizer, &mClock)) {}

SdlHost::~SdlHost() { Shutdown(); }

int SdlHost::Run() {
  if (Start()) Loop();
  Shutdown();
  return 0;
}

void SdlHost::Fail(const char* text, bool ownedByWindow) { mBoxes->ShowError(text, ownedByWindow); }

bool SdlHost::Start() {
  // A decoded picture or a file read whole lives only until its texture or sound is made. The C
  // library would raise its mapping threshold after the first such block was freed and keep the
  // pages of every later one in its heap; a fixed threshold gives them back.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  mPreviousLinks = SetLinkOpener(mOptions.links ? mOptions.links : &mSdlLinks);
  mLinksInstalled = true;

  // EGL under X11 as well, an OpenGL ES 1.1 context, and a close click that arrives as a close
  // request instead of quitting.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    Fail("eglInitialize() failed.", false);
    return false;
  }
  mSdlStarted = true;
  if (SDL_GL_LoadLibrary(nullptr) != 0) {
    Fail("eglInitialize() failed.", false);
    return false;
  }
  RequestGles11Attributes();

  mWindow = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWindowWidth,
                             kWindowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!mWindow) {
    Fail("eglChooseConfig() failed.", false);
    return false;
  }
  mSdlBoxes.SetWindow(mWindow);
  mSizer.SetWindow(mWindow);
  SetWindowIcon(mWindow);
  mContext = SDL_GL_CreateContext(mWindow);
  if (!mContext || SDL_GL_MakeCurrent(mWindow, mContext) != 0) {
    Fail("TestEGLError", true);
    return false;
  }
  // The frame rate is capped by the loop's own clock test alone, never by the display.
  SDL_GL_SetSwapInterval(0);

  // A data file the game cannot do without that turns out missing or damaged while the game
  // starts up ends the program with the start-up failure message.
  SetStartFailureHandler([this](const std::string& message) {
    Fail(message.c_str(), true);
    mController.StopAfterFailure();
  });
  mFailureHandlerInstalled = true;

  JRenderer::GetInstance()->Enable2D();
  mScreens.CreateCapture();
  // The start screen's picture and the play screen's frame are such data too: without them the
  // window would show only black, so the start stops before the game is made.
  if (const char* missing = mScreens.LoadPictures()) {
    ReportMissingDataFile(missing);
    return false;
  }

  if (mOptions.makeGame) mGame = mOptions.makeGame();
  mController.SetGame(mGame.app, mGame.end);

  mCursors.Load();
  mController.InitStartButtons();
  SDL_ShowWindow(mWindow);
  mController.StartClock();
  return true;
}

void SdlHost::Loop() {
  SDL_Event event;
  while (!mController.Finished()) {
    while (!mController.Finished() && SDL_PollEvent(&event)) DispatchSdlEvent(mController, event);
    if (mController.Finished()) break;
    bool drawGame = false;
    if (!mController.BeginFrame(&drawGame)) {
      // Sleep until the next frame is due, or with nothing to draw until an event arrives. The
      // event that ends the wait is taken at once: video drivers without a wait of their own
      // (offscreen) poll every millisecond, and a wait that left the event queued made every
      // poll walk SDL's queue.
      if (SDL_WaitEventTimeout(&event, mController.SleepMs())) DispatchSdlEvent(mController, event);
      continue;
    }
    if (!EndPictureReady()) break;
    mScreens.Draw(mGame.app, mController.Screen(), drawGame);
    SDL_GL_SwapWindow(mWindow);
    mController.FrameDrawn();
  }
}

bool SdlHost::EndPictureReady() {
  const char* missing = mScreens.PreparePictures(mController.Screen());
  if (!missing) return true;
  // The end screen's picture is read when that screen first shows. Without it the program ends
  // the way closing the end screen does, the shutdown save first, and the box names the file.
  mController.Destroy();
  ReportMissingDataFile(missing);
  return false;
}

void SdlHost::Shutdown() {
  // Every texture goes while the GL context is still current; the context and the window go last.
  if (mContext) SDL_GL_MakeCurrent(mWindow, mContext);
  mScreens.ReleaseCapture();
  mController.SetGame(nullptr, nullptr);
  delete mGame.app;  // its Destroy deletes the states and the engine singletons
  mGame = HostGame();
  mScreens.ReleasePictures();
  if (JRenderer::HasInstance()) JRenderer::Destroy();
  mCursors.Free();
  if (mContext) {
    SDL_GL_MakeCurrent(mWindow, nullptr);
    SDL_GL_DeleteContext(mContext);
    mContext = nullptr;
  }
  if (mWindow) {
    SDL_DestroyWindow(mWindow);
    mWindow = nullptr;
  }
  mSdlBoxes.SetWindow(nullptr);
  mSizer.SetWindow(nullptr);
  if (mSdlStarted) {
    SDL_Quit();
    mSdlStarted = false;
  }
  if (mFailureHandlerInstalled) {
    SetStartFailureHandler(nullptr);
    mFailureHandlerInstalled = false;
  }
  if (mLinksInstalled) {
    SetLinkOpener(mPreviousLinks);
    mPreviousLinks = nullptr;
    mLinksInstalled = false;
  }
}
