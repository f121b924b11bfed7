/*
 * One counter for the whole program; readers compare successive values.
 */
#include "engine/PictureChanges.h"

namespace {
unsigned gPictureChanges = 0;
}  // namespace

void MarkPictureChanged() { ++gPictureChanges; }

unsigned PictureChangeCount() { return gPictureChanges; }
