/*
 * Runs one program in a tmux session and measures what each input makes it write. OpenPane
 * prepares a shell that waits on a FIFO, LaunchProgram releases it, the key functions send input,
 * and ClosePane waits for the end and removes the session. A measured step starts from the size of
 * the pane's log just before the input, so the steps of one pane must follow one another. The peak
 * memory must be read while the program still runs.
 */
#include "tests/bench/terminal/pane.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

#include "tests/bench/terminal/commands.h"

namespace {

std::string ShellLine(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += " " + ShellQuoted(word);
  return line;
}

Step SendAndSettle(const BenchTmux& server, const Pane& pane, const std::string& command,
                   const std::string& what) {
  // Size and time are taken before the command goes out; output that arrived in between would
  // otherwise be missing from the step.
  long before = FileSize(pane.log);
  Clock::time_point sent = Clock::now();
  SendToServer(server, command);
  return AwaitSettled(pane.log, before, sent, pane.program + ": " + what);
}

// tmux reports 1 only for a pane it keeps after its process has ended, so this relies on the
// remain-on-exit setting.
bool PaneDead(const BenchTmux& server, const Pane& pane) {
  return Tmux(server, {"display-message", "-p", "-t", pane.session, "#{pane_dead}"}).rfind("1", 0) == 0;
}

// The process in the pane that runs the program: the pane's own process once
// the shell has replaced itself, or else one of its children.
std::string ProgramPid(const BenchTmux& server, const Pane& pane) {
  std::string pid = Tmux(server, {"display-message", "-p", "-t", pane.session, "#{pane_pid}"});
  pid = pid.substr(0, pid.find('\n'));
  auto isProgram = [&](const std::string& candidate) {
    std::string comm = ReadWholeFile("/proc/" + candidate + "/comm");
    // The kernel cuts comm to 15 characters, so the name is cut alike: key_instructions would
    // appear as key_instruction.
    return comm.substr(0, comm.find('\n')) == pane.program.substr(0, 15);
  };
  if (isProgram(pid)) return pid;
  std::stringstream children(ReadWholeFile("/proc/" + pid + "/task/" + pid + "/children"));
  std::string child;
  while (children >> child) {
    if (isProgram(child)) return child;
  }
  throw BenchFailure(pane.program + ": its process is not in the pane");
}

}  // namespace

Pane OpenPane(const BenchTmux& server, const std::string& session, int rows,
              const std::string& folder, const std::vector<std::string>& command) {
  Pane pane;
  pane.session = session;
  pane.log = server.folder + "/" + session + ".log";
  pane.startSignal = server.folder + "/" + session + ".start";
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so "less" stays whole;
  // "/usr/bin/less" becomes "less" too.
  pane.program = command[0].substr(command[0].rfind('/') + 1);
  // Fails when the FIFO exists, so a session name can be used again only after ClosePane has
  // removed it.
  if (mkfifo(pane.startSignal.c_str(), 0600) != 0) throw BenchFailure("cannot make " + pane.startSignal);
  std::vector<std::string> environment = {"env", "-i", "PATH=/usr/bin:/bin", "HOME=" + folder,
                                          "TERM=xterm-256color", "LANG=C.UTF-8", "LESSHISTFILE=-"};
  environment.insert(environment.end(), command.begin(), command.end());
  std::string shellLine = "read _ < " + ShellQuoted(pane.startSignal) + "; exec" + ShellLine(environment);
  Tmux(server, {"new-session", "-d", "-s", session, "-x", "80", "-y", std::to_string(rows), "-c",
                folder, shellLine});
  // The log is attached while the shell still waits, so that the program's first output gets into
  // it.
  Tmux(server, {"pipe-pane", "-o", "-t", session, "cat >> " + ShellQuoted(pane.log)});
  if (!WaitUntil([&] { return FileSize(pane.log) >= 0; })) throw BenchFailure(session + ": the pane's log never opened");
  return pane;
}

Step LaunchProgram(const BenchTmux& server, const Pane& pane) {
  // Opening the FIFO waits for the shell to read it, so the start is the write.
  int signal = open(pane.startSignal.c_str(), O_WRONLY);
  if (signal < 0) throw BenchFailure(pane.session + ": cannot open " + pane.startSignal);
  // Read after the FIFO has opened, so the wait for the shell isn't counted in the start-up time.
  long before = FileSize(pane.log);
  Clock::time_point sent = Clock::now();
  bool written = write(signal, "\n", 1) == 1;
  close(signal);
  if (!written) throw BenchFailure(pane.session + ": the pane's shell did not take the start");
  Step step = AwaitSettled(pane.log, before, sent, pane.program + ": start-up");
  if (PaneDead(server, pane))
    throw BenchFailure(pane.program + " ended at once, leaving:\n" + ScreenText(server, pane));
  return step;
}

// The keys go into the command unquoted, so blanks part several key names.
Step PressKeys(const BenchTmux& server, const Pane& pane, const std::string& keys) {
  return SendAndSettle(server, pane, "send-keys -t " + pane.session + " " + keys, keys);
}

Step PressKeyBurst(const BenchTmux& server, const Pane& pane, const std::string& key, int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += " " + key;
  return SendAndSettle(server, pane, "send-keys -t " + pane.session + keys,
                       std::to_string(count) + " times " + key + " in one write");
}

Step TypeText(const BenchTmux& server, const Pane& pane, const std::string& text) {
  // With -l tmux types the text itself; the word Enter would otherwise press that key.
  return SendAndSettle(server, pane, "send-keys -t " + pane.session + " -l " + ShellQuoted(text),
                       "typing " + text);
}

std::string ScreenText(const BenchTmux& server, const Pane& pane) {
  return Tmux(server, {"capture-pane", "-p", "-t", pane.session});
}

double PeakResidentKib(const BenchTmux& server, const Pane& pane) {
  std::string pid = ProgramPid(server, pane);
  std::stringstream status(ReadWholeFile("/proc/" + pid + "/status"));
  std::string line;
  while (std::getline(status, line)) {
    // From "VmHWM:  5120 kB" the six characters of the label are dropped, then stod skips the
    // blanks and stops before kB, which gives 5120.
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
  }
  throw BenchFailure(pane.program + ": no VmHWM in /proc/" + pid + "/status");
}

void ClosePane(const BenchTmux& server, const Pane& pane) {
  if (!WaitUntil([&] { return PaneDead(server, pane); }))
    throw BenchFailure(pane.program + ": still running after its quit key");
  Tmux(server, {"kill-session", "-t", pane.session});
  unlink(pane.startSignal.c_str());
}
