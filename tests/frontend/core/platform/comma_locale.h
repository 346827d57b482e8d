#pragma once
// Puts the C library and the C++ standard library under a locale whose
// decimal separator is a comma (de_DE.UTF-8, which tools/deps.sh installs,
// else fr_FR.UTF-8) for the life of the object, and puts the previous ones
// back afterwards. Active() is false when neither locale is installed: the
// test then skips rather than pass under the "C" locale.
//   CommaLocale comma;
//   if (!comma.Active()) GTEST_SKIP() << CommaLocale::kMissing;
#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace fe::testing {

class CommaLocale {
 public:
  static constexpr const char* kMissing =
      "no locale with a decimal comma installed (tools/deps.sh installs de_DE.UTF-8)";

  CommaLocale() : savedCpp_(std::locale()) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    savedC_ = old ? old : "C";
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
      if (std::setlocale(LC_ALL, name) == nullptr) continue;
      if (std::string(std::localeconv()->decimal_point) != ",") {
        std::setlocale(LC_ALL, savedC_.c_str());
        continue;
      }
      try {
        std::locale::global(std::locale(name));
      } catch (const std::runtime_error&) {
        std::setlocale(LC_ALL, savedC_.c_str());
        continue;
      }
      // std::locale::global sets the C library's locale as well.
      name_ = name;
      break;
    }
  }
  ~CommaLocale() {
    std::locale::global(savedCpp_);
    std::setlocale(LC_ALL, savedC_.c_str());
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool Active() const { return !name_.empty(); }
  // The locale's name, for Qt's own default locale and for child processes.
  const std::string& Name() const { return name_; }

 private:
  std::string savedC_;
  std::locale savedCpp_;
  std::string name_;
};

}  // namespace fe::testing
