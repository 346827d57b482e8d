// Complex terrain: for terrain that rises above the stack top, 24-hour
// concentrations by a valley (plume impaction) formula and by the simple-terrain
// meteorology with the terrain cut to stack height, the larger of the two per
// terrain height and distance.
#pragma once

namespace tv {

// Valley 24-hour concentration (ug/m3) of the emission rate Q at the distance X
// for a plume at the height z above the terrain, with sigma-z SZ and the wind
// US at stack height.
float valley_concentration(float Q, float z, float SZ, float US, float X);

// The complex-terrain procedure: its own report header, the final stable plume
// height, the pairs of terrain height and distance with their table, and the
// question whether the run goes on with simple terrain (CTONLY when not).
void CMPLXT();

}  // namespace tv
