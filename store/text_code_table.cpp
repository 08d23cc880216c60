// The text-code table shared by the content builder and the viewer. Entries are
// frequent bits of English tutorial prose about DOS: whole short words with
// their blanks first, then common syllables and letter pairs, then runs of
// blanks for the aligned boxes and tables. Every entry is plain printable text,
// so that a packed line expands to exactly the text that was packed.
#include "store/content_format.h"

const TextCodeEntry TextCodeTable[TextCodeCount] = {
    // 7Fh: words and word ends with their blanks
    " the ", " and ", " you ", " that ", " this ", " with ", " for ", " can ",
    " are ", " not ", " from ", " your ", " will ", " when ", " which", " have ",
    " one ", " all ", " use ", " type ", " to ", " of ", " is ", " in ",
    " it ", " on ", " or ", " as ", " be ", " a ", "The ", "tion",
    // 9Fh: words and syllables of the subject
    "ing ", "file", "direct", "ory", "comman", "progra", "memory", "disk",
    "name", "DOS", "C:\\>", "Press ", "ment", "ould ", "ter", "ver",
    "the", "ati", "ess", "ple", "ect", "ers", "er ", "ed ",
    "es ", "ent", "and", "ain", "ine", "ore", "ive", "ame",
    // BFh: letter pairs
    "th", "he", "in", "er", "an", "re", "on", "at",
    "en", "nd", "ti", "es", "or", "te", "of", "ed",
    "is", "it", "al", "ar", "st", "to", "nt", "ng",
    "se", "ha", "as", "ou", "io", "le", "ve", "co",
    // DFh: more pairs, word starts and ends, blanks
    "me", "de", "hi", "ri", "ro", "ic", "ne", "ea",
    "ra", "ce", "li", "ch", "ll", "be", "ma", "si",
    "om", "ur", ". ", ", ", "e ", "s ", "t ", "d ",
    "y ", " w", " s", " c", " p", "      ", "    ", "  ",
};
