// Non-regulatory building cavity: the Schulman-Scire cavity model CAVITY2 with
// its own plume rise, the Gaussian fraction of the plume caught in the cavity,
// and the main program's branch that asks for the stack position on the roof
// and runs the four wind configurations.
#pragma once

namespace tv {

// Error function of a 32-bit argument, rounded to 32 bits.
float ERF(float X);

// Fraction of a Gaussian plume centred at ZPL with vertical spread SIGZ that
// lies below the height HR, and the fraction above it.
void CAVFRC(float ZPL, float SIGZ, float HR, float& FBELOW, float& FABOVE);

// Neutral plume rise of the cavity model at the NX distances XD (m) for the
// wind speed U: the rises DH and plume heights ZPL there, the distance to
// final momentum rise XFIN and the final momentum rise DHM. FMP and FBP are the
// momentum and buoyancy terms without their ambient-temperature factors.
void CAVRIS(float U, float TA, float TS, float HS, float VS, float DS, float FMP, const float* XD,
    int NX, float FBP, float* DH, float* ZPL, float& XFIN, float& DHM);

// One building configuration: W crosswind and XL along-wind dimension, XSTK
// the stack's distance from the upwind face. Writes its lines to the report
// unit (its narrow-building warning also to the console unit) and returns the
// largest cavity concentration over the 10-m wind speeds 1 to 20 m/s and the
// downwind cavity length; both -999.0 for a building too narrow for the model.
void CAVITY2(int IPRT, int IOUT, float XSTK, float HS, float VS, float DS, float TS, float TA,
    float Q, float HB, float W, float XL, bool PRTALL, float& CONC, float& XLEN);

// The main program's non-regulatory cavity branch: banner, the print-all and
// stack-position questions, the stack-inside-building stop, the four
// configurations into CAVCON and CAVLEN, and the closing banner.
void alternative_cavity();

}  // namespace tv
