#pragma once
// The game's picture can change between frames without a touch reaching the game: a view is
// pushed or popped, a dialog appears, a state gives way to the next, a picture is loaded.
// Whatever makes such a change counts it here. The host draws the game anew when the count has
// moved since the game's last drawn frame; when it has not, and nothing animates, it sleeps.
//
// Every call is made on the main thread.

// Counts one change of the game's picture.
void MarkPictureChanged();
// The changes counted so far (wrapping).
unsigned PictureChangeCount();
