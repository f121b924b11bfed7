#pragma once
// The shown names of the built-in playgrounds, written into res/playground_names.xml. The
// generator of each playground set adds its labels here (at static initialisation, e.g. from a
// registrar object in its own gen_*.cpp); the file lists them sorted by playground name.
#include <string>
#include <vector>

namespace gen {

struct PlaygroundLabel {
  std::string name;   // the playground name: file name without "playground_" and ".xml"
  std::string label;  // the name shown to the player
};

std::vector<PlaygroundLabel>& PlaygroundLabels();

struct PlaygroundLabelRegistrar {
  PlaygroundLabelRegistrar(const char* name, const char* label) { PlaygroundLabels().push_back({name, label}); }
};

}  // namespace gen
