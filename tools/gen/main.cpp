// brakgen <run folder>: writes every data file of the game into the run folder.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Gen.h"

namespace fs = std::filesystem;

namespace gen {

std::vector<Step>& Steps() {
  static std::vector<Step> steps;
  return steps;
}

StepRegistrar::StepRegistrar(const char* name, StepFn fn) { Steps().push_back({name, std::move(fn)}); }

std::string Context::Path(const std::string& relative) const {
  fs::path p = fs::path(outDir) / relative;
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  return p.string();
}

bool Context::WriteFile(const std::string& relative, const std::string& bytes) const {
  std::ofstream out(Path(relative), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "brakgen: cannot write %s\n", relative.c_str());
    return false;
  }
  return true;
}

}  // namespace gen

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: brakgen <run folder>\n");
    return 2;
  }
  gen::Context ctx;
  ctx.outDir = argv[1];
  std::error_code ec;
  fs::create_directories(ctx.outDir, ec);
  auto steps = gen::Steps();
  std::sort(steps.begin(), steps.end(), [](const gen::Step& a, const gen::Step& b) { return a.name < b.name; });
  int failures = 0;
  for (const auto& step : steps) {
    if (!step.fn(ctx)) {
      std::fprintf(stderr, "brakgen: step %s failed\n", step.name.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
