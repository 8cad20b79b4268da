// How many runs have shown the opening video: the sign-in screen keeps a
// count in "PLAYDATA\counter.dat" of the program folder, and the opening
// video may not be skipped while the count has not passed the number that
// "data\combine\param.dat" gives under
// "#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO".
#pragma once

inline constexpr const char* kIntroParamFile = "data\\combine\\param.dat";
inline constexpr const char* kIntroParamKey = "#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO";
inline constexpr const char* kIntroCounterFile = "counter.dat";

// Counts this run and answers whether its opening video may be skipped: 0
// when the runs counted before this one are at most the allowed number, else
// 1. Without the settings file nothing is counted and the answer is 1; a
// settings file without the key reports it and counts with 0. A missing or
// unreadable counter counts as 0 runs.
int CountIntroRun(const char* programDir);
