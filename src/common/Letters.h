#pragma once

#include <string>
#include <string_view>

// The Russian alphabet in cp1251 and the stress mark "*".
// Flags and results are ints, 1 for true and 0 for false.

char CharToLower(char c);
std::string StringToLower(std::string s);
int IsLetter(char c, int bHyphen, int bStress);
int IsVowel(char c);
int HasVowel(const std::string& s);
int HasStressMark(const std::string& s);
// Vowels not directly preceded by "*"; position receives the index of the first one.
int CountVowels(const std::string& s, int& position);

constexpr char kStressMark = '*';

// The text without its stress marks.
std::string RemoveMarks(std::string_view text);
