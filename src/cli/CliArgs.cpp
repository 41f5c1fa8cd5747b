/*
 * Sorts a command's arguments into option values and positional arguments, guided by the command's
 * option table. Parse looks for a whole option name first and for a short option with its value
 * attached second. Values are stored under the long name, so -o and --output are read back alike.
 * On an error Parse stops halfway and keeps what it had stored, so the accessors are of use only
 * after it succeeds.
 */
#include "cli/CliArgs.h"

namespace {

const CCliOption* FindOption(const std::vector<CCliOption>& options, const std::string& arg) {
  for (const CCliOption& option : options) {
    if (arg == "--" + option.name || (!option.shortName.empty() && arg == option.shortName)) {
      return &option;
    }
  }
  return nullptr;
}

// Needs at least one character past the short name, and skips flags: -hx is unknown, not -h.
const CCliOption* FindAttached(const std::vector<CCliOption>& options, const std::string& arg) {
  for (const CCliOption& option : options) {
    if (option.takesValue && !option.shortName.empty() && arg.size() > option.shortName.size() &&
        arg.starts_with(option.shortName)) {
      return &option;
    }
  }
  return nullptr;
}

}  // namespace

bool CCliArgs::Parse(const std::vector<std::string>& args, const std::vector<CCliOption>& options, std::string& error) {
  m_values.clear();
  m_positional.clear();
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
      m_positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    std::string head = arg;
    std::string inlineValue;
    bool hasInlineValue = false;
    // Only the first = splits: --output=a=b.htm gives a=b.htm.
    if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      head = arg.substr(0, eq);
      inlineValue = arg.substr(eq + 1);
      hasInlineValue = true;
    }
    const CCliOption* option = FindOption(options, head);
    if (option == nullptr && !arg.starts_with("--")) {
      // A short option with its value attached: -j4, -j=4.
      option = FindAttached(options, arg);
      if (option != nullptr) {
        head = option->shortName;
        // For -o=x.htm and -ox.htm alike the value is x.htm.
        inlineValue = arg.substr(head.size() + (arg[head.size()] == '=' ? 1 : 0));
        hasInlineValue = true;
      }
    }
    if (option == nullptr) {
      error = "неизвестный параметр " + head;
      return false;
    }
    if (!option->takesValue) {
      if (hasInlineValue) {
        error = "параметр " + head + " не принимает значения";
        return false;
      }
      // The entry alone makes Has true.
      m_values[option->name] = "";
      continue;
    }
    if (hasInlineValue) {
      m_values[option->name] = inlineValue;
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like: in -o --place, --place becomes the file
      // name.
      m_values[option->name] = args[++i];
    } else {
      error = "параметру " + head + " нужно значение";
      return false;
    }
  }
  return true;
}

// An option given an empty value returns that, not the fallback.
std::string CCliArgs::Value(const std::string& name, const std::string& fallback) const {
  const auto it = m_values.find(name);
  return it == m_values.end() ? fallback : it->second;
}
