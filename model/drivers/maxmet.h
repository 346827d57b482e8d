// Meteorology loop at one distance: the largest 1-hour concentration at the
// receptor distance X over the chosen classes, wind speeds and (area sources)
// wind directions, kept in RECCON.
#pragma once

#include <array>
#include <cstdint>

#include "state.h"

namespace tv {

// Anemometer-height wind speeds of the full meteorology, and how many of the
// leading ones each class A..F uses (index 1..6).
inline constexpr std::array<float, 14> WSLIST{
    0.0f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 8.0f, 10.0f, 15.0f, 20.0f};
inline constexpr std::array<int32_t, 7> NWSCLS{0, 5, 9, 11, 13, 9, 7};

// The record of a distance before any case has been computed.
ResultRecord none_record();

// Largest concentration at X over the meteorology of the run; result in RECCON,
// its class left in KSKIP1 for the class skipping of the next call.
void MAXMET();
// Forgets the weather cases MAXMET keeps between distances of a point or flare
// source (each is worked out again at the next distance).
void forget_weather_cases();

// Turns the area rectangle against the wind by D degrees and stores its corners
// (km) as vertices 1..5.
void area_rectangle(float D);

}  // namespace tv
