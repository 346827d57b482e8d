/*
 * Turns a raster into the bytes of an uncompressed 4-bit bitmap, appended to one string in file
 * order: file header, info header, 16 palette entries, then the pixel rows from the bottom up.
 * Pixels are stored as indices into StandardPalette, so its order must be the one written to the
 * file.
 */
#include "chart/bmp.h"

#include <algorithm>

#include "chart/bytes.h"

namespace fe::chart {

const std::array<Color, 16>& StandardPalette() {
  static const std::array<Color, 16> palette = {Rgb(0, 0, 0), Rgb(128, 0, 0), Rgb(0, 128, 0),
      Rgb(128, 128, 0), Rgb(0, 0, 128), Rgb(128, 0, 128), Rgb(0, 128, 128), Rgb(192, 192, 192),
      Rgb(128, 128, 128), Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(255, 255, 0), Rgb(0, 0, 255),
      Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255)};
  return palette;
}

// Compares squared RGB distances. The strict test keeps the lower index on a tie, and the -1 lets
// the first entry in.
static uint8_t Nearest(Color c) {
  const auto& pal = StandardPalette();
  uint8_t best = 0;
  long bestD = -1;
  for (uint8_t i = 0; i < pal.size(); ++i) {
    long dr = long(Red(c)) - Red(pal[i]), dg = long(Green(c)) - Green(pal[i]),
         db = long(Blue(c)) - Blue(pal[i]);
    long d = dr * dr + dg * dg + db * db;
    if (bestD < 0 || d < bestD) best = i, bestD = d;
  }
  return best;
}

std::string Bmp4(const RasterImage& image) {
  const uint32_t w = uint32_t(image.Width), h = uint32_t(image.Height);
  // Rows are padded to whole 4-byte units: a width of 9 takes 36 bits, so 67 / 32 = 2 units or 8
  // bytes.
  const uint32_t rowBytes = ((w * 4 + 31) / 32) * 4;
  const uint32_t offset = 14 + 40 + 16 * 4;
  std::string out;
  out += "BM";
  Put32(out, offset + rowBytes * h);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);  // info header
  Put32(out, w);
  Put32(out, h);  // rows from the bottom
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, 0);  // no compression
  Put32(out, rowBytes * h);
  Put32(out, 3780);  // 96 pixels per inch
  Put32(out, 3780);
  Put32(out, 16);
  Put32(out, 0);
  for (Color c : StandardPalette()) {
    out += char(Blue(c));
    out += char(Green(c));
    out += char(Red(c));
    out += char(0);
  }
  // The 16 colours of the palette map to themselves; cache the last one.
  std::string row(rowBytes, '\0');
  uint32_t lastPixel = 0;
  uint8_t lastIndex = Nearest(Rgb(0, 0, 0));
  for (uint32_t yy = h; yy-- > 0;) {
    // Pixels are ORed in below, so the bits of the row before must be gone.
    std::fill(row.begin(), row.end(), '\0');
    for (uint32_t xx = 0; xx < w; ++xx) {
      uint32_t p = image.At(int32_t(xx), int32_t(yy));
      if (p != lastPixel)
        lastPixel = p, lastIndex = Nearest(image.ColorAt(int32_t(xx), int32_t(yy)));
      // An even column fills the high half of its byte, the odd one after it the low half.
      row[xx / 2] = char(uint8_t(row[xx / 2]) | (xx % 2 ? lastIndex : uint8_t(lastIndex << 4)));
    }
    out += row;
  }
  return out;
}

}  // namespace fe::chart
