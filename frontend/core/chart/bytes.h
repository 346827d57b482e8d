/*
 * Put16 and Put32 append a value low byte first; Set16 and Set32 overwrite bytes the string
 * already holds.
 */
#pragma once
// Little-endian byte output for the picture writers.
#include <cstdint>
#include <string>

namespace fe::chart {

inline void Put16(std::string& out, uint32_t v) {
  out += char(v & 0xFF);
  out += char((v >> 8) & 0xFF);
}
inline void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
// The string must already reach at + 4, since nothing is appended here.
inline void Set32(std::string& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + size_t(i)] = char((v >> (8 * i)) & 0xFF);
}
inline void Set16(std::string& out, size_t at, uint32_t v) {
  out[at] = char(v & 0xFF);
  out[at + 1] = char((v >> 8) & 0xFF);
}

}  // namespace fe::chart
