#pragma once
// The data generator's registry. Every area of data (host pictures, atlases, fonts, sounds,
// tunes, playgrounds, ...) lives in its own gen_*.cpp file and registers one step with
// BRAKGEN_STEP, or a step of independent parts with BRAKGEN_STEP_PARTS. main runs the parts of
// every step on several threads at once; each part writes files of its own, so the output never
// depends on the order the parts run in, nor on link order.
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
// Part `part` (0 to the step's part count - 1) of a step of parts.
using PartFn = std::function<bool(const Context&, int part)>;
using PartCountFn = std::function<int()>;

struct StepRegistrar {
  StepRegistrar(const char* name, StepFn fn);
  StepRegistrar(const char* name, PartCountFn parts, PartFn fn);
};

// A step: its parts may run at the same time as each other and as every other step's parts, so
// no two parts write the same file or change anything they share without a lock.
struct Step {
  std::string name;
  PartCountFn parts;  // how many parts (asked when the generator starts)
  PartFn fn;
};
std::vector<Step>& Steps();

}  // namespace gen

#define BRAKGEN_CONCAT2(a, b) a##b
#define BRAKGEN_CONCAT(a, b) BRAKGEN_CONCAT2(a, b)
// BRAKGEN_STEP("name", function): registers a generation step that returns true on success.
#define BRAKGEN_STEP(name, fn) static ::gen::StepRegistrar BRAKGEN_CONCAT(sBrakgenStep, __LINE__)(name, fn)
// BRAKGEN_STEP_PARTS("name", countFunction, partFunction): a step of countFunction() parts that
// do not depend on each other; partFunction(ctx, i) writes part i and returns true on success.
#define BRAKGEN_STEP_PARTS(name, count, fn) \
  static ::gen::StepRegistrar BRAKGEN_CONCAT(sBrakgenStep, __LINE__)(name, count, fn)
