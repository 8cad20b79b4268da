// The script pieces the name game's runs share.
#include "tests/screens/words/namegame/namegame_screen.h"

namespace nametest {

using testsupport::Script;

Script ClickAt(const MapPoint& p) { return Script().Click(p.x, p.y); }

Script PlayTheIsland() {
  const MapPoint gap = AreaPoint(0);
  return IntoTheNameGame() + Script().Wait(29000).Shot("demo.png").Wait(23000) +
         // Portrait stage: ALPS (ANNA), BAY (BEN), COASTLINE (CHRISTOPHER).
         Script().Move(AreaPoint(2).x, AreaPoint(2).y).Wait(1000) + ClickAt(gap) +
         Script().Wait(500).Shot("portrait.png") + ClickAt(AreaPoint(2)) + Script().Wait(6000) +
         ClickAt(AreaPoint(1)) + Script().Wait(9000) + ClickAt(AreaPoint(2)) + Script().Wait(9000) +
         ClickAt(AreaPoint(3)) +
         // Letter stage: COASTLINE in the demonstration, then BAY (figures
         // a b c), then ALPS (a b c).
         Script().Wait(39000).Move(FigurePoint(2).x, FigurePoint(2).y).Wait(1000) + ClickAt(FigurePoint(0)) +
         Script().Wait(2500).Shot("letter.png") + ClickAt(FigurePoint(1)) + Script().Wait(2000).Shot("video.png") +
         Script().Wait(4000) + ClickAt(FigurePoint(0)) +
         // Map stage: COASTLINE (after a wrong ALPS), ALPS, BAY.
         Script().Wait(8000).Move(AreaPoint(1).x, AreaPoint(1).y).Wait(300) + ClickAt(AreaPoint(1)) +
         Script().Wait(2000).Shot("map.png") + ClickAt(AreaPoint(3)) + Script().Wait(1500).Shot("mapvideo.png") +
         // A second click on COASTLINE while its video plays is not taken.
         Script().Wait(1000) + ClickAt(AreaPoint(3)) + Script().Wait(5000) + ClickAt(AreaPoint(1)) +
         Script().Wait(8000) + ClickAt(AreaPoint(2));
}

}  // namespace nametest
