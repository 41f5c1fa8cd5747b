/*
 * Measures a line's ending from its last '/' and names it.
 */
#include "meter/Clausula.h"

#include "common/Cp1251.h"

int GetClausula(const std::string& scheme) {
  const std::size_t last = scheme.rfind('/');
  // For "-/--" this is 4 - 1 - 1 = 2.
  return last == std::string::npos ? -1 : static_cast<int>(scheme.size() - last - 1);
}

const std::string& GetClausulaName(int clausula) {
  static const std::string names[] = {std::string(), Cp1251FromUtf8("м"), Cp1251FromUtf8("ж"), Cp1251FromUtf8("д"),
                                      Cp1251FromUtf8("гд")};
  if (clausula < 0) {
    return names[0];
  }
  // Slot 0 is the empty name, hence the shift by one.
  return names[clausula < 3 ? clausula + 1 : 4];
}
