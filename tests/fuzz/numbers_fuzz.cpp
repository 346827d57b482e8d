// The number readings on any text: the front end's one reading, the reading
// of a number the front end wrote itself, what the model stores for a field,
// and the report's fields. What must hold:
// - a text read as a number gives a finite value, and the reading with a
//   default gives that value or the default;
// - every finite value, written in the general number form and read again,
//   is written as the same text (so a project saved again does not change);
// - a field the model takes is a number and has a finite 32-bit value, and a
//   32-bit value written in the general form is taken by the model as that
//   same value;
// - a report field reads as a finite value.
// The first eight bytes are also tried as a double of their own.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "run/report_reader.h"
#include "text/number.h"
#include "text/number_form.h"

namespace {

void WrittenAndReadAgain(double v) {
  const std::string written = fe::GeneralNumber(v);
  const std::optional<double> read = fe::ParseWrittenNumber(written);
  FUZZ_CHECK(read.has_value(), "a written number reads back");
  FUZZ_CHECK(std::isfinite(*read), "a written number reads back as a finite value");
  FUZZ_CHECK(fe::GeneralNumber(*read) == written, "a number read back is written as before");
}

void TakenByTheModelAsItself(float f) {
  if (!std::isfinite(f) || (f != 0 && std::fabs(f) < FLT_MIN)) return;
  const std::optional<float> stored = fe::ModelStoredNumber(fe::GeneralNumber(f));
  FUZZ_CHECK(stored.has_value(), "a 32-bit value written for the model is taken");
  FUZZ_CHECK(*stored == f, "a 32-bit value written for the model is taken as itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::optional<double> number = fe::ParseNumber(text);
  if (number) {
    FUZZ_CHECK(std::isfinite(*number), "a number read from text is finite");
    WrittenAndReadAgain(*number);
  }
  const double withDefault = fe::TextToNumber(text);
  FUZZ_CHECK(number ? withDefault == *number : withDefault == fe::kNoNumber,
      "the reading with a default gives the number or the default");
  if (const std::optional<double> written = fe::ParseWrittenNumber(text)) {
    FUZZ_CHECK(std::isfinite(*written), "a written number is finite");
    WrittenAndReadAgain(*written);
  }

  if (const std::optional<float> stored = fe::ModelStoredNumber(text)) {
    FUZZ_CHECK(number.has_value(), "a field the model takes is a number");
    FUZZ_CHECK(std::isfinite(*stored), "a field the model takes is stored as a finite value");
    TakenByTheModelAsItself(*stored);
  }

  FUZZ_CHECK(std::isfinite(fe::ReportNumber(text)), "a report field reads as a finite value");

  if (size >= sizeof(double)) {
    double v;
    std::memcpy(&v, data, sizeof v);
    if (std::isfinite(v)) WrittenAndReadAgain(v);
    float f;
    std::memcpy(&f, data, sizeof f);
    TakenByTheModelAsItself(f);
  }
  return 0;
}
