// scan --place of 400 composed stanzas of 4 to 6 unmarked lines, each a poem
// of its own, one after another on one thread as a batch places them: the
// lexicon's answers kept from one stanza to the next, made anew for each run.
// The time of one stanza is the "stanza" counter.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "app/PoemScan.h"
#include "common/Cp1251.h"
#include "stress/Lexicon.h"
#include "stress/LexiconAnswers.h"
#include "stress/StressDatabase.h"

namespace {

// Lines written for this benchmark, of many words, so that the lexicon is
// asked as it is by real verse rather than for a handful of words.
constexpr const char* kLines[] = {
    "Над тихой речкой вечер синий", "Звенит листва в саду пустом",   "Идёт по полю старый мельник",
    "И свет горит в окне ночном",   "Холодный ветер гонит тучи",     "За лесом догорает день",
    "Стоит у берега могучий",       "Столетний дуб, бросая тень",    "Мы шли дорогой полевою",
    "Шумела рожь со всех сторон",   "Над нами небо голубое",         "Вдали звучал церковный звон",
    "Ложится снег на крыши хаты",   "Скрипит калитка у ворот",       "Собака лает виновато",
    "И кто-то песню всё поёт",      "Весной вода бежит с пригорка",  "Блестят на солнце ручейки",
    "И пахнет дымом и махоркой",    "У старой лодки рыбаки",         "Гудит метель, и в печке жарко",
    "Читает бабушка стихи",         "Внучок глядит на книжку зорко", "Притихли к ночи петухи",
    "Пришла пора осенних ягод",     "Краснеет в роще бересклет",     "Летят на юг, за тёплым светом",
    "Гусей печальные стада",        "Туман клубится над болотом",    "Кричит в осоке коростель",
    "Опять с рассветом за работу",  "Встаёт усталая артель",         "Морозный воздух чист и звонок",
    "Искрится иней на ветвях",      "Бежит по улице ребёнок",        "С весёлой песней на устах",
    "Горячий чай и пироги",         "И разговоры до утра",           "Не слышно в комнате шаги",
    "Уснула тихая сестра",          "Качает ветер старый тополь",    "Плывут над городом огни",
    "Трамвай звенит у поворота",    "Бегут за окнами деревья",       "Письмо лежит на подоконнике",
    "Молчит забытая гитара",        "Растаял лёд на синем озере",    "Шуршат под ногами листья",
};

const std::vector<std::string>& ComposedStanzas() {
  static const std::vector<std::string> stanzas = [] {
    std::mt19937 random(29);
    std::uniform_int_distribution<std::size_t> line(0, std::size(kLines) - 1);
    std::uniform_int_distribution<int> lines(4, 6);
    std::vector<std::string> list;
    for (int i = 0; i < 400; ++i) {
      std::string stanza;
      for (int l = lines(random); l > 0; --l) {
        stanza += Cp1251FromUtf8(kLines[line(random)]);
        stanza += l == 1 ? ".\n" : ",\n";
      }
      list.push_back(std::move(stanza));
    }
    return list;
  }();
  return stanzas;
}

void BM_ScanPlaceStanzas(benchmark::State& state) {
  const std::vector<std::string>& stanzas = ComposedStanzas();
  const CStressDatabase dictionary;
  for (auto _ : state) {
    CLexiconAnswers answers(CLexicon::Get());
    std::size_t bytes = 0;
    for (const std::string& stanza : stanzas) {
      bytes += ScanPoem(stanza, CTextEncoding::Cp1251, &dictionary, &answers).json.size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["stanza"] = benchmark::Counter(
      static_cast<double>(stanzas.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel(std::to_string(stanzas.size()) + " composed stanzas, one thread");
}
BENCHMARK(BM_ScanPlaceStanzas)->Unit(benchmark::kMillisecond);

}  // namespace
