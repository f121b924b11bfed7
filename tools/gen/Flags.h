#pragma once
// The country-flag sheet: every flag the game can show, simplified to its stripes, crosses,
// discs and stars, in the game's cells (app/CountryFlag.h: the codes in order, the cell size).
#include "Art.h"

namespace gen {

Image FlagSheet();

}  // namespace gen
