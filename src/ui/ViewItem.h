#pragma once
// The layout table: per view type the pictures and buttons of that screen. The table is global
// and views change it at run time (visible flags, y positions, the quads filled in at creation);
// the changes stay for every later view of the same type.
#include <cstdint>
#include <vector>

#include "ui/UiTypes.h"

class JQuad;

enum ViewItemKind : int32_t {
  kViewItemEnd = -1,       // ends the list
  kViewItemImage = 0,      // a picture from the atlases
  kViewItemButton = 1,     // a picture that is also a button
  kViewItemBackdrop = 2,   // a translucent rectangle over the whole screen
  kViewItemTempImage = 3,  // a whole picture file through the temporary-picture cache
  kViewItemPanel = 4,      // a black translucent 390 x 220 rectangle
};

struct ViewItem {
  int32_t kind;
  const char* imageName;  // null for backdrops, panels and the end marker
  JQuad* quad;            // filled in by ViewBase::Create
  int32_t x;
  int32_t y;
  ButtonCommand command;
  uint8_t visible;
};

struct ViewInfo {
  ViewItem* items;  // null for the match and the editor, which have no layout
  uint8_t overlay;  // drawn over the views below it
};

extern ViewInfo gMenus[kViewTypeCount];

// The number of items of a list before its end marker (0 for null).
int ViewItemCount(const ViewItem* items);

// The y of item `index` of a layout as the table was built, whatever views have made of it
// since; 0 for an item the layout does not have.
int32_t BuiltItemY(ViewType viewType, int index);

// A copy of every item's visible flag and y position, and a way to put them back; used where
// the whole table must return to its built state (tests, mainly).
struct LayoutSnapshot {
  LayoutSnapshot();
  void Restore() const;
  // The y the item had when the snapshot was taken (0 for an item it does not hold).
  int32_t BuiltY(const ViewItem* item) const;

 private:
  struct Entry {
    ViewItem* item;
    int32_t y;
    uint8_t visible;
    JQuad* quad;
  };
  std::vector<Entry> mEntries;
};
