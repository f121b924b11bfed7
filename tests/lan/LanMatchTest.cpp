// Two games on one machine play each other over 127.0.0.1, as two people would: the battle
// server program pairs them, each game is the real program in a run folder of its own (the
// shared data linked in, its own profile), driven by a script of clicks and keys
// (player/LanPlayer.cpp) that writes what its game shows into the run folder. The first match
// is played to its result, turn by turn; in the second one the joiner leaves mid-match.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "net/BattleServerProcess.h"
#include "net/UdpTestSocket.h"
#include "support/FolderListing.h"
#include "support/Scratch.h"

namespace {

namespace fs = std::filesystem;

// The whole run of both games: pairing, loading, two matches. The host's characters start
// within the cannon's reach of the middle, some twenty cells from the edge they walk off, and
// both games run in real time under the sanitizers beside every other test: about two minutes
// on a quiet machine, over four on a busy one.
constexpr auto kBound = std::chrono::seconds(480);
// How far apart the two games may see a character after a turn, in metres and life points.
constexpr double kTolerance = 0.01;

// What the game writes: these stay out of the shared data's links.
bool WrittenByTheGame(const std::string& name) {
  return name == "brakmolen" || name == "profile" || name == "custom_playground" || name == "gamesave.dat";
}

// Four different loopback ports free now, for the two games' preset ports.
std::vector<int> FreePorts() {
  std::vector<UdpTestSocket> sockets(4);  // held together, so that no two are the same
  std::vector<int> ports;
  for (const UdpTestSocket& socket : sockets) ports.push_back(socket.Port());
  return ports;
}

// A run folder of one game: the shared data linked in, a profile naming the server and ports.
fs::path MakeRunFolder(const fs::path& where, const std::string& name, int serverPort, int port1, int port2) {
  const fs::path run = where / name;
  fs::create_directories(run / "profile");
  for (const fs::directory_entry& entry : fs::directory_iterator(BRAK_RUN_DIR)) {
    const std::string file = entry.path().filename().string();
    if (!WrittenByTheGame(file)) fs::create_symlink(entry.path(), run / file);
  }
  std::ofstream profile(run / "profile" / "profile.xml");
  profile << "<properties>\n"
          << "  <property key=\"BattleServerIP\" value=\"127.0.0.1\" />\n"
          << "  <property key=\"BattleServerPort\" value=\"" << serverPort << "\" />\n"
          << "  <property key=\"LocalPresetPort1\" value=\"" << port1 << "\" />\n"
          << "  <property key=\"LocalPresetPort2\" value=\"" << port2 << "\" />\n"
          << "</properties>\n";
  return run;
}

// One scripted game in its run folder, its output in "player.log" there.
class PlayerProcess {
 public:
  PlayerProcess(const fs::path& run, const std::vector<std::string>& script) : mRun(run) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, run.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "player.log", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<std::string> args = {BRAK_LAN_PLAYER_PATH};
    args.insert(args.end(), script.begin(), script.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    if (posix_spawn(&mPid, BRAK_LAN_PLAYER_PATH, &actions, nullptr, argv.data(), environ) != 0) mPid = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~PlayerProcess() {
    if (mPid <= 0) return;
    kill(mPid, SIGKILL);
    waitpid(mPid, nullptr, 0);
  }
  PlayerProcess(const PlayerProcess&) = delete;
  PlayerProcess& operator=(const PlayerProcess&) = delete;

  // True once the program has ended with status 0; false while it runs.
  bool Ended(int* status) {
    if (mPid <= 0) return true;
    if (waitpid(mPid, status, WNOHANG) != mPid) return false;
    mPid = -1;
    return true;
  }
  std::vector<std::string> Trace() const {
    std::vector<std::string> lines;
    std::ifstream in(mRun / "lan_trace.txt");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  bool Traced(const std::string& line) const {
    for (const std::string& l : Trace()) {
      if (l == line) return true;
    }
    return false;
  }
  std::string Log() const { return testsupport::ReadFileBytes((mRun / "player.log").string()); }

 private:
  fs::path mRun;
  pid_t mPid = -1;
};

// The lines of one match of a trace: from its "playing as" line to the line after its end.
struct MatchTrace {
  std::string role;
  std::string seed;  // at its first turn
  std::map<int, std::string> turns;  // the turn's number: its snapshot
  std::vector<std::string> lines;
};

std::vector<MatchTrace> Matches(const std::vector<std::string>& trace) {
  std::vector<MatchTrace> matches;
  for (const std::string& line : trace) {
    if (line.rfind("playing as ", 0) == 0) {
      matches.emplace_back();
      matches.back().role = line.substr(11);
    }
    if (matches.empty()) continue;
    MatchTrace& match = matches.back();
    match.lines.push_back(line);
    if (line.rfind("turn ", 0) != 0) continue;
    match.turns[std::atoi(line.c_str() + 5)] = line;
    // "turn N side S seed X | ...": the treasures' seed as the turn begins.
    const size_t seed = line.find(" seed ");
    if (match.seed.empty() && seed != std::string::npos) match.seed = line.substr(seed + 6, line.find(' ', seed + 6) - seed - 6);
  }
  return matches;
}

bool Has(const MatchTrace& match, const std::string& prefix) {
  for (const std::string& line : match.lines) {
    if (line.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// The numbers of a snapshot line, in order.
std::vector<double> Numbers(const std::string& line) {
  std::vector<double> numbers;
  std::istringstream in(line);
  for (std::string word; in >> word;) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (end && *end == '\0') numbers.push_back(value);
  }
  return numbers;
}

void ExpectSameSnapshots(const MatchTrace& a, const MatchTrace& b) {
  int compared = 0;
  for (const auto& turn : a.turns) {
    auto other = b.turns.find(turn.first);
    if (other == b.turns.end()) continue;
    const std::vector<double> x = Numbers(turn.second), y = Numbers(other->second);
    ASSERT_EQ(x.size(), y.size()) << turn.second << "\n" << other->second;
    for (size_t i = 0; i < x.size(); ++i)
      EXPECT_NEAR(x[i], y[i], kTolerance) << "turn " << turn.first << "\n" << turn.second << "\n" << other->second;
    ++compared;
  }
  EXPECT_GE(compared, 3) << "turns seen by both games";
}

TEST(LanMatchTest, TwoGamesPairedThroughTheServerPlayAMatchToItsResultThenOneLeavesTheNext) {
  ServerProcess server("normal");
  ASSERT_GT(server.Port(), 0);
  testsupport::ScratchDir scratch;
  const fs::path where = scratch.path();
  const std::map<std::string, std::string> shared = testsupport::FolderListing(BRAK_RUN_DIR);
  const std::vector<int> ports = FreePorts();
  const fs::path runA = MakeRunFolder(where, "a", server.Port(), ports[0], ports[1]);
  const fs::path runB = MakeRunFolder(where, "b", server.Port(), ports[2], ports[3]);

  // The first game waits in the room before the second one asks: the first hosts.
  const auto deadline = std::chrono::steady_clock::now() + kBound;
  PlayerProcess a(runA, {"1", "quit"});
  while (!a.Traced("room requested") && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(a.Traced("room requested")) << a.Log();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  PlayerProcess b(runB, {"1", "quit"});

  int statusA = -1, statusB = -1;
  bool endedA = false, endedB = false;
  while (!(endedA && endedB) && std::chrono::steady_clock::now() < deadline) {
    endedA = endedA || a.Ended(&statusA);
    endedB = endedB || b.Ended(&statusB);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(endedA && endedB) << "A:\n" << a.Log() << "\nB:\n" << b.Log();
  EXPECT_EQ(statusA, 0) << a.Log();
  EXPECT_EQ(statusB, 0) << b.Log();

  const std::vector<MatchTrace> matchesA = Matches(a.Trace()), matchesB = Matches(b.Trace());
  ASSERT_EQ(matchesA.size(), 2u) << a.Log();
  ASSERT_EQ(matchesB.size(), 2u) << b.Log();

  // The first match: one host, the same treasures, the same characters after every turn, and
  // the same result on both sides, scored: the host walked both its characters off the edge.
  const MatchTrace& host = matchesA[0];
  const MatchTrace& joiner = matchesB[0];
  EXPECT_EQ(host.role, "host");
  EXPECT_EQ(joiner.role, "joiner");
  EXPECT_FALSE(host.seed.empty());
  EXPECT_EQ(host.seed, joiner.seed);
  EXPECT_NE(host.seed, "0");
  ExpectSameSnapshots(host, joiner);
  EXPECT_TRUE(Has(host, "walking off"));
  EXPECT_TRUE(Has(joiner, "firing"));
  EXPECT_TRUE(Has(host, "dialog PLAYER2 WINS")) << a.Log();
  EXPECT_TRUE(Has(joiner, "dialog PLAYER2 WINS")) << b.Log();
  EXPECT_TRUE(Has(host, "left with score -1"));
  EXPECT_TRUE(Has(joiner, "left with score 2"));

  // The second match (either may host it): the joiner leaves while the host has its first turn;
  // the host is told so, and with no lead of two nobody's score changes.
  const bool aHosts = matchesA[1].role == "host";
  const MatchTrace& secondHost = aHosts ? matchesA[1] : matchesB[1];
  const MatchTrace& secondJoiner = aHosts ? matchesB[1] : matchesA[1];
  ASSERT_EQ(secondJoiner.role, "joiner");
  EXPECT_TRUE(Has(secondJoiner, "leaving mid-match"));
  EXPECT_TRUE(Has(secondHost, "dialog OPPONENT LEFT GAME")) << a.Log() << b.Log();
  EXPECT_TRUE(Has(secondHost, aHosts ? "left with score -1" : "left with score 2"));
  EXPECT_TRUE(Has(secondJoiner, aHosts ? "left with score 2" : "left with score -1"));

  // Nothing was written outside the two run folders.
  EXPECT_EQ(testsupport::FolderListing(BRAK_RUN_DIR), shared);
  std::vector<std::string> top;
  for (const fs::directory_entry& entry : fs::directory_iterator(where)) top.push_back(entry.path().filename().string());
  std::sort(top.begin(), top.end());
  EXPECT_EQ(top, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
