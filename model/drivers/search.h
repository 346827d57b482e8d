// Search for the distance of the maximum: a coarse scan at multiples of the
// table maximum's distance, then a walk whose step reverses and shrinks tenfold
// at every fall of the concentration.
#pragma once

namespace tv {

// Point, flare and volume sources.
void XMXCON(float& XMAXC, float& CMAXI, float& XMAXI, float& XMIN);
// Area sources.
void XMXCAR(float& XMAXC, float& CMAXI, float& XMAXI, float& XMIN);

// What the distance drivers and the search call for one evaluation at X: MAXMET,
// unless a test puts a synthetic concentration profile in its place.
extern void (*EVALUATE)();

}  // namespace tv
