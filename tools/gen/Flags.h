#pragma once
// The country-flag sheet: every flag the game can show, simplified to its stripes, crosses,
// discs and stars, in the cells FlagCodes.h lays out.
#include "Art.h"

namespace gen {

Image FlagSheet();

}  // namespace gen
