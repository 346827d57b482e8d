#pragma once
// The captions' text laid out in character cells, the same for every target
// of the chart.
#include <cstdint>
#include <string>
#include <vector>

namespace fe::chart {

// The caption font: every target lays text out in the same character cells,
// 6 pixels per byte of the text in the GBK code page (a Latin letter 6, a
// Chinese character 12), lines 14 pixels apart; the font is drawn 12 pixels
// high.
inline constexpr int kCellPerByte = 6;
inline constexpr int kLineHeight = 14;
inline constexpr int kFontPixelHeight = 12;
inline constexpr const char* kFontFace = "WenQuanYi Micro Hei Mono";

// One character of a laid-out line: its UTF-8 text, the x of its cell
// relative to the line's start and the cell width.
struct TextCell {
  std::string Utf8;
  int32_t X = 0;
  int32_t Width = 0;
};
struct TextLine {
  std::vector<TextCell> Cells;
  int32_t Width = 0;
};

// The byte length of the text in the GBK code page.
int GbkLength(const std::string& utf8);

// Breaks the text into lines no wider than `width` where it can: between
// words (the blanks at a break are dropped) and between Chinese characters;
// a word wider than the width keeps its own line and is clipped when drawn.
// Line breaks in the text start a new line.
std::vector<TextLine> BreakLines(const std::string& utf8, int32_t width);

}  // namespace fe::chart
