#pragma once
// Names of files made from what the user typed.
#include <string>

namespace fe {

// The text with every character that a file name on the usual desktop
// systems cannot hold (\ / : * ? " < > | and the control characters)
// replaced by "_". It never holds a folder separator, so a name made of it
// stays in the folder it is put in.
std::string FileNamePart(const std::string& text);

}  // namespace fe
