// Choice of meteorology and the two distance tables: the automated distance
// array (with its search for the maximum) and the discrete distances.
#pragma once

#include <cstdint>

#include "state.h"

namespace tv {

// The meteorology question of the main program; then METINP with the answer.
void ask_meteorology(int32_t& IMET);
// Sets the class list and wind speed of the choice, asking for the class and
// speed when the choice needs them.
void METINP(int32_t& IMET);

// The two distance questions of the main program, each running its table.
void ask_distances(int32_t& NTER, float& CMAXST, float& XMAXST, float& TMAXST);
// Automated distance array: one pass per terrain height.
void AUTDST(int32_t& NTER, float& CMAXST, float& XMAXST, float& TMAXST);
// Discrete distances: one pass per terrain height.
void DSCDST(int32_t& NTER, float& CMAXST, float& XMAXST, float& TMAXST);

// One table row (console, then report) in the layout of the source type.
void write_row(float dist, const ResultRecord& r);

}  // namespace tv
