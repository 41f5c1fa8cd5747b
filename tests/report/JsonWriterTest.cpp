// The JSON writer against a JSON library's compact dump: the same bytes for
// every cp1251 text and for nested members.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "common/Cp1251.h"
#include "report/JsonWriter.h"

namespace {

using Json = nlohmann::ordered_json;

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

TEST(JsonWriter, TextsOfEveryByteAsTheLibraryEscapesThem) {
  std::mt19937 rng(29);
  for (int round = 0; round < 2000; ++round) {
    std::string text(rng() % 12, '\0');
    for (char& c : text) {
      // Control characters, quotes and backslashes often; any byte at all.
      const unsigned pick = rng() % 4;
      c = static_cast<char>(pick == 0 ? rng() % 0x20 : pick == 1 ? "\"\\/\x7F"[rng() % 4] : rng() % 256);
    }
    std::string written;
    CJsonWriter json(written);
    json.Cp1251String(text);
    json.Flush();
    ASSERT_EQ(written, Dump(Json(Utf8FromCp1251(text)))) << testing::PrintToString(text);
    std::string plain;
    CJsonWriter ascii(plain);
    const std::string utf8 = Utf8FromCp1251(text);
    ascii.String(utf8);
    ascii.Flush();
    ASSERT_EQ(plain, Dump(Json(utf8))) << testing::PrintToString(text);
  }
}

TEST(JsonWriter, MembersAndNestingAsTheLibraryWritesThem) {
  std::string written;
  CJsonWriter json(written);
  json.BeginObject();
  json.Key("a");
  json.Int(-7);
  json.Key("empty");
  json.BeginArray();
  json.EndArray();
  json.Key("list");
  json.BeginArray();
  json.BeginObject();
  json.Key("x");
  json.Bool(true);
  json.EndObject();
  json.BeginObject();
  json.EndObject();
  json.Int(3);
  json.String("s");
  json.EndArray();
  json.Key("last");
  json.Bool(false);
  json.EndObject();
  json.Flush();
  Json expected;
  expected["a"] = -7;
  expected["empty"] = Json::array();
  expected["list"] = {Json{{"x", true}}, Json::object(), 3, "s"};
  expected["last"] = false;
  EXPECT_EQ(written, Dump(expected));
}

TEST(JsonWriter, LongTextsAndLongDocumentsAsTheLibraryWritesThem) {
  // Texts around the writer's chunk of 4096 bytes, each in a document that
  // has already filled part of one; every byte escaped six times over at most.
  for (const std::size_t length : {100U, 680U, 4090U, 4096U, 5000U, 30000U}) {
    std::string text;
    for (std::size_t k = 0; k < length; ++k) {
      text += "\x01\xE0\"a"[k % 4];
    }
    std::string written;
    {
      CJsonWriter json(written);
      json.BeginArray();
      for (int k = 0; k < 300; ++k) {
        json.Int(k);
      }
      json.Cp1251String(text);
      json.String(Utf8FromCp1251(text));
      json.EndArray();
    }
    Json expected = Json::array();
    for (int k = 0; k < 300; ++k) {
      expected.push_back(k);
    }
    expected.push_back(Utf8FromCp1251(text));
    expected.push_back(Utf8FromCp1251(text));
    EXPECT_EQ(written, Dump(expected)) << length;
  }
}

}  // namespace
