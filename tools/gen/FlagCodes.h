#pragma once
// The country codes of the flag sheet ("xensign_01.png") in the order of its cells: 25 x 17
// pixels each, ten to a row, as the game cuts them. The game keeps its own list of the codes in
// this order; the data tests hold the two together. Portugal has two cells, as in the game's list.

namespace gen {

constexpr int kFlagCellW = 25, kFlagCellH = 17, kFlagsPerRow = 10;

inline const char* const kFlagSheetCodes[] = {
    "US", "AR", "AU", "BE", "BR", "CA", "CL", "CN", "CO", "CR",  //
    "HR", "CZ", "DK", "DE", "DO", "EC", "EG", "SV", "ES", "EE",  //
    "FI", "FR", "GR", "GT", "HN", "HK", "HU", "IN", "ID", "IE",  //
    "IL", "IT", "JM", "KZ", "KR", "KW", "LV", "LB", "LT", "LU",  //
    "MO", "MY", "MX", "NL", "NZ", "NI", "NO", "AT", "PK", "PA",  //
    "PY", "PE", "PH", "PL", "PT", "PT", "MT", "MD", "RO", "RU",  //
    "SA", "CH", "SG", "SK", "SI", "ZA", "LK", "SE", "TW", "TH",  //
    "TR", "AE", "GB", "UY", "VE", "VN", "JP", "UNKNOWN",
};
constexpr int kFlagCount = sizeof(kFlagSheetCodes) / sizeof(kFlagSheetCodes[0]);

}  // namespace gen
