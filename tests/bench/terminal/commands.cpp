/*
 * Runs helper programs to their end with their output captured, looks programs up on PATH, and
 * moves whole files in and out of strings. RunCommand connects the child's standard output to a
 * pipe, reads it until it closes and only then collects the exit status. Problems are thrown as
 * BenchFailure, so callers need not check results.
 */
#include "tests/bench/terminal/commands.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

std::string Joined(const std::vector<std::string>& argv) {
  std::string text;
  for (const std::string& arg : argv) text += (text.empty() ? "" : " ") + arg;
  return text;
}

}  // namespace

std::string RunCommand(const std::vector<std::string>& argv) {
  int out[2];
  if (pipe(out) != 0) throw BenchFailure("pipe: " + std::string(std::strerror(errno)));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // Messages of a command that fails are not wanted: the failure names it.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so the message below is made from started and
  // not from errno.
  int started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to give up its write end, or the read loop would never see the end of the
  // output.
  close(out[1]);
  if (started != 0) {
    close(out[0]);
    throw BenchFailure("cannot start " + argv[0] + ": " + std::strerror(started));
  }
  std::string output;
  char buffer[4096];
  // Reading comes before waitpid: a child that fills the pipe would otherwise block while the
  // parent waits for it.
  for (;;) {
    ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    output.append(buffer, std::size_t(n));
  }
  close(out[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // The message shows the raw wait status, in which exit code 1 appears as 256.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw BenchFailure("`" + Joined(argv) + "` failed (status " + std::to_string(status) + ")");
  return output;
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    // Empty elements of PATH, as in "/bin::/usr/bin", are skipped.
    if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw BenchFailure("cannot read " + path);
  // Reads to the end of the stream without asking for a size, so it also works on /proc files,
  // which report a size of 0.
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  if (!file) throw BenchFailure("cannot write " + path);
}
