#pragma once
// The computer opponent's tuning: fourteen floats with built-in defaults, overridden by
// "res/parameters_ai.xml", a file of the same form as "parameters.xml" and read by the same
// reader (Parameter::ReadTuningFile).
//
// Like Parameter, the singleton lives in a function-local static and is read on first use; the
// values that the shot evaluation copies are taken through functions (ShotTuning::Game), never
// into namespace-scope variables initialised from another file.

class TiXmlHandle;

// Every key in field order with its default and the rule a value read from the file must pass.
// The default is kept as written so that the data generator prints exactly this text.
//   Finite:   any finite number.
//   Positive: a finite number above 0 (the value is a divisor).
#define BRAK_PARAMETER_AI_TABLE(X) \
  X(mWeightingCoefficientOfDistance, 1, Finite) \
  X(mWeightingCoefficientOfTargetLife, 10, Finite) \
  X(mWeightingCoefficientOfBulletNearestDistance, 5, Finite) \
  X(mWeightingCoefficientOfHurtExpected, 10, Finite) \
  X(mHurtExpectedByGun, 0.5, Finite) \
  X(mHurtExpectedByCannon, 1, Finite) \
  X(mHurtExpectedByStick, 2, Finite) \
  X(mAngleRandomFactorForGrenade, 0.25, Finite) \
  X(mAngleRandomFactorForCannon, 0.20943952, Finite) \
  X(mSpeedRandomFactorForCannon, 0.2, Finite) \
  X(mAngleRandomFactorForGun, 0.1, Finite) \
  X(mEvalutingRandomFactor, 18, Finite) \
  X(mWalkSpeed_Debug_Test_Flag, 0, Finite) \
  X(mWalkSpeedScale, 0.79, Positive)

class ParameterAI {
 public:
  static constexpr int kCount = 14;

  // The singleton: defaults, then "parameters_ai.xml" in folder "res", read once on first use.
  static ParameterAI* Instance();

  // A fresh record holding the defaults; reads nothing (tests and tools use it directly).
  ParameterAI();
  virtual ~ParameterAI() {}

  // Reads a tuning file and applies every key it gives whose value passes the key's rule; the
  // others keep their values. False only when the file cannot be opened.
  bool InitParameters(const char* fileName, const char* directory);
  // Applies the keys of a tuning file's text; damaged text changes nothing.
  void ParseParameters(const char* text);

  // The first child element called name under root whose attribute "value" starts with a
  // finite number; the number goes to floatValue. Otherwise false and floatValue is left alone.
  static bool FindAndGetParameter(const TiXmlHandle& root, const char* name, float& floatValue);

  enum class Rule { Finite, Positive };
  struct Key {
    const char* name;
    float defaultValue;
    Rule rule;
    float ParameterAI::*field;
  };
  static const Key kKeys[kCount];
  // Whether a value read for a key may replace the current one.
  static bool Accepts(Rule rule, float value);

#define BRAK_PARAMETER_AI_FIELD(name, value, rule) float name;
  BRAK_PARAMETER_AI_TABLE(BRAK_PARAMETER_AI_FIELD)
#undef BRAK_PARAMETER_AI_FIELD

 private:
  void ApplyKeys(const TiXmlHandle& root);
};
