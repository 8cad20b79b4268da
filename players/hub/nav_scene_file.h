// The hub's scene file nav.dat: one section per scene tag ("#HALL",
// "#SHIP", ...), each giving the scene's three pictures and its spots:
//
//   #HALL
//   #BGR bitmap\nav\hall.jpg bitmap\nav\hallhs.png bitmap\nav\hallw.png
//   #NUMSPOTS 2
//   #SPOTS
//   251 bitmap\nav\hl_art.jpg 1800 200
//   254 bitmap\nav\hl_ship.jpg 640 180
//
// The pictures are the background (JPG), the hot-spot picture (8-bit PNG:
// the value under the avatar says what a click does) and the walk picture
// (8-bit PNG: non-zero is ground). A spot line is its hot-spot value, its
// highlight picture and where that stands in the scene.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// "data\nav\" + language folder + "\nav.dat".
constexpr const char* kNavDataFolder = "data\\nav\\";
constexpr const char* kNavDataName = "\\nav.dat";
constexpr int kMaxNavSpots = 10;
// How messages name the file.
constexpr const char* kNavFileName = "nav.dat";

struct NavScenePictures {
  std::string background;
  std::string hotSpots;
  std::string walk;
};

struct NavSpot {
  int value = 0;
  std::string picture;
  int x = 0;
  int y = 0;
};

struct NavSceneSpots {
  // The count as the file gives it (-1 when it could not be read).
  int declared = -1;
  // The spots read, at most kMaxNavSpots.
  std::vector<NavSpot> spots;
  // The declared count lay outside 0..kMaxNavSpots.
  bool countOutOfRange = false;
};

// The path of nav.dat for the program's language folder.
std::string NavDataPath();

// The three picture names of the section `tag` (the tag found from the
// start of the file, "#BGR" after it). False when the tag, "#BGR" or a name
// is missing, which is said once (CBadFileNotice).
bool ReadNavScenePictures(FILE* file, const char* tag, NavScenePictures* pictures);

// The spots of the section `tag`: the count after "#NUMSPOTS", kept to
// 0..kMaxNavSpots, then as many lines after "#SPOTS" as can be read. A
// missing tag gives no spots. A missing tag, a count out of range or lines
// fewer than the count are said once (CBadFileNotice).
NavSceneSpots ReadNavSceneSpots(FILE* file, const char* tag);
