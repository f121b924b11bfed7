#pragma once
// Which playground folders each game type plays, as a mask of playground kinds (the bits of
// PlaygroundFileType), and where training and arcade progress is kept in the profile.
#include "ui/GameType.h"

// The menu state's list for a game type, with thumbnails on or off (with them off, the
// trainings and the arcade list the player's own playgrounds too); 0 when no list is asked.
int MenuListMask(GameType gameType, bool thumbnails);
// The thumbnail chooser's own list (the local-network host's chooser lists the internet ones).
int ThumbnailChooserMask(GameType gameType);
// The profile keys' prefix of a training or arcade game type, empty for others.
const char* ProgressPrefix(GameType gameType);
