#pragma once
// The section menu's picture.

void DrawSectionMenu();  // frame, banner band, items and footer
