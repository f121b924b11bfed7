// The editor page: its buttons and camera, the routing of touches and the commands.
#include <algorithm>
#include <string>

#include "app/Parameter.h"
#include "editor/Editor.h"
#include "engine/JRenderer.h"
#include "engine/JTypes.h"
#include "ui/IViewController.h"
#include "ui/ViewServices.h"

namespace {

constexpr int kNoTool = -1;

// One button of the page, in the order they are made, drawn and offered a press.
struct ButtonDefine {
  ButtonCommand command;
  int tool;  // the edit mode of a tool button, kNoTool for a plain button
  const char* picture;
  const char* checkedPicture;  // a tool's checked picture when it is not the "_selected" one
  float x, y;                  // the top left corner, screen pixels
};

const ButtonDefine kButtons[] = {
    {kBtnEditorExit, kNoTool, "brakmolen_editor_btn_exit.png", nullptr, 0, 0},
    {kBtnEditorSave, kNoTool, "brakmolen_editor_btn_save.png", nullptr, 0, 50},
    {kBtnEditorSetup, kNoTool, "brakmolen_editor_btn_setup.png", nullptr, 0, 100},
    {kBtnEditorPan, kEditModePan, "brakmolen_editor_btn_pan.png", nullptr, 0, 150},
    {kBtnEditorDrag, kEditModeDrag, "brakmolen_editor_btn_drag.png", nullptr, 0, 220},
    {kBtnEditorEraser, kEditModeErase, "brakmolen_editor_btn_eraser.png", nullptr, 15, 265},
    {kBtnEditorSteel, kEditModeSteel, "brakmolen_editor_btn_steel_brick.png", nullptr, 100, 0},
    {kBtnEditorStonePower1, kEditModeStonePower1, "brakmolen_editor_btn_stone01_power01.png", nullptr, 144, 0},
    {kBtnEditorStonePower2, kEditModeStonePower2, "brakmolen_editor_btn_stone01_power02.png",
     "brakmolen_editor_btn_stone01_power03_selected.png", 188, 0},
    {kBtnEditorStonePower3, kEditModeStonePower3, "brakmolen_editor_btn_stone01_power03.png", nullptr, 232, 0},
    {kBtnEditorStonePower4, kEditModeStonePower4, "brakmolen_editor_btn_stone01_power04.png", nullptr, 276, 0},
    {kBtnEditorInvisible, kEditModeInvisible, "brakmolen_editor_btn_invisible_brick.png", nullptr, 320, 0},
    {kBtnEditorSliding, kEditModeSliding, "brakmolen_editor_btn_sliding_brick.png", nullptr, 364, 0},
    {kBtnEditorCheckpoint, kEditModeCheckpoint, "brakmolen_editor_btn_checkpoint_brick.png", nullptr, 408, 0},
    {kBtnEditorWeaponBox, kEditModeWeaponBox, "brakmolen_editor_btn_weaponboxgrenade_brick.png", nullptr, 100, 54},
    {kBtnEditorShowGrid, kNoTool, "brakmolen_editor_btn_show_grid.png", nullptr, 144, 54},
    {kBtnEditorPlayer1, kEditModePlayer1, "brakmolen_editor_btn_player1.png", nullptr, 435, 144},
    {kBtnEditorPlayer2, kEditModePlayer2, "brakmolen_editor_btn_player2.png", nullptr, 435, 207},
    {kBtnZoomIn, kNoTool, "brakmolen_playscreen_zoomin_btn.png", nullptr, 433, 45},
    {kBtnZoomOut, kNoTool, "brakmolen_playscreen_zoomout_btn.png", nullptr, 433, 87},
    {kBtnEditorUndo, kNoTool, "brakmolen_editor_btn_undo.png", nullptr, 396, 278},
    {kBtnEditorRedo, kNoTool, "brakmolen_editor_btn_redo.png", nullptr, 438, 278},
};

const char* const kPlayerPictures[2] = {"brakmolen_editor_player1.png", "brakmolen_editor_player2.png"};

// The page ticks its camera at the frame rate, whatever time the frame took.
constexpr float kCameraTick = 1.0f / 60.0f;

// A tool's checked picture: its own name with "_selected" before ".png".
std::string CheckedPictureOf(const ButtonDefine& define) {
  if (define.checkedPicture) return define.checkedPicture;
  std::string name = define.picture;
  return name.insert(name.rfind(".png"), "_selected");
}

JTouch TouchAt(float x, float y, int phase) {
  JTouch touch;
  touch.x = x;
  touch.y = y;
  touch.phase = phase;
  return touch;
}

bool Inside(float value, float low, float high) { return low < value && value < high; }

// Whether a touch falls on the game picture. The host also sends touches from the frame around
// the picture and, for the match's controls, from the keys at points far below it; on the grid
// those would paint or erase cells nobody sees.
bool OnPicture(float x, float y) {
  return x >= 0 && x < JRenderer::mScreenWidth && y >= 0 && y < JRenderer::mScreenHeight;
}

}  // namespace

Editor::Editor(ViewType viewType, IViewController* menuController) : ViewBase(viewType, menuController) {}

Editor::~Editor() {}

bool Editor::Create() {
  if (!ViewBase::Create()) return false;
  LoadResource();
  CreateButtons();
  SetEditMode(kEditModePan);
  LoadPlayground();
  ParsePlayground(mFileText);
  PushUndoState();
  return true;
}

void Editor::Destroy() {
  ClearUndoStates();
  mPressedButton = nullptr;
  std::fill(std::begin(mToolButtons), std::end(mToolButtons), nullptr);
  mButtons.clear();
  ViewBase::Destroy();
}

void Editor::LoadResource() {
  for (int side = 0; side < 2; ++side) {
    mPlayerQuads[side] = GetViewServices()->GetQuad(kPlayerPictures[side]);
    if (mPlayerQuads[side]) mPlayerQuads[side]->MakeCenterAsHotSpot();
  }
}

void Editor::CreateButtons() {
  mCamera.SetTuning(Parameter::Instance());
  mCamera.SetZoom(kInitCameraZoomScale);
  ViewServices* services = GetViewServices();
  for (const ButtonDefine& define : kButtons) {
    BaseButton* button;
    if (define.tool == kNoTool) {
      button = new BaseButton(this, define.command, false);
    } else {
      RadioButton* tool = new RadioButton(this, define.command);
      tool->mCheckedQuad = services->GetQuad(CheckedPictureOf(define).c_str());
      mToolButtons[define.tool] = tool;
      button = tool;
    }
    button->SetQuad(services->GetQuad(define.picture), define.x, define.y);
    mButtons.emplace_back(button);
  }
}

BaseButton* Editor::GetButton(ButtonCommand command) const {
  for (const auto& button : mButtons)
    if (button->mCommand == command) return button.get();
  return nullptr;
}

void Editor::Update(float) {
  if (mController && mController->DialogDisplayed()) return;
  mCamera.Update(kCameraTick);
  // Home reached: the view is free again and stands still.
  if (mCamera.GetFollowTargetType() != kCameraFollowNone && mCamera.GetPanX() == 0.0f && mCamera.GetPanY() == 0.0f)
    mCamera.SetFollowTargetType(kCameraFollowNone);
}

bool Editor::IsAnimating() const {
  return mCamera.GetFollowTargetType() != kCameraFollowNone || !mCamera.IsZoomDone();
}

void Editor::AccelerationUpdate(float, float, float) {}

// ---- Touches ----

void Editor::ScreenToWorld(float x, float y, float& pX, float& pY) const { mCamera.ScreenToPhysics(x, y, pX, pY); }

void Editor::MouseDown(float x, float y) {
  if (mSetupOpen) {
    HandleMouseDownForSetup(x, y);
    return;
  }
  mPressedButton = HandleMouseDownForButtons(x, y);
  if (mPressedButton || !OnPicture(x, y)) return;
  float pX, pY;
  ScreenToWorld(x, y, pX, pY);
  mLastTouchX = x;
  mLastTouchY = y;
  WorldPress(pX, pY);
}

void Editor::MouseMove(float x, float y) {
  if (mSetupOpen || !IsPressed() || !OnPicture(x, y)) return;
  if (GetEditMode() == kEditModePan) mCamera.UpdatePan(x - mLastTouchX, y - mLastTouchY);
  mLastTouchX = x;
  mLastTouchY = y;
  float pX, pY;
  ScreenToWorld(x, y, pX, pY);
  WorldMove(pX, pY);
}

void Editor::MouseUp(float x, float y) {
  if (mSetupOpen) {
    mSetupOpen = false;
    return;
  }
  if (BaseButton* button = mPressedButton) {
    // The button may close the page and be deleted while it acts on the click.
    mPressedButton = nullptr;
    JTouch touch = TouchAt(x, y, kTouchUp);
    button->MouseUp(&touch);
    return;
  }
  if (!IsPressed()) return;
  // A gesture that left the picture ends where the pointer was last seen on it.
  if (!OnPicture(x, y)) {
    x = mLastTouchX;
    y = mLastTouchY;
  }
  float pX, pY;
  ScreenToWorld(x, y, pX, pY);
  WorldRelease(pX, pY);
}

BaseButton* Editor::HandleMouseDownForButtons(float x, float y) {
  JTouch touch = TouchAt(x, y, kTouchDown);
  for (const auto& button : mButtons)
    if (button->MouseDown(&touch) == kHandleHandled) return button.get();
  return nullptr;
}

void Editor::HandleMouseDownForSetup(float x, float y) {
  if (!mCurrentPlayground) return;
  if (Inside(x, kBackgrndListLeft, kBackgrndListRight) && Inside(y, kBackgrndListTop, kBackgrndListBottom)) {
    GetViewServices()->PlayGameSound(kSoundButtonClick);
    mCurrentPlayground->backgrnd = static_cast<int>((y - kBackgrndListTop) / kBackgrndListVStep);
  } else if (Inside(x, kMusicListLeft, kMusicListRight) && Inside(y, kMusicListTop, kMusicListBottom)) {
    GetViewServices()->PlayGameSound(kSoundButtonClick);
    mCurrentPlayground->music = static_cast<int>((y - kMusicListTop) / kMusicListVStep) - 1;
  }
}

// ---- Commands ----

HandleResultType Editor::HandleButtonClick(ButtonCommand command) {
  GetViewServices()->PlayGameSound(kSoundButtonClick);
  if (command >= kBtnEditorPan && command <= kBtnEditorWeaponBox) {
    SetEditMode(static_cast<EditMode>(kEditModePan + (command - kBtnEditorPan)));
    return kHandleHandled;
  }
  switch (command) {
    case kBtnEditorExit:
      if (mController) {
        mController->RefreshPlaygroundList();
        mController->PopView(1);
      }
      break;
    case kBtnEditorSave:
      if (mController) mController->AddView(kViewEditorFileName);
      break;
    case kBtnEditorSetup: mSetupOpen = true; break;
    case kBtnEditorShowGrid: mShowGrid = !mShowGrid; break;
    case kBtnEditorPlayer1: SetEditMode(kEditModePlayer1); break;
    case kBtnEditorPlayer2: SetEditMode(kEditModePlayer2); break;
    case kBtnZoomIn: GameViewZoomIn(); break;
    case kBtnZoomOut: GameViewZoomOut(); break;
    case kBtnEditorUndo: Undo(); break;
    case kBtnEditorRedo: Redo(); break;
    case kBtnKeyDone: SaveAs(); break;
    case kBtnDialogSave: Overwrite(); break;
    case kBtnPlayerIcon: Home(); break;
    default: return kHandleNotHandled;
  }
  return kHandleHandled;
}

// ---- The camera ----

void Editor::Home() {
  mCamera.SetFollowTarget(0.0f, 0.0f);
  mCamera.SetFollowTargetType(kCameraFollowCharacter);
}

// SetZoom holds the zoom inside the camera's limits and the view inside the pan limits.
void Editor::GameViewZoomIn() { mCamera.SetZoom(mCamera.GetZoom() + Camera::kZoomScaleStep); }

void Editor::GameViewZoomOut() { mCamera.SetZoom(mCamera.GetZoom() - Camera::kZoomScaleStep); }
