// Stack-top wind speed and Briggs plume rise. The routines share their state
// through the model's records (DSPSTA, PLMPAR, STKPAR, METPAR, STBCLS, PHYSW,
// OPTSW) and take at most a distance as argument.
#pragma once

namespace tv {

// Stack-top wind speed US from the anemometer-height speed (at least 1 m/s).
void STKWND();
// Distances to final rise: buoyant XFRB, momentum XFRM and the larger, XFR.
void RISDST();
// Final plume rise DHFIN, buoyancy- or momentum-dominated by the crossover
// temperature difference; sets DELT and BUOYNT.
void FINRIS();
// Stack height lowered by stack-tip downwash (wind U, exit velocity V, stack
// height H, diameter D); never below 0.
float TIPHGT(float U, float V, float H, float D);
// Momentum rise DHMOM at the downwind distance XD (m).
void MOMRIS(float XD);
// Transitional rise DHX at the downwind distance XD (m), with DHBUOY and DHMOM.
void TRNRIS(float XD);
// Release height HEFF and HPLUM of an area or volume source.
void RELHGT();

// Neutral momentum distance to final rise, 4 DS (VS + 3 US)^2 / (VS US):
// shared by RISDST and the stable momentum term of the wake rise.
float neutral_momentum_distance();

}  // namespace tv
