// A point source as the procedures see it after the flux step.
#pragma once

#include "../physics/reference_stack.h"
#include "state.h"

namespace tv::test {

// Height, diameter, exit speed and temperature of the stack, into air at
// 293 K, with the buoyancy and momentum fluxes the rise routines need.
inline void stack_after_flux(float HS, float DS, float VS, float TS) {
  STKPAR.HS = HS;
  STKPAR.DS = DS;
  STKPAR.VS = VS;
  STKPAR.TS = TS;
  METPAR.TA = 293.0f;
  set_fluxes();
}

}  // namespace tv::test
