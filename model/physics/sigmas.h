// Dispersion coefficients: the rural (Pasquill-Gifford) and urban (Briggs)
// sigma-y and sigma-z laws, virtual distances of an initial plume size, the
// buoyancy-induced spread, the volume-source driver and the cubic solver.
// Distances are in metres at the interfaces, in km inside the laws.
#pragma once

namespace tv {

// Sigma-y SY at the downwind distance XARG (m); nothing when neither RURAL nor URBAN.
void HSIGMA(float XARG);
// Sigma-z SZ at the downwind distance XARG (m), uncapped.
void VSIGMA(float XARG);
// Rural sigma-z row of the current class for XKM (km): a, b and the row's bounds.
void VSGCOF(float XKM, float& A, float& B, float& XMIN, float& XMAX);
// Lateral virtual distance XVOFY (m) at which sigma-y reaches SYINIT.
void VIRTDY();
// Vertical virtual distance XVOFZ (m) at which sigma-z reaches SZINIT; rural
// coefficients are taken for the total distance, virtual distance plus XOFF (m).
void VIRTDZ(float XOFF);
// Buoyancy-induced spread SGBID added in quadrature to SY and SZ.
void BIDSIG();
// Spreads SY, SZ of a volume source at the receptor distance X.
void VLSIGM();
// Newton root of z^3 + A z^2 + B z + C = 0 from Z0, to the tolerance TOL; after
// 24 steps without convergence a warning goes to the report and the mean of
// the last two iterates is returned.
void CUBIC(float A, float B, float C, float Z0, float TOL, float& ZROOT);

}  // namespace tv
