#pragma once
// The names shown to the player for the built-in playgrounds, from "playground_names.xml" in
// folder "res". A playground without a label shows its own name.
#include <map>
#include <string>

class PlaygroundNameConverter {
 public:
  // The singleton, created on first use, when it reads the file.
  static PlaygroundNameConverter* Instance();

  // An empty converter that reads nothing (tests use it with a scratch working folder).
  PlaygroundNameConverter() = default;

  // Replaces the labels by those of the file; a missing or damaged file leaves none.
  void ReadPlaygroundNames();
  // Replaces the labels by the text's: every child of the first top-level "playgrounds" element
  // that carries both "name" and "label" (a later duplicate wins). Damaged text leaves none.
  void ParsePlaygroundNames(const char* text);
  // The label stored under the name (exact, case-sensitive), or the name itself.
  void GetPlaygroundName(const std::string& name, std::string& shownName) const;

  const std::map<std::string, std::string>& Labels() const { return mLabels; }

 private:
  std::map<std::string, std::string> mLabels;
};
