#pragma once
// The battle server program (tools/battleserver) on a free loopback port, started for one test
// and stopped when the test ends. BRAK_SERVER_PATH names the program.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

// The server program on a free loopback port, for one test, stopped when the test ends.
class ServerProcess {
 public:
  explicit ServerProcess(const std::string& mode) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<std::string> args = {BRAK_SERVER_PATH, "--address", "127.0.0.1", "--port", "0", "--mode", mode,
                                     "--seconds", "120", "--quiet"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    if (posix_spawn(&mPid, BRAK_SERVER_PATH, &actions, nullptr, argv.data(), environ) != 0) mPid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    mPort = ReadListeningPort(fds[0]);
    close(fds[0]);
  }
  ~ServerProcess() {
    if (mPid <= 0) return;
    kill(mPid, SIGTERM);
    int status;
    waitpid(mPid, &status, 0);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int Port() const { return mPort; }

 private:
  // The port of the line "brakserver listening on 127.0.0.1:PORT (mode ...)".
  static int ReadListeningPort(int fd) {
    std::string line;
    char ch;
    while (line.find('\n') == std::string::npos) {
      pollfd entry = {fd, POLLIN, 0};
      if (poll(&entry, 1, 20000) <= 0 || read(fd, &ch, 1) != 1) return 0;
      line += ch;
    }
    size_t colon = line.find("127.0.0.1:");
    return colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 10);
  }

  pid_t mPid = -1;
  int mPort = 0;
};
