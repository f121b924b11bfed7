#pragma once
// The message table of the dialogs, indexed from 0, and the upper-casing of texts on screen.
#include <string>

struct StringDefine {
  const char* text;
};

constexpr int kStringCount = 46;
extern const StringDefine gStrings[kStringCount];

// The text with its ASCII letters in upper case.
std::string UpperCase(std::string text);
