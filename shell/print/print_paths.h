// The picture root the printing code puts in front of its picture names
// ("bitmap\common\pal.bmp", "bitmap\common\printing.jpg"): empty, ".\" or a
// root ending in a backslash, set by the data search at start-up.
#pragma once

#include <string>

const std::string& PrintBitmapRoot();
void SetPrintBitmapRoot(const std::string& root);
