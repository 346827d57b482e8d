/*
 * Turns the chart's drawing calls into the bytes of an enhanced metafile. Each call first brings
 * the pen, font or background colour it needs up to date, writing records only where that differs
 * from what was last recorded, and then appends its own record to Records. Finish works out sizes
 * and counts last, because the header stands first but describes the whole stream, and joins
 * header, records, cleanup records and end record.
 */
#include "chart/emf.h"

#include "chart/bytes.h"
#include "chart/text_layout.h"
#include "text/utf8.h"

namespace fe::chart {

namespace {

constexpr uint32_t kEmrHeader = 1, kEmrEof = 14, kEmrSetBkMode = 18, kEmrSetTextAlign = 22,
                   kEmrSetTextColor = 24, kEmrSetBkColor = 25, kEmrMoveToEx = 27,
                   kEmrSelectObject = 37, kEmrCreatePen = 38, kEmrDeleteObject = 40,
                   kEmrLineTo = 54, kEmrExtCreateFontIndirectW = 82, kEmrExtTextOutW = 84;
constexpr uint32_t kEmfSignature = 0x464D4520, kEmfVersion = 0x10000;  // " EMF", 1.0
// Stock objects a record may select by these handles.
constexpr uint32_t kStockBlackPen = 0x80000007, kStockSystemFont = 0x8000000D;

// The cast keeps the two's-complement bits of a negative coordinate, so -1 goes out as 0xFFFFFFFF.
void PutRect(std::string& p, const Rect& r) {
  for (int32_t v : {r.Left, r.Top, r.Right, r.Bottom}) Put32(p, uint32_t(v));
}

// UTF-8 to UTF-16 code units (the characters the chart writes lie in the
// basic plane; others become two units).
std::u16string Utf16(const std::string& s) {
  std::u16string out;
  for (size_t i = 0; i < s.size();) {
    const Utf8Char c = NextUtf8Char(s, i);
    // Codes from 0x10000 up become a surrogate pair: 0x1F600 leaves 0xF600, whose upper bits give
    // 0xD83D and lower ten bits 0xDE00.
    if (c.Code >= 0x10000) {
      const char32_t above = c.Code - 0x10000;
      out += char16_t(0xD800 + (above >> 10));
      out += char16_t(0xDC00 + (above & 0x3FF));
    } else {
      out += char16_t(c.Code);
    }
    i += c.Bytes;
  }
  return out;
}

}  // namespace

EmfCanvas::EmfCanvas(int32_t width, int32_t height) : MetafileCanvas(width, height) {
  TakeSlot();  // handle 0 stands for the metafile itself
}

// Pads the parameters to a multiple of four bytes and puts type and total size, the 8-byte head
// included, in front: 6 parameter bytes become 8 and the size field reads 16. RecordCount ends up
// in the header, so a record written by another route must be counted separately, as the cleanup
// records are.
void EmfCanvas::Record(uint32_t type, const std::string& params) {
  std::string p = params;
  while (p.size() % 4) p += '\0';
  Put32(Records, type);
  Put32(Records, uint32_t(8 + p.size()));
  Records += p;
  ++RecordCount;
}

// Records a pen only when colour or width differs from the selected one. The new pen is selected
// before the old one is deleted, so a pen still in use is not deleted. The old slot is freed last;
// with no font yet, pens therefore alternate between handles 1 and 2.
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

// Runs once per picture: these settings stay in force for later text, while the background colour
// varies per call and is left to UseBkColor.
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
  // A negative height asks for the character height of the font instead of its cell height.
  Put32(p, uint32_t(-kFontPixelHeight));
  Put32(p, 0), Put32(p, 0), Put32(p, 0);
  Put32(p, kFontWeight);
  p += char(0), p += char(0), p += char(0), p += char(kGb2312Charset);
  p += char(0), p += char(0), p += char(kNonAntialiasedQuality), p += char(kFixedPitchModern);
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

// Offsets count from the start of the record, so they include the head that Record adds later.
// Three characters take 6 bytes, padded to 8: the string starts at 76 and the spacing array at 84.
// dx needs one entry per UTF-16 unit of text.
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

// An opaque text-out without characters fills the rectangle with the background colour, so no
// brush object is needed.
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
    // A line starting above the bottom edge is still recorded; the clipping rectangle cuts off
    // what hangs below.
    if (top >= r.Bottom) break;
    std::u16string text;
    std::vector<uint32_t> dx;
    for (const TextCell& c : line.Cells) {
      std::u16string u = Utf16(c.Utf8);
      // A cell's whole advance sits on its last unit, so a surrogate pair moves the position only
      // once.
      for (size_t k = 0; k < u.size(); ++k) dx.push_back(k + 1 == u.size() ? uint32_t(c.Width) : 0);
      text += u;
    }
    if (!text.empty()) {
      Rect ink = Intersect(Rect{r.Left, top, r.Left + line.Width, top + kLineHeight}, r);
      // Inclusive bounds of an empty rectangle would end before they begin, so one pixel takes its
      // place.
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
  record(kEmrSelectObject, kStockBlackPen);
  if (PenSlot >= 0) record(kEmrDeleteObject, uint32_t(PenSlot));
  if (FontSlot >= 0) {
    record(kEmrSelectObject, kStockSystemFont);
    record(kEmrDeleteObject, uint32_t(FontSlot));
  }
  return out;
}

// Must agree with the records Cleanup writes: with both pen and font that is 1 + 1 + 2 = 4.
uint32_t EmfCanvas::CleanupCount() const {
  if (PenSlot < 0 && !TextReady) return 0;
  return 1 + (PenSlot >= 0) + 2 * (FontSlot >= 0);
}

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
  Put32(h, kEmfSignature);
  Put32(h, kEmfVersion);
  // The 20 is the end record's size; the 2 in the next count are the header and the end record.
  Put32(h, uint32_t(headerSize + Records.size() + cleanup.size() + 20));
  Put32(h, RecordCount + CleanupCount() + 2);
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
  Put32(out, 0), Put32(out, 16), Put32(out, 20);
  return out;
}

std::string EmfPicture(const TShapeControler& shapes, int32_t width, int32_t height) {
  EmfCanvas canvas(width, height);
  PaintChart(shapes, canvas);
  return canvas.Finish();
}

}  // namespace fe::chart
