#pragma once
// Small flags by two-letter country code, cut from the flag sheet "xensign_01.png" (25 x 17
// pixel cells, ten to a row, in the order of gCountryCode). The quads belong to the resource
// manager.
#include <map>
#include <string>

class JQuad;

constexpr int kCountryCodeCount = 78;
// The codes in cell order, "UNKNOWN" last, then an empty entry. The data generator draws the
// sheet's cells from this list too, so it lives in the header.
inline const char* const gCountryCode[kCountryCodeCount + 1] = {
    "US", "AR", "AU", "BE", "BR", "CA", "CL", "CN", "CO", "CR",  //
    "HR", "CZ", "DK", "DE", "DO", "EC", "EG", "SV", "ES", "EE",  //
    "FI", "FR", "GR", "GT", "HN", "HK", "HU", "IN", "ID", "IE",  //
    "IL", "IT", "JM", "KZ", "KR", "KW", "LV", "LB", "LT", "LU",  //
    "MO", "MY", "MX", "NL", "NZ", "NI", "NO", "AT", "PK", "PA",  //
    "PY", "PE", "PH", "PL", "PT", "PT", "MT", "MD", "RO", "RU",  //
    "SA", "CH", "SG", "SK", "SI", "ZA", "LK", "SE", "TW", "TH",  //
    "TR", "AE", "GB", "UY", "VE", "VN", "JP", "UNKNOWN",        //
    "",
};

class CountryFlag {
 public:
  static constexpr int kFlagWidth = 25;
  static constexpr int kFlagHeight = 17;
  static constexpr int kFlagsPerRow = 10;

  static CountryFlag* Instance();

  // Cuts every flag of the table out of the sheet (a code listed twice keeps its later cell).
  void InitCountryFlags();
  // The flag of the code, or the "UNKNOWN" flag for a code that has none (null before the
  // flags are cut or without the sheet).
  JQuad* GetCountryFlag(const std::string& code) const;
  // Forgets the flags, when the resource manager is about to delete their quads.
  void Clear() { mFlags.clear(); }

 private:
  CountryFlag() {}
  std::map<std::string, JQuad*> mFlags;
};
