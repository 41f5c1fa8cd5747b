// ritmovid-cli place, strip and dict: the stress commands of the window, and
// filling the stress dictionary from a word list.
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/Messages.h"
#include "app/Placement.h"
#include "app/UserFiles.h"
#include "app/WordList.h"
#include "cli/CliCommand.h"
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "cli/Console.h"
#include "common/Accents.h"
#include "common/Cp1251.h"
#include "common/Letters.h"
#include "common/LineSource.h"
#include "common/PathText.h"
#include "common/Settings.h"
#include "common/StressAsker.h"
#include "stress/Lexicon.h"
#include "stress/StressDatabase.h"
#include "stress/StressPlacement.h"
#include "verse/PoemLimits.h"

namespace {

// Places stress marks in a poem, strips them, or adds a word list to the stress dictionary.
// Placing, stripping and importing each parse their arguments first and end there when parsing
// yields a status of zero or more; then they read the input, do the work and write the result.
// Placing and importing both load the dictionary through one helper, but an import stops when it
// cannot be read, while placing goes on and shows it in the exit status. Questions go to standard
// error and answers come from standard input, which keeps prompts out of a poem written to
// standard output.
constexpr std::string_view kPlaceSynopsis =
    "place POEM [-o OUT] [--dict FILE] [--settings FILE] [--no-ask] [--ask] [--no-lexicon] [--accents star|acute]"
    " [--encoding utf-8|cp1251]";

constexpr std::string_view kPlaceDescription =
    "Places the stress marks (\"*\" before the stressed vowel) in POEM (a file, or -\n"
    "for standard input) as the window's command does, and writes the text to OUT\n"
    "(standard output by default) in the encoding it was read in, with its own line\n"
    "ends. Words that no rule settles are looked up in StressData.txt of the current\n"
    "directory (or FILE), which learns the words marked in the text and is saved at\n"
    "the end (the words this run learnt go into the file as it is then, under a\n"
    "lock, so the words other programs saved meanwhile stay), then in the built-in\n"
    "lexicon; words it lacks are guessed from their endings, and the metre of the\n"
    "lines chooses among the possible stresses and decides the words of one vowel.\n"
    "Settings.dat of the current directory (or --settings FILE) says whether to ask\n"
    "about the words that stay uncertain.\n"
    "\n"
    "Questions are asked on the terminal when standard input and output are one and\n"
    "asking is on: the number of the stressed vowel, or which of two forms is right.\n"
    "With the lexicon only the words that stay uncertain are asked about, with the\n"
    "program's guess offered: an empty answer takes it, 0 declines. Without a guess\n"
    "an empty answer or end of input declines. In the form question an empty answer\n"
    "or end of input means both, 0 stops the questions. Once declined or stopped,\n"
    "nothing more is asked in this run.\n"
    "  --no-ask  never ask, as if asking were off in the options: an uncertain word\n"
    "            gets the guess (with --no-lexicon it stays unmarked), and a mark\n"
    "            that differs from the stored form leaves the stored form\n"
    "  --ask     ask even without a terminal, reading the answers from standard\n"
    "            input line by line (POEM must then be a file)\n"
    "  --no-lexicon  rules and StressData.txt only: every word of one vowel is\n"
    "            marked, and an unknown word is asked about or stays unmarked\n"
    "  --accents acute  write the marks as books print them, a combining acute\n"
    "            accent (U+0301) after the stressed vowel, in UTF-8 whatever the\n"
    "            encoding read; star (the default) writes \"*\" before the vowel\n";

constexpr std::string_view kStripSynopsis = "strip POEM [-o OUT] [--encoding utf-8|cp1251]";

constexpr std::string_view kStripDescription =
    "Removes every stress mark from POEM (a file, or - for standard input): every\n"
    "\"*\", and in UTF-8 text every combining acute accent after a vowel. Writes the\n"
    "text to OUT (standard output by default) in the encoding it was read in.\n";

constexpr std::string_view kDictSynopsis = "dict import FILE [--dict OUT] [--encoding utf-8|cp1251]";

constexpr std::string_view kDictDescription =
    "Adds the words of a word list (FILE, or - for standard input; UTF-8 or cp1251)\n"
    "to the stress dictionary StressData.txt of the current directory, or OUT, and\n"
    "saves it. One word a line, its stressed vowel marked in one of these ways:\n"
    "  м*оре    \"*\" before the vowel, as StressData.txt keeps it\n"
    "  мо\u0301ре    a combining acute accent (U+0301) after the vowel\n"
    "  мо'ре    an apostrophe (' or \u2019) or \"^\" directly after the vowel (мо'ре, мо^ре)\n"
    "Case does not matter; blanks around the word are dropped. Nothing is asked: a\n"
    "word whose single mark differs from the stored form leaves the stored form, and\n"
    "a word with two or more marks makes the stored word ambiguous. Lines that the\n"
    "rhythm check would refuse are skipped and counted, each kind on its own: no\n"
    "mark, characters outside cp1251, not one word (only letters and \"-\"), and a\n"
    "mark that does not stand directly before a vowel.\n";

// The longest answer kept; the rest of a longer line is read and dropped.
constexpr std::size_t kMaxAnswer = 64;

// Reads a line of answer; false at the end of input.
bool ReadAnswer(std::istream& in, std::string& answer) {
  // The caller may pass a string that still holds an earlier answer, so it is emptied before the
  // end-of-input test and is empty on a false return too.
  answer.clear();
  std::istream::int_type c = in.get();
  // Tested on the first character alone, which tells the end of input from an empty line: an empty
  // line returns true with an empty answer, and callers treat the two differently. A last line
  // without a line break still counts as an answer; the next call then returns false.
  if (c == std::istream::traits_type::eof()) {
    return false;
  }
  // Reads on to the line break even when the answer is full. Stopping at the limit would leave the
  // rest of a long line to be taken as the answer to the next question.
  for (; c != std::istream::traits_type::eof() && c != '\n'; c = in.get()) {
    if (answer.size() < kMaxAnswer) {
      answer += static_cast<char>(c);
    }
  }
  // A line that ends in CR LF leaves the CR here. Without this, "2\r" would fail the digit test in
  // ParseNumber, and a bare Enter would not count as empty.
  while (!answer.empty() && (answer.back() == '\r' || answer.back() == ' ' || answer.back() == '\t')) {
    answer.pop_back();
  }
  while (!answer.empty() && (answer.front() == ' ' || answer.front() == '\t')) {
    answer.erase(0, 1);
  }
  return true;
}

// Gives the number, or -1 for anything but one to three digits. 0 is a valid result, so callers
// can tell a typed 0 from an unusable answer: "0" gives 0, "12" gives 12, "007" gives 7, while "",
// "+1" and "1000" give -1.
int ParseNumber(const std::string& answer) {
  if (answer.empty() || answer.size() > 3 || answer.find_first_not_of("0123456789") != std::string::npos) {
    return -1;
  }
  // At most three digits get here, so the value is at most 999 and stoi can neither throw nor
  // overflow.
  return std::stoi(answer);
}

// The two stress questions on a terminal: the question on standard error, the
// answer a line of standard input.
class CTerminalStressAsker : public CStressAsker {
 public:
  CTerminalStressAsker(std::istream& in, std::ostream& err) : m_in(in), m_err(err) {}

  // The result is the position of the chosen vowel in word, counted from 1, not its number in the
  // menu; 0 means there is no vowel to choose, -1 that the user declines. word is in cp1251, one
  // byte a letter, so positions count letters. For "море" the vowels sit at indexes 1 and 3: the
  // menu offers "м*оре" as 1 and "мор*е" as 2, and the answer 2 returns 4.
  int AskLetter(const std::string& word, int preset) override {
    std::vector<std::size_t> vowels;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (IsVowel(word[i]) != 0) {
        vowels.push_back(i);
      }
    }
    // Without a vowel there is no valid menu number, so the loop below could not be left by
    // choosing one.
    if (vowels.empty()) {
      return 0;
    }
    m_err << "Поставьте ударение: " << EscapeForTerminal(Utf8FromCp1251(word)) << '\n';
    for (std::size_t k = 0; k < vowels.size(); ++k) {
      // Works on a fresh copy for each vowel, because inserting a mark shifts the letters after it
      // and the indexes in vowels refer to the unmarked word.
      std::string marked = word;
      marked.insert(vowels[k], 1, kStressMark);
      m_err << "  " << k + 1 << ' ' << EscapeForTerminal(Utf8FromCp1251(marked)) << '\n';
    }
    // Turns preset, a position counted from 1, into a menu number. In "море" a preset of 4 matches
    // index 3 and gives guess 2. A preset below 1, or one that points at no vowel, leaves 0, which
    // means there is no guess to offer.
    std::size_t guess = 0;
    for (std::size_t k = 0; k < vowels.size(); ++k) {
      if (preset >= 1 && vowels[k] + 1 == static_cast<std::size_t>(preset)) {
        guess = k + 1;
      }
    }
    // An answer that fits no choice falls through to the prompt again; the list of vowels above is
    // not repeated.
    while (true) {
      m_err << "1-" << vowels.size() << ", ";
      if (guess != 0) {
        m_err << "Enter: " << guess << ", 0: " << kNoMoreQuestions << "> " << std::flush;
      } else {
        m_err << "Enter: " << kNoMoreQuestions << "> " << std::flush;
      }
      std::string answer;
      // The end of input declines even when a guess was offered. Asking again would loop for good,
      // since no further answer can come.
      if (!ReadAnswer(m_in, answer)) {
        m_err << '\n';
        return -1;
      }
      // Enter takes the guess when there is one and declines otherwise, as the prompt says. A line
      // of blanks acts the same, because ReadAnswer has trimmed it.
      if (answer.empty()) {
        return guess != 0 ? static_cast<int>(vowels[guess - 1]) + 1 : -1;
      }
      // 0 declines only where the prompt offers it. Without a guess it falls through to the range
      // check, fails it, and the question is put again.
      if (guess != 0 && answer == "0") {
        return -1;
      }
      const int number = ParseNumber(answer);
      if (number >= 1 && static_cast<std::size_t>(number) <= vowels.size()) {
        return static_cast<int>(vowels[static_cast<std::size_t>(number) - 1]) + 1;
      }
    }
  }

  // Returns 1 for the stored form, 2 for the new one, 3 for both, or kTrueStressStop when the user
  // wants no more questions. Unlike in AskLetter, the end of input is not a refusal here: it
  // counts as both forms being possible.
  int AskTrueStress(const std::string& stored, const std::string& newForm) override {
    m_err << "Как правильно ставить ударение?\n"
          << "  1 " << EscapeForTerminal(Utf8FromCp1251(stored)) << " — " << kOnlyThis << '\n'
          << "  2 " << EscapeForTerminal(Utf8FromCp1251(newForm)) << " — " << kOnlyThis << '\n'
          << "  3 " << kBothPossible << '\n'
          << "  0 " << kNoMoreQuestions << '\n';
    while (true) {
      m_err << "0-3, Enter: 3> " << std::flush;
      std::string answer;
      // The order matters: on a false return nothing was read, and an empty answer leads to the
      // same choice, 3. The line break keeps later messages off the prompt's line when the input
      // ended without one.
      if (!ReadAnswer(m_in, answer) || answer.empty()) {
        m_err << '\n';
        return 3;
      }
      const int number = ParseNumber(answer);
      // ParseNumber gives -1, not 0, for unreadable text, so a typing error leads to the prompt
      // again and does not stop the questions.
      if (number == 0) {
        return kTrueStressStop;
      }
      if (number >= 1 && number <= 3) {
        return number;
      }
    }
  }

 private:
  static constexpr const char* kNoMoreQuestions = "больше не спрашивать";
  static constexpr const char* kOnlyThis = "Только так!";
  static constexpr const char* kBothPossible = "Возможны оба варианта";

  // Both streams are held by reference and must outlive the asker.
  std::istream& m_in;
  std::ostream& m_err;
};

// A path given with --dict replaces the default altogether; the two files are not combined.
// Loading by way of this one function keeps place and dict import on the same file for the same
// arguments.
std::filesystem::path DictionaryPath(const CCliArgs& parsed) {
  if (parsed.Has("dict")) {
    return PathFromUtf8(parsed.Value("dict"));
  }
  return CurrentFolderFile(kDictionaryFileName);
}

// Loads the dictionary; a file there that cannot be read is reported.
bool LoadDictionary(const CCliArgs& parsed, CCliIo& io, CStressDatabase& dictionary, CStressQuestions* questions) {
  // questions may be nullptr, as in dict import, where nothing is asked. A false return leaves it
  // to the caller whether to go on.
  dictionary.Load(DictionaryPath(parsed), questions);
  if (dictionary.GetFileProblem() == CStressDatabase::EFileProblem::None) {
    return true;
  }
  PrintError(io, DictionaryProblemLine(dictionary));
  return false;
}

int RunDictImport(const std::vector<std::string>& args, CCliIo& io) {
  CCommandLine line;
  const std::vector<CCliOption> options = {{"help", "-h", false}, {"dict", "", true}, {"encoding", "", true}};
  if (const int status = ParseCommand(args, options, UsageText(kDictSynopsis, kDictDescription),
                                      "dict import: нужен один файл (FILE)", io, line);
      status >= 0) {
    return status;
  }
  const CCliArgs& parsed = line.args;
  const CTextEncoding encoding = line.encoding;
  std::string bytes;
  // ParseCommand has let the arguments through, so there is an operand to index here and in the
  // other commands.
  const std::string& name = parsed.Positional()[0];
  if (!ReadNamedInput(name, false, io, bytes)) {
    return kExitUsage;
  }
  // Neither UTF-8 nor cp1251 text has a use for a zero byte, while UTF-16 text has one in its line
  // breaks, so such a list is refused whole instead of being read as broken words. The position
  // told counts from 0.
  if (const std::size_t nul = bytes.find('\0'); nul != std::string::npos) {
    PrintError(io, (name == "-" ? std::string(kStandardInput) : name) + " — не текст: в нём нулевой байт (байт " +
                       std::to_string(nul) + "); список слов читается в UTF-8 или cp1251");
    return kExitUsage;
  }
  CWordList list = ReadWordList(bytes, encoding);

  // No questions: a conflict keeps the stored form.
  CStressDatabase dictionary;
  // Stops before any word is added, so that Save does not run over a dictionary that could not be
  // read.
  if (!LoadDictionary(parsed, io, dictionary, nullptr)) {
    return kExitUsage;
  }
  // The words are moved out of list; the message below uses its separate counts.
  const CStressDatabase::CAddCounts counts = dictionary.AddWords(std::move(list.words), nullptr);
  if (!dictionary.Save()) {
    PrintError(io, DictionaryProblemLine(dictionary));
    return kExitUsage;
  }
  // Printed after the save has succeeded, so the counts tell of words that are in the file.
  io.out << "прочитано " << list.read << ", добавлено " << counts.added << ", объединено " << counts.merged
         << ", пропущено " << list.Skipped() << " (без знака ударения " << list.withoutMark << ", вне cp1251 "
         << list.outsideCp1251 << ", не одно слово " << list.notOneWord << ", знак не перед гласной " << list.misplaced
         << ")\n";
  return kExitOk;
}

}  // namespace

const CCliCommand kPlaceCommand{"place", kPlaceSynopsis, RunPlace};
const CCliCommand kStripCommand{"strip", kStripSynopsis, RunStrip};
const CCliCommand kDictCommand{"dict", kDictSynopsis, RunDict};

int RunPlace(const std::vector<std::string>& args, CCliIo& io) {
  CCommandLine line;
  const std::vector<CCliOption> options = {{"help", "-h", false},  {"output", "-o", true},    {"dict", "", true},
                                           {"settings", "", true}, {"no-ask", "", false},     {"ask", "", false},
                                           {"encoding", "", true}, {"no-lexicon", "", false}, {"accents", "", true}};
  if (const int status = ParseCommand(args, options, UsageText(kPlaceSynopsis, kPlaceDescription),
                                      "place: нужно одно стихотворение (POEM)", io, line);
      status >= 0) {
    return status;
  }
  const CCliArgs& parsed = line.args;
  const std::string accents = parsed.Value("accents", "star");
  if (accents != "star" && accents != "acute") {
    PrintError(io, "--accents: star или acute, а не " + accents);
    return kExitUsage;
  }
  const CTextEncoding encoding = line.encoding;
  const std::string& name = parsed.Positional()[0];
  // With "-" the poem itself takes up standard input, leaving nowhere to read answers from; --ask
  // and --no-ask contradict each other. Both cases are refused before any file is read.
  if (parsed.Has("ask") && (parsed.Has("no-ask") || name == "-")) {
    PrintError(io, "--ask читает ответы со стандартного ввода и не сочетается с --no-ask");
    return kExitUsage;
  }
  CSettings settings;
  if (!LoadSettings(parsed, io, settings)) {
    return kExitUsage;
  }
  std::optional<CEditorText> text;
  if (!ReadPoemText(name, encoding, io, text)) {
    return kExitUsage;
  }
  // An empty last line is what a closing line break leaves behind, and it does not count towards
  // the limit: three lines of which the last is empty count as 2.
  const int lines = text->GetLineCount() - (text->Lines().back().empty() ? 1 : 0);
  if (const CTextRefusal tooLong = CheckPoemSize(lines, text->Cp1251().size()); tooLong.IsRefused()) {
    PrintMessage(io.err, tooLong.caption, tooLong.text);
    return kExitRefused;
  }
  const bool terminal = StandardStreamsAreTerminal() && name != "-";
  CStressOptions stressOptions;
  // --ask stands in for the terminal, --no-ask cancels the terminal's effect, and the setting has
  // the last word: with m_askStresses at 0 nothing is asked, even with --ask.
  stressOptions.ask = (parsed.Has("ask") || (terminal && !parsed.Has("no-ask"))) && settings.m_askStresses != 0;
  stressOptions.lexicon = !parsed.Has("no-lexicon");

  // Stays empty when asking is off, and the context then gets a null pointer. It is declared
  // before the context, which holds its address, so it is destroyed after it.
  std::optional<CTerminalStressAsker> asker;
  if (stressOptions.ask) {
    asker.emplace(io.in, io.err);
  }
  CStressDatabase dictionary;
  CPlacementContext context{dictionary, CLexicon::Get(), stressOptions, {asker ? &*asker : nullptr}};
  // A dictionary file that cannot be read is said once; the run goes on
  // without it and leaves it as it is.
  const bool loaded = LoadDictionary(parsed, io, dictionary, context.Questions());
  const CPlacement placement = PlaceStresses(*text, context, true);
  if (placement.dictionaryProblem) {
    PrintError(io, DictionaryProblemLine(dictionary));
  }
  // The combining acute has no code in cp1251, so this branch takes the restored text and skips
  // Encode, which would go back to the encoding the poem was read in.
  const std::string placed =
      accents == "acute" ? AcutesFromStars(text->Restore(placement.lines)) : text->Encode(placement.lines);
  if (!WriteNamedOutput(parsed.Value("output", "-"), placed, io)) {
    return kExitUsage;
  }
  // The poem is written by now even if the dictionary could not be read or saved; the exit status
  // still reports that, so a script can notice it.
  return placement.saved && loaded ? kExitOk : kExitUsage;
}

int RunStrip(const std::vector<std::string>& args, CCliIo& io) {
  CCommandLine line;
  const std::vector<CCliOption> options = {{"help", "-h", false}, {"output", "-o", true}, {"encoding", "", true}};
  if (const int status = ParseCommand(args, options, UsageText(kStripSynopsis, kStripDescription),
                                      "strip: нужно одно стихотворение (POEM)", io, line);
      status >= 0) {
    return status;
  }
  const CCliArgs& parsed = line.args;
  const CTextEncoding encoding = line.encoding;
  std::optional<CEditorText> text;
  if (!ReadPoemText(parsed.Positional()[0], encoding, io, text)) {
    return kExitUsage;
  }
  // Needs no dictionary or settings: the marks are taken out of the text as read, and the status
  // depends on the write alone.
  return WriteNamedOutput(parsed.Value("output", "-"), text->Encode(StripStresses(*text)), io) ? kExitOk : kExitUsage;
}

int RunDict(const std::vector<std::string>& args, CCliIo& io) {
  // The subcommand's name is dropped before the rest is parsed; otherwise "import" would count as
  // the operand. "dict import --help" is therefore answered by RunDictImport.
  if (!args.empty() && args[0] == "import") {
    return RunDictImport(std::vector<std::string>(args.begin() + 1, args.end()), io);
  }
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    io.out << UsageText(kDictSynopsis, kDictDescription);
    return kExitOk;
  }
  // Here the usage text goes to standard error, since it belongs to a failure; the help asked for
  // above goes to standard output.
  PrintError(io, args.empty() ? "dict: нужна подкоманда" : "неизвестная подкоманда dict " + args[0]);
  io.err << UsageText(kDictSynopsis, kDictDescription);
  return kExitUsage;
}
