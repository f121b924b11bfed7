#include "app/Parameter.h"

#include <tinyxml.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/TextFile.h"
#include "engine/XmlText.h"

#define BRAK_PARAMETER_KEY(name, value) {#name, static_cast<float>(value), &Parameter::name},
const Parameter::Key Parameter::kKeys[Parameter::kCount] = {BRAK_PARAMETER_TABLE(BRAK_PARAMETER_KEY)};
#undef BRAK_PARAMETER_KEY

Parameter::Parameter() {
  for (const Key& key : kKeys) this->*key.field = key.defaultValue;
}

Parameter* Parameter::Instance() {
  static Parameter* instance = [] {
    static Parameter parameters;
    parameters.InitParameters("parameters.xml", "res");
    return &parameters;
  }();
  return instance;
}

namespace {

// The leading number of the text, read the way strtod reads it ("7e1" is 70, "12abc" is 12).
// Text that does not start with a number, and numbers no float can hold (infinities, NaN,
// magnitudes beyond the float range), are refused: they would poison physics and frame counts.
bool ReadLeadingFloat(const char* text, float& value) {
  if (!text) return false;
  char* end = nullptr;
  const double number = std::strtod(text, &end);
  if (end == text || !std::isfinite(number)) return false;
  if (std::fabs(number) > static_cast<double>(3.4028234663852886e38)) return false;
  value = static_cast<float>(number);
  return true;
}

}  // namespace

bool Parameter::FindAndGetParameter(const TiXmlHandle& root, const char* key, float& value) {
  const TiXmlElement* element = root.FirstChildElement(key).ToElement();
  if (!element) return false;
  return ReadLeadingFloat(element->Attribute("value"), value);
}

bool Parameter::ReadTuningFile(const char* fileName, const char* directory, const TuningApply& apply) {
  std::string text;
  const FileReadResult read = ReadTextFile(fileName, directory, text);
  if (read == FileReadResult::kCannotOpen) return false;
  if (read == FileReadResult::kOk) ParseTuningText(text.c_str(), apply);
  return true;
}

void Parameter::ParseTuningText(const char* text, const TuningApply& apply) {
  TiXmlDocument document;
  // A damaged file is not taken in part: TinyXML keeps what it read before the error.
  if (!ParseXmlText(text, TIXML_DEFAULT_ENCODING, &document)) return;
  TiXmlHandle root = TiXmlHandle(&document).FirstChildElement("parameters");
  if (!root.ToElement()) return;
  apply(root);
}

bool Parameter::InitParameters(const char* fileName, const char* directory) {
  return ReadTuningFile(fileName, directory, [this](const TiXmlHandle& root) { ApplyKeys(root); });
}

void Parameter::ParseParameters(const char* text) {
  ParseTuningText(text, [this](const TiXmlHandle& root) { ApplyKeys(root); });
}

bool Parameter::Accepts(float Parameter::*field, float value) {
  if (field == &Parameter::mTicksForDebug) return value >= kMinTicksForDebug && value <= kMaxTicksForDebug;
  if (field == &Parameter::mBulletNailCount || field == &Parameter::mBulletWormCount)
    return value >= 1.0f && value <= kMaxBulletsPerShot;
  return true;
}

void Parameter::ApplyKeys(const TiXmlHandle& root) {
  for (const Key& key : kKeys) {
    float value = 0.0f;
    if (FindAndGetParameter(root, key.name, value) && Accepts(key.field, value)) this->*key.field = value;
  }
}

int Parameter::ToCount(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return INT_MAX;
  if (value <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}
