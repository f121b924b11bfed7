#pragma once
// The data generator's registry. Every area of data (host pictures, atlases, fonts, sounds,
// tunes, playgrounds, ...) lives in its own gen_*.cpp file and registers one step with
// BRAKGEN_STEP; main runs the steps in name order, so the output never depends on link order.
#include <functional>
#include <string>
#include <vector>

namespace gen {

struct Context {
  std::string outDir;  // the run folder; every file is written relative to it
  // Path of a file inside the run folder; creates the folders on the way.
  std::string Path(const std::string& relative) const;
  // Writes bytes to a file inside the run folder; false (and a message) when it fails.
  bool WriteFile(const std::string& relative, const std::string& bytes) const;
};

using StepFn = std::function<bool(const Context&)>;

struct StepRegistrar {
  StepRegistrar(const char* name, StepFn fn);
};

struct Step {
  std::string name;
  StepFn fn;
};
std::vector<Step>& Steps();

}  // namespace gen

#define BRAKGEN_CONCAT2(a, b) a##b
#define BRAKGEN_CONCAT(a, b) BRAKGEN_CONCAT2(a, b)
// BRAKGEN_STEP("name", function): registers a generation step that returns true on success.
#define BRAKGEN_STEP(name, fn) static ::gen::StepRegistrar BRAKGEN_CONCAT(sBrakgenStep, __LINE__)(name, fn)
