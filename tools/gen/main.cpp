// brakgen <run folder>: writes every data file of the game into the run folder.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "Gen.h"

namespace fs = std::filesystem;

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
