/*
 * Reads whole files into memory, makes folders and turns XML attributes into a name/value map,
 * reporting trouble through return values.
 */
#include "app/TextFile.h"

#include <filesystem>
#include <system_error>

#include <tinyxml.h>

#include "engine/JFileSystem.h"
#include "engine/XmlText.h"

namespace fs = std::filesystem;

FileReadResult ReadTextFile(const char* file, const char* folder, std::string& text, size_t limit) {
  text.clear();
  JFileSystem* files = JFileSystem::GetInstance();
  if (!files->OpenFile(file, folder)) return FileReadResult::kCannotOpen;
  const size_t size = files->GetFileSize();
  // Checked before the buffer grows, so an oversized file costs no memory.
  if (size > limit) {
    files->CloseFile();
    return FileReadResult::kDamaged;
  }
  text.resize(size);
  const size_t got = size > 0 ? files->ReadFile(&text[0], size) : 0;
  files->CloseFile();
  // A partial read is thrown away so that callers never parse half a file.
  if (got != size) {
    text.clear();
    return FileReadResult::kDamaged;
  }
  return FileReadResult::kOk;
}

bool EnsureFolder(const std::string& folder) {
  std::error_code ec;
  // The error_code overloads report file system failures without throwing.
  if (fs::is_directory(folder, ec)) return true;
  fs::create_directories(folder, ec);
  // Asks again because create_directories also returns false when nothing had to be created.
  return fs::is_directory(folder, ec);
}

bool ParseAttributePairs(const char* text, const char* root, const char* keyAttribute, const char* valueAttribute,
                         std::map<std::string, std::string>& pairs) {
  pairs.clear();
  TiXmlDocument document;
  if (!ParseXmlText(text, TIXML_DEFAULT_ENCODING, &document)) return false;
  const TiXmlElement* top = document.FirstChildElement(root);
  if (!top) return false;
  for (const TiXmlElement* e = top->FirstChildElement(); e; e = e->NextSiblingElement()) {
    const char* key = e->Attribute(keyAttribute);
    const char* value = e->Attribute(valueAttribute);
    // Children lacking either attribute are skipped without making the whole text invalid.
    if (key && value) pairs[key] = value;
  }
  return true;
}
