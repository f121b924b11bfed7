#pragma once
// Small flags by two-letter country code, cut from the flag sheet "xensign_01.png" (25 x 17
// pixel cells, ten to a row, in the order of gCountryCode). The quads belong to the resource
// manager.
#include <map>
#include <string>

class JQuad;

constexpr int kCountryCodeCount = 78;
// The codes in cell order, "UNKNOWN" last, then an empty entry.
extern const char* const gCountryCode[kCountryCodeCount + 1];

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
