// The Python module ritmovid: bindings over the application's commands only.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/EditorText.h"
#include "app/GuessedWords.h"
#include "app/InOrder.h"
#include "app/Messages.h"
#include "app/Placement.h"
#include "app/PoemFile.h"
#include "app/PoemScan.h"
#include "app/RhythmCheck.h"
#include "app/TextApi.h"
#include "common/Cp1251.h"
#include "common/PathText.h"
#include "common/Settings.h"
#include "common/TextEncoding.h"
#include "common/Version.h"
#include "report/TableReport.h"
#include "stress/Lexicon.h"
#include "stress/LexiconAnswers.h"
#include "stress/StressDatabase.h"

namespace py = pybind11;

namespace {

// A user's "StressData.txt" as the tool keeps it: read at once, learnt into,
// saved with the lock and the merge of every program that shares it.
class CPyDictionary {
 public:
  // Without a path the object is a dictionary held in memory: Path() gives None and Save() raises
  // ValueError. Load reports its outcome through GetFileProblem, so the check has to come after
  // it.
  explicit CPyDictionary(const std::optional<std::string>& path) {
    if (path) {
      m_dictionary.Load(PathFromUtf8(*path), nullptr);
      const CStressDatabase::EFileProblem problem = m_dictionary.GetFileProblem();
      // Just these two problems stop the construction. With any other value the object is kept,
      // holding what Load has read.
      if (problem == CStressDatabase::EFileProblem::NotRegular ||
          problem == CStressDatabase::EFileProblem::Unreadable) {
        RaiseFileError();
      }
    }
  }

  CStressDatabase& Get() { return m_dictionary; }
  const CStressDatabase& Get() const { return m_dictionary; }

  std::optional<std::string> Path() const {
    return m_dictionary.GetPath().empty() ? std::nullopt : std::optional<std::string>(m_dictionary.GetPath());
  }

  // Builds a new list on every call, turned from cp1251 to UTF-8, the encoding pybind11 expects of
  // a std::string that becomes a str. Changing the list in Python leaves the dictionary as it was.
  std::vector<std::string> Words() const {
    std::vector<std::string> words;
    words.reserve(m_dictionary.GetEntries().size());
    for (const auto& entry : m_dictionary.GetEntries()) {
      words.push_back(Utf8FromCp1251(entry.m_marked));
    }
    return words;
  }

  // Changes the dictionary in memory; the file is written by Save. The word arrives as UTF-8 and
  // has to become cp1251 before it meets the stored entries.
  void Learn(const std::string& word) { TeachWord(m_dictionary, Cp1251FromUtf8(word)); }

  void Save() {
    // Tested before the save so that a dictionary without a path gives ValueError, while a failed
    // write gives OSError.
    if (m_dictionary.GetPath().empty()) {
      throw py::value_error("the dictionary has no file to be saved to");
    }
    if (!SaveDictionary(m_dictionary).saved) {
      RaiseFileError();
    }
  }

  // These are cp1251 bytes, so the binding wraps them in py::bytes. Returned as a plain
  // std::string they would be decoded as UTF-8, which fails on Cyrillic letters.
  std::string Bytes() const { return m_dictionary.GetFileBytes(); }

 private:
  // OSError with the reason the dictionary gives, as the tool says it; the words stay in memory.
  [[noreturn]] void RaiseFileError() const {
    // The Python error must be set first, because error_already_set picks up the pending one when
    // it is constructed. Both steps need the interpreter lock.
    PyErr_SetString(PyExc_OSError, DictionaryProblemLine(m_dictionary).c_str());
    throw py::error_already_set();
  }

  CStressDatabase m_dictionary;
};

// Both globals are filled while the module is initialised, before Python can call the functions
// that use them.
py::object g_refused;  // ritmovid.Refused
py::object g_loads;    // json.loads

// Makes the exception object by hand so that it can carry attributes besides its message. It
// creates Python objects, so Scan and Check call it after the block that released the interpreter
// lock has ended.
[[noreturn]] void Refuse(const CTextRefusal& refusal) {
  const std::string message = RefusalText(refusal);
  py::object error = g_refused(message);
  error.attr("message") = message;
  error.attr("caption") = Utf8FromCp1251(refusal.caption);
  error.attr("text") = Utf8FromCp1251(refusal.text);
  // What the tool says after the message: why too few of the lines count.
  error.attr("hint") = Utf8FromCp1251(refusal.hint);
  // Positions count from 0 inside and from 1 in Python, and a negative one means there is none: 0
  // becomes 1, -1 becomes None.
  error.attr("line") = refusal.line >= 0 ? py::object(py::int_(refusal.line + 1)) : py::object(py::none());
  error.attr("column") = refusal.column >= 0 ? py::object(py::int_(refusal.column + 1)) : py::object(py::none());
  PyErr_SetObject(g_refused.ptr(), error.ptr());
  throw py::error_already_set();
}

// The dictionary a placement goes over: the one given, or an empty one.
const CStressDatabase& Over(const CPyDictionary* dictionary, const CStressDatabase& none) {
  // The result may refer to the caller's none, which must therefore outlive every use of it. Scan
  // and Table declare theirs outside the unlocked block.
  return dictionary != nullptr ? dictionary->Get() : none;
}

py::dict Scan(const std::string& poem, bool place, const CPyDictionary* dictionary) {
  const CStressDatabase none;
  CPoemScan scan;
  {
    // The poem is already a C++ string, so other Python threads may run meanwhile. Without place
    // the pointer is null and a dictionary that was given is ignored.
    py::gil_scoped_release unlocked;
    scan = ScanPoem(poem, CTextEncoding::Auto, place ? &Over(dictionary, none) : nullptr);
  }
  if (scan.refusal.IsRefused()) {
    Refuse(scan.refusal);
  }
  // The analysis comes back as JSON text; parsing it with Python's own json gives the dict without
  // a second description of its fields here.
  return g_loads(scan.json);
}

// The dictionary is not const here, unlike in Scan, because placing may teach it the poem's marks.
// Without one, the marks go into a local that is dropped on return. The result becomes a str after
// the lock is held again.
std::string Place(const std::string& poem, CPyDictionary* dictionary) {
  CStressDatabase none;
  py::gil_scoped_release unlocked;
  return PlaceTextMarks(poem, dictionary != nullptr ? dictionary->Get() : none);
}

std::string Strip(const std::string& poem) {
  py::gil_scoped_release unlocked;
  return StripTextMarks(poem);
}

// Starts from default settings and overrides the options named in the dict, so a partial dict is
// enough and None means all defaults.
std::string Check(const std::string& poem, const std::optional<py::dict>& options) {
  CSettings settings;
  if (options) {
    for (const auto& [key, value] : *options) {
      const std::string name = py::str(key);
      bool known = false;
      for (const COptionField& field : CSettings::Fields()) {
        if (name == field.key) {
          // The cast converts, so 0 and 1 are accepted as well as False and True.
          settings.SetOn(field, value.cast<bool>());
          known = true;
        }
      }
      // A misspelt key raises KeyError instead of being dropped, which would leave the default in
      // force unnoticed.
      if (!known) {
        throw py::key_error("no option " + name);
      }
    }
  }
  CRhythmCheck check;
  {
    py::gil_scoped_release unlocked;
    check = CheckRhythm(CEditorText::FromFile(poem, CTextEncoding::Auto), settings, false);
  }
  if (check.result == CRhythmCheck::EResult::Refused) {
    Refuse(check.refusal);
  }
  // The report is a cp1251 page; it is converted because a str is built from UTF-8.
  return Utf8FromCp1251(check.report);
}

py::dict Options() {
  py::dict options;
  // A Python dict keeps insertion order, so the order of Rows() is what the caller sees. Check
  // looks keys up in Fields(), where the order does not matter.
  for (const COptionField* field : CSettings::Rows()) {
    options[py::str(std::string(field->key))] = field->defaultOn;
  }
  return options;
}

// One poem of table: its text, or the file it is in.
struct CTableInput {
  bool isFile = false;
  std::string text;  // the poem, or the file's name (UTF-8)
};

py::object OrNone(const std::string& text) { return text.empty() ? py::object(py::none()) : py::object(py::str(text)); }

py::dict RowDict(const CTableInput& input, const CTableRow& row) {
  py::dict dict;
  dict["file"] = input.isFile ? OrNone(input.text) : py::object(py::none());
  dict["lines"] = row.lines;
  dict["metre"] = row.metre;
  dict["scheme"] = row.scheme;
  dict["endings"] = row.endings;
  // The row holds the fit as text: "87" becomes the int 87, "-" or an empty text becomes None.
  // Other text must begin with a number, or stoi throws.
  dict["fit"] = row.fit.empty() || row.fit == "-" ? py::object(py::none()) : py::object(py::int_(std::stoi(row.fit)));
  dict["guessed"] = row.guessed;
  dict["error"] = row.error;
  return dict;
}

// Works in three stages: the Python items are copied into C++ inputs under the interpreter lock,
// the poems are analysed on threads without it, and the rows become dicts once it is held again.
py::list Table(const py::iterable& poems, bool place, std::optional<int> jobs, const CPyDictionary* dictionary) {
  std::vector<CTableInput> inputs;
  const py::object pathLike = py::module_::import("os").attr("PathLike");
  const py::object fspath = py::module_::import("os").attr("fspath");
  for (const py::handle item : poems) {
    // A str is taken as the poem itself. A file name given as a str would be analysed as verse, so
    // files have to come as path objects.
    if (py::isinstance<py::str>(item)) {
      inputs.push_back({false, item.cast<std::string>()});
    } else if (py::isinstance(item, pathLike)) {
      inputs.push_back({true, py::str(fspath(item)).cast<std::string>()});
    } else {
      throw py::type_error("table takes poems as str and files as os.PathLike (pathlib.Path)");
    }
  }
  // Must precede the cast to unsigned, where -1 would turn into 4294967295 threads.
  if (jobs && *jobs < 1) {
    throw py::value_error("jobs must be 1 or more");
  }
  // hardware_concurrency may return 0 when the number of cores is unknown; the maximum keeps at
  // least one thread.
  const unsigned threads = jobs ? static_cast<unsigned>(*jobs) : std::max(1U, std::thread::hardware_concurrency());
  const CStressDatabase none;
  // Null means that no marks are placed. Otherwise all threads share this one dictionary through a
  // const pointer.
  const CStressDatabase* over = place ? &Over(dictionary, none) : nullptr;
  // Sized beforehand so that each result can be stored by index: rows[i] belongs to inputs[i],
  // which the pairing in the last loop relies on.
  std::vector<CTableRow> rows(inputs.size());
  {
    py::gil_scoped_release unlocked;
    RunInOrder<CTableRow>(
        inputs.size(), threads,
        [&](std::size_t i) {
          // The lexicon's answers serve the next poems this thread places.
          thread_local std::optional<CLexiconAnswers> answers;
          // Created at the first poem this thread places; without place the lexicon is not asked
          // for here.
          if (over != nullptr && !answers) {
            answers.emplace(CLexicon::Get());
          }
          CLexiconAnswers* const shared = over != nullptr ? &*answers : nullptr;
          const CTableInput& input = inputs[i];
          if (!input.isFile) {
            return TablePoem(input.text, CTextEncoding::Auto, over, shared);
          }
          std::string bytes;
          CTableRow row;
          // A file that cannot be read does not raise. Its row carries the error text and the
          // other poems still get their rows.
          if (!ReadPoemBytes(PathFromUtf8(input.text), input.text, bytes, row.error)) {
            row.outcome = CTableRow::EOutcome::Unreadable;
            return row;
          }
          return TablePoem(bytes, CTextEncoding::Auto, over, shared);
        },
        [&](std::size_t i, CTableRow& row) { rows[i] = std::move(row); });
  }
  py::list list;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    list.append(RowDict(inputs[i], rows[i]));
  }
  return list;
}

}  // namespace

PYBIND11_MODULE(ritmovid, m) {
  m.doc() =
      "The rhythm of Russian verse: syllables, stress schemes, the metre with its feet, rhymes and line endings.\n"
      "Poems are str; stressed vowels may be marked with '*' before them (м*оре) or an accent after (мо́ре).";
  m.attr("__version__") = kRitmovidVersion;
  // Looked up once here, so Scan need not import json at each call.
  g_loads = py::module_::import("json").attr("loads");
  // Derived from ValueError, so Python code that catches ValueError catches a refusal too.
  g_refused = py::exception<std::runtime_error>(m, "Refused", PyExc_ValueError);
  g_refused.attr("__doc__") =
      "The text is not a poem (fewer than four lines of verse, a misplaced '*'): message is the tool's "
      "'CAPTION: TEXT', line and column (from 1) where it says, or None.";

  // Registered before the functions below, so that their generated signatures can show the Python
  // name of the type.
  py::class_<CPyDictionary>(m, "Dictionary",
                            "A user's StressData.txt: read at once (a missing file is an empty dictionary; one "
                            "that cannot be read raises OSError), learnt into, and saved with the lock and the "
                            "merge of every program that shares it.")
      .def(py::init<const std::optional<std::string>&>(), py::arg("path") = py::none())
      .def_property_readonly("path", &CPyDictionary::Path)
      .def_property_readonly("words", &CPyDictionary::Words, "the words with their marks, in the file's order")
      .def("__len__", [](const CPyDictionary& d) { return d.Get().GetEntries().size(); })
      .def("learn", &CPyDictionary::Learn, py::arg("word"),
           "learns a word with its mark (м*оре); this form wins over a stored one")
      .def("save", &CPyDictionary::Save,
           "writes the file whole (the words another program saved meanwhile kept); OSError when it cannot")
      .def(
          "to_bytes", [](const CPyDictionary& d) { return py::bytes(d.Bytes()); },
          "the file's bytes: cp1251, one word a line, CR LF");

  // The nullptr default appears as None in Python, and None arrives in Scan as a null pointer.
  m.def("scan", &Scan, py::arg("poem"), py::arg("place") = false, py::arg("dictionary") = nullptr,
        "The analysis as ritmovid-cli scan [--place] prints it, as a dict. With place the marks are placed "
        "first (the dictionary, when given, is read, not changed). Raises Refused.");
  m.def("place", &Place, py::arg("poem"), py::arg("dictionary") = nullptr,
        "The poem with the marks placed, as ritmovid-cli place --no-ask gives it; the dictionary, when given, "
        "learns the marks the poem holds (save it to keep them).");
  m.def("strip", &Strip, py::arg("poem"), "The poem without any stress mark.");
  m.def("check", &Check, py::arg("poem"), py::arg("options") = py::none(),
        "The report's HTML page, as ritmovid-cli check writes it (in a str); options: {key: bool} of options(). "
        "Raises Refused.");
  m.def("options", &Options, "The report's options with their defaults, in the order of the options dialog.");
  m.def("table", &Table, py::arg("poems"), py::arg("place") = false, py::arg("jobs") = py::none(),
        py::arg("dictionary") = nullptr,
        "The rows of ritmovid-cli table, one dict per poem (str) or file (os.PathLike), in order: file, lines, "
        "metre, scheme, endings, fit (None for '-'), guessed, error. Analysed on jobs threads (default: the "
        "cores) without the interpreter lock.");
}
