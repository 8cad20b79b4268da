// The debug overlay of the screens whose "D" key shows one (with the debug
// keys of the settings on): a black band over the top left of the screen
// with one line of white text in it.
#pragma once

void DrawDebugText(int vb, const char* text);
