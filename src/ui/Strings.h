#pragma once
// The message table of the dialogs, indexed from 0.

struct StringDefine {
  const char* text;
};

constexpr int kStringCount = 45;
extern const StringDefine gStrings[kStringCount];
