#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The Russian alphabet in cp1251 and the stress mark "*".
// Flags and results are ints, 1 for true and 0 for false.

char CharToLower(char c);
std::string StringToLower(std::string s);
int IsLetter(char c, int bHyphen, int bStress);
// A character of a word as the text is cut into words: a letter, "-" or "*".
bool IsWordChar(char c);
int IsVowel(char c);
int HasVowel(const std::string& s);
int HasStressMark(const std::string& s);
// Vowels not directly preceded by "*"; position receives the index of the first one.
int CountVowels(const std::string& s, int& position);
// Index of the first "*" that does not stand directly before a vowel, or
// std::string::npos: the one rule by which a stress mark is accepted.
std::size_t FindMisplacedMark(const std::string& s);

constexpr char kStressMark = '*';

// The text without its stress marks.
std::string RemoveMarks(std::string_view text);
