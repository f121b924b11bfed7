// The tuning files res/parameters.xml and res/parameters_ai.xml, every key at its default, and
// the playground names file res/playground_names.xml.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Gen.h"
#include "PlaygroundNames.h"
#include "ai/ParameterAI.h"
#include "app/Parameter.h"

namespace gen {

std::vector<PlaygroundLabel>& PlaygroundLabels() {
  static std::vector<PlaygroundLabel> labels;
  return labels;
}

namespace {

std::string EscapeAttribute(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A tuning file: root "parameters" with one element per key carrying the attribute "value".
std::string TuningFile(const std::vector<std::pair<std::string, std::string>>& keys) {
  std::string text = "<parameters>\n";
  for (const auto& key : keys) text += "    <" + key.first + " value=\"" + key.second + "\" />\n";
  text += "</parameters>\n";
  return text;
}

// The defaults exactly as the key table writes them.
std::vector<std::pair<std::string, std::string>> GameTuning() {
  return {
#define BRAK_PARAMETER_TEXT(name, value) {#name, #value},
      BRAK_PARAMETER_TABLE(BRAK_PARAMETER_TEXT)
#undef BRAK_PARAMETER_TEXT
  };
}

// The computer opponent's tuning, in its field order.
std::vector<std::pair<std::string, std::string>> OpponentTuning() {
  return {
#define BRAK_PARAMETER_AI_TEXT(name, value, rule) {#name, #value},
      BRAK_PARAMETER_AI_TABLE(BRAK_PARAMETER_AI_TEXT)
#undef BRAK_PARAMETER_AI_TEXT
  };
}

std::string PlaygroundNamesFile() {
  std::vector<PlaygroundLabel> labels = PlaygroundLabels();
  std::stable_sort(labels.begin(), labels.end(),
                   [](const PlaygroundLabel& a, const PlaygroundLabel& b) { return a.name < b.name; });
  if (labels.empty()) return "<playgrounds />\n";
  std::string text = "<playgrounds>\n";
  for (const PlaygroundLabel& l : labels)
    text += "    <playground name=\"" + EscapeAttribute(l.name) + "\" label=\"" + EscapeAttribute(l.label) + "\" />\n";
  text += "</playgrounds>\n";
  return text;
}

bool WriteTuning(const Context& ctx) {
  return ctx.WriteFile("res/parameters.xml", TuningFile(GameTuning())) &&
         ctx.WriteFile("res/parameters_ai.xml", TuningFile(OpponentTuning())) &&
         ctx.WriteFile("res/playground_names.xml", PlaygroundNamesFile());
}

}  // namespace

BRAKGEN_STEP("tuning", WriteTuning);

}  // namespace gen
