// The project file reader on any bytes: whatever it makes of them, the file
// it writes of that reads back into a project that is written as the very
// same bytes (load, save, load, save), so that saving an opened project
// never changes it a second time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "project/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string saved = fe::SerializeProject(fe::ParseProject(bytes, {}));
  const std::string savedAgain = fe::SerializeProject(fe::ParseProject(saved, {}));
  FUZZ_CHECK(savedAgain == saved, "a saved project saved again after loading");
  return 0;
}
