// brakgen [--jobs N] <run folder>: writes every data file of the game into the run folder, the
// parts of its steps on N threads at once (every core unless told).
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Gen.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxJobs = 256;

struct Options {
  std::string outDir;
  int jobs = 0;  // 0: one per core
};

int Usage() {
  std::fprintf(stderr, "usage: brakgen [--jobs N] <run folder>\n");
  return 2;
}

// A whole number from 1 to kMaxJobs, or 0 when the text is anything else.
int ParseJobs(const char* text) {
  char* end = nullptr;
  const long jobs = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || jobs < 1 || jobs > kMaxJobs) return 0;
  return static_cast<int>(jobs);
}

// False for an option it does not know, a missing or bad count, no folder or two folders.
bool ParseArguments(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--jobs") == 0) {
      if (i + 1 >= argc || (options.jobs = ParseJobs(argv[++i])) == 0) return false;
    } else if (arg[0] == '-' || !options.outDir.empty()) {
      return false;
    } else {
      options.outDir = arg;
    }
  }
  return !options.outDir.empty();
}

struct Task {
  const gen::Step* step;
  int part;
  int parts;
};

// Every part of every step, the steps in name order.
std::vector<Task> Tasks(const std::vector<gen::Step>& steps) {
  std::vector<Task> tasks;
  for (const gen::Step& step : steps) {
    const int parts = step.parts();
    for (int part = 0; part < parts; ++part) tasks.push_back({&step, part, parts});
  }
  return tasks;
}

// Runs the tasks on the given number of threads, each taking the next task not yet started;
// true for each task that succeeded.
std::vector<char> RunTasks(const gen::Context& ctx, const std::vector<Task>& tasks, int jobs) {
  std::vector<char> ok(tasks.size(), 0);
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < tasks.size(); i = next++) ok[i] = tasks[i].step->fn(ctx, tasks[i].part) ? 1 : 0;
  };
  std::vector<std::thread> threads;
  const int helpers = std::min<int>(jobs, static_cast<int>(tasks.size())) - 1;
  for (int t = 0; t < helpers; ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& thread : threads) thread.join();
  return ok;
}

int DefaultJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(std::min<unsigned>(cores, kMaxJobs));
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArguments(argc, argv, options)) return Usage();
  gen::Context ctx;
  ctx.outDir = options.outDir;
  std::error_code ec;
  fs::create_directories(ctx.outDir, ec);
  auto steps = gen::Steps();
  std::sort(steps.begin(), steps.end(), [](const gen::Step& a, const gen::Step& b) { return a.name < b.name; });
  const std::vector<Task> tasks = Tasks(steps);
  const std::vector<char> ok = RunTasks(ctx, tasks, options.jobs > 0 ? options.jobs : DefaultJobs());
  int failures = 0;
  for (size_t i = 0; i < tasks.size(); ++i) {
    if (ok[i]) continue;
    if (tasks[i].parts > 1) {
      std::fprintf(stderr, "brakgen: step %s part %d failed\n", tasks[i].step->name.c_str(), tasks[i].part);
    } else {
      std::fprintf(stderr, "brakgen: step %s failed\n", tasks[i].step->name.c_str());
    }
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
