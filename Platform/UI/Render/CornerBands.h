#pragma once

#include <array>
#include <cstddef>

class CGContext;
class UIBezierPath;

// The rows that a rounded outline's corners cross (the bands across its top
// and bottom), filled from kept coverage: each band's coverage is traced
// once into an A8 mask, kept (as runs of one coverage) by the band's exact
// device geometry (what of the outline crosses it, placed relative to the
// band's whole pixels), and the fill colour is blended through it frame after
// frame, rounded as cairo and pixman round. The pixels are those of the
// outline filled whole and clipped to the band.
namespace CornerBands {

// A band: its rows, from `top` up to `bottom` (device pixels).
struct Rows {
  int top = 0, bottom = 0;
};

// Fills `outline` (user space of the context) within each band of rows,
// across the columns from `left` for `width` (device pixels), in the
// context's fill colour at its alpha; which bands it filled. A band is left
// unpainted where the context's state could make its pixels differ from the
// outline traced and clipped to it: a clip between whole pixels, not of
// rectangles, or with sides across the band's rows; an operator other than
// over; a group's or scaled surface, or one not of 32-bit pixels.
std::array<bool, 2> fill(CGContext& context, const UIBezierPath& outline, int left, int width,
                         const std::array<Rows, 2>& bands);

// How many bands' coverage this thread traced so far (the rest were kept
// ones).
std::size_t masksMade();

}  // namespace CornerBands
