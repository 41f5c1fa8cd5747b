/*
 * Checks the bytes of the options file, how damaged or partial files load, and the archive that
 * reads and writes their items. Small builders put files together through CArchive itself, while
 * one worked example spells the layout out as literal bytes, so that the writer is held to
 * something it did not produce. Most tests serialize in memory; those in a folder go through Load
 * and Save, where Load must come first because it sets the path to the current folder. The tables
 * of offsets, members and option values share one order and are indexed together.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "common/Archive.h"
#include "common/Settings.h"
#include "support/TempDir.h"

namespace {

// Archive items, so that files can be written out item by item.
std::string Str(const std::string& text) {
  // The text goes out behind its length prefix, so "{" becomes the two bytes 01 7B.
  CArchive ar;
  ar.WriteString(text);
  return ar.GetBuffer();
}

std::string Int(std::int32_t value) {
  CArchive ar;
  ar.WriteInt(value);
  return ar.GetBuffer();
}

// Sixteen bytes: three tags of two bytes, the size 4 in four bytes, then the value at byte 10 and
// a closing tag of two. The size counts the value alone.
std::string Block(std::int32_t value) { return Str("{") + Str("[") + Int(4) + Str("]") + Int(value) + Str("}"); }

std::string Key(const std::string& key, std::int32_t value) { return Str(key) + Block(value); }

// Puts a space after each byte, the last one too, so literals compared with its result must end in
// a space.
std::string Hex(const std::string& bytes) {
  static const char* const digits = "0123456789ABCDEF";
  std::string hex;
  // Unsigned, because a plain char from 0x80 up may be negative and would index before the digits.
  for (const unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
    hex += ' ';
  }
  return hex;
}

// The file with all six options on, as the table of offsets gives it.
std::string WorkedExample() {
  // The length is given because the block holds zero bytes, at the first of which a plain C string
  // would end.
  const std::string block("\x01\x7B\x01\x5B\x04\x00\x00\x00\x01\x5D\x01\x00\x00\x00\x01\x7D", 16);
  std::string file = "\x01\x7B";
  // The first byte of each key is its length, such as 0B for the eleven letters of m_checksize.
  for (const char* key :
       {"\x0Bm_checksize", "\x07m_error", "\x08m_scheme", "\x0Am_syllmake", "\x08m_stress", "\x08m_strdlg"}) {
    file += key;
    file += block;
  }
  return file + "\x01\x7D";
}

// Where the low byte of each value stands. The first is 2 for the opening tag, 12 for the key with
// its prefix and 10 into the block, which makes 24; the next is 6 left of that block, 8 of key and
// 10 more, which makes 48.
constexpr std::array<std::size_t, 6> kValueOffsets = {24, 48, 73, 100, 125, 150};

std::array<int, 6> Options(const CSettings& s) {
  return {s.m_findMetre, s.m_findFaults, s.m_drawScheme, s.m_splitSyllables, s.m_countStresses, s.m_askStresses};
}

// Must keep the order of Options and kValueOffsets, since one index is used for all three.
std::array<int CSettings::*, 6> kMembers = {&CSettings::m_findMetre,     &CSettings::m_findFaults,
                                            &CSettings::m_drawScheme,    &CSettings::m_splitSyllables,
                                            &CSettings::m_countStresses, &CSettings::m_askStresses};

// Takes the settings by value, so the caller's object stays as it was. Without a second argument
// the bytes load over all six options at 1, and an option the file does not reach shows as 1.
std::array<int, 6> LoadBytes(const std::string& bytes, CSettings settings = CSettings()) {
  CArchive ar(bytes);
  settings.Serialize(ar);
  return Options(settings);
}

// Serialize is the same call as for loading; an archive made without bytes is the one that stores.
std::string Stored(CSettings settings) {
  CArchive ar;
  settings.Serialize(ar);
  return ar.GetBuffer();
}

TEST(SettingsFile, WorkedExampleBytes) {
  const std::string expected = WorkedExample();
  // Tags 4, keys with their prefixes 58, six blocks of 16 make 96: together 158.
  ASSERT_EQ(expected.size(), 158u);
  EXPECT_EQ(Hex(Stored(CSettings())), Hex(expected));
}

TEST(SettingsFile, EachOptionOffChangesOnlyItsValueByte) {
  for (std::size_t i = 0; i < kMembers.size(); ++i) {
    CSettings settings;
    settings.*kMembers[i] = 0;
    std::string expected = WorkedExample();
    // The value 1 is stored as 01 00 00 00, so turning it off changes the low byte alone.
    expected[kValueOffsets[i]] = '\0';
    EXPECT_EQ(Hex(Stored(settings)), Hex(expected)) << "option " << i;

    std::array<int, 6> loaded = {1, 1, 1, 1, 1, 1};
    loaded[i] = 0;
    EXPECT_EQ(LoadBytes(expected), loaded);
  }
}

TEST(SettingsFile, LoadingCases) {
  const std::string open = Str("{");
  const std::string close = Str("}");
  std::string reversed = open;
  for (const char* key : {"m_strdlg", "m_stress", "m_syllmake", "m_scheme", "m_error", "m_checksize"}) {
    reversed += Key(key, 0);
  }
  reversed += close;
  struct Case {
    const char* name;
    std::string bytes;
    std::array<int, 6> options;  // loaded over all six at 1
  };
  // The eight skipped bytes are 7D, which as a length prefix would ask for 125 bytes and run past
  // the end, so m_scheme is reached only if the block is passed over by its size. The repeated key
  // ends at 7, which shows that a value is kept as stored and not turned into 1.
  const Case cases[] = {
      {"reverse order", reversed, {0, 0, 0, 0, 0, 0}},
      {"only m_error", open + Key("m_error", 0) + close, {1, 0, 1, 1, 1, 1}},
      {"unknown key skipped",
       open + Str("m_other") + Str("{") + Str("[") + Int(8) + Str("]") + std::string(8, '\x7D') + Str("}") +
           Key("m_scheme", 0) + close,
       {1, 1, 0, 1, 1, 1}},
      {"nested group skipped",
       open + Str("m_other") + Str("{") + Str("{") + Str("[") + Int(4) + Str("]") + Int(0) + Str("}") + Str("x") +
           Str("}") + Key("m_stress", 0) + close,
       {1, 1, 1, 1, 0, 1}},
      {"unknown key without a block",
       open + Str("m_other") + Str("x") + Key("m_strdlg", 0) + close,
       {1, 1, 1, 1, 1, 0}},
      {"repeated key, last wins", open + Key("m_error", 0) + Key("m_error", 7) + close, {1, 7, 1, 1, 1, 1}},
      {"keys are case-sensitive", open + Key("M_error", 0) + close, {1, 1, 1, 1, 1, 1}},
      {"size field not checked",
       open + Str("m_error") + Str("{") + Str("[") + Int(2) + Str("]") + Int(0) + Str("}") + close,
       {1, 0, 1, 1, 1, 1}},
      {"after the closing tag nothing is read", open + close + Key("m_error", 0), {1, 1, 1, 1, 1, 1}},
      {"opening tag not compared", Str("x") + Key("m_error", 0) + close, {1, 0, 1, 1, 1, 1}},
      {"empty file", "", {1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadBytes(c.bytes), c.options) << c.name;
  }
}

// Every prefix of a file with all six options off: the values whose four
// bytes were there are read, the others keep their values.
TEST(SettingsFile, TruncatedFileKeepsWhatWasRead) {
  CSettings off;
  for (int CSettings::*member : kMembers) {
    off.*member = 0;
  }
  const std::string file = Stored(off);
  // Runs up to the full size, so the whole file is tried as well as the empty one.
  for (std::size_t length = 0; length <= file.size(); ++length) {
    std::array<int, 6> expected{};
    for (std::size_t i = 0; i < 6; ++i) {
      // A value counts once all its four bytes are there: m_checksize at 24 still keeps its 1 at
      // length 27 and reads 0 at length 28.
      expected[i] = kValueOffsets[i] + 4 <= length ? 0 : 1;
    }
    EXPECT_EQ(LoadBytes(file.substr(0, length)), expected) << "length " << length;
  }
}

TEST(SettingsFile, DamagedFilesStopTheReader) {
  const std::string open = Str("{");
  const std::string good = Key("m_error", 0);
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The first length reads as 0xFFFFFFF0 and the second as 0xFE00, each with only a few bytes
  // behind it. The unclosed group is followed by one-byte strings up to the end, none of them a
  // closing tag.
  const Case cases[] = {
      {"length prefix past the end", open + good + std::string("\xFF\xFF\xFF\xF0\xFF\xFF\xFF", 7) + "m_scheme"},
      {"16-bit length past the end", open + good + std::string("\xFF\x00\xFE", 3) + "abc"},
      {"UTF-16 string form", open + good + std::string("\xFF\xFE\xFF\x02", 4) + "m_scheme"},
      {"skipped size past the end",
       open + good + Str("m_other") + Str("{") + Str("[") + Int(-1) + Str("]") + Key("m_scheme", 0)},
      {"unclosed nesting", open + good + Str("m_other") + std::string(100000, '\x01').replace(1, 1, "{")},
      {"deep nesting", open + good + Str("m_other") +
                           [] {
                             std::string deep;
                             // Fifty thousand groups opened and none closed: a reader that called
                             // itself for each one could run out of stack.
                             for (int i = 0; i < 50000; ++i) {
                               deep += Str("{");
                             }
                             return deep;
                           }()},
  };
  for (const Case& c : cases) {
    // m_error was read before the damage; m_scheme, behind it, is not.
    EXPECT_EQ(LoadBytes(c.bytes), (std::array<int, 6>{1, 0, 1, 1, 1, 1})) << c.name;
  }
}

TEST(SettingsFile, RandomAndMutatedFiles) {
  std::mt19937 random(20261215);
  const std::string file = WorkedExample();
  for (int round = 0; round < 20000; ++round) {
    std::string bytes;
    if (round % 2 == 0) {
      // The added one lets the whole file be drawn too, not just shorter prefixes.
      bytes = file.substr(0, random() % (file.size() + 1));
      // An empty prefix has no byte to change, and the remainder by its size would divide by zero.
      for (unsigned flips = random() % 4; flips > 0 && !bytes.empty(); --flips) {
        bytes[random() % bytes.size()] = static_cast<char>(random());
      }
    } else {
      bytes.resize(random() % 64);
      for (char& c : bytes) {
        // Small numbers read as short string lengths and brackets as tags, so random bytes get
        // past the first item more often than evenly spread ones would.
        c = static_cast<char>(random() % 4 == 0 ? "{}[]"[random() % 4] : random() % 8);
      }
    }
    LoadBytes(bytes);  // must end without a crash; ASan checks the reads
  }
}

TEST(Archive, StringLengthPrefixes) {
  struct Case {
    std::size_t length;
    std::string prefix;
  };
  // One byte serves up to 254; from 255 an FF leads a 16-bit length, and from 0xFFFE on FF FF FF
  // leads a 32-bit one. The value 0xFFFE cannot be a 16-bit length because it marks the UTF-16
  // form. 70000 is 0x11170, stored as 70 11 01 00.
  const Case cases[] = {
      {0, std::string("\x00", 1)},
      {254, "\xFE"},
      {255, std::string("\xFF\xFF\x00", 3)},
      {0xFFFD, "\xFF\xFD\xFF"},
      {0xFFFE, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
      {70000, std::string("\xFF\xFF\xFF\x70\x11\x01\x00", 7)},
  };
  for (const Case& c : cases) {
    const std::string text(c.length, 'a');
    CArchive store;
    store.WriteString(text);
    EXPECT_EQ(Hex(store.GetBuffer().substr(0, c.prefix.size())), Hex(c.prefix)) << c.length;
    EXPECT_EQ(store.GetBuffer().size(), c.prefix.size() + c.length);

    CArchive load(store.GetBuffer());
    std::string read;
    ASSERT_TRUE(load.ReadString(read));
    EXPECT_EQ(read, text);
    EXPECT_FALSE(load.ReadString(read));
    EXPECT_EQ(read, text);  // a failed read leaves the target alone
  }
}

TEST(Archive, IntegersAreLittleEndian) {
  CArchive store;
  store.WriteInt(1);
  store.WriteInt(-2);
  EXPECT_EQ(Hex(store.GetBuffer()), "01 00 00 00 FE FF FF FF ");
  CArchive load(store.GetBuffer());
  std::int32_t a = 0;
  std::int32_t b = 0;
  EXPECT_TRUE(load.ReadInt(a) && load.ReadInt(b));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, -2);
  EXPECT_FALSE(load.ReadInt(a));
  EXPECT_TRUE(load.Failed());
}

TEST(Archive, FailureIsSticky) {
  const std::string bytes = Str("ab") + Str("cd");
  // Leaves the prefix 02 and a single letter, one byte short of the string.
  CArchive load(std::string_view(bytes).substr(0, 2));
  std::string text;
  EXPECT_FALSE(load.ReadString(text));
  // Skipping nothing needs no bytes, so the refusal can come only from the earlier failure.
  EXPECT_FALSE(load.SkipBytes(0));
}

// --- The seventh option, m_rhyme ----------------------------------------------

// A reader that knows only the six options, as files were read before the seventh.
std::array<int, 6> LoadAsSixOptionReader(const std::string& bytes, bool& reachedEnd) {
  CSettings settings;
  CArchive ar(bytes);
  std::string key;
  // The opening tag is consumed without being compared, as in the real loading.
  ar.ReadString(key);
  reachedEnd = false;
  while (ar.ReadString(key)) {
    if (key == "}") {
      // Tells a file read through to its closing tag from one where a read failed and ended the
      // loop.
      reachedEnd = true;
      break;
    }
    bool known = false;
    static const char* const keys[] = {"m_checksize", "m_error", "m_scheme", "m_syllmake", "m_stress", "m_strdlg"};
    for (std::size_t i = 0; i < 6; ++i) {
      if (key == keys[i]) {
        SerializeInt(ar, settings.*kMembers[i]);
        known = true;
      }
    }
    if (!known) {
      // Moves past the block of a key it does not know, so that the next string read is a key
      // again.
      SkipBlock(ar);
    }
  }
  return Options(settings);
}

// The six-option file with the seventh key before its closing tag.
std::string WithRhyme(std::string file, int value) { return file.insert(file.size() - 2, Key("m_rhyme", value)); }

TEST(SettingsRhyme, OffByDefaultAndWrittenOnlyWhenOn) {
  CSettings settings;
  EXPECT_EQ(settings.m_showRhymes, 0);
  EXPECT_EQ(Stored(settings).size(), 158u);

  settings.m_showRhymes = 1;
  const std::string expected = WithRhyme(WorkedExample(), 1);
  // The 158 bytes plus 8 for the key and 16 for its block.
  ASSERT_EQ(expected.size(), 182u);
  EXPECT_EQ(Hex(Stored(settings)), Hex(expected));

  settings.m_findFaults = 0;
  std::string withError = WithRhyme(WorkedExample(), 1);
  // The seventh key stands behind the other six, so their offsets hold and 48 is still m_error.
  withError[48] = '\0';
  EXPECT_EQ(Hex(Stored(settings)), Hex(withError));
}

TEST(SettingsRhyme, NewFilesLoadInASixOptionReader) {
  CSettings settings;
  settings.m_showRhymes = 1;
  settings.m_drawScheme = 0;
  bool reachedEnd = false;
  EXPECT_EQ(LoadAsSixOptionReader(Stored(settings), reachedEnd), (std::array<int, 6>{1, 1, 0, 1, 1, 1}));
  EXPECT_TRUE(reachedEnd);
}

TEST(SettingsRhyme, Loading) {
  const std::string open = Str("{");
  const std::string close = Str("}");
  struct Case {
    const char* name;
    std::string bytes;
    int before;  // m_rhyme before loading
    int after;
  };
  // Unlike the other six, this option is turned off by a file that lacks its key, so an older file
  // does not leave it on. An empty file still changes nothing, and damage behind the key does not
  // undo what was read.
  const Case cases[] = {
      {"six-option file: off", WorkedExample(), 1, 0},
      {"on", WithRhyme(WorkedExample(), 1), 0, 1},
      {"first of the keys", open + Key("m_rhyme", 1) + Key("m_error", 1) + close, 0, 1},
      {"stored off is off", open + Key("m_rhyme", 0) + close, 1, 0},
      {"empty file changes nothing", "", 1, 1},
      {"damaged after the key", open + Key("m_rhyme", 1) + Str("m_other") + Str("{"), 0, 1},
  };
  for (const Case& c : cases) {
    CSettings settings;
    settings.m_showRhymes = c.before;
    CArchive ar(c.bytes);
    settings.Serialize(ar);
    EXPECT_EQ(settings.m_showRhymes, c.after) << c.name;
  }
  // The six options load as before.
  EXPECT_EQ(LoadBytes(WithRhyme(WorkedExample(), 1)), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
}

class SettingsInFolder : public ::testing::Test {
 protected:
  // A new folder for each test, made the current one, which is where Load looks for Settings.dat.
  CTempDir m_dir{true};
};

TEST_F(SettingsInFolder, LoadMissingFileKeepsValuesAndTakesThePath) {
  CSettings settings;
  settings.m_findFaults = 0;
  settings.m_path = "elsewhere";
  settings.Load();
  EXPECT_EQ(Options(settings), (std::array<int, 6>{1, 0, 1, 1, 1, 1}));
  EXPECT_EQ(std::filesystem::path(settings.m_path), std::filesystem::current_path() / "Settings.dat");
  // Loading must not create the file it did not find.
  EXPECT_EQ(m_dir.Listing(), "");
}

TEST_F(SettingsInFolder, LoadFolderNamedLikeTheFile) {
  std::filesystem::create_directory(m_dir / "Settings.dat");
  CSettings settings;
  settings.m_countStresses = 0;
  settings.Load();
  EXPECT_EQ(Options(settings), (std::array<int, 6>{1, 1, 1, 1, 0, 1}));
}

#ifndef _WIN32
// A pipe is not waited on, a device without end not read, a file over the
// limit not read: the options keep their values, and Load says why.
TEST_F(SettingsInFolder, LoadReadsOnlyARegularFileOfBoundedSize) {
  const auto path = m_dir / "Settings.dat";
  // The lambdas return void, as ASSERT_EQ requires; a failure there leaves only the lambda, not
  // the test.
  const std::function<void()> makers[] = {
      [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
      [&] { std::filesystem::create_symlink("/dev/zero", path); },
      [&] { WriteBytes(path, WorkedExample() + std::string(CSettings::kMaxFileBytes, '\0')); },
  };
  for (const auto& make : makers) {
    make();
    CSettings settings;
    // The oversized file starts with all options on, so reading it would turn this 0 back into 1.
    settings.m_askStresses = 0;
    std::error_code error;
    EXPECT_FALSE(settings.Load(error));
    EXPECT_TRUE(error) << path;
    EXPECT_EQ(Options(settings), (std::array<int, 6>{1, 1, 1, 1, 1, 0}));
    // Frees the name for the next maker, and after the last one leaves no file for the check
    // below. For the link it removes the link itself, not the device.
    std::filesystem::remove(path);
  }
  std::error_code error;
  CSettings settings;
  EXPECT_TRUE(settings.Load(error));  // no file: no failure
  EXPECT_FALSE(error);
}
#endif

TEST_F(SettingsInFolder, SaveThenLoad) {
  CSettings settings;
  settings.Load();  // the path of this folder
  settings.m_drawScheme = 0;
  ASSERT_TRUE(settings.Save());
  // Nothing but the file itself may remain after a save.
  EXPECT_EQ(m_dir.Listing(), "Settings.dat");
  std::string expected = WorkedExample();
  expected[73] = '\0';
  EXPECT_EQ(Hex(ReadBytes(m_dir / "Settings.dat")), Hex(expected));

  CSettings again;
  again.Load();
  EXPECT_EQ(Options(again), Options(settings));
  // Saving unchanged options writes the same bytes.
  ASSERT_TRUE(again.Save());
  EXPECT_EQ(Hex(ReadBytes(m_dir / "Settings.dat")), Hex(expected));
}

TEST_F(SettingsInFolder, RhymeSaveThenLoad) {
  CSettings settings;
  settings.Load();
  settings.m_showRhymes = 1;
  ASSERT_TRUE(settings.Save());
  CSettings again;
  again.Load();
  EXPECT_EQ(again.m_showRhymes, 1);
  again.m_showRhymes = 0;
  ASSERT_TRUE(again.Save());
  // Turned off again, the option leaves no key behind, and the file is back to the six-option
  // bytes.
  EXPECT_EQ(Hex(ReadBytes(m_dir / "Settings.dat")), Hex(WorkedExample()));
  // This object still holds 1 from before, so the 0 comes from loading a file without the key.
  settings.Load();
  EXPECT_EQ(settings.m_showRhymes, 0);
}

TEST_F(SettingsInFolder, SaveFailureIsReportedAndLeavesNothing) {
  CSettings settings;
  // First a parent folder that does not exist, then a folder in the place of the file: neither
  // save may create, replace or leave anything.
  settings.m_path = (m_dir / "missing" / "Settings.dat").string();
  EXPECT_FALSE(settings.Save());
  std::filesystem::create_directory(m_dir / "Settings.dat");
  settings.m_path = (m_dir / "Settings.dat").string();
  EXPECT_FALSE(settings.Save());
  EXPECT_EQ(m_dir.Listing(), "Settings.dat");
  EXPECT_TRUE(std::filesystem::is_directory(m_dir / "Settings.dat"));
}

}  // namespace
