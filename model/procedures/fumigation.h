// Fumigation of a stable plume from a tall rural stack: inversion break-up
// (the morning mixed layer growing up to the plume) and shoreline fumigation
// (the plume entering the thermal internal boundary layer inland of a shore).
// Both use class F, 2.5 m/s at stack height and 0.035 K/m.
#pragma once

namespace tv {

// Distance XMAX (m) of the inversion break-up maximum, with SY and SZ there.
void FUMDST(float& XMAX);
// Inversion break-up fumigation: concentration (ug/m3) and distance (m), with
// its report block on the console and the report.
void FUMINV(float& CONC, float& XMAX);
// Shoreline fumigation for the shoreline distance XSHORE: concentration and
// distance, with its report block or the below-boundary-layer notice.
void FUMSHR(float& CONC, float& XMAX);

// The main program's fumigation questions (rural point and flare sources of
// at least 10 m), running the procedures the user asks for into CFUMI, XFUMI,
// CSHORE and XSHMAX.
void fumigation();

}  // namespace tv
