// Pictures a screen loads again and again (one picture for each of a row of
// buttons) are not decoded each time: from the second load of a file on,
// the decoded picture is kept and shared, read-only, by whoever asks for it
// until the next screen starts. A first load is not kept, so its memory is
// used again by the next picture (fresh memory costs a page fault a page).
// A kept picture is used again only while its file on disk is the same
// (same file, size and change times) and the display's 16-bit layout is the
// one it was decoded in; otherwise it is loaded anew.
// A load that fails is not kept, so it fails, and is reported, again.
#pragma once

#include <memory>

#include "display/pictures/dib.h"

// The picture `name` (as CDib::LoadFile names it), loaded or found again.
// Never null; an empty picture when the load failed (after its message).
// `keepAtOnce`: kept from the first load (a picture the caller holds for
// later screens).
std::shared_ptr<const CDib> LoadSharedPicture(const char* name, bool keepAtOnce = false);
// Drops the kept pictures nobody else holds (a screen starts). A holder
// (the loading clock) keeps its picture from one screen to the next.
void ForgetSharedPictures();
