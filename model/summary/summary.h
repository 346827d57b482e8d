// Closing blocks of a run: the terrain-height summary, the result summary, the
// hard-copy question and the printed copy of the report.
#pragma once

namespace tv {

// Terrain heights and distance ranges entered for simple elevated terrain.
void terrain_summary();
// One table of the maxima of every procedure that ran, to the console and the
// report (a procedure that did not run left its maximum at 0).
void result_summary();
// Offers a printed copy and names the report file on the console.
void hard_copy_question();
// Copies the report file, read back by its name, to the printer device.
void HARDCP();

}  // namespace tv
