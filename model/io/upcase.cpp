#include "io/upcase.h"

namespace tv {

void UPCASE(char* text, int size, int n) {
  // Never beyond the text, whatever count the caller gives.
  const int last = n < size ? n : size;
  for (int i = 0; i < last; ++i)
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
}

}  // namespace tv
