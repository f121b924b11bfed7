/*
 * Hands out the installed store, or a built-in empty one while gStore is null.
 */
#include "menus/SavedMatchStore.h"

namespace {
SavedMatchStore gNoSavedMatch;
SavedMatchStore* gStore = nullptr;
}  // namespace

SavedMatchStore* GetSavedMatchStore() { return gStore ? gStore : &gNoSavedMatch; }

void SetSavedMatchStore(SavedMatchStore* store) { gStore = store; }
