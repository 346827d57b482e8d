// Building wake of point and flare sources (Schulman-Scire and Huber-Snyder
// regimes) and the two drivers that put rise and spreads together at the
// receptor distance: PLMHGT (plume height) and PTSIGM (sigma-y and sigma-z).
#pragma once

namespace tv {

// Decides whether the building wake applies, and in which regime; sets H2HB,
// LB and the building's shape class. True when the stack stands within the
// building's reach, so that the momentum rise DHMOM at 2 HBC was stored too.
bool WAKTST();
// Wake-affected (Schulman-Scire) plume rise DHX at the distance XD (m): the
// larger root of the buoyant and the momentum cubic.
void WAKRIS(float XD);
// Constant term CBUOY of the buoyant wake-rise cubic at the distance XD (m).
void WKBCON(float XD);
// Constant term CMOM of the momentum wake-rise cubic at the distance XD (m).
void WKMCON(float XD);
// Wake-enhanced sigma-y SY at the distance XD (m), near or far wake.
void WKSIGY(float XD);
// Wake-enhanced sigma-z SZ at the distance XD (m), with SZDCY, SZINIT, XVOFZ.
void WKSIGZ(float XD);
// Wake decay factor SZDCY of sigma-z, 1 at roof height down to 0 at 2 LB above.
void WKFACT();
// Effective plume height HEFF (and HPLUM) at the receptor distance X.
void PLMHGT();
// Sigma-y and sigma-z of a point or flare source at the receptor distance X.
void PTSIGM();

}  // namespace tv
