// The "printing" picture that screens show while a page is sent: one
// program-wide picture, loaded on first use and freed at every game end.
#pragma once

class CDib;

constexpr const char* kPrintingPictureName = "bitmap\\common\\printing.jpg";

// No picture (at frame set-up).
void InitPrintingProgressBar();
// Frees the picture and loads it again: 1 when it loaded.
int LoadPrintingProgressBar();
// Loads the picture if needed and pastes it centred on the screen size
// (gScreenWidth x gScreenHeight) into the virtual buffer; nothing is
// presented. Without the picture nothing is drawn.
void ShowPrintingProgressBar(int vb);
// Frees the picture.
void ReleasePrintingProgressBar();
// The picture, null when none is loaded.
CDib* GetPrintingProgressPicture();
