#pragma once
// Searches begun by function 4Eh and continued by 4Fh from the transfer area.
void ResetFindSearches();
