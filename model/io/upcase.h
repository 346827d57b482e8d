// UPCASE: upper-cases the letters a-z among the first n characters of a text,
// in place; every other character stays; n <= 0 changes nothing.
#pragma once

#include <string>

#include "state.h"

namespace tv {

void UPCASE(char* text, int size, int n);
inline void UPCASE(std::string& text, int n) {
  UPCASE(text.data(), static_cast<int>(text.size()), n);
}
template <int N>
void UPCASE(Text<N>& text, int n) {
  UPCASE(text.c.data(), N, n);
}

}  // namespace tv
