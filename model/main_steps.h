// The steps of MAIN that come before and between the source dialogues and the
// calculations: start-up, the title, the source-type menu and line, and the
// simple-terrain question. main() runs them in their fixed order.
#pragma once

namespace tv {

// Start-up: report file name, zeroed results, run date and time, banner, the
// report and echo files.
void startup();
// The title (79 columns, echoed); DEBUG in columns 75-79 creates TOLVAN.DBG.
void read_title();
// The source-type menu, repeated until a line names a source type; sets the
// options of the line and the source flag (POINT, FLARE, AREA or VOLUME).
void ask_source_type();
// Judges the source-type line in MAINST.LINE: upper-cases it, sets SRCTYP,
// IKALMO, NCHR, HANE, ZREF, ISS and SSCHR. True when the line names a source
// type; the line is echoed by the caller either way.
bool parse_source_line();
// Simple terrain: FLAT or ELEV (the question is asked of every source type
// but the area source).
void ask_simple_terrain();

}  // namespace tv
