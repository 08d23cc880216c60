#pragma once
// The content builder: turns a module source (content/README.md) into the three
// blocks a deliverable embeds, and a built module back into source text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/types.h"
#include "store/content_format.h"
#include "store/embedded.h"

struct ModuleBlocks {
  std::vector<Byte> indexRecord;  // sizeof(IndexRecord) bytes
  std::vector<Byte> textBank1;    // TextBankSize bytes
  std::vector<Byte> textBank2;    // TextBankSize bytes
};

struct BuildOptions {
  // Bytes of bank 1 that lines may fill; tests make it small so that a short
  // module reaches bank 2.
  std::size_t bank1Limit = TextBankSize;
};

// What a build packed, for writers checking their module.
struct BuildStats {
  int lines = 0;
  int sections = 0;
  std::size_t bank1Bytes = 0;     // bytes of bank 1 in use, carriage returns included
  std::size_t bank2Bytes = 0;
  std::size_t unpackedBytes = 0;  // the same lines stored without text codes
};

struct BuildOutcome {
  std::optional<ModuleBlocks> blocks;  // empty when the source was refused
  std::string error;                   // "FILE:LINE: what is wrong" when refused
  BuildStats stats;
};

BuildOutcome BuildModule(std::string_view sourceText, std::string_view fileName,
                         const BuildOptions& options = {});

// The module as source text; building it again gives the same blocks.
std::string DecodeModule(const ModuleBlocks& blocks);

// The blocks seen as a deliverable's content (valid while blocks lives).
EmbeddedContent ContentOf(const ModuleBlocks& blocks);
