#pragma once
// The player's settings and progress: text keys with text values, kept in memory in byte order
// of the keys and in "profile.xml" in folder "profile". Reading a missing key stores its
// default in memory, so the next save writes it out; only an explicit save writes the file, and
// it always writes the whole map.
#include <map>
#include <string>

// Defaults the readers of the network settings pass (a server on this machine).
constexpr const char* kDefaultBattleServerIP = "127.0.0.1";
constexpr int kDefaultServerIP[4] = {127, 0, 0, 1};

class Profile {
 public:
  // The singleton, created on first use, when it reads the file.
  static Profile* Instance();

  // An empty profile that reads nothing (tests use it with a scratch working folder).
  Profile() = default;

  // When the key exists, copies its value and returns true; otherwise copies the default,
  // stores it under the key and returns false.
  bool GetProperty(const std::string& key, std::string& value, const std::string& defaultValue);
  // The integer form: goes through the text form with the default as "%d" text and gives the
  // value's leading decimal number (optional sign and digits; 0 when there are none; held at the
  // ends of the int range). Returns what the text form returned.
  bool GetProperty(const std::string& key, int& value, int defaultValue);

  void SetProperty(const std::string& key, int value);                 // "%d"
  void SetProperty(const std::string& key, const std::string& value);  // text as it is
  void SetPropertyFloat(const std::string& key, float value);          // "%f", e.g. volumes

  // Replaces the map by the file's pairs; a missing or damaged file leaves it as it is. A file
  // that is there but cannot be read (damaged, not a regular file) is moved aside to
  // "profile.xml.damaged" (then "-2", "-3", ...), so the next save does not overwrite it.
  void ReadProfile();
  // Writes the whole map as "profile/profile.xml", creating the folder when it is missing. The
  // text goes to a temporary file first and replaces the old file only once it is complete;
  // false when it could not be written (the values stay in memory).
  bool SaveProfile();

  // Replaces the map by the pairs of the text: every child of the first top-level "properties"
  // element that has both "key" and "value" (a later duplicate wins). Damaged text, or text
  // without that root, leaves the map empty.
  void ParseProperties(const char* text);
  // The map as the file's text: no declaration, four-space indent, one line feed per line.
  void PropertiesToString(std::string& text) const;

  const std::map<std::string, std::string>& Properties() const { return mProperties; }

 private:
  std::map<std::string, std::string> mProperties;
};

// Two hand-held layout preferences, kept in the profile.
class OrientationManager {
 public:
  static void SetRightHand(bool rightHand);              // "RightHand", then save
  static void SetOrientationLeft(bool orientationLeft);  // "OrientationLeft", then save
};
