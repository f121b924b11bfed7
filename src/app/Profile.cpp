/*
 * Loads key and value pairs from an XML file into a map, serves reads and writes from that map,
 * and turns all of it back into XML on saving. Numbers are held as text, so the numeric calls
 * convert on the way. Instance reads the file inside its static initialiser; after that the
 * setters of Profile change memory alone until SaveProfile runs, which the OrientationManager
 * setters call themselves.
 */
#include "app/Profile.h"

#include <tinyxml.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/TextFile.h"
#include "engine/AtomicFile.h"
#include "engine/JFileSystem.h"

namespace {
const char* const kProfileFolder = "profile";
const char* const kProfileFile = "profile.xml";

// atoi's reading of the leading number, without its undefined behaviour on overflow.
int LeadingInteger(const std::string& text) {
  // strtol stops at the ends of long by itself; the two checks below matter where long is wider
  // than int. "12abc" gives 12 and "abc" gives 0.
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}
}  // namespace

Profile* Profile::Instance() {
  static Profile* instance = [] {
    static Profile profile;
    profile.ReadProfile();
    return &profile;
  }();
  return instance;
}

bool Profile::GetProperty(const std::string& key, std::string& value, const std::string& defaultValue) {
  auto found = mProperties.find(key);
  if (found != mProperties.end()) {
    value = found->second;
    return true;
  }
  value = defaultValue;
  mProperties[key] = defaultValue;
  return false;
}

bool Profile::GetProperty(const std::string& key, int& value, int defaultValue) {
  value = defaultValue;
  std::string text;
  const bool found = GetProperty(key, text, std::to_string(defaultValue));
  // The text is either the stored value or the default just stored, so one conversion serves both
  // cases.
  value = LeadingInteger(text);
  return found;
}

void Profile::SetProperty(const std::string& key, int value) { mProperties[key] = std::to_string(value); }

void Profile::SetProperty(const std::string& key, const std::string& value) { mProperties[key] = value; }

void Profile::SetPropertyFloat(const std::string& key, float value) {
  // This first call only measures the text, since large floats need many digits; 0.5 becomes
  // "0.500000", length 8.
  const int length = std::snprintf(nullptr, 0, "%f", static_cast<double>(value));
  std::string text(length > 0 ? static_cast<size_t>(length) : 0u, '\0');
  if (length > 0) std::snprintf(&text[0], text.size() + 1, "%f", static_cast<double>(value));
  mProperties[key] = text;
}

void Profile::ReadProfile() {
  std::string text;
  // Parsed into a local map, so the current properties are replaced only after the whole read has
  // succeeded.
  std::map<std::string, std::string> pairs;
  if (ReadTextFile(kProfileFile, kProfileFolder, text) == FileReadResult::kOk &&
      ParseAttributePairs(text.c_str(), "properties", "key", "value", pairs)) {
    mProperties = std::move(pairs);
    return;
  }
  // A profile that is there but cannot be read is kept under another name, so that the defaults
  // saved in its place destroy neither the part that was whole nor the evidence.
  MoveFileAside(GetPath(kProfileFile, kProfileFolder));
}

void Profile::ParseProperties(const char* text) {
  // A damaged file counts as missing: a profile cut short would otherwise silently lose the
  // progress behind the cut.
  ParseAttributePairs(text, "properties", "key", "value", mProperties);
}

void Profile::PropertiesToString(std::string& text) const {
  TiXmlDocument document;
  TiXmlElement root("properties");
  for (const auto& entry : mProperties) {
    TiXmlElement property("property");
    property.SetAttribute("key", entry.first.c_str());
    property.SetAttribute("value", entry.second.c_str());
    root.InsertEndChild(property);
  }
  // InsertEndChild stores a copy, so root must have all its children before this call; later
  // additions to it would not reach the output.
  document.InsertEndChild(root);
  TiXmlPrinter printer;
  printer.SetIndent("    ");
  printer.SetLineBreak("\n");
  document.Accept(&printer);
  text = printer.CStr();
}

bool Profile::SaveProfile() {
  std::string text;
  PropertiesToString(text);
  if (!EnsureFolder(kProfileFolder)) return false;
  return WriteFileAtomically(GetPath(kProfileFile, kProfileFolder), text);
}

void OrientationManager::SetRightHand(bool rightHand) {
  Profile::Instance()->SetProperty("RightHand", rightHand ? 1 : 0);
  // This writes the whole map, so other unsaved properties reach the file too.
  Profile::Instance()->SaveProfile();
}

void OrientationManager::SetOrientationLeft(bool orientationLeft) {
  Profile::Instance()->SetProperty("OrientationLeft", orientationLeft ? 1 : 0);
  Profile::Instance()->SaveProfile();
}
