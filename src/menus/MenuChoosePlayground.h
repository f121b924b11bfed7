#pragma once
// The list chooser: a page of four playground names with scroll buttons and a scroll bar. It
// serves the choosers of every game type while thumbnails are off, and the editor's playground
// list (with new, edit and delete; only the player's own playgrounds can be deleted, after a
// question).
#include <memory>

#include "ui/ViewBase.h"

class ScrollBar;

class MenuChoosePlayground : public ViewBase {
 public:
  MenuChoosePlayground(ViewType viewType, IViewController* controller);
  ~MenuChoosePlayground() override;

  bool Create() override;
  void Destroy() override;
  void Update(float dt) override;
  void Render() override;
  void MouseDown(float x, float y) override;
  void MouseUp(float x, float y) override;
  void MouseMove(float x, float y) override;
  HandleResultType HandleButtonClick(ButtonCommand command) override;
  HandleResultType HandleScrollBarChanged(ButtonCommand command, float value) override;

  ScrollBar* GetScrollBar() const { return mScrollBar.get(); }
  bool IsDragging() const { return mDragging; }

  // The rows of names: row i starts at y = kRowsTop + kRowHeight * i.
  static constexpr float kRowsLeft = 79, kRowsRight = 368, kRowsTop = 111, kRowsBottom = 243, kRowHeight = 30;
  static constexpr int kRowsShown = 4;

 private:
  void ShowTitle();
  HandleResultType OfferDeletion();
  HandleResultType DeleteChosenPlayground();

  std::unique_ptr<ScrollBar> mScrollBar;
  bool mDragging = false;
};
