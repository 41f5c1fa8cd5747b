#pragma once

// What a placement run may do: ask the user about words it cannot settle, and
// use the built-in lexicon with its guesses and the metre.
struct CStressOptions {
  bool ask = false;
  bool lexicon = false;
};
