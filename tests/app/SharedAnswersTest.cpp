// The lexicon's answers kept across the poems that one thread places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PoemScan.h"
#include "stress/Lexicon.h"
#include "stress/LexiconAnswers.h"
#include "stress/StressDatabase.h"
#include "support/TestSupport.h"

namespace {

TEST(LexiconAnswers, TheLexiconsOwnWhileItForgets) {
  const CLexicon& lexicon = CLexicon::Get();
  CLexiconAnswers answers(lexicon, 2);
  // Known, homograph, paradigm rules, guessed; then asked again once forgotten.
  for (const char* word : {"вода", "замок", "берегами", "зеленоватый", "пымзает", "вода", "замок", "пымзает"}) {
    const CLexicon::CAnswer expected = lexicon.Stresses(W(word));
    const CLexicon::CAnswer& got = answers.Stresses(W(word));
    EXPECT_EQ(got.kind, expected.kind) << word;
    EXPECT_EQ(got.stresses, expected.stresses) << word;
    EXPECT_EQ(got.listed, expected.listed) << word;
    EXPECT_LE(answers.GetSize(), 2U) << word;
  }
}

// Poems placed one after another with one memo come out as each placed on its
// own, though the later ones ask for the words of the earlier.
TEST(LexiconAnswers, PoemsPlaceAsEachOnItsOwn) {
  const char* const poems[] = {
      "Над рекою тихий вечер,\nБерега в тумане спят,\nИ горит над лесом свечкой\nПервый робкий звездопад.",
      "Берега молчат и дремлют,\nВечер тихий над рекой,\nЗвездопад ложится в землю\nИ уходит на покой.",
      "Старый замок над рекою\nСтережёт ночной покой,\nВ замок ключ вложу рукою,\nБерега обняв тоской.",
  };
  const CStressDatabase dictionary;
  CLexiconAnswers answers(CLexicon::Get());
  for (const char* poem : poems) {
    std::vector<std::vector<std::string>> guessedAlone;
    std::vector<std::vector<std::string>> guessedShared;
    std::vector<std::vector<EStressDoubt>> doubtsAlone;
    std::vector<std::vector<EStressDoubt>> doubtsShared;
    const std::string alone = PlaceWithoutQuestions(dictionary, W(poem), &guessedAlone, &doubtsAlone);
    const std::string shared = PlaceWithoutQuestions(dictionary, W(poem), &guessedShared, &doubtsShared, &answers);
    EXPECT_EQ(U(shared), U(alone));
    EXPECT_NE(shared.find('*'), std::string::npos);
    EXPECT_EQ(guessedShared, guessedAlone);
    EXPECT_EQ(doubtsShared, doubtsAlone);
  }
  EXPECT_GT(answers.GetSize(), 10U);
}

}  // namespace
