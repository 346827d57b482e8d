// Regulatory building cavity: the recirculation cavity of both building
// orientations, the critical wind speed at which the plume stays inside it,
// and the cavity concentration and length.
#pragma once

namespace tv {

// Critical wind speed UCRIT at stack height for the cavity height HC, with the
// neutral momentum-only plume height HP at the distance X2. Leaves UCRIT and HP
// as they were when its iteration does not converge; stops the run when the
// iteration leaves the range of 1 to 20 m/s at the anemometer height.
void CRITWS(float HC, float X2, float& UCRIT, float& HP);

// Both cases (smaller, then larger dimension along the wind): report block to
// the console and the report, results in slots 1 and 2 of CAVCON and CAVLEN.
void CAVREG();

// The main program's regulatory cavity branch: banner, CAVREG, the results
// spread to slots 1-2 (case 1) and 3-4 (case 2), closing banner.
void regulatory_cavity();

}  // namespace tv
