#pragma once
// A sound library stand-in for the sound table tests: a sample is the text of its file, and
// every call is written to a log ("load <text>", "play <text>", "play <text> loop", "free
// <text>", "volume <n>").
#include <memory>
#include <string>
#include <vector>

#include "engine/JSoundSystem.h"

namespace soundtest {

class SoundRecorder : public ISoundBackend {
 public:
  explicit SoundRecorder(std::vector<std::string>* log) : mLog(log) {}
  ~SoundRecorder() override {
    for (std::string* s : mSamples) delete s;
  }
  bool Open() override { return true; }
  void* Load(const void* bytes, size_t size) override {
    auto* text = new std::string(static_cast<const char*>(bytes), size);
    mSamples.push_back(text);
    mLog->push_back("load " + *text);
    return text;
  }
  int Play(void* sample, bool looping) override {
    mLog->push_back("play " + *static_cast<std::string*>(sample) + (looping ? " loop" : ""));
    return 0;
  }
  void Stop(int, void*) override {}
  void Free(void* sample) override { mLog->push_back("free " + *static_cast<std::string*>(sample)); }
  void SetMasterVolume(int volume) override { mLog->push_back("volume " + std::to_string(volume)); }
  void Close() override {}

 private:
  std::vector<std::string>* mLog;
  std::vector<std::string*> mSamples;
};

// The log entries that start with the prefix.
inline std::vector<std::string> Matching(const std::vector<std::string>& log, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& line : log)
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  return out;
}

// Makes the recorder the library of the next sound system.
inline void UseRecorder(std::vector<std::string>* log) {
  JSoundSystem::SetNextBackend(std::unique_ptr<ISoundBackend>(new SoundRecorder(log)));
}

}  // namespace soundtest
