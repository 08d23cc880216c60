#pragma once
// Start-up, the viewer's run and shutdown; the view shared by the viewer's commands.
#include <span>

#include "platform/process/process.h"
#include "platform/machine/short_string.h"
#include "screen/blink.h"
#include "screen/video.h"
#include "store/line_access.h"

extern LineNumber TopLine;
extern Word TopOffset;  // always TopLine - 1
extern Byte HorizontalOffset;
extern Byte ScreenRows;
extern ShortString<80> MarginText;
extern CellAttr StartAttr;
extern AdapterKind AdapterClass;

void MainProgram();
// The executable's load image: the resident part first, the static blocks after it.
LoadImage ViewerLoadImage(std::span<const StaticBlock> blocks);
// The units after the run time's start-up, in the program's fixed order, and
// the swap operations bound: what MainProgram does before RunViewer.
void StartUnits();
void RunViewer();
void ViewerInit();
void VideoSetup();
void RestoreScreen();
void ViewerUnitInit();
