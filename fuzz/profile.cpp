// Feeds arbitrary bytes to the profile reader, then prints what it kept and reads that back:
// no crash, and what the game saves must read back as the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Profile profile;
  profile.ParseProperties(text.c_str());
  int number = 0;
  profile.GetProperty("SoundIsOn", number, 1);
  std::string saved;
  profile.PropertiesToString(saved);
  Profile again;
  again.ParseProperties(saved.c_str());
  if (again.Properties() != profile.Properties()) std::abort();
  return 0;
}
