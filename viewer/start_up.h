#pragma once
// The viewer's run, its video set-up and shutdown; the view shared by the
// viewer's commands.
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

void RunViewer();
void ViewerInit();
void VideoSetup();
void RestoreScreen();
void ViewerUnitInit();
