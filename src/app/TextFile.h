#pragma once
// Whole-file reading and the attribute-pair reader, shared by the game's own files (tuning,
// profile, names, saved match, playgrounds); they are written through engine/AtomicFile.h.
#include <cstddef>
#include <map>
#include <string>

enum class FileReadResult {
  kOk,          // text holds the whole file
  kCannotOpen,  // no such file, or it cannot be read at all
  kDamaged,     // larger than the limit, or shorter than its size when read: text is empty
};

// Our own files are small; anything larger is not one of them and is never loaded.
constexpr size_t kMaxGameFileBytes = 1u << 20;

// Reads folder + "/" + file through the file system singleton into text (ended by a zero, as
// every std::string is). The file is closed again before returning.
FileReadResult ReadTextFile(const char* file, const char* folder, std::string& text,
                            size_t limit = kMaxGameFileBytes);

// Creates the folder (and its parents) when it does not exist; true when it exists afterwards.
bool EnsureFolder(const std::string& folder);

// Reads name/value pairs kept as attributes of the children of one root element: every child
// (of any element name) of the first top-level element called root that carries both
// attributes is stored, a later duplicate winning. The map is emptied first; damaged text
// (TinyXML keeps what it read before an error) or text without that root leaves it empty.
// Returns whether the text was whole and had the root.
bool ParseAttributePairs(const char* text, const char* root, const char* keyAttribute, const char* valueAttribute,
                         std::map<std::string, std::string>& pairs);
