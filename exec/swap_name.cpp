// The swap file's name: the first digit from the current one upward whose name
// is free. When the names up to 9 all exist, none is taken, so that the swap
// file never replaces a file; the launch then runs without swapping.
#include "exec/launch_steps.h"
#include "exec/launcher.h"
#include "platform/runtime/runtime.h"

ShortString<11> SwapNameTemplate("zqswap1.$$$");

namespace {

constexpr std::size_t DigitPosition = 7;

bool Exists(const ShortString<16>& path) {
  SearchRec found;
  FindFirst(path.View(), AnyFileAttr, found);
  return DosError == 0;
}

}  // namespace

ShortString<16> ChooseSwapFilePath(const ShortString<3>& swapRoot) {
  for (;;) {
    ShortString<16> path(swapRoot);
    path.Append(SwapNameTemplate);
    if (!Exists(path)) return path;
    Byte& digit = SwapNameTemplate[DigitPosition];
    if (digit >= '9') return ShortString<16>();
    ++digit;
  }
}
