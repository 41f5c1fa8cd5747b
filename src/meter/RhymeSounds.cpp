/*
 * Classifies single sound codes by fixed switches, with IsObstruent built on the two voicing maps
 * and IsVoiceless on IsObstruent.
 */
#include "meter/RhymeSounds.h"

// The capitals are the unstressed vowels GetRhymeEnding writes after the stressed one.
bool IsVowelCode(char code) {
  switch (code) {
    case 'a':
    case 'o':
    case 'u':
    case 'e':
    case 'i':
    case 'A':
    case 'I':
    case 'U':
      return true;
    default:
      return false;
  }
}

char Devoiced(char code) {
  switch (code) {
    case 'b':
      return 'p';
    case 'v':
      return 'f';
    case 'g':
      return 'k';
    case 'd':
      return 't';
    case 'z':
      return 's';
    case 'Z':
      return 'S';
    default:
      return code;
  }
}

char Voiced(char code) {
  switch (code) {
    case 'p':
      return 'b';
    case 'f':
      return 'v';
    case 'k':
      return 'g';
    case 't':
      return 'd';
    case 's':
      return 'z';
    case 'S':
      return 'Z';
    default:
      return code;
  }
}

bool VoicesBefore(char code) { return code == 'b' || code == 'g' || code == 'd' || code == 'z' || code == 'Z'; }

// A code that either map changes is paired; c, C, h and Q change under neither, so they are named.
bool IsObstruent(char code) {
  return Devoiced(code) != code || Voiced(code) != code || code == 'c' || code == 'C' || code == 'h' || code == 'Q';
}

// Without the v test, d before v would turn into t.
bool IsVoiceless(char code) { return IsObstruent(code) && !VoicesBefore(code) && code != 'v'; }
