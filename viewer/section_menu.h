#pragma once
// The full-screen section menu.
#include "screen/video.h"

extern Byte MenuSelection;
extern Byte MenuFg, MenuBg, BannerRampFg;
extern CellAttr MenuSelectedAttr;

void SectionMenuCommand();
