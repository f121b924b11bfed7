// The generator's registry of steps and the run-folder context, shared by every tool that
// writes into the run folder.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Gen.h"

namespace fs = std::filesystem;

namespace gen {

// Keeps the list of generation steps and turns relative names into files inside the run folder.
// Registrars append to Steps() during static initialisation; its function-local static is built on
// the first call, so link order cannot leave it unconstructed.
std::vector<Step>& Steps() {
  static std::vector<Step> steps;
  return steps;
}

StepRegistrar::StepRegistrar(const char* name, StepFn fn) {
  // A plain step is stored as one part, and its part number is dropped.
  Steps().push_back({name, [] { return 1; }, [fn = std::move(fn)](const Context& ctx, int) { return fn(ctx); }});
}

StepRegistrar::StepRegistrar(const char* name, PartCountFn parts, PartFn fn) {
  Steps().push_back({name, std::move(parts), std::move(fn)});
}

std::string Context::Path(const std::string& relative) const {
  fs::path p = fs::path(outDir) / relative;
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  return p.string();
}

bool Context::WriteFile(const std::string& relative, const std::string& bytes) const {
  // Path ignores folder errors; a failed open shows in the stream check below.
  std::ofstream out(Path(relative), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "brakgen: cannot write %s\n", relative.c_str());
    return false;
  }
  return true;
}

}  // namespace gen
