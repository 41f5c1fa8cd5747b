#include "app/TextApi.h"

#include <algorithm>

#include "app/EditorText.h"
#include "app/GuessedWords.h"
#include "app/Messages.h"
#include "app/Placement.h"
#include "app/PoemFile.h"
#include "app/RhythmCheck.h"
#include "app/WordList.h"
#include "common/Cp1251.h"
#include "common/Letters.h"
#include "common/LineSource.h"
#include "common/StressDoubt.h"
#include "common/TextEncoding.h"
#include "stress/Lexicon.h"
#include "stress/StressDatabase.h"
#include "stress/StressOptions.h"

namespace {

// Placement as the window's with asking off: rules, dictionary, lexicon, guesses and the metre.
constexpr CStressOptions kPlaceOptions{false, true};

// guessed: the words of the line in doubt, each taken once, and doubts their
// reasons; doubt receives the reason of the word.
CTextWordKind KindOf(const std::string& word, std::vector<std::string>& guessed, std::vector<EStressDoubt>& doubts,
                     std::string& doubt) {
  if (HasStressMark(word) != 0) {
    const auto it = std::find(guessed.begin(), guessed.end(), word);
    if (it == guessed.end()) {
      return CTextWordKind::Settled;
    }
    const auto reason = doubts.begin() + (it - guessed.begin());
    doubt = StressDoubtName(*reason);
    guessed.erase(it);
    doubts.erase(reason);
    return CTextWordKind::Guessed;
  }
  return NeedsMark(word) ? CTextWordKind::Unknown : CTextWordKind::Settled;
}

// Cuts a placed line into words and gaps; a "?" of the text that stood for a
// character without a cp1251 code gets that character back. ordinal counts the
// bytes of the text before the line, stress marks not counted.
std::vector<CTextSegment> Segments(const std::string& line, std::vector<std::string> guessed,
                                   std::vector<EStressDoubt> doubts, std::size_t& ordinal,
                                   const std::vector<CUnmappedChar>& unmapped, std::size_t& next) {
  std::vector<CTextSegment> segments;
  doubts.resize(guessed.size(), EStressDoubt::kNone);
  std::size_t i = 0;
  while (i < line.size()) {
    const bool word = IsWordChar(line[i]);
    std::size_t end = i;
    while (end < line.size() && IsWordChar(line[end]) == word) {
      ++end;
    }
    const std::string piece = line.substr(i, end - i);
    CTextSegment segment;
    if (word) {
      segment.kind = KindOf(piece, guessed, doubts, segment.doubt);
      segment.text = Utf8FromCp1251(piece);
      ordinal += RemoveMarks(piece).size();
    } else {
      for (const char c : piece) {
        if (c == '?' && next < unmapped.size() && unmapped[next].ordinal == ordinal) {
          segment.text += unmapped[next++].utf8;
        } else {
          segment.text += Utf8FromCp1251(std::string_view(&c, 1));
        }
        ++ordinal;
      }
    }
    segments.push_back(std::move(segment));
    i = end;
  }
  return segments;
}

}  // namespace

CTextCheck CheckText(std::string_view poem, const CSettings& options, bool offerPlacement) {
  CTextCheck result;
  const CEditorText text = CEditorText::FromFile(poem, CTextEncoding::Utf8);
  const CRhythmCheck check = CheckRhythm(text, options, offerPlacement);
  switch (check.result) {
    case CRhythmCheck::EResult::PlaceFirst:
      result.unmarkedLines = check.unmarkedLines;
      result.caption = std::string(kCheckCaption);
      result.message = std::string(kPlaceFirstQuestion);
      break;
    case CRhythmCheck::EResult::Refused:
      result.caption = Utf8FromCp1251(check.refusal.caption);
      result.message = Utf8FromCp1251(check.refusal.text);
      result.hint = Utf8FromCp1251(check.refusal.hint);
      result.line = check.refusal.line;
      if (result.line >= 0) {
        const std::string lines = WithLineFeeds(poem);
        std::size_t begin = 0;
        for (int i = 0; i < result.line && begin != std::string::npos; ++i) {
          begin = lines.find('\n', begin);
          begin = begin == std::string::npos ? begin : begin + 1;
        }
        if (begin != std::string::npos) {
          const std::size_t end = lines.find('\n', begin);
          result.column = MisplacedMarkColumn(
              text, std::string_view(lines).substr(begin, end == std::string::npos ? end : end - begin), result.line);
        }
      }
      break;
    case CRhythmCheck::EResult::Report:
      result.report = Utf8FromCp1251(check.report);
      result.ok = true;
      break;
  }
  return result;
}

CTextPlacement PlaceText(std::string_view poem, std::string_view dictionary) {
  // One byte per line break, so that the ordinals below count them as one.
  const std::string oneBreak = WithLineFeeds(poem);
  const CLosslessText text = Cp1251FromUtf8Lossless(oneBreak);
  CStressDatabase words;
  words.LoadBytes(dictionary, nullptr);
  CPlacementContext context{words, CLexicon::Get(), kPlaceOptions, {}};
  // The page keeps the dictionary itself.
  CPlacement placement = PlaceStresses(CTextLines(text.text), context, false);
  CTextPlacement result;
  std::size_t ordinal = 0;
  std::size_t next = 0;
  for (std::size_t i = 0; i < placement.lines.size(); ++i) {
    result.verseLines += HasVowel(placement.lines[i]) != 0 ? 1 : 0;
    result.lines.push_back(Segments(placement.lines[i], std::move(placement.guessed[i]),
                                    i < placement.doubts.size() ? placement.doubts[i] : std::vector<EStressDoubt>(),
                                    ordinal, text.unmapped, next));
    ++ordinal;  // the line break
  }
  result.dictionary = words.GetFileBytes();
  return result;
}

std::string TeachText(std::string_view word, std::string_view dictionary) {
  CStressDatabase words;
  words.LoadBytes(dictionary, nullptr);
  TeachWord(words, Cp1251FromUtf8(word));
  return words.GetFileBytes();
}

CTextDictionary ReadDictionaryText(std::string_view file, std::string_view dictionary) {
  // The lines dict import takes, and the dictionary's own ambiguous form, so
  // that a saved dictionary reads back whole. Read as one file, the first form
  // of a word stays.
  const CWordList list = ReadWordList(file, CTextEncoding::Auto, true);
  std::string both;
  for (const std::string& word : list.words) {
    both += word;
    both += "\r\n";
  }
  both += dictionary;
  CStressDatabase words;
  words.LoadBytes(both, nullptr);
  CTextDictionary result;
  result.skipped = list.Skipped();
  result.words = words.GetEntries().size();
  result.bytes = words.GetFileBytes();
  return result;
}

void PrepareLexicon() { CLexicon::Get(); }

std::string StripText(std::string_view poem) {
  const CEditorText text(poem);
  return text.Restore(StripStresses(text));
}

std::string PlaceTextMarks(std::string_view poem, CStressDatabase& dictionary) {
  const CEditorText text = CEditorText::FromFile(poem, CTextEncoding::Auto);
  CPlacementContext context{dictionary, CLexicon::Get(), kPlaceOptions, {}};
  return text.Encode(PlaceStresses(text, context, false).lines);
}

std::string StripTextMarks(std::string_view poem) {
  const CEditorText text = CEditorText::FromFile(poem, CTextEncoding::Auto);
  return text.Encode(StripStresses(text));
}
