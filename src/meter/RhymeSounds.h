#pragma once

// The sound codes of CRhymeEnding (see Rhyme.h), shared by the ending, the
// cost of a pair and the grouping of rhymes.

bool IsVowelCode(char code);
// The voiceless sound of a voiced obstruent and back; others stay.
char Devoiced(char code);
char Voiced(char code);
// Voiced obstruents that voice the one before them (в does not).
bool VoicesBefore(char code);
bool IsObstruent(char code);
bool IsVoiceless(char code);

// What each difference between two endings may cost at most, in half points:
// two endings rhyme approximately up to kLooseRhyme; a stanza that rhymes
// exactly somewhere keeps only the approximate rhymes up to kCloseRhyme; lines
// three or more apart pay kFarApart more.
constexpr int kLooseRhyme = 6;
constexpr int kCloseRhyme = 4;
constexpr int kFarApart = 1;
