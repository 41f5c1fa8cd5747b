#pragma once

#include <map>
#include <string>
#include <vector>

// One option a command accepts: "--name" and an optional short form ("-o").
struct CCliOption {
  std::string name;
  std::string shortName;
  bool takesValue = false;
};

// The arguments of one command: options and their values, and the positional
// arguments in order. "-" alone is positional; "--" ends the options. A value
// follows its option, or is attached: --name=value, -nVALUE, -n=VALUE.
class CCliArgs {
 public:
  // Returns false with a message for an unknown option or a missing value.
  bool Parse(const std::vector<std::string>& args, const std::vector<CCliOption>& options, std::string& error);

  bool Has(const std::string& name) const { return m_values.contains(name); }
  std::string Value(const std::string& name, const std::string& fallback = {}) const;
  const std::vector<std::string>& Positional() const { return m_positional; }

 private:
  std::map<std::string, std::string> m_values;
  std::vector<std::string> m_positional;
};
