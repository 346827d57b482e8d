// The four source dialogues that MAIN hands over to after the source-type line,
// and the buoyancy and momentum flux step that follows the simple-terrain
// question.
#pragma once

namespace tv {

// Point source: emission, stack and exit data, urban/rural, building; then the
// run header and the point input block.
void PNTINP();
// Flare: emission, stack height, heat release, urban/rural, building; the
// effective diameter and release height are derived from the heat release.
void FLRINP();
// Area source: emission per square metre, release height, the rectangle and its
// direction (or a search over directions), urban/rural.
void AREINP();
// Volume source: emission, release height, initial dimensions, urban/rural.
void VOLINP();

namespace dialog {
// Buoyancy and momentum flux of the release, and the flux line of the report.
// Raises TS to TA when the gas is colder than the air.
void fluxes();

// Builds the area rectangle, centred on the origin with its larger side along x,
// turned by theta (radians): vertices 1 to 4 and the closing copy 5, in km.
void area_rectangle(float theta);
}  // namespace dialog

}  // namespace tv
