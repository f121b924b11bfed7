// brakserver: the battle server two players of the game meet through (see BattleServer.h).
//
//   brakserver [--address A] [--port N] [--room-seconds S] [--seconds S] [--mode M] [--quiet]
//
// Prints "brakserver listening on A:N (mode M)" once it is ready, and a line for every room
// event unless --quiet. --seconds ends it after that long (0, the default: runs until stopped).
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "BattleServer.h"

namespace {

// The one object the handler touches. A handler may portably write a volatile sig_atomic_t, and
// volatile makes the loop in main read it again on each pass.
volatile sig_atomic_t gStop = 0;

void OnSignal(int) { gStop = 1; }

void Usage() {
  std::fprintf(stderr,
               "usage: brakserver [--address A] [--port N] [--room-seconds S] [--seconds S] [--mode M] [--quiet]\n"
               "  --address A       IPv4 address to listen on (default 0.0.0.0: every interface)\n"
               "  --port N          UDP port (default %d; 0 picks a free one)\n"
               "  --room-seconds S  how long a room waits for a second player (default 120)\n"
               "  --seconds S       stop after S seconds (default 0: run until stopped)\n"
               "  --mode M          normal, or a misbehaviour for tests: room-taken, unknown-room,\n"
               "                    wrong-password, silent, duplicate-pairing, malformed, ask-create\n"
               "  --quiet           print only the listening line\n",
               ServerOptions::kDefaultListenPort);
}

// Accepts only text that is a number to its end: "80x" stops at the x, and an empty text leaves
// end at its start. NaN fails the range comparisons. value is overwritten even on failure.
bool ParseNumber(const char* text, double low, double high, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == '\0' && value >= low && value <= high;
}

bool ParseArguments(int argc, char** argv, ServerOptions& options, double& runSeconds) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--quiet") {
      options.mQuiet = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    double number = 0.0;
    // A known option whose number is malformed or out of range fails its condition, falls through
    // the chain and reaches the final return false, because its name is not --mode.
    if (arg == "--address") {
      options.mAddress = value;
    } else if (arg == "--port" && ParseNumber(value, 0, 65535, number)) {
      options.mPort = static_cast<int>(number);
    } else if (arg == "--room-seconds" && ParseNumber(value, 1, 86400, number)) {
      options.mRoomSeconds = number;
    } else if (arg == "--seconds" && ParseNumber(value, 0, 1e9, number)) {
      runSeconds = number;
    } else if (arg != "--mode" || !ParseServerMode(value, options.mMode)) {
      return false;
    }
  }
  return true;
}

double Now() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

// Exit status 2 means bad arguments, 1 a socket that could not be opened, and 0 a stop by signal
// or by --seconds.
int main(int argc, char** argv) {
  ServerOptions options;
  double runSeconds = 0.0;
  if (!ParseArguments(argc, argv, options, runSeconds)) {
    Usage();
    return 2;
  }
  BattleServer server(options);
  std::string error;
  if (!server.Open(error)) {
    std::fprintf(stderr, "brakserver: %s\n", error.c_str());
    return 1;
  }
  signal(SIGINT, OnSignal);
  signal(SIGTERM, OnSignal);
  // The address and port come from the socket, so with --port 0 this line tells which port was
  // picked. The flush lets a program reading through a pipe see it at once.
  std::printf("brakserver listening on %s:%d (mode %s)\n", server.GetAddressText().c_str(), server.GetPort(),
              ServerModeName(options.mMode));
  std::fflush(stdout);
  // An end of 0.0 stands for no time limit. When idle, Poll returns after about 200 ms, which
  // bounds how late the end is noticed.
  double end = runSeconds > 0.0 ? Now() + runSeconds : 0.0;
  while (!gStop && (end == 0.0 || Now() < end)) server.Poll(200);
  return 0;
}
