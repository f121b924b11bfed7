/*
 * Fills a map from country code to flag quad and answers lookups from it; until InitCountryFlags
 * has run, GetCountryFlag finds nothing.
 */
#include "app/CountryFlag.h"

#include "engine/JResourceManager.h"

namespace {
constexpr const char* kFlagSheet = "xensign_01.png";
}

CountryFlag* CountryFlag::Instance() {
  static CountryFlag instance;
  return &instance;
}

void CountryFlag::InitCountryFlags() {
  JResourceManager* resources = JResourceManager::GetInstance();
  for (int i = 0; i < kCountryCodeCount; ++i) {
    // Entry 23 falls in column 3 of row 2, so its cell starts at (75, 34).
    const float x = static_cast<float>((i % kFlagsPerRow) * kFlagWidth);
    const float y = static_cast<float>((i / kFlagsPerRow) * kFlagHeight);
    mFlags[gCountryCode[i]] = resources->GetSubQuad(kFlagSheet, x, y, kFlagWidth, kFlagHeight);
  }
}

JQuad* CountryFlag::GetCountryFlag(const std::string& code) const {
  auto found = mFlags.find(code);
  if (found != mFlags.end()) return found->second;
  found = mFlags.find("UNKNOWN");
  return found != mFlags.end() ? found->second : nullptr;
}
