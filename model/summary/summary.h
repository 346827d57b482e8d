// Closing blocks of a run: the terrain-height summary, the result summary, the
// hard-copy question and the printed copy of the report.
#pragma once

#include <cstdint>

namespace tv {

// Maxima of the procedures that ran (0 when a procedure did not run).
struct RunMaxima {
    float CMAXST = 0, XMAXST = 0, TMAXST = 0;  // simple terrain
    int32_t ISS = 0;                           // 1: the non-regulatory cavity ran
    float CFUMI = 0, XFUMI = 0;                // inversion break-up fumigation
    float CSHORE = 0, XSHMAX = 0;              // shoreline fumigation
};

// Terrain heights and distance ranges entered for simple elevated terrain.
void terrain_summary();
// One table of the maxima of every procedure, to the console and the report.
void result_summary(const RunMaxima& m);
// Offers a printed copy and names the report file on the console.
void hard_copy_question();
// Copies the report file to the printer device.
void HARDCP(int32_t IOUT);

}  // namespace tv
