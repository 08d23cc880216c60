// The 19 colour schemes: normal text, highlighted text and the status rows.
#include "viewer/colour_schemes.h"

#include "store/line_access.h"

CellAttr NormalTextAttr;
CellAttr HighlightTextAttr;
CellAttr StatusAttr;
CellAttr PromptAttr;

namespace {

constexpr Byte HighestScheme = 18;

struct SchemeAttrs {
  CellAttr normal, highlight, status;
};

constexpr SchemeAttrs Schemes[HighestScheme + 1] = {
    {0x07, 0x0E, 0x70},  // 0, also the monochrome scheme
    {0x07, 0x0C, 0x80}, {0x07, 0x0C, 0x40}, {0x07, 0x0E, 0x80}, {0x07, 0x0F, 0x1E},
    {0x0F, 0x0E, 0x4F}, {0x02, 0x03, 0x80}, {0x0E, 0x0F, 0x1F}, {0x03, 0x0F, 0x90},
    {0x03, 0x0F, 0x30}, {0x1F, 0x1E, 0x90}, {0x1F, 0x1E, 0x70}, {0x1F, 0x1E, 0x30},
    {0x1E, 0x1F, 0x70}, {0x1A, 0x1F, 0x90}, {0x9F, 0x9E, 0x70}, {0x5E, 0x5F, 0x40},
    {0x8F, 0x8E, 0x70}, {0x6E, 0x6F, 0x40},
};

}  // namespace

void ApplyColourScheme(Byte scheme) {
  const SchemeAttrs& s = Schemes[scheme > HighestScheme ? HighestScheme : scheme];
  NormalTextAttr = s.normal;
  HighlightTextAttr = s.highlight;
  StatusAttr = s.status;
}

// Schemes 4 and 7 have blue status rows, so their prompts go on black.
void SetPromptAttr() {
  Byte scheme = Index().ColourScheme;
  PromptAttr = (scheme == 4 || scheme == 7) ? 0x0F : 0x1F;
}
