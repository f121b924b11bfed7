#pragma once
// The window's icon: a large and a small picture in the working directory, drawn with the game's
// data. SDL gives a window one icon picture and the desktop scales it for each place it shows
// it, so the large one is set; the small one stands in when the large one cannot be read.
#include <SDL.h>

#include "host/WindowIconFiles.h"

// The picture of a PNG file as an SDL surface (RGBA, owned by the caller), or null when the
// file is missing, damaged or larger than an icon can be.
SDL_Surface* LoadIconSurface(const char* file);

// Sets the large icon on the window, else the small one; false when neither could be read
// (the window keeps the desktop's default icon).
bool SetWindowIcon(SDL_Window* window);
