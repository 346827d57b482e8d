// Formatted and list-directed writes to a unit: the records come from the
// number editing, the device decides how they are shown or stored.
#include "io/io.h"

namespace tv::io {

void write(int unit, std::string_view format, const fmt::Items& items) {
  if (!is_open(unit)) return;
  write_records(unit, fmt::format(format, items));
}

void write_list(int unit, const fmt::Items& items) {
  if (!is_open(unit)) return;
  write_records(unit, fmt::list_directed(items));
}

}  // namespace tv::io
