// Answers at or near the edges of the 32-bit range, put in place of the
// numbers of an answers file: the runs that take them must carry no infinity
// or NaN into any record (the checking build stops at the first one it is
// asked to print, which fails the run). Besides the huge values, the smallest
// positive 32-bit value: a building side of 1E-45 m made a cavity-length ratio
// round to 0 and the length a NaN.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace e2e {

inline const std::vector<std::string> kHugeValues = {"3E38", "1E30", "-3E38", "1E-45"};

// Where a number stands in the answers: a whole answer, or one number of an
// answer of several ("100   2000", "VM=20"). The first line, the title, holds
// none.
struct NumberAt {
  size_t line, begin, end;
};

inline std::vector<NumberAt> numbers_in(const std::vector<std::string>& answers) {
  std::vector<NumberAt> out;
  for (size_t i = 1; i < answers.size(); ++i) {
    const std::string& line = answers[i];
    for (size_t p = 0; p < line.size();) {
      const size_t b = line.find_first_not_of(" ,=", p);
      if (b == std::string::npos) break;
      size_t e = line.find_first_of(" ,=", b);
      if (e == std::string::npos) e = line.size();
      const std::string token = line.substr(b, e - b);
      char* end = nullptr;
      std::strtod(token.c_str(), &end);
      if (end != token.c_str() && *end == '\0') out.push_back({i, b, e});
      p = e;
    }
  }
  return out;
}

// The answers text with the numbers at the given places replaced by values.
inline std::string with_values(
    std::vector<std::string> answers, std::vector<std::pair<NumberAt, std::string>> changes) {
  // From the right, so that an earlier change does not move a later place.
  std::sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) {
    return a.first.line != b.first.line ? a.first.line < b.first.line
                                        : a.first.begin > b.first.begin;
  });
  for (const auto& [at, v] : changes) {
    std::string& l = answers[at.line];
    l = l.substr(0, at.begin) + v + l.substr(at.end);
  }
  std::string text;
  for (const std::string& a : answers) text += a + "\n";
  return text;
}

// Every variant in which one number is replaced by one of the values above.
inline std::vector<std::string> huge_value_variants(const std::vector<std::string>& answers) {
  std::vector<std::string> out;
  for (const NumberAt& at : numbers_in(answers))
    for (const std::string& v : kHugeValues) out.push_back(with_values(answers, {{at, v}}));
  return out;
}

// Every variant in which two numbers are both replaced by the value.
inline std::vector<std::string> huge_value_pairs(
    const std::vector<std::string>& answers, const std::string& value) {
  std::vector<std::string> out;
  const std::vector<NumberAt> at = numbers_in(answers);
  for (size_t i = 0; i < at.size(); ++i)
    for (size_t j = i + 1; j < at.size(); ++j)
      out.push_back(with_values(answers, {{at[i], value}, {at[j], value}}));
  return out;
}

}  // namespace e2e
