// The printer device "PRN": a printed copy goes to the system's print command
// `lp` when it is on the PATH, otherwise to the file "PRN" in the current folder.
#pragma once

#include <string>

namespace tv {

// Delivers the bytes of a printed copy. Returns where they went: the path of
// the `lp` that took them, or "PRN" for the file.
std::string deliver_to_printer(const std::string& bytes);

}  // namespace tv
