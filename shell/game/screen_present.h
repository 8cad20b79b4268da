// Presenting the screen buffer the way every screen of the program does:
// the bottom two rows blacked out, then a blit of the whole picture (blit
// mode, g_bBlitMode) or a page flip (flip mode).
#pragma once

#include "platform/surface.h"

// Fills x 0..639, y 478..479 of `vb` with colour 0.
void BlackOutBottomRows(int vb);
// Fills the whole of `vb` with RGB(16,16,16), the program's dark grey.
void ClearToDarkGrey(int vb);
// Presents the screen buffer: blit of x 0..639, y 0..479, or a flip.
void PresentScreenBuffer(int screenVB);
// Presents `area` of the screen buffer (right and bottom excluded), the rest
// of the screen left as it is: a copy onto the screen in both modes (in flip
// mode from the back page, without a flip).
void PresentScreenBufferArea(int screenVB, const platform::Rect& area);
