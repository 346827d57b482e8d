// Range of wind directions that the direction search of an area source has to
// try at one receptor: looked up in the direction table ANGTAB by the scaled
// distance and the aspect ratio of the area.
#pragma once

#include <cstdint>

namespace tv {

// Number of tables, distance rows and aspect columns of ANGTAB.
inline constexpr int32_t kAngTables = 10, kAngRows = 56, kAngCols = 22;

// Entry of ANGTAB in table t (1..10), distance row r (1..56), aspect column c (1..22).
int32_t ANGENT(int32_t t, int32_t r, int32_t c);

// The table of the current setting and class: rural 1..6 by class, urban 7 (A
// and B), 8 (C), 9 (D), 10 (E and F).
int32_t direction_table();

// First and last direction IANG1, IANG2 (whole degrees) for the scaled distance XR,
// the receptor distance over half the larger side. Sets IDIST, and IASP when
// NEWASP asks for the aspect column to be found again (clearing NEWASP).
void ARDIRS(float& XR);

}  // namespace tv
