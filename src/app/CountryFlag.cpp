#include "app/CountryFlag.h"

#include "engine/JResourceManager.h"

const char* const gCountryCode[kCountryCodeCount + 1] = {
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
