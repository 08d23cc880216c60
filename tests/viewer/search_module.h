#pragma once
// The module the search tests look through, and the keys of a search.
#include <string>
#include <vector>

#include "core_harness.h"

// 500 lines in one section from line 3; line n reads "Line nnnn" unless it is
// one of the lines with something to find (search_module.cpp lists them).
// A scan that passes a multiple of 80 takes a waiting key there, so the hits
// that tests repeat lie before line 80.
const EmbeddedContent& SearchModule();
std::string SearchLineText(int n);

// F, the text typed, Enter, then the answer to the scope question.
std::vector<Word> Find(const std::string& text, Word scope = Key::Enter);
