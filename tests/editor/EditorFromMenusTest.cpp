// The editor page reached through the real menu state: opened from the editor's list, its
// save offered down the view stack from the file-name screen, closed back to the list.
#include <algorithm>
#include <string>
#include <vector>

#include "EditorPageFixture.h"
#include "engine/JTypes.h"
#include "menus/GameStateMenuMain.h"
#include "ui/Strings.h"

namespace editortest {
namespace {

class EditorFromMenusTest : public EditorPageTest {
 protected:
  void Touch(Point p, int phase) {
    JTouch touch;
    touch.x = p.x;
    touch.y = p.y;
    touch.phase = phase;
    if (phase == kTouchDown) menu.MouseDown(&touch);
    if (phase == kTouchMoved) menu.MouseMove(&touch);
    if (phase == kTouchUp) menu.MouseUp(&touch);
  }
  void MenuClick(Point p) {
    Touch(p, kTouchDown);
    Touch(p, kTouchUp);
    MenuFrame();
  }
  void MenuFrame() {
    menu.Update(1.0f / 60);
    menu.Render();
  }
  void Command(ButtonCommand command) {
    menu.ButtonClickedEvent(command);
    MenuFrame();
  }
  std::vector<ViewType> Stack() const {
    std::vector<ViewType> types;
    for (ViewBase* view : menu.GetViews()) types.push_back(view->GetViewType());
    return types;
  }
  // The cell's centre on the screen at the page's opening view.
  static Point OpeningCell(int col, int row) { return Point{240 + 13.12f * col, 160 + 13.12f * row}; }

  void TearDown() override {
    if (menu.Created()) menu.Destroy();
    EditorPageTest::TearDown();
  }

  GameStateMenuMain menu;
};

TEST_F(EditorFromMenusTest, TheMenusOpenThePageAndTheirCommandWalkSavesAndClosesIt) {
  menu.Create();
  Command(kBtnEditor);
  Command(kBtnEditorNew);
  ASSERT_EQ(Stack(), (std::vector<ViewType>{kViewMainMenu, kViewEditorFileList, kViewEditor}));
  Editor* editor = dynamic_cast<Editor*>(menu.GetTopView());
  ASSERT_NE(editor, nullptr);

  MenuClick(kSteel);
  for (int col = -3; col <= 3; ++col) MenuClick(OpeningCell(col, 4));
  MenuClick(kCheckpoint);
  MenuClick(OpeningCell(0, 3));
  MenuClick(kPlayer1);
  MenuClick(OpeningCell(-2, 3));
  MenuClick(kPlayer2);
  MenuClick(OpeningCell(2, 3));
  ASSERT_EQ(editor->mCurrentPlayground->bricks.size(), 8u);

  MenuClick(kSave);
  ASSERT_EQ(Stack().back(), kViewEditorFileName);
  for (const char* key : {"M", "E"}) menu.AppendPlaygroundFileName(key);
  Command(kBtnKeyDone);
  EXPECT_EQ(Stack(), (std::vector<ViewType>{kViewMainMenu, kViewEditorFileList, kViewEditor, kViewDialog}));
  EXPECT_TRUE(scratch.Exists("custom_playground/playground_ME.xml"));

  // OK closes the message; saving again under the name asks, and the question's save button
  // writes and closes both the question and the file-name screen.
  Command(kBtnDialogYes);
  MenuClick(kSave);
  Command(kBtnKeyDone);
  EXPECT_EQ(Stack().back(), kViewDialog);
  EXPECT_EQ(Stack().size(), 5u);
  Command(kBtnDialogSave);
  EXPECT_EQ(Stack(), (std::vector<ViewType>{kViewMainMenu, kViewEditorFileList, kViewEditor, kViewDialog}));
  Command(kBtnDialogYes);

  MenuClick(kExit);
  EXPECT_EQ(Stack(), (std::vector<ViewType>{kViewMainMenu, kViewEditorFileList}));
  std::vector<std::string> names;
  int highlighted = -1;
  menu.GetPlaygroundList(names, highlighted);
  EXPECT_NE(std::find(names.begin(), names.end(), "ME"), names.end());

  // Editing it again opens what was saved.
  menu.PlaygroundFileChosen(0, "ME");
  Command(kBtnEditorEdit);
  editor = dynamic_cast<Editor*>(menu.GetTopView());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->mCurrentPlayground->bricks.size(), 8u);
  EXPECT_EQ(editor->GetPlayer(0)->characters.size(), 1u);
  EXPECT_EQ(editor->GetPlayer(1)->characters.size(), 1u);
}

}  // namespace
}  // namespace editortest
