/*
 * Records the chart as a Windows metafile: drawing calls append to Records, and Finish puts the
 * headers before them and the end record after. Pens, font and background colour are written on
 * first need and remembered, so repeats add no records. CurX and CurY hold the caller's position,
 * while PlayerAtCurrent tells whether a player replaying the records would stand there too.
 * WmfPicture runs the whole sequence: construct, paint, finish.
 */
#include "chart/wmf.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "chart/bytes.h"
#include "chart/text_layout.h"
#include "text/gbk.h"

namespace fe::chart {

namespace {

// The records, by their function numbers.
constexpr uint16_t kMetaEof = 0x0000, kMetaSetBkMode = 0x0102, kMetaSelectObject = 0x012D,
                   kMetaSetTextAlign = 0x012E, kMetaDeleteObject = 0x01F0, kMetaSetBkColor = 0x0201,
                   kMetaSetTextColor = 0x0209, kMetaSetWindowOrg = 0x020B,
                   kMetaSetWindowExt = 0x020C, kMetaLineTo = 0x0213, kMetaMoveTo = 0x0214,
                   kMetaCreatePenIndirect = 0x02FA, kMetaCreateFontIndirect = 0x02FB,
                   kMetaExtTextOut = 0x0A32;
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr uint16_t kMetafileVersion = 0x0300;

int16_t Clamp16(int32_t v) { return int16_t(std::clamp(v, -32768, 32767)); }
bool Fits16(int32_t v) { return v >= -32768 && v <= 32767; }

// The part of the segment within the 16-bit coordinates (Liang and Barsky's
// clipping), its ends rounded to whole pixels; none when it passes outside.
std::optional<std::pair<TPoint, TPoint>> ClipTo16Bits(TPoint from, TPoint to) {
  const long double x0 = from.X, y0 = from.Y;
  const long double dx = static_cast<long double>(to.X) - x0;
  const long double dy = static_cast<long double>(to.Y) - y0;
  // The part kept, as fractions of the segment, which each edge can only narrow. From (0, 0) to
  // (65534, 0) the right edge gives t = 32767 / 65534 = 0.5, so the line ends at (32767, 0).
  long double enter = 0, leave = 1;
  const auto edge = [&](long double p, long double q) {
    if (p == 0) return q >= 0;
    const long double t = q / p;
    if (p < 0) enter = std::max(enter, t);
    else leave = std::min(leave, t);
    return enter <= leave;
  };
  if (!edge(-dx, x0 + 32768) || !edge(dx, 32767 - x0) || !edge(-dy, y0 + 32768) ||
      !edge(dy, 32767 - y0))
    return std::nullopt;
  const auto at = [&](long double t) {
    const auto round = [](long double v) {
      return int32_t(std::clamp<long double>(std::nearbyintl(v), -32768, 32767));
    };
    return TPoint{round(x0 + t * dx), round(y0 + t * dy)};
  };
  // An end that was not cut is returned as given, so LineTo can compare it exactly with the
  // caller's point.
  return std::pair{enter == 0 ? from : at(enter), leave == 1 ? to : at(leave)};
}

std::string LineText(const TextLine& line) {
  std::string s;
  for (const TextCell& c : line.Cells) s += c.Utf8;
  return s;
}

}  // namespace

WmfCanvas::WmfCanvas(int32_t width, int32_t height) : MetafileCanvas(width, height) {
  std::string p;
  Put16(p, 0), Put16(p, 0);
  Record(kMetaSetWindowOrg, p);  // 0, 0
  p.clear();
  // Height goes before width because WMF stores parameters last argument first; RecordPoint puts y
  // before x for the same reason.
  Put16(p, uint16_t(Clamp16(height))), Put16(p, uint16_t(Clamp16(width)));
  Record(kMetaSetWindowExt, p);
}

void WmfCanvas::Record(uint16_t function, const std::string& params) {
  std::string p = params;
  if (p.size() % 2) p += '\0';
  // The size counts 16-bit words, its own two and the function's one included: a point record has
  // two parameter words and so gives 5.
  const uint32_t words = 3 + uint32_t(p.size() / 2);
  Put32(Records, words);
  Put16(Records, function);
  Records += p;
  MaxRecordWords = std::max(MaxRecordWords, words);
}

void WmfCanvas::UsePen() {
  if (PenSlot >= 0 && SelectedPen == Pen && SelectedWidth == Width) return;
  std::string p;
  Put16(p, 0);  // solid
  Put16(p, uint16_t(Clamp16(Width))), Put16(p, 0);
  Put32(p, Pen);
  Record(kMetaCreatePenIndirect, p);
  // The create record carries no index: a player puts the object in its lowest free slot. The
  // number taken here must agree with that, so slot calls have to stay in step with the create and
  // delete records.
  const int slot = TakeSlot();
  p.clear();
  Put16(p, uint16_t(slot));
  Record(kMetaSelectObject, p);
  // The old pen is deleted only now that the new one is selected, since an object must not be
  // deleted while in use.
  if (PenSlot >= 0) {
    p.clear();
    Put16(p, uint16_t(PenSlot));
    Record(kMetaDeleteObject, p);  // the old pen
    FreeSlot(PenSlot);
  }
  PenSlot = slot, SelectedPen = Pen, SelectedWidth = Width;
}

void WmfCanvas::RecordPoint(uint16_t function, int32_t x, int32_t y) {
  std::string p;
  Put16(p, uint16_t(int16_t(y))), Put16(p, uint16_t(int16_t(x)));
  Record(function, p);
}

void WmfCanvas::MoveTo(int32_t x, int32_t y) {
  UsePen();  // before the move: players start a new path with a new pen
  CurX = x, CurY = y;
  // A point beyond the 16-bit coordinates waits for the line from it.
  PlayerAtCurrent = Fits16(x) && Fits16(y);
  if (PlayerAtCurrent) RecordPoint(kMetaMoveTo, x, y);
}

// A line with an end beyond the 16-bit coordinates is recorded as its part
// within them, so that it keeps its direction; the player's position is
// moved to where that part starts.
void WmfCanvas::LineTo(int32_t x, int32_t y) {
  UsePen();
  const TPoint from{CurX, CurY}, to{x, y};
  CurX = x, CurY = y;
  if (PlayerAtCurrent && Fits16(x) && Fits16(y)) {
    RecordPoint(kMetaLineTo, x, y);
    return;
  }
  // From (40000, 0), where MoveTo recorded nothing, to (0, 0) this gives a move to (32767, 0) and
  // a line to (0, 0), after which the player is in step again.
  const std::optional<std::pair<TPoint, TPoint>> part = ClipTo16Bits(from, to);
  if (!part) {
    PlayerAtCurrent = false;
    return;
  }
  if (!PlayerAtCurrent || part->first != from)
    RecordPoint(kMetaMoveTo, part->first.X, part->first.Y);
  RecordPoint(kMetaLineTo, part->second.X, part->second.Y);
  PlayerAtCurrent = part->second == to;
}

void WmfCanvas::UseBkColor(Color c) {
  if (HaveBkColor && BkColor == c) return;
  std::string p;
  Put32(p, c);
  Record(kMetaSetBkColor, p);
  HaveBkColor = true, BkColor = c;
}

void WmfCanvas::UseFont() {
  // Font and text modes stay the same for the whole picture, so the first text or fill writes them
  // once.
  if (TextReady) return;
  std::string p;
  Put16(p, kOpaque);
  Record(kMetaSetBkMode, p);
  p.clear();
  Put32(p, kBlack);
  Record(kMetaSetTextColor, p);
  p.clear();
  Put16(p, 0);
  Record(kMetaSetTextAlign, p);  // left, top
  p.clear();
  // A negative height asks for the character height instead of the cell height.
  Put16(p, uint16_t(int16_t(-kFontPixelHeight)));
  Put16(p, 0), Put16(p, 0), Put16(p, 0);
  Put16(p, kFontWeight);
  p += char(0), p += char(0), p += char(0), p += char(kGb2312Charset);
  p += char(0), p += char(0), p += char(kNonAntialiasedQuality), p += char(kFixedPitchModern);
  std::string face = kFontFace;
  face.resize(32, '\0');
  p += face;
  Record(kMetaCreateFontIndirect, p);
  const int slot = TakeSlot();
  p.clear();
  Put16(p, uint16_t(slot));
  Record(kMetaSelectObject, p);
  TextReady = true;
}

void WmfCanvas::FillRect(const Rect& r, Color color) {
  UseFont();
  UseBkColor(color);
  std::string p;
  Put16(p, uint16_t(Clamp16(r.Top))), Put16(p, uint16_t(Clamp16(r.Left)));
  // A string of length zero with the opaque flag makes the player fill the rectangle with the
  // background colour, so no brush object is needed.
  Put16(p, 0), Put16(p, kEtoOpaque);
  for (int32_t v : {r.Left, r.Top, r.Right, r.Bottom}) Put16(p, uint16_t(Clamp16(v)));
  Record(kMetaExtTextOut, p);
}

void WmfCanvas::TextRect(const Rect& r, const std::string& utf8) {
  UseFont();
  UseBkColor(Brush);
  int32_t top = r.Top;
  for (const TextLine& line : BreakLines(utf8, r.Width())) {
    if (top >= r.Bottom) break;
    const std::string bytes = Utf8ToGbk(LineText(line));
    if (!bytes.empty()) {
      std::string p;
      Put16(p, uint16_t(Clamp16(top))), Put16(p, uint16_t(Clamp16(r.Left)));
      Put16(p, uint16_t(bytes.size())), Put16(p, kEtoClipped);
      for (int32_t v : {r.Left, r.Top, r.Right, r.Bottom}) Put16(p, uint16_t(Clamp16(v)));
      p += bytes;
      // Padded after the length was written, so the extra zero is not drawn as text.
      if (p.size() % 2) p += '\0';
      Record(kMetaExtTextOut, p);
    }
    top += kLineHeight;
  }
}

std::string WmfCanvas::Finish() const {
  std::string out;
  // Placeable header: key, handle, bounding box, units per inch, reserved,
  // checksum of the ten words before it.
  Put32(out, kPlaceableKey);
  Put16(out, 0);
  Put16(out, 0), Put16(out, 0);
  Put16(out, uint16_t(Clamp16(PictureWidth))), Put16(out, uint16_t(Clamp16(PictureHeight)));
  Put16(out, 96);
  Put32(out, 0);
  uint16_t sum = 0;
  // The casts to uint8_t keep bytes above 0x7F from being sign-extended into the high half.
  for (size_t i = 0; i < 20; i += 2) sum ^= uint16_t(uint8_t(out[i]) | (uint8_t(out[i + 1]) << 8));
  Put16(out, sum);
  // Metafile header.
  const uint32_t words = 9 + uint32_t(Records.size() / 2) + 3;
  Put16(out, 1);  // in memory
  Put16(out, 9);
  Put16(out, kMetafileVersion);
  Put32(out, words);
  Put16(out, uint16_t(std::max<size_t>(SlotCount(), 1)));
  Put32(out, MaxRecordWords);
  Put16(out, 0);
  out += Records;
  // The end record's three words are the + 3 in the total above, and the 9 there is the metafile
  // header; the placeable header is not counted.
  Put32(out, 3), Put16(out, kMetaEof);
  return out;
}

std::string WmfPicture(const TShapeControler& shapes, int32_t width, int32_t height) {
  WmfCanvas canvas(width, height);
  PaintChart(shapes, canvas);
  return canvas.Finish();
}

}  // namespace fe::chart
