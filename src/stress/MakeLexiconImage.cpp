// Builds the lexicon's image from its file and writes it as a C++ source:
//   ritmovid-lexicon-image LEXICON OUTPUT.cpp SYMBOL
// The source defines SYMBOL (aligned to 8) and SYMBOL_size.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "stress/Lexicon.h"
#include "stress/LexiconImage.h"

// The builder makes the image that the programs carry; it carries none.
extern const char g_LexiconImage[];
extern const std::size_t g_LexiconImage_size;
alignas(8) const char g_LexiconImage[] = "";
const std::size_t g_LexiconImage_size = 0;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "Usage: ritmovid-lexicon-image LEXICON OUTPUT.cpp SYMBOL\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.eof() && in.fail()) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
    return 2;
  }
  const std::string plain = BuildLexiconImage(file);
  // Each form's paradigm stresses found once here rather than in every
  // program, and the index of the forms by their first bytes.
  const std::string image = AddRuledStresses(plain, CLexicon(CLexicon::CInPlace{}, plain).RuledStresses());
  CLexiconTables tables;
  if (!ReadLexiconImage(image, tables) || tables.entries.empty()) {
    std::fprintf(stderr, "%s: not a lexicon file\n", argv[1]);
    return 2;
  }
  const std::string symbol = argv[3];
  std::string out = "// Generated from the lexicon file; do not edit.\n#include <cstddef>\n";
  out += "extern const char " + symbol + "[];\nextern const std::size_t " + symbol + "_size;\n";
  out += "alignas(8) const char " + symbol + "[] =\n";
  static const char kHex[] = "0123456789abcdef";
  // String literals of 4 KiB each, which compilers read quickly.
  for (std::size_t at = 0; at < image.size(); at += 4096) {
    out += "    \"";
    for (std::size_t k = at; k < image.size() && k < at + 4096; ++k) {
      const auto c = static_cast<unsigned char>(image[k]);
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
    out += "\"\n";
  }
  out += "    \"\";\nconst std::size_t " + symbol + "_size = " + std::to_string(image.size()) + ";\n";
  const std::string temporary = std::string(argv[2]) + ".tmp";
  {
    std::ofstream file_out(temporary, std::ios::binary | std::ios::trunc);
    file_out << out;
    if (!file_out.flush()) {
      std::fprintf(stderr, "%s: cannot be written\n", temporary.c_str());
      return 2;
    }
  }
  if (std::rename(temporary.c_str(), argv[2]) != 0) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
    return 2;
  }
  return 0;
}
