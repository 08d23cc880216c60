/*
 * Starts a tmux server together with a client held in control mode, and takes both down again.
 * StartBenchTmux makes the scratch folder, writes the settings, spawns the client and polls until
 * the server answers. After that, commands whose output matters run as processes of their own,
 * while SendToServer writes into the pipe that is the control client's standard input.
 * StopBenchTmux ends the server first and deletes the folder last.
 */
#include "tests/bench/terminal/tmux_server.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "tests/bench/terminal/commands.h"

extern char** environ;

namespace {

constexpr const char* ControlSession = "control";

// Reads a BenchFailure as "not yet", so that WaitUntil can ask again.
bool ServerAnswers(const BenchTmux& server) {
  try {
    Tmux(server, {"has-session", "-t", ControlSession});
    return true;
  } catch (const BenchFailure&) {
    return false;
  }
}

void StartControlClient(BenchTmux& server) {
  int input[2], output[2];
  // Close-on-exec keeps these descriptors out of other children. The copies that dup2 makes for
  // the client do not carry the flag and stay open in it.
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw BenchFailure("pipe: " + std::string(std::strerror(errno)));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, input[1]);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  std::vector<std::string> argv =
      server.server->Command({"-C", "new-session", "-s", ControlSession, "sleep 86400"});
  std::vector<char*> args;
  // The pointers reach into the strings of argv, so argv must stay alive and unchanged until the
  // spawn. posix_spawnp finds the end of the list by its null pointer.
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  int started = posix_spawnp(&server.controlPid, "tmux", &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent gives up the client's ends. If it kept output[1] open, the drain thread would never
  // see the end of the output and the join in StopBenchTmux would hang.
  close(input[0]);
  close(output[1]);
  if (started != 0) throw BenchFailure("cannot start tmux: " + std::string(std::strerror(started)));
  server.controlInput = input[1];
  // The thread takes this descriptor over and closes it itself. If nobody read the pipe, it would
  // fill up and the client could block while writing.
  int drained = output[0];
  // The notifications of the control client are not needed: read and dropped.
  server.controlDrain = std::thread([drained] {
    char buffer[4096];
    while (read(drained, buffer, sizeof buffer) > 0 || errno == EINTR) {
    }
    close(drained);
  });
}

}  // namespace

void StartBenchTmux(BenchTmux& server) {
  // A writable array, since mkdtemp puts the name it chose in place of the X's.
  char folder[] = "/tmp/terminal-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) throw BenchFailure("cannot make a scratch folder in /tmp");
  server.folder = folder;
  const std::string config = server.folder + "/tmux.conf";
  WriteWholeFile(config,
                 "set -g status off\n"
                 "set -g remain-on-exit on\n"
                 // A benchmark that is killed takes its control client, and so the
                 // server and every pane, with it.
                 "set -g exit-unattached on\n"
                 "set -g history-limit 0\n");
  server.server.emplace(server.folder, config);
  StartControlClient(server);
  // The spawn returns before the server is listening, hence the polling.
  if (!WaitUntil([&] { return ServerAnswers(server); })) throw BenchFailure("the tmux server did not start");
}

void StopBenchTmux(BenchTmux& server) {
  // Each step first looks whether there is something to undo, so a start that failed halfway can
  // be stopped as well.
  if (server.controlInput >= 0) {
    SendToServer(server, "kill-server");
    close(server.controlInput);
    server.controlInput = -1;
  }
  // Returns once the client's output has closed, which the kill-server command brings about.
  if (server.controlDrain.joinable()) server.controlDrain.join();
  if (server.controlPid > 0) {
    int status = 0;
    while (waitpid(server.controlPid, &status, 0) < 0 && errno == EINTR) {
    }
    server.controlPid = -1;
  }
  server.server.reset();
  if (!server.folder.empty()) {
    RunCommand({"rm", "-rf", server.folder});
    server.folder.clear();
  }
}

std::string Tmux(const BenchTmux& server, const std::vector<std::string>& args) {
  return RunCommand(server.server->Command(args));
}

void SendToServer(const BenchTmux& server, const std::string& commandLine) {
  std::string line = commandLine + "\n";
  // A write of only part of the line counts as a failure too.
  if (write(server.controlInput, line.data(), line.size()) != ssize_t(line.size()))
    throw BenchFailure("the tmux control client is gone");
}
