/*
 * Expands the key table into rows that tie each name, default and rule to a field pointer, so one
 * loop sets the defaults and another applies a file. A value reaches its field only when it is
 * found and passes the row's rule; otherwise the field keeps what it held.
 */
#include "ai/ParameterAI.h"

#include <tinyxml.h>

#include <cmath>

#include "app/Parameter.h"

#define BRAK_PARAMETER_AI_KEY(name, value, rule) \
  {#name, static_cast<float>(value), ParameterAI::Rule::rule, &ParameterAI::name},
const ParameterAI::Key ParameterAI::kKeys[ParameterAI::kCount] = {BRAK_PARAMETER_AI_TABLE(BRAK_PARAMETER_AI_KEY)};
#undef BRAK_PARAMETER_AI_KEY

ParameterAI::ParameterAI() {
  for (const Key& key : kKeys) this->*key.field = key.defaultValue;
}

ParameterAI* ParameterAI::Instance() {
  static ParameterAI* instance = [] {
    static ParameterAI parameters;
    // The result is not needed: a file that cannot be opened leaves the defaults in place.
    parameters.InitParameters("parameters_ai.xml", "res");
    return &parameters;
  }();
  return instance;
}

bool ParameterAI::FindAndGetParameter(const TiXmlHandle& root, const char* name, float& floatValue) {
  return Parameter::FindAndGetParameter(root, name, floatValue);
}

bool ParameterAI::Accepts(Rule rule, float value) {
  // Infinity is above 0, so the Positive rule alone would let it through.
  if (!std::isfinite(value)) return false;
  return rule != Rule::Positive || value > 0.0f;
}

bool ParameterAI::InitParameters(const char* fileName, const char* directory) {
  return Parameter::ReadTuningFile(fileName, directory, [this](const TiXmlHandle& root) { ApplyKeys(root); });
}

void ParameterAI::ParseParameters(const char* text) {
  Parameter::ParseTuningText(text, [this](const TiXmlHandle& root) { ApplyKeys(root); });
}

void ParameterAI::ApplyKeys(const TiXmlHandle& root) {
  for (const Key& key : kKeys) {
    float value = 0.0f;
    if (FindAndGetParameter(root, key.name, value) && Accepts(key.rule, value)) this->*key.field = value;
  }
}
