#pragma once

#include <array>
#include <string_view>
#include <vector>

class CLexicon;

// Rules of Russian inflection that add to a listed form the other stresses
// its paradigm allows. Each takes the lower-case cp1251 form, its number of
// vowels and its stresses so far (the lexicon's own first), and appends what
// it finds.
// A spelling shared by forms of different stress: its neighbours in the
// paradigm (the same stem with another ending) show the other stress.
void AddNeighbourStresses(const CLexicon& lexicon, std::string_view word, int vowels, std::vector<int>& stresses);
// A paradigm stressed some on the stem and some on the ending: either.
void AddMobileStress(const CLexicon& lexicon, std::string_view word, int vowels, std::vector<int>& stresses);
// A present of a verb whose infinitive is stressed on its -ить: either.
void AddVerbStress(const CLexicon& lexicon, std::string_view word, int vowels, std::vector<int>& stresses);
// A reflexive past stressed on its ending: also the stress before the л.
void AddPastReflexiveStress(std::string_view word, int vowels, std::vector<int>& stresses);
// A short masculine adjective: its last vowel or the one before.
void AddShortAdjectiveStress(const CLexicon& lexicon, std::string_view word, int vowels, std::vector<int>& stresses);
// A prefixed past of a verb whose past stress moves onto its prefix: the prefix or the root.
void AddMobilePastStress(std::string_view word, int vowels, std::vector<int>& stresses);

// How many of the other forms of the word's stem (its stem with another
// ending) the lexicon stresses on each of the word's syllables: votes[s] for
// syllable s, 1-based; a stress on the ending counts for the word's ending.
std::array<int, 16> StemFormVotes(const CLexicon& lexicon, std::string_view word);

// How many syllables at the end of a lower-case word never take its stress:
// the -ый, -ий of an adjective or a noun, a diminutive suffix with its
// ending (ба́бушка, ми́ленький), the -ость of an abstract noun with the
// endings of its singular (ра́достью); 0 for none.
int UnstressedTail(std::string_view lower);

// Nouns in -а́ whose accusative singular takes the stress onto the stem
// (рука́, ру́ку; голова́, го́лову; сторона́, сто́рону), the closed set grammars
// give: that stress comes first, as if the lexicon listed it.
void PutAccusativeOnTheStem(std::string_view word, std::vector<int>& stresses);

// All of the rules above: the accusative's first, then the others in their order.
void AddParadigmStresses(const CLexicon& lexicon, std::string_view word, int vowels, std::vector<int>& stresses);
