#include "chart/text_layout.h"

#include "text/gbk.h"
#include "text/utf8.h"

namespace fe::chart {

int GbkLength(const std::string& utf8) { return int(Utf8ToGbk(utf8).size()); }

namespace {

// The UTF-8 characters of a text (a byte that is not UTF-8 stands alone).
std::vector<std::string> Characters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const size_t n = NextUtf8Char(s, i).Bytes;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

struct Unit {
  std::vector<std::string> Chars;
  int32_t Width = 0;
  bool Blank = false;
  bool NewLine = false;
};

}  // namespace

std::vector<TextLine> BreakLines(const std::string& utf8, int32_t width) {
  // Units that are never split: a run of blanks, a word of single-byte
  // characters, one wide (Chinese) character, a line break.
  std::vector<Unit> units;
  for (const std::string& ch : Characters(utf8)) {
    if (ch == "\r") continue;
    if (ch == "\n") {
      units.push_back(Unit{{}, 0, false, true});
      continue;
    }
    int32_t w = kCellPerByte * GbkLength(ch);
    bool blank = ch == " ";
    bool wide = ch.size() > 1;
    if (!wide && !units.empty() && !units.back().NewLine && units.back().Blank == blank &&
        (blank || units.back().Chars.back().size() == 1)) {
      units.back().Chars.push_back(ch);
      units.back().Width += w;
    } else {
      units.push_back(Unit{{ch}, w, blank, false});
    }
  }
  std::vector<TextLine> lines(1);
  auto append = [](TextLine& line, const Unit& u) {
    for (const std::string& ch : u.Chars) {
      int32_t w = kCellPerByte * GbkLength(ch);
      line.Cells.push_back(TextCell{ch, line.Width, w});
      line.Width += w;
    }
  };
  for (size_t i = 0; i < units.size(); ++i) {
    const Unit& u = units[i];
    if (u.NewLine) {
      lines.emplace_back();
      continue;
    }
    TextLine& line = lines.back();
    if (u.Blank) {
      // Blanks stay when the next word still fits behind them.
      int32_t next = i + 1 < units.size() && !units[i + 1].NewLine ? units[i + 1].Width : 0;
      if (line.Cells.empty() && lines.size() > 1) continue;  // leading blanks of a broken line
      if (line.Width + u.Width + next > width && next > 0 && !line.Cells.empty()) {
        lines.emplace_back();
        continue;
      }
      append(line, u);
      continue;
    }
    if (!line.Cells.empty() && line.Width + u.Width > width) {
      // Drop the blanks that ended the line.
      while (!line.Cells.empty() && line.Cells.back().Utf8 == " ") {
        line.Width -= line.Cells.back().Width;
        line.Cells.pop_back();
      }
      lines.emplace_back();
    }
    append(lines.back(), u);
  }
  return lines;
}

}  // namespace fe::chart
