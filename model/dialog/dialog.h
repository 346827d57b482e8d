// The four source dialogues that MAIN hands over to after the source-type line,
// and the buoyancy and momentum flux step that follows the simple-terrain
// question.
#pragma once

namespace tv {

// Point source: emission, stack and exit data, urban/rural, building and the
// complex-terrain question; then the run header and the point input block
// (point_block), unless the answer was "Y" (MAINST.CMPLX): then MAIN runs the
// complex-terrain procedure first and the block after it.
void PNTINP();
// Flare: emission, stack height, heat release, urban/rural, building; the
// effective diameter and release height are derived from the heat release.
// The complex-terrain question and the block (flare_block) as for a point.
void FLRINP();
// Area source: emission per square metre, release height, the rectangle and its
// direction (or a search over directions), urban/rural.
void AREINP();
// Volume source: emission, release height, initial dimensions, urban/rural.
void VOLINP();

namespace dialog {
// The run header, input block and notes of a point source, then the floors of
// its exit values; of a flare, the header, block and notes.
void point_block();
void flare_block();

// Buoyancy and momentum flux of the release, and the flux line of the report.
// Raises TS to TA when the gas is colder than the air.
void fluxes();

// Builds the area rectangle, centred on the origin with its larger side along x,
// turned by theta (radians): vertices 1 to 4 and the closing copy 5, in km.
void area_rectangle(float theta);
}  // namespace dialog

}  // namespace tv
