#pragma once

// Why the placement is in doubt about the stress it gave a word.
enum class EStressDoubt {
  kNone,
  kUnknown,       // the lexicon lacks the word and the metre does not settle it
  kHomograph,     // the lexicon gives several stresses and the metre does not separate them
  kAgainstMetre,  // the lexicon's stress falls on a weak place where another syllable stands on a strong one
};

// The reason as the JSON names it: "unknown", "homograph", "against the metre"; empty for none.
constexpr const char* StressDoubtName(EStressDoubt doubt) {
  switch (doubt) {
    case EStressDoubt::kUnknown:
      return "unknown";
    case EStressDoubt::kHomograph:
      return "homograph";
    case EStressDoubt::kAgainstMetre:
      return "against the metre";
    case EStressDoubt::kNone:
      break;
  }
  return "";
}
