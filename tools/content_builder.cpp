/*
 * Runs the reader and then the layout, and turns a SourceError from either into an outcome that
 * has a message but no blocks.
 */
#include "tools/content_builder.h"

#include "tools/block_layout.h"
#include "tools/module_source.h"
#include "tools/source_error.h"

BuildOutcome BuildModule(std::string_view sourceText, std::string_view fileName, const BuildOptions& options) {
  BuildOutcome outcome;
  try {
    ModuleSource module = ReadModuleSource(sourceText, fileName);
    outcome.blocks = LayOutBlocks(module, fileName, options, outcome.stats);
  } catch (const SourceError& refusal) {
    outcome.error = refusal.message;
    // The layout may already have counted some lines when it refused.
    outcome.stats = {};
  }
  return outcome;
}

EmbeddedContent ContentOf(const ModuleBlocks& blocks) {
  return EmbeddedContent{blocks.indexRecord, blocks.textBank1, blocks.textBank2};
}
