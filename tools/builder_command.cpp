/*
 * Runs one of three jobs picked from the arguments: build a module source into C++ source, print a
 * module as source text, or report its size. RunContentBuilder only sorts the arguments; each job
 * reads its input with ReadFile, hands the text to BuildModule or, for a built file, to
 * BlocksFromGeneratedSource, and returns the exit code. Failures are reported on err, and a
 * refused source ends the job before any output is written.
 */
#include "tools/builder_command.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "tools/built_module_check.h"
#include "tools/content_builder.h"
#include "tools/generated_source.h"

namespace {

constexpr const char* Usage =
    "usage: content_builder SOURCE OUTPUT [--bank1-limit N]\n"
    "       content_builder --decode FILE\n"
    "       content_builder --stats SOURCE\n";

// The folder test comes first because some platforms open a folder as a stream and fail only on
// reading. A path that does not exist passes it and is reported by the open below.
bool ReadFile(const std::string& path, std::string& text, std::ostream& err) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    err << path << ": is a folder, not a file\n";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    err << path << ": cannot be read\n";
    return false;
  }
  // A read that fails part way throws from the stream buffer.
  try {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    err << path << ": cannot be read\n";
    return false;
  }
  return true;
}

// Writes beside the target and renames, so that a failed write leaves no half file.
bool WriteFile(const std::string& path, const std::string& text, std::ostream& err) {
  std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings a full disk to light before the rename; the destructor would swallow
    // the error. A failed open is caught here too.
    if (!out.flush()) {
      err << temporary << ": cannot be written\n";
      std::remove(temporary.c_str());
      return false;
    }
  }
  std::error_code error;
  // The inner block has closed the stream by now, which Windows needs for a rename. An existing
  // output stays whole until this step replaces it.
  std::filesystem::rename(temporary, path, error);
  if (error) {
    err << path << ": cannot be written: " << error.message() << "\n";
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

int Build(const std::string& sourcePath, const std::string& outputPath, const BuildOptions& options,
          std::ostream& err) {
  std::string source;
  if (!ReadFile(sourcePath, source, err)) return 1;
  BuildOutcome outcome = BuildModule(source, FileName(sourcePath), options);
  if (!outcome.blocks) {
    err << outcome.error << "\n";
    return 1;
  }
  return WriteFile(outputPath, GeneratedSource(*outcome.blocks, FileName(sourcePath)), err) ? 0 : 1;
}

int Decode(const std::string& path, std::ostream& out, std::ostream& err) {
  std::string text;
  if (!ReadFile(path, text, err)) return 1;
  if (IsGeneratedSource(text)) {
    std::optional<ModuleBlocks> blocks = BlocksFromGeneratedSource(text);
    if (!blocks || !IsCompleteBuiltModule(*blocks)) {
      err << path << ": not a complete built module\n";
      return 1;
    }
    out << DecodeModule(*blocks);
    return 0;
  }
  // A plain source is built and then decoded, so what is printed is the builder's own form of it.
  BuildOutcome outcome = BuildModule(text, FileName(path));
  if (!outcome.blocks) {
    err << outcome.error << "\n";
    return 1;
  }
  out << DecodeModule(*outcome.blocks);
  return 0;
}

int Stats(const std::string& path, std::ostream& out, std::ostream& err) {
  std::string text;
  if (!ReadFile(path, text, err)) return 1;
  BuildOutcome outcome = BuildModule(text, FileName(path));
  if (!outcome.blocks) {
    err << outcome.error << "\n";
    return 1;
  }
  const BuildStats& s = outcome.stats;
  std::size_t packed = s.bank1Bytes + s.bank2Bytes;
  out << "lines " << s.lines << ", sections " << s.sections << "\n"
      << "bank 1: " << s.bank1Bytes << " of " << TextBankSize << " bytes\n"
      << "bank 2: " << s.bank2Bytes << " of " << TextBankSize << " bytes\n"
      << "packed " << packed << " bytes, " << s.unpackedBytes << " without text codes";
  // 1000 bytes unpacked and 650 packed give 100 * 350 / 1000 = 35% saved. The min keeps the
  // unsigned subtraction from wrapping when packed is the larger, and the test above it avoids a
  // division by zero.
  if (s.unpackedBytes > 0)
    out << " (" << (100 * (s.unpackedBytes - std::min(packed, s.unpackedBytes)) / s.unpackedBytes) << "% saved)";
  out << "\n";
  return 0;
}

}  // namespace

int RunContentBuilder(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 2 && args[0] == "--decode") return Decode(args[1], out, err);
  if (args.size() == 2 && args[0] == "--stats") return Stats(args[1], out, err);
  BuildOptions options;
  if (args.size() == 4 && args[2] == "--bank1-limit") {
    std::istringstream number(args[3]);
    // The eof test makes sure that the number was the whole argument: "100x" leaves the x unread
    // and gets the usage text.
    if (!(number >> options.bank1Limit) || !number.eof()) {
      err << Usage;
      return 2;
    }
  } else if (args.size() != 2 || args[0].starts_with("--")) {
    err << Usage;
    return 2;
  }
  return Build(args[0], args[1], options, err);
}
