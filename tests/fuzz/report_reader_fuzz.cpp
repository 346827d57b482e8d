// The report reader on any text, in both kinds of run: it reads within the
// text it is given (the sanitizer stops any read past it), and every point
// it finds comes from a line of the text under one of the three methods.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "run/report_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly the input's length on the heap, so that a read beyond
  // its end is caught however the fuzzer holds its inputs.
  const std::vector<char> copy(data, data + size);
  const std::string_view text(copy.data(), copy.size());
  size_t lines = 1;
  for (char c : text) lines += c == '\n';
  for (fe::RunMode mode : {fe::RunMode::Main, fe::RunMode::Protection}) {
    fe::PResult result;
    fe::ReadReportText(text, result, mode);
    FUZZ_CHECK(result.Points.size() <= lines, "at most one point per line of the report");
    for (const fe::MyRecord& p : result.Points)
      FUZZ_CHECK(p.Method == fe::kMethodSimple || p.Method == fe::kMethodComplex ||
                     p.Method == fe::kMethodSimpleMax,
          "every point under one of the three methods");
  }
  return 0;
}
