// brakcpu [--run <folder>] [--turns <n>] <playground> <seed>
//   Plays a whole match of the computer against itself (game type 7) on the named playground
//   (e.g. duel_01) without a window, as fast as the machine allows, and prints a line for every
//   turn and every shot and the result. The same playground and seed play the same match. The
//   run folder is the build's own unless --run names one; a match with no result after --turns
//   turns (default 100) stops there.
//   Exit status: 0 with a result, 1 without one, 2 when the match could not be set up.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CpuMatch.h"
#include "HeadlessGame.h"

namespace {

constexpr unsigned long kDefaultTurns = 100;
constexpr unsigned long kMostTurns = 100000;

int Usage() {
  std::fprintf(stderr, "usage: brakcpu [--run <folder>] [--turns <n>] <playground> <seed>\n");
  return 2;
}

// A whole number from lowest to highest, nothing else in the text.
bool ParseNumber(const char* text, unsigned long lowest, unsigned long highest, unsigned long& value) {
  if (!text || *text < '0' || *text > '9') return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoul(text, &end, 10);
  return errno == 0 && *end == '\0' && value >= lowest && value <= highest;
}

}  // namespace

int main(int argc, char** argv) {
  std::string runFolder = BRAK_RUN_DIR;
  unsigned long turns = kDefaultTurns;
  int arg = 1;
  for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
    const std::string option = argv[arg];
    if (option == "--run")
      runFolder = argv[arg + 1];
    else if (option != "--turns" || !ParseNumber(argv[arg + 1], 1, kMostTurns, turns))
      return Usage();
  }
  unsigned long seed = 0;
  if (argc - arg != 2 || !ParseNumber(argv[arg + 1], 0, 0xffffffffUL, seed)) return Usage();

  cpumatch::HeadlessGame game(runFolder);
  if (!game.ok()) {
    std::fprintf(stderr, "brakcpu: %s\n", game.Error().c_str());
    return 2;
  }
  cpumatch::CpuMatch match(argv[arg], static_cast<uint32_t>(seed));
  match.OnLine([](const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
  });
  std::fputs(match.Log().c_str(), stdout);  // the lines written before anyone listened
  if (!match.Start()) return 2;
  return match.PlayToResult(static_cast<int>(turns)) ? 0 : 1;
}
