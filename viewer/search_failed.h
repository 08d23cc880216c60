#pragma once
// The message of a search that found nothing.

void ShowSearchFailed();
void ReportSearchFailed();
