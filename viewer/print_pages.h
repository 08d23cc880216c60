#pragma once
// The banner, the page header and end, and the page change of a print job.

void ShowPrintingBanner();
void PrintPageHeader();
void SendPageEnd();
void PageChange();
