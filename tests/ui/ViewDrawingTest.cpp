// Views drawn on a real GLES context through the renderer, read back pixel by pixel.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include "engine/JRenderer.h"
#include "support/GLContext.h"
#include "ui/RendererViewServices.h"
#include "ui/UiFakes.h"
#include "ui/ViewBase.h"

namespace {

using testsupport::GLContext;

// Renders views into a real 480 by 320 context and compares single pixels with colours worked out
// by hand. Each test starts from a white screen with the renderer in 2D mode and the view services
// installed, builds a view, hides the items it doesn't test, renders, and flushes before reading
// pixels. Teardown detaches the services before the renderer goes, while the context still exists.
class ViewDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gl.ok()) << SDL_GetError();
    SetViewServices(&services);
    JRenderer::GetInstance()->Enable2D();
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void TearDown() override {
    SetViewServices(nullptr);
    // TearDown also runs when the context check in SetUp failed, and then no renderer was created.
    if (JRenderer::HasInstance()) JRenderer::Destroy();
  }

  GLContext gl{480, 320};
  uitest::LayoutGuard guard;
  RendererViewServices services;
  uitest::FakeController controller;
};

TEST_F(ViewDrawingTest, TheDialogBackdropDimsTheWholeScreenInItsColour) {
  ViewBase dialog(kViewDialog, &controller);
  dialog.Create();
  // Item 0 is the backdrop, so hiding starts at 1.
  for (int i = 1; i < dialog.GetItemCount(); ++i) dialog.EnableMenuItem(i, false);
  dialog.Render();
  JRenderer::GetInstance()->Flush();
  // (7, 22, 37) at alpha 190/255 over white.
  for (auto point : {std::make_pair(0, 0), std::make_pair(240, 160), std::make_pair(479, 319)}) {
    auto p = GLContext::PixelTop(point.first, point.second);
    EXPECT_NEAR(p.r, 7 * 190 / 255.0 + 255 * 65 / 255.0, 2);
    EXPECT_NEAR(p.g, 22 * 190 / 255.0 + 255 * 65 / 255.0, 2);
    EXPECT_NEAR(p.b, 37 * 190 / 255.0 + 255 * 65 / 255.0, 2);
  }
  // The colour is opaque white again for whatever draws next.
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(colour[0], 1);
  EXPECT_FLOAT_EQ(colour[3], 1);
  dialog.Destroy();
}

TEST_F(ViewDrawingTest, APanelIsABlackTranslucentRectangleAtItsPlace) {
  ViewBase view(kViewDialog, &controller);
  view.Create();
  for (int i = 0; i < view.GetItemCount(); ++i) view.EnableMenuItem(i, false);
  ViewItem& item = view.GetItems()[0];
  item.kind = kViewItemPanel;  // no built layout uses a panel; lend one item
  item.x = 45;
  item.y = 50;
  item.visible = 1;
  view.Render();
  JRenderer::GetInstance()->Flush();
  auto inside = GLContext::PixelTop(50, 60);
  // Black at alpha 0.6 leaves 0.4 of the white: 255 * 0.4 = 102.
  EXPECT_NEAR(inside.r, 255 * 0.4, 2);
  auto outside = GLContext::PixelTop(40, 60);
  EXPECT_EQ(outside.r, 255);
  // The panel is 390 by 220, so column 434 is its last and 435 is white again.
  auto beyond = GLContext::PixelTop(45 + 390, 60);
  EXPECT_EQ(beyond.r, 255);
  EXPECT_NEAR(GLContext::PixelTop(45 + 389, 50 + 219).r, 255 * 0.4, 2);
  view.Destroy();
}

}  // namespace
