/*
 * Writes the chart as either of the two Windows metafile formats, through one canvas class per
 * format. Drawing calls first record any change of pen, font or background colour, then the line
 * or text itself, and the bytes gather in Records until Finish puts the headers in front and the
 * end record behind. The placeable format holds 16-bit coordinates and GBK text, so its canvas
 * clips lines and clamps rectangles; the enhanced one holds 32-bit coordinates and UTF-16 text.
 * Both share the slot table and the remembered selections of MetafileCanvas.
 */
#include "chart/metafile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "chart/bytes.h"
#include "text/gbk.h"

namespace fe::chart {

namespace {

constexpr uint16_t kOpaque = 2;     // background mode of the text
constexpr uint16_t kEtoOpaque = 2;  // text-out options
constexpr uint16_t kEtoClipped = 4;
constexpr uint8_t kGb2312Charset = 134;
constexpr uint8_t kFixedPitchModern = 0x31;
constexpr int kFontWeight = 400;

// Pins a value to the nearest limit, where a bare cast would wrap 40000 round to -25536.
int16_t Clamp16(int32_t v) { return int16_t(std::clamp(v, -32768, 32767)); }
bool Fits16(int32_t v) { return v >= -32768 && v <= 32767; }

// The part of the segment within the 16-bit coordinates (Liang and Barsky's
// clipping), its ends rounded to whole pixels; none when it passes outside.
std::optional<std::pair<TPoint, TPoint>> ClipTo16Bits(TPoint from, TPoint to) {
  // The segment is from + t * (to - from) with t from 0 to 1. The differences are taken in long
  // double because the difference of two 32-bit coordinates may not fit in 32 bits.
  const long double x0 = from.X, y0 = from.Y;
  const long double dx = static_cast<long double>(to.X) - x0;
  const long double dy = static_cast<long double>(to.Y) - y0;
  long double enter = 0, leave = 1;
  // Narrows the range of t by one border. A negative p means the segment enters across it, a
  // positive p that it leaves; p = 0 runs parallel and counts only if it lies inside. False means
  // nothing is left.
  const auto edge = [&](long double p, long double q) {
    if (p == 0) return q >= 0;
    const long double t = q / p;
    if (p < 0) enter = std::max(enter, t);
    else leave = std::min(leave, t);
    return enter <= leave;
  };
  // For (0, 0) to (65534, 100) the right border gives t = 32767 / 65534 = 0.5, so the part kept
  // ends at (32767, 50).
  if (!edge(-dx, x0 + 32768) || !edge(dx, 32767 - x0) || !edge(-dy, y0 + 32768) ||
      !edge(dy, 32767 - y0))
    return std::nullopt;
  const auto at = [&](long double t) {
    const auto round = [](long double v) {
      // The clamp catches a result that floating-point rounding pushed just past a border.
      return int32_t(std::clamp<long double>(std::nearbyintl(v), -32768, 32767));
    };
    return TPoint{round(x0 + t * dx), round(y0 + t * dy)};
  };
  // An end that was not cut is returned exactly as given, so LineTo can compare it with the
  // original point.
  return std::pair{enter == 0 ? from : at(enter), leave == 1 ? to : at(leave)};
}

// UTF-8 to UTF-16 code units (the characters the chart writes lie in the
// basic plane; others become two units).
std::u16string Utf16(const std::string& s) {
  std::u16string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp = c;
    size_t n = 1;
    // The lead byte gives the length and the first bits; each following byte adds six. E6 B5 93
    // starts with 6 and becomes 0x6D53.
    if (c >= 0xF0) n = 4, cp = c & 0x07;
    else if (c >= 0xE0) n = 3, cp = c & 0x0F;
    else if (c >= 0xC0) n = 2, cp = c & 0x1F;
    // A sequence cut off by the end of the string yields the replacement character and advances
    // one byte, so the loop below cannot read past the end.
    if (i + n > s.size()) n = 1, cp = 0xFFFD;
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += char16_t(0xD800 + (cp >> 10));
      out += char16_t(0xDC00 + (cp & 0x3FF));
    } else {
      out += char16_t(cp);
    }
    i += n;
  }
  return out;
}

// Joins the cells again so that a line can be converted to GBK in one go.
std::string LineText(const TextLine& line) {
  std::string s;
  for (const TextCell& c : line.Cells) s += c.Utf8;
  return s;
}

}  // namespace

// Reusing the lowest free slot matters for the placeable format: its create records carry no
// handle, and the player itself puts each new object in the lowest free place. The table never
// shrinks, so its size is the largest number of slots needed at once.
int MetafileCanvas::TakeSlot() {
  for (size_t i = 0; i < Slots.size(); ++i)
    if (!Slots[i]) {
      Slots[i] = true;
      return int(i);
    }
  Slots.push_back(true);
  return int(Slots.size() - 1);
}

// ---- Placeable Windows metafile ----

WmfCanvas::WmfCanvas(int32_t width, int32_t height) : MetafileCanvas(width, height) {
  // Parameters of this format go in reverse order, y before x and height before width.
  std::string p;
  Put16(p, 0), Put16(p, 0);
  Record(0x020B, p);  // window origin 0, 0
  p.clear();
  Put16(p, uint16_t(Clamp16(height))), Put16(p, uint16_t(Clamp16(width)));
  Record(0x020C, p);  // window extent
}

// Sizes here count 16-bit words, three of them for the size and function fields: a point with 4
// parameter bytes makes a record of 5 words. The largest size is kept for the metafile header.
void WmfCanvas::Record(uint16_t function, const std::string& params) {
  std::string p = params;
  if (p.size() % 2) p += '\0';
  const uint32_t words = 3 + uint32_t(p.size() / 2);
  Put32(Records, words);
  Put16(Records, function);
  Records += p;
  MaxRecordWords = std::max(MaxRecordWords, words);
}

// Does nothing while the wanted pen is still selected. Create, take slot, select, delete, free
// must keep this order: the slot numbers have to follow what the player does, and freeing the old
// slot first would give the new pen a number the player has not assigned.
void WmfCanvas::UsePen() {
  if (PenSlot >= 0 && SelectedPen == Pen && SelectedWidth == Width) return;
  std::string p;
  Put16(p, 0);  // solid
  Put16(p, uint16_t(Clamp16(Width))), Put16(p, 0);
  Put32(p, Pen);
  Record(0x02FA, p);  // create pen
  const int slot = TakeSlot();
  p.clear();
  Put16(p, uint16_t(slot));
  Record(0x012D, p);  // select it
  if (PenSlot >= 0) {
    p.clear();
    Put16(p, uint16_t(PenSlot));
    Record(0x01F0, p);  // delete the old pen
    FreeSlot(PenSlot);
  }
  PenSlot = slot, SelectedPen = Pen, SelectedWidth = Width;
}

// The casts do not clamp, so callers may pass only coordinates that fit in 16 bits.
void WmfCanvas::RecordPoint(uint16_t function, int32_t x, int32_t y) {
  std::string p;
  Put16(p, uint16_t(int16_t(y))), Put16(p, uint16_t(int16_t(x)));
  Record(function, p);
}

void WmfCanvas::MoveTo(int32_t x, int32_t y) {
  UsePen();  // before the move: players start a new path with a new pen
  // Keeps the full 32-bit position, which a later LineTo needs to clip along the true direction.
  CurX = x, CurY = y;
  // A point beyond the 16-bit coordinates waits for the line from it.
  PlayerAtCurrent = Fits16(x) && Fits16(y);
  if (PlayerAtCurrent) RecordPoint(0x0214, x, y);
}

// A line with an end beyond the 16-bit coordinates is recorded as its part
// within them, so that it keeps its direction; the player's position is
// moved to where that part starts.
void WmfCanvas::LineTo(int32_t x, int32_t y) {
  UsePen();
  const TPoint from{CurX, CurY}, to{x, y};
  CurX = x, CurY = y;
  if (PlayerAtCurrent && Fits16(x) && Fits16(y)) {
    RecordPoint(0x0213, x, y);
    return;
  }
  const std::optional<std::pair<TPoint, TPoint>> part = ClipTo16Bits(from, to);
  if (!part) {
    // Nothing of the line is visible and the player stayed behind, so the next visible line must
    // begin with a move.
    PlayerAtCurrent = false;
    return;
  }
  if (!PlayerAtCurrent || part->first != from) RecordPoint(0x0214, part->first.X, part->first.Y);
  RecordPoint(0x0213, part->second.X, part->second.Y);
  // False when the far end was cut off: after a line clipped at (32767, 50) the player stands
  // there, while CurX and CurY hold the real end.
  PlayerAtCurrent = part->second == to;
}

// The colour stays set in the player, so it is recorded only when a fill or a caption asks for a
// different one.
void WmfCanvas::UseBkColor(Color c) {
  if (HaveBkColor && BkColor == c) return;
  std::string p;
  Put32(p, c);
  Record(0x0201, p);
  HaveBkColor = true, BkColor = c;
}

// Sets up text once for the whole picture. The font takes its slot from the same table as the
// pens, so TakeSlot must follow the create record before any other object is created.
void WmfCanvas::UseFont() {
  if (TextReady) return;
  std::string p;
  Put16(p, kOpaque);
  Record(0x0102, p);  // background mode
  p.clear();
  Put32(p, kBlack);
  Record(0x0209, p);  // text colour
  p.clear();
  Put16(p, 0);
  Record(0x012E, p);  // text alignment: left, top
  p.clear();
  Put16(p, uint16_t(int16_t(-kFontPixelHeight)));
  Put16(p, 0), Put16(p, 0), Put16(p, 0);
  Put16(p, kFontWeight);
  p += char(0), p += char(0), p += char(0), p += char(kGb2312Charset);
  p += char(0), p += char(0), p += char(3), p += char(kFixedPitchModern);  // non-antialiased
  std::string face = kFontFace;
  // The face name field is 32 bytes here, one per char, padded with zeros.
  face.resize(32, '\0');
  p += face;
  Record(0x02FB, p);  // create font
  const int slot = TakeSlot();
  p.clear();
  Put16(p, uint16_t(slot));
  Record(0x012D, p);
  TextReady = true;
}

// A text-out of zero characters with the opaque option paints just the rectangle, in the
// background colour.
void WmfCanvas::FillRect(const Rect& r, Color color) {
  UseFont();
  UseBkColor(color);
  std::string p;
  Put16(p, uint16_t(Clamp16(r.Top))), Put16(p, uint16_t(Clamp16(r.Left)));
  Put16(p, 0), Put16(p, kEtoOpaque);
  for (int32_t v : {r.Left, r.Top, r.Right, r.Bottom}) Put16(p, uint16_t(Clamp16(v)));
  Record(0x0A32, p);
}

void WmfCanvas::TextRect(const Rect& r, const std::string& utf8) {
  UseFont();
  UseBkColor(Brush);
  int32_t top = r.Top;
  for (const TextLine& line : BreakLines(utf8, r.Width())) {
    // Stops at the first line lying wholly below the rectangle; an empty line records nothing but
    // still moves top down.
    if (top >= r.Bottom) break;
    const std::string bytes = Utf8ToGbk(LineText(line));
    if (!bytes.empty()) {
      std::string p;
      Put16(p, uint16_t(Clamp16(top))), Put16(p, uint16_t(Clamp16(r.Left)));
      // The count is in bytes, not characters: two Chinese characters count as 4. It is taken
      // before the padding, so the pad byte is not drawn.
      Put16(p, uint16_t(bytes.size())), Put16(p, kEtoClipped);
      for (int32_t v : {r.Left, r.Top, r.Right, r.Bottom}) Put16(p, uint16_t(Clamp16(v)));
      p += bytes;
      if (p.size() % 2) p += '\0';
      Record(0x0A32, p);
    }
    top += kLineHeight;
  }
}

std::string WmfCanvas::Finish() const {
  std::string out;
  // Placeable header: key, handle, bounding box, units per inch, reserved,
  // checksum of the ten words before it.
  Put32(out, 0x9AC6CDD7);
  Put16(out, 0);
  Put16(out, 0), Put16(out, 0);
  Put16(out, uint16_t(Clamp16(PictureWidth))), Put16(out, uint16_t(Clamp16(PictureHeight)));
  Put16(out, 96);
  Put32(out, 0);
  uint16_t sum = 0;
  // The bytes go through uint8_t because a signed char of 0x80 or more would extend its sign into
  // the upper half of the word.
  for (size_t i = 0; i < 20; i += 2) sum ^= uint16_t(uint8_t(out[i]) | (uint8_t(out[i + 1]) << 8));
  Put16(out, sum);
  // Metafile header.
  const uint32_t words = 9 + uint32_t(Records.size() / 2) + 3;
  Put16(out, 1);  // in memory
  Put16(out, 9);
  Put16(out, 0x0300);
  // Length in words of the 9-word header, the records and the 3-word end record; the 22 placeable
  // bytes are not counted.
  Put32(out, words);
  // A picture without pen or text has no slots, yet still declares one.
  Put16(out, uint16_t(std::max<size_t>(SlotCount(), 1)));
  Put32(out, MaxRecordWords);
  Put16(out, 0);
  out += Records;
  Put32(out, 3), Put16(out, 0);  // end of file
  return out;
}

// ---- Enhanced metafile ----

namespace {
constexpr uint32_t kEmrHeader = 1, kEmrEof = 14, kEmrSetBkMode = 18, kEmrSetTextAlign = 22,
                   kEmrSetTextColor = 24, kEmrSetBkColor = 25, kEmrMoveToEx = 27,
                   kEmrSelectObject = 37, kEmrCreatePen = 38, kEmrDeleteObject = 40,
                   kEmrLineTo = 54, kEmrExtCreateFontIndirectW = 82, kEmrExtTextOutW = 84;
void PutRect(std::string& p, const Rect& r) {
  for (int32_t v : {r.Left, r.Top, r.Right, r.Bottom}) Put32(p, uint32_t(v));
}
}  // namespace

EmfCanvas::EmfCanvas(int32_t width, int32_t height) : MetafileCanvas(width, height) {
  TakeSlot();  // handle 0 stands for the metafile itself
}

// Unlike the placeable format, sizes are in bytes and padding goes to four.
void EmfCanvas::Record(uint32_t type, const std::string& params) {
  std::string p = params;
  while (p.size() % 4) p += '\0';
  Put32(Records, type);
  Put32(Records, uint32_t(8 + p.size()));
  Records += p;
  ++RecordCount;
}

// Here the records name their handle, so the slot is taken before the create record is written.
// The old pen is deleted only once its successor is selected.
void EmfCanvas::UsePen() {
  if (PenSlot >= 0 && SelectedPen == Pen && SelectedWidth == Width) return;
  const int slot = TakeSlot();
  std::string p;
  Put32(p, uint32_t(slot));
  Put32(p, 0);  // solid
  Put32(p, uint32_t(Width)), Put32(p, 0);
  Put32(p, Pen);
  Record(kEmrCreatePen, p);
  p.clear();
  Put32(p, uint32_t(slot));
  Record(kEmrSelectObject, p);
  if (PenSlot >= 0) {
    p.clear();
    Put32(p, uint32_t(PenSlot));
    Record(kEmrDeleteObject, p);
    FreeSlot(PenSlot);
  }
  PenSlot = slot, SelectedPen = Pen, SelectedWidth = Width;
}

// Coordinates are stored in full 32 bits, so neither moves nor lines need clipping.
void EmfCanvas::MoveTo(int32_t x, int32_t y) {
  UsePen();  // before the move: players start a new path with a new pen
  std::string p;
  Put32(p, uint32_t(x)), Put32(p, uint32_t(y));
  Record(kEmrMoveToEx, p);
}

void EmfCanvas::LineTo(int32_t x, int32_t y) {
  UsePen();
  std::string p;
  Put32(p, uint32_t(x)), Put32(p, uint32_t(y));
  Record(kEmrLineTo, p);
}

void EmfCanvas::UseBkColor(Color c) {
  if (HaveBkColor && BkColor == c) return;
  std::string p;
  Put32(p, c);
  Record(kEmrSetBkColor, p);
  HaveBkColor = true, BkColor = c;
}

// FontSlot is remembered because Cleanup has to delete the font by its handle.
void EmfCanvas::UseFont() {
  if (TextReady) return;
  std::string p;
  Put32(p, kOpaque);
  Record(kEmrSetBkMode, p);
  p.clear();
  Put32(p, kBlack);
  Record(kEmrSetTextColor, p);
  p.clear();
  Put32(p, 0);
  Record(kEmrSetTextAlign, p);
  const int slot = TakeSlot();
  p.clear();
  Put32(p, uint32_t(slot));
  Put32(p, uint32_t(-kFontPixelHeight));
  Put32(p, 0), Put32(p, 0), Put32(p, 0);
  Put32(p, kFontWeight);
  p += char(0), p += char(0), p += char(0), p += char(kGb2312Charset);
  p += char(0), p += char(0), p += char(3), p += char(kFixedPitchModern);
  std::u16string face = Utf16(kFontFace);
  face.resize(32, u'\0');
  for (char16_t c : face) Put16(p, c);
  Record(kEmrExtCreateFontIndirectW, p);
  p.clear();
  Put32(p, uint32_t(slot));
  Record(kEmrSelectObject, p);
  FontSlot = slot;
  TextReady = true;
}

// The order of fields is fixed: the 68 bytes are bounds, mode, scales, position, length, two
// offsets, options and rectangle. Without text both offsets are 0.
static std::string ExtTextOutW(const Rect& bounds, int32_t x, int32_t y, uint32_t options,
    const Rect& rect, const std::u16string& text, const std::vector<uint32_t>& dx) {
  std::string p;
  PutRect(p, Rect{bounds.Left, bounds.Top, bounds.Right - 1, bounds.Bottom - 1});  // inclusive
  Put32(p, 1);               // compatible graphics mode
  Put32(p, 0), Put32(p, 0);  // scales unused in that mode
  Put32(p, uint32_t(x)), Put32(p, uint32_t(y));
  Put32(p, uint32_t(text.size()));
  const uint32_t offString = 8 + 68;  // record head, then the fields above and below
  const uint32_t stringBytes = uint32_t((text.size() * 2 + 3) / 4 * 4);
  Put32(p, text.empty() ? 0 : offString);
  Put32(p, options);
  PutRect(p, rect);
  Put32(p, text.empty() ? 0 : offString + stringBytes);
  for (char16_t c : text) Put16(p, c);
  while (p.size() % 4) p += '\0';
  for (uint32_t d : dx) Put32(p, d);
  return p;
}

void EmfCanvas::FillRect(const Rect& r, Color color) {
  UseFont();
  UseBkColor(color);
  Record(kEmrExtTextOutW, ExtTextOutW(r, r.Left, r.Top, kEtoOpaque, r, u"", {}));
}

void EmfCanvas::TextRect(const Rect& r, const std::string& utf8) {
  UseFont();
  UseBkColor(Brush);
  int32_t top = r.Top;
  for (const TextLine& line : BreakLines(utf8, r.Width())) {
    if (top >= r.Bottom) break;
    std::u16string text;
    std::vector<uint32_t> dx;
    for (const TextCell& c : line.Cells) {
      std::u16string u = Utf16(c.Utf8);
      // The spacing array sets each character's advance to the cell width used for breaking lines,
      // so the layout does not hang on the player's font metrics.
      for (size_t k = 0; k < u.size(); ++k) dx.push_back(k + 1 == u.size() ? uint32_t(c.Width) : 0);
      text += u;
    }
    if (!text.empty()) {
      // The bounds describe only the visible part of this line, whereas clipping uses the whole
      // rectangle r.
      Rect ink = Intersect(Rect{r.Left, top, r.Left + line.Width, top + kLineHeight}, r);
      if (ink.Empty()) ink = Rect{r.Left, r.Top, r.Left + 1, r.Top + 1};
      Record(kEmrExtTextOutW, ExtTextOutW(ink, r.Left, top, kEtoClipped, r, text, dx));
    }
    top += kLineHeight;
  }
}

// Puts the stock black pen back and frees the pen and font of the picture,
// which also ends the last line for players that collect lines into paths.
std::string EmfCanvas::Cleanup() const {
  std::string out;
  if (PenSlot < 0 && !TextReady) return out;
  auto record = [&out](uint32_t type, uint32_t value) {
    Put32(out, type), Put32(out, 12), Put32(out, value);
  };
  // A selected object should not be deleted, so each stock object is selected before the matching
  // delete.
  record(kEmrSelectObject, 0x80000007);  // BLACK_PEN
  if (PenSlot >= 0) record(kEmrDeleteObject, uint32_t(PenSlot));
  if (FontSlot >= 0) {
    record(kEmrSelectObject, 0x8000000D);  // SYSTEM_FONT
    record(kEmrDeleteObject, uint32_t(FontSlot));
  }
  return out;
}

uint32_t EmfCanvas::CleanupCount() const {
  if (PenSlot < 0 && !TextReady) return 0;
  // Text without any line drawn gives 1 + 0 + 2 = 3 records, as the black pen is selected even
  // then.
  return 1 + (PenSlot >= 0) + 2 * (FontSlot >= 0);
}

// The frame rounds to the nearest 0.01 mm in 64 bits: a width of 800 gives 2032048 / 96 = 21167,
// stored as 21166 because the edge is inclusive.
std::string EmfCanvas::Finish() const {
  const uint32_t headerSize = 108;
  const std::string cleanup = Cleanup();
  std::string h;
  Put32(h, kEmrHeader);
  Put32(h, headerSize);
  PutRect(h, Rect{0, 0, PictureWidth - 1, PictureHeight - 1});  // bounds, inclusive
  // Frame in 0.01 mm at the reference device's 96 pixels per inch.
  PutRect(h, Rect{0, 0, int32_t((int64_t(PictureWidth) * 2540 + 48) / 96) - 1,
                 int32_t((int64_t(PictureHeight) * 2540 + 48) / 96) - 1});
  Put32(h, 0x464D4520);  // " EMF"
  Put32(h, 0x10000);
  // Total file size in bytes, with 20 for the end record; it must include the cleanup records,
  // which are not in Records.
  Put32(h, uint32_t(headerSize + Records.size() + cleanup.size() + 20));
  Put32(h, RecordCount + CleanupCount() + 2);
  // Includes the reserved handle 0, so it is at least 1.
  Put16(h, uint16_t(SlotCount()));
  Put16(h, 0);
  Put32(h, 0), Put32(h, 0);  // no description
  Put32(h, 0);               // no palette
  Put32(h, kReferenceWidthPx), Put32(h, kReferenceHeightPx);
  Put32(h, kReferenceWidthMm), Put32(h, kReferenceHeightMm);
  Put32(h, 0), Put32(h, 0), Put32(h, 0);  // no pixel format, no OpenGL
  Put32(h, kReferenceWidthMm * 1000), Put32(h, kReferenceHeightMm * 1000);
  std::string out = h + Records + cleanup;
  Put32(out, kEmrEof);
  Put32(out, 20);
  // No palette entries, the offset where they would start, and the record's size repeated as its
  // last field.
  Put32(out, 0), Put32(out, 16), Put32(out, 20);
  return out;
}

// Width and height become the window extent and bounding box; the shapes are not scaled to them.
std::string WmfPicture(const TShapeControler& shapes, int32_t width, int32_t height) {
  WmfCanvas canvas(width, height);
  PaintChart(shapes, canvas);
  return canvas.Finish();
}

std::string EmfPicture(const TShapeControler& shapes, int32_t width, int32_t height) {
  EmfCanvas canvas(width, height);
  PaintChart(shapes, canvas);
  return canvas.Finish();
}

}  // namespace fe::chart
