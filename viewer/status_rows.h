#pragma once
// The two status rows and the position indicator.

void DrawStatusRows();
void UpdatePositionIndicator();
