#include "app/PlaygroundNameConverter.h"

#include <tinyxml.h>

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
  mLabels.clear();
  std::string text;
  if (ReadTextFile("playground_names.xml", "res", text) != FileReadResult::kOk) return;
  ParsePlaygroundNames(text.c_str());
}

void PlaygroundNameConverter::ParsePlaygroundNames(const char* text) {
  mLabels.clear();
  TiXmlDocument document;
  document.Parse(text);
  if (document.Error()) return;  // never half a file: TinyXML keeps what it read before an error
  const TiXmlElement* root = document.FirstChildElement("playgrounds");
  if (!root) return;
  for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
    const char* name = e->Attribute("name");
    const char* label = e->Attribute("label");
    if (name && label) mLabels[name] = label;
  }
}

void PlaygroundNameConverter::GetPlaygroundName(const std::string& name, std::string& shownName) const {
  auto found = mLabels.find(name);
  shownName = found != mLabels.end() ? found->second : name;
}
