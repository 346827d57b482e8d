#pragma once
// A 16-colour (4 bits per pixel) Windows bitmap file of a raster.
#include <array>
#include <string>

#include "chart/raster_canvas.h"

namespace fe::chart {

// The palette of the file: the 16 standard colours.
const std::array<Color, 16>& StandardPalette();

// The file's bytes; each pixel takes the nearest palette colour.
std::string Bmp4(const RasterImage& image);

}  // namespace fe::chart
