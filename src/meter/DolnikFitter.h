#pragma once

#include <cstdint>
#include <string>

#include "meter/DolnikSearch.h"

// Fits the stanza positions of one poem to dolnik, one after another, sharing
// the poem's work budget among them.
class CDolnikFitter {
 public:
  explicit CDolnikFitter(std::int64_t budget = CDolnikSearch::kPoemBudget) : m_budget(budget) {}

  // The best dolnik pattern of count schemes and its stresses; returns its score.
  int Fit(int count, const std::string* schemes, int& stresses, std::string& pattern);
  // The work left; below 0 once spent, each fit then searching on a lean budget.
  std::int64_t GetBudget() const { return m_budget; }

 private:
  // Work left for this poem; each fit takes its share.
  std::int64_t m_budget;
};
