#include "host/HostSettings.h"

#include "app/Parameter.h"
#include "app/Profile.h"

float TicksForDebugSetting() { return Parameter::Instance()->mTicksForDebug; }

std::string ProfileSetting(const char* key) {
  // Looked up without storing a default, so asking adds nothing to the saved profile.
  const auto& properties = Profile::Instance()->Properties();
  auto it = properties.find(key);
  return it == properties.end() ? std::string() : it->second;
}
