// Colouring the brain through its mask: the line picture (what the screen
// shows) takes, wherever the mask holds an item value of a range, the
// pixel of the colour picture, or white while the items blink.
//
// The three pictures lie at the same place on the screen, top-left at the
// top-left, each read through its own row length: row r from the top of
// the line picture meets row r from the top of the mask (a CDib8, stored
// top row first) and of the colour picture (a CDib, stored bottom row
// first). A pixel the mask does not cover reads 0; one the colour picture
// does not cover keeps its line.
#pragma once

#include <cstdint>

class CDib;
class CDib8;

// Where the mask value lies in first..last (a last below 0 means first
// alone), the line picture's pixel becomes the colour picture's. Nothing
// happens for a line picture without 16-bit pixels.
void FillMaskRange(CDib& line, const CDib8& mask, const CDib& colour, int first, int last);
// The same, every such pixel becoming `paint`.
void PaintMaskRange(CDib& line, const CDib8& mask, uint16_t paint, int first, int last);
