#pragma once
// Puts the game's saved-match record (GameSave, "gamesave.dat") behind the two ways the menus
// and the match manager reach the saved match. The record is created, and its file read, at its
// first use, not when it is installed.
class ViewBase;

void InstallSavedMatch();
// Puts the empty seams back.
void UninstallSavedMatch();

// The shutdown save of the match view on the menu state's stack: a local match that has no
// result yet is kept in the saved-match file; a match of another kind is told that the program
// leaves it, which scores a running network match as disconnected. False when a match to be
// kept could not be written.
bool SaveOrLeaveMatch(ViewBase* match);
