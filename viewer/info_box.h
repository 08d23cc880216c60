#pragma once
// The information box.
void ShowInfoBox();
