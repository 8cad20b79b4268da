// The activity buttons of the progress report's graph screen: a picture and
// a place for each statistics index, one table for brains 1 and 2 and one
// for brain 3. Buttons off the screen (at negative x) are never shown.
#pragma once

#include <array>

#include "players/chart/chart_game.h"

struct ChartActivityButton {
  const char* picture;
  int x;
  int y;
};

inline constexpr ChartActivityButton kChartBogusButton = {CHARTGAME::kBogusButtonPicture, -600, 80};

// The graph's activity buttons of brains 1 and 2, by stats index; the
// critters, the picture puzzle and the colouring book stand off the screen.
inline constexpr std::array<ChartActivityButton, kNumStatGames> kChartBrain12Buttons = {{
    {"bitmap\\graph\\b_rb.jpg", 434, 5},
    {"bitmap\\cur\\b_fs.jpg", 290, 6},
    {"bitmap\\cur\\b_crit.jpg", -220, 20},
    {"bitmap\\cur\\b_pm.jpg", -220, 20},
    {"bitmap\\cur\\b_pyra.jpg", 364, 6},
    {"bitmap\\cur\\b_sort.jpg", 198, 6},
    {"bitmap\\cur\\b_chi.jpg", 95, 5},
    {"bitmap\\cur\\b_cur.jpg", 10, 6},
    {"bitmap\\cur\\b_art.jpg", 523, 5},
    {"bitmap\\cur\\b_cpat.jpg", -220, 20},
    kChartBogusButton, kChartBogusButton, kChartBogusButton, kChartBogusButton, kChartBogusButton, kChartBogusButton, kChartBogusButton,
}};
// Those of brain 3.
inline constexpr std::array<ChartActivityButton, kNumStatGames> kChartBrain3Buttons = {{
    kChartBogusButton, kChartBogusButton, kChartBogusButton, kChartBogusButton, kChartBogusButton, kChartBogusButton, kChartBogusButton, kChartBogusButton,
    kChartBogusButton, kChartBogusButton,
    {"bitmap\\cur\\b_talk.jpg", 260, 6},
    {"bitmap\\cur\\b_cross.jpg", 109, 5},
    {"bitmap\\cur\\b_candy.jpg", 32, 5},
    {"bitmap\\cur\\b_name.jpg", 184, 5},
    {"bitmap\\cur\\b_season.jpg", 342, 5},
    {"bitmap\\cur\\b_see.jpg", 474, 5},
    {"bitmap\\cur\\b_show.jpg", 549, 5},
}};
