// Questions and report pieces that several source dialogues share, and the
// reading of a number from columns of an answer line that was read as text.
#pragma once

#include <cstdint>
#include <string_view>

#include "format/format.h"

namespace tv::dialog {

// The echo form of a dialogue's numbers: the point source keeps six significant
// digits, the other source types four.
enum class Echo { G14_6, G11_4 };

// Asks for one number (asked again while unreadable) and echoes it before any
// range check.
void ask(float& v, const fmt::Items& prompt, Echo echo);

// Writes the START OVER message. Returns false, so that a dialogue pass can end
// with `return restart();`.
bool restart();

// Receptor (flagpole) height ZFLAG; false when negative (the dialogue starts
// over, the message written).
bool receptor_height(Echo echo);

// Urban or rural setting: URBAN/RURAL, URBOPT, URBCHR, IURB.
void urban_rural();

// Building downwash question and building dimensions (point and flare). Returns
// false when a dimension is negative (the dialogue starts over).
bool building(Echo echo);
// The no-building state a dialogue pass starts from.
void no_building();

// The complex-terrain question of the point and flare dialogues (asked again
// on any letter but Y or N, the answer echoed); true on Y.
bool complex_terrain_wanted();

// The run date and time, then the input block: the heading shared by all
// source types followed by the rest of the format (the part after the inputs
// title, with its closing parenthesis) and its values. The complex-terrain
// procedure writes its own block under "COMPLEX TERRAIN INPUTS:".
void input_block(std::string_view rest_of_format, fmt::Items values,
    std::string_view inputs_title = "SIMPLE TERRAIN INPUTS:");
// Mixing-height and anemometer-height notes below the input block.
void run_notes();

// A number field of a text answer: blanks (and tabs) are ignored, an optional
// sign, digits with at most one point and an optional exponent (E or D); a
// number without a point is a whole number; an all-blank field is 0. False when
// the field holds anything else or a value beyond the 32-bit range.
bool read_real_field(std::string_view field, float& v);
// An integer field: blanks ignored, an optional sign and digits; an all-blank
// field is 0. False otherwise, also beyond the 32-bit integer range.
bool read_int_field(std::string_view field, int32_t& v);

}  // namespace tv::dialog
