/*
 * Holds one process-wide record pointer and falls back to a do-nothing object while it is null.
 */
#include "app/SavedMatchRecord.h"

namespace {
SavedMatchRecord gNoSavedMatch;
SavedMatchRecord* gRecord = nullptr;
}  // namespace

SavedMatchRecord* GetSavedMatchRecord() { return gRecord ? gRecord : &gNoSavedMatch; }

void SetSavedMatchRecord(SavedMatchRecord* record) { gRecord = record; }
