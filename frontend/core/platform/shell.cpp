#include "platform/shell.h"

#include "platform/process.h"

namespace fe {

void XdgShell::OpenDocument(const std::string& path) {
  // The path is one argument of xdg-open; "--" is not used because xdg-open
  // does not take it, but the path always starts with "/" here.
  StartDetached({"xdg-open", path});
}

}  // namespace fe
