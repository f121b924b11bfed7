/*
 * Looks up the label to show for a playground in a map filled from XML text. Instance loads the
 * file inside its static initialiser, so lookups through it need no separate load.
 */
#include "app/PlaygroundNameConverter.h"

#include "app/TextFile.h"

PlaygroundNameConverter* PlaygroundNameConverter::Instance() {
  static PlaygroundNameConverter* instance = [] {
    static PlaygroundNameConverter converter;
    converter.ReadPlaygroundNames();
    return &converter;
  }();
  return instance;
}

void PlaygroundNameConverter::ReadPlaygroundNames() {
  // Cleared before the read, so a failed one keeps no earlier labels.
  mLabels.clear();
  std::string text;
  if (ReadTextFile("playground_names.xml", "res", text) != FileReadResult::kOk) return;
  ParsePlaygroundNames(text.c_str());
}

void PlaygroundNameConverter::ParsePlaygroundNames(const char* text) {
  ParseAttributePairs(text, "playgrounds", "name", "label", mLabels);
}

void PlaygroundNameConverter::GetPlaygroundName(const std::string& name, std::string& shownName) const {
  auto found = mLabels.find(name);
  shownName = found != mLabels.end() ? found->second : name;
}
