#pragma once

#include <vector>

// The rating of a stanza length with the stanza at templateStart as the
// template: the mean share of lines that keep the template's syllable counts,
// fraction dropped, minus the length. The share is a double sum of 100.0 /
// length per matching line, so a full match may come out just under 100.
int StanzaRating(const std::vector<int>& syllableCounts, int length, int templateStart);

// Lines per stanza: the divisor of the line count with the best rating, 1 when none rates above 0.
int FindStanzaLength(const std::vector<int>& syllableCounts);
