// Gaussian-plume concentration kernel: the vertical term with reflections at
// the ground and at the mixing lid, the concentration of a point, flare or
// volume source, and the vertical factor of the area-source integrand.
#pragma once

namespace tv {

// Vertical term VVERT for the receptor height ZRCPT.
void VTERM();
// Concentration CRES (ug/m3 with QFAC = Q * 1.0E6) at the receptor.
void PTCONC();
// Vertical factor F of the area integrand at the upwind distance U (km); 0
// closer than 1 m upwind.
void ARVRTC(float U, float& F);

}  // namespace tv
