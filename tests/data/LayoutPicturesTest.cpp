// The generated button pictures against the places the screens put them: every label picture
// that a layout lays on a button stays inside that button, and the main menu's buttons stay
// apart both as built and when the Continue button pushes them together.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "AtlasCheck.h"
#include "ui/ViewItem.h"

namespace {

struct Rect {
  double left, top, right, bottom;
};

class LayoutPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const datatest::Quad& q : datatest::AllAtlasQuads()) sizes[q.name] = {q.w, q.h};
  }
  // Where an atlas item of a layout covers the screen; false when its picture is missing.
  bool Cover(const ViewItem& item, Rect& rect) const {
    if (!item.imageName) return false;
    auto it = sizes.find(item.imageName);
    if (it == sizes.end()) return false;
    rect = {double(item.x), double(item.y), item.x + it->second.first, item.y + it->second.second};
    return true;
  }
  std::map<std::string, std::pair<double, double>> sizes;
};

// A label is the picture right after a button whose top-left corner lies on that button.
TEST_F(LayoutPictures, EveryLabelStaysInsideItsButton) {
  int labels = 0;
  for (int type = 0; type < kViewTypeCount; ++type) {
    const ViewItem* items = gMenus[type].items;
    for (int i = 1; i < ViewItemCount(items); ++i) {
      const ViewItem& button = items[i - 1];
      const ViewItem& label = items[i];
      if (button.kind != kViewItemButton || label.kind != kViewItemImage) continue;
      Rect b, l;
      ASSERT_TRUE(Cover(button, b)) << button.imageName;
      ASSERT_TRUE(Cover(label, l)) << label.imageName;
      if (l.left < b.left || l.left >= b.right || l.top < b.top || l.top >= b.bottom) continue;
      ++labels;
      SCOPED_TRACE("view " + std::to_string(type) + " item " + std::to_string(i) + " " + label.imageName + " on " +
                   button.imageName);
      EXPECT_LE(l.right, b.right);
      EXPECT_LE(l.bottom, b.bottom);
    }
  }
  // The layouts lay dozens of labels on buttons; far fewer means the rule above missed them.
  EXPECT_GE(labels, 40);
}

TEST_F(LayoutPictures, MainMenuButtonsStayApartWithAndWithoutContinue) {
  const ViewItem* items = gMenus[kViewMainMenu].items;
  auto expectApart = [&](const std::vector<std::pair<int, int>>& buttons) {
    for (size_t k = 1; k < buttons.size(); ++k) {
      Rect above;
      ASSERT_TRUE(Cover(items[buttons[k - 1].first], above));
      double height = above.bottom - above.top;
      EXPECT_LE(buttons[k - 1].second + height, buttons[k].second)
          << "item " << buttons[k - 1].first << " runs into item " << buttons[k].first;
    }
  };
  // As built (Continue hidden), and revealed again after a saved match is gone.
  expectApart({{3, 40}, {5, 90}, {7, 140}, {9, 190}, {11, 252}});
  expectApart({{3, 41}, {5, 91}, {7, 141}, {9, 191}, {11, 252}});
  // With a saved match: Continue on top, the four below it at 80 + 43k.
  expectApart({{1, 36}, {3, 80}, {5, 123}, {7, 166}, {9, 209}, {11, 252}});
}

}  // namespace
