// The functions the page's script calls.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "app/GuessedWords.h"
#include "app/Messages.h"
#include "app/TextApi.h"
#include "common/Accents.h"
#include "common/Settings.h"
#include "stress/StressDatabase.h"
#include "verse/PoemLimits.h"

using emscripten::val;

namespace {

// Bytes for the script: a fresh Uint8Array, not a view of the module's memory.
val Bytes(const std::string& bytes) {
  const val view(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
  return val::global("Uint8Array").new_(view);
}

// Bytes from the script: a Uint8Array.
std::string FromBytes(const val& array) {
  const auto size = array["length"].as<std::size_t>();
  std::string bytes(size, '\0');
  val(emscripten::typed_memory_view(size, reinterpret_cast<unsigned char*>(bytes.data()))).call<void>("set", array);
  return bytes;
}

// The options in the order of the dialog's rows.
val Options() {
  val list = val::array();
  for (const COptionField* option : CSettings::Rows()) {
    val item = val::object();
    item.set("key", val(std::string(option->key)));
    item.set("label", val(std::string(option->label)));
    item.set("on", val(option->defaultOn));
    list.call<void>("push", item);
  }
  return list;
}

// options: an object of the options' keys, true for on; a missing key keeps
// the option's default. With offer a poem with lines without any mark is not
// checked: unmarked says how many there are.
val Check(const std::string& poem, const val& options, bool offer) {
  CSettings settings{CSettings::CNoFile{}};
  for (const COptionField& option : CSettings::Fields()) {
    const val value = options[option.key];
    if (!value.isUndefined()) {
      settings.SetOn(option, value.as<bool>());
    }
  }
  const CTextCheck check = CheckText(poem, settings, offer);
  val result = val::object();
  result.set("ok", val(check.ok));
  result.set("unmarked", val(check.unmarkedLines));
  result.set("report", val(check.report));
  result.set("caption", val(check.caption));
  result.set("message", val(check.message));
  result.set("hint", val(check.hint));
  result.set("line", val(check.line));
  result.set("column", val(check.column));
  return result;
}

val Place(const std::string& poem, const val& dictionary) {
  const CTextPlacement placement = PlaceText(poem, FromBytes(dictionary));
  val lines = val::array();
  for (const auto& line : placement.lines) {
    val segments = val::array();
    for (const CTextSegment& segment : line) {
      val item = val::array();
      item.call<void>("push", val(segment.text));
      item.call<void>("push", val(static_cast<int>(segment.kind)));
      if (!segment.doubt.empty()) {
        // The third place is the page's own (a mark the user set); the reason comes fourth.
        item.call<void>("push", val(false));
        item.call<void>("push", val(segment.doubt));
      }
      segments.call<void>("push", item);
    }
    lines.call<void>("push", segments);
  }
  val result = val::object();
  result.set("lines", lines);
  result.set("dictionary", Bytes(placement.dictionary));
  result.set("verseLines", val(placement.verseLines));
  return result;
}

val Teach(const std::string& word, const val& dictionary) { return Bytes(TeachText(word, FromBytes(dictionary))); }

val ReadDictionary(const val& file, const val& current) {
  const CTextDictionary dictionary = ReadDictionaryText(FromBytes(file), FromBytes(current));
  val result = val::object();
  result.set("bytes", Bytes(dictionary.bytes));
  result.set("words", val(static_cast<double>(dictionary.words)));
  result.set("skipped", val(static_cast<double>(dictionary.skipped)));
  return result;
}

// What a poem and a dictionary may hold, as the tool takes them.
val Limits() {
  val limits = val::object();
  limits.set("lines", val(kMaxPoemLines));
  limits.set("characters", val(static_cast<double>(kMaxPoemBytes)));
  limits.set("dictionaryBytes", val(static_cast<double>(CStressDatabase::kMaxFileBytes)));
  return limits;
}

val Strip(const std::string& poem) { return val(StripText(poem)); }

// A word as the page draws it: its letters, which are vowels, the stressed one
// and whether the user may set its mark.
val Word(const std::string& word) {
  const CWordShape shape = ShapeOfWord(word);
  val vowels = val::array();
  for (const int vowel : shape.vowels) {
    vowels.call<void>("push", val(vowel));
  }
  val result = val::object();
  result.set("plain", val(shape.plain));
  result.set("vowels", vowels);
  result.set("stressed", val(shape.stressed));
  result.set("movable", val(shape.movable));
  return result;
}

// The user put the mark of words[clicked] on its vowel-th vowel: [index, text]
// for it and for every other of the words that is the same word.
val SameWord(const val& words, int clicked, int vowel) {
  const auto count = words["length"].as<std::size_t>();
  std::vector<std::string> texts;
  texts.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    texts.push_back(words[i].as<std::string>());
  }
  val edits = val::array();
  if (clicked < 0 || static_cast<std::size_t>(clicked) >= count) {
    return edits;
  }
  for (const CMarkEdit& edit : SameWordMarks(texts, texts[static_cast<std::size_t>(clicked)], vowel)) {
    val item = val::array();
    item.call<void>("push", val(static_cast<int>(edit.word)));
    item.call<void>("push", val(edit.text));
    edits.call<void>("push", item);
  }
  return edits;
}

// The tip of a word the page picks out: a guessed one (kind 2) with the name
// of why it is in doubt, or one without a mark (kind 3).
val DoubtTipOf(int kind, const std::string& doubt) {
  EStressDoubt reason = EStressDoubt::kNone;
  for (const EStressDoubt known : {EStressDoubt::kUnknown, EStressDoubt::kHomograph, EStressDoubt::kAgainstMetre}) {
    if (doubt == StressDoubtName(known)) {
      reason = known;
    }
  }
  return val(std::string(DoubtTip(kind == static_cast<int>(CTextWordKind::Guessed), reason)));
}

// The marks as books print them: an acute accent after the vowel.
val Acutes(const std::string& poem) { return val(AcutesFromStars(poem)); }

}  // namespace

EMSCRIPTEN_BINDINGS(ritmovid) {
  emscripten::function("options", &Options);
  emscripten::function("check", &Check);
  emscripten::function("place", &Place);
  emscripten::function("teach", &Teach);
  emscripten::function("readDictionary", &ReadDictionary);
  emscripten::function("strip", &Strip);
  emscripten::function("acutes", &Acutes);
  emscripten::function("prepare", &PrepareLexicon);
  emscripten::function("word", &Word);
  emscripten::function("sameWord", &SameWord);
  emscripten::function("limits", &Limits);
  emscripten::function("doubtTip", &DoubtTipOf);
}
