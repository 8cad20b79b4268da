// crit.dat, the critter collection's catalogue ("data\crit\<language
// folder>\crit.dat"), a tagged text file:
//
//   #WIDTH 300 #LEFTX 77 #TOPY 80            the picture's width and place
//   #HEADTOPY 0 #HEADHEIGHT 100              each strip's top row in the
//   #BODYTOPY 100 #BODYHEIGHT 100            picture and its height
//   #TAILTOPY 200 #TAILHEIGHT 100
//   #NUMCRITTERS 12
//   #CRITTER1 ZIPPO                          the critter's key, then after it:
//   ALBUM 475 60                             its album button's place
//   bitmap\crit\zippo.jpg                    its picture
//   3 ZIPPO ZIP PO                           syllables (the first the whole name)
//   3 zippo.wav zip.wav po.wav               clips under "audio\crit\"
//   #CRITTER2 ...
//
// A critter's values are found after the first occurrence of its key in
// the file. The display name is the key with '_' read as a space; the
// album button is the picture's folder + "b" + its file name.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

inline constexpr int kMaxCritters = 30;
// At most this many syllables and clips a critter.
inline constexpr int kMaxCritClips = 10;
// Words are read into buffers of this size; a syllable into one of 20.
inline constexpr int kCritWordSize = 520;
inline constexpr int kCritSyllableSize = 20;

inline constexpr const char* kCritCatalogueFormat = "data\\crit\\%s\\crit.dat";
inline constexpr const char* kCritClipFolder = "audio\\crit\\";

// The messages of a catalogue the game cannot be played from.
inline constexpr const char* kCritCannotOpenMessage = "CRITGAME::Could not open data file";
inline constexpr const char* kCritNoCountMessage = "ERROR: CRITGAME NUMCRITTERS tag not found";
inline constexpr const char* kCritBadCountMessage = "ERROR: CRITGAME NUMCRITTERS must be 1 to 30";
inline constexpr const char* kCritNoItemMessage = "ERROR: CCritObject::LoadAndSet could not find item";

struct CritLayout {
  int width = -1;
  int leftX = -1;
  int topY = -1;
  int headTopY = -1;
  int bodyTopY = -1;
  int tailTopY = -1;
  int headHeight = -1;
  int bodyHeight = -1;
  int tailHeight = -1;
};

// One critter as the catalogue gives it.
struct CritRecord {
  std::string key;
  std::string displayName;
  int albumX = 0;
  int albumY = 0;
  std::string picture;
  std::string albumButton;
  std::vector<std::string> syllables;  // at most kMaxCritClips
  std::vector<std::string> clips;      // "audio\crit\" + name; at most kMaxCritClips
};

struct CritCatalogue {
  CritLayout layout;
  int count = 0;
  std::vector<CritRecord> critters;
};

// Reads the whole catalogue. "" when the game can be played from it, else
// the message that says why not (no count, a count outside 1..30, a
// critter's tag or key missing); `catalogue` then holds what was read.
std::string ReadCritCatalogue(FILE* file, CritCatalogue* catalogue);
// Reads the critter `key` (its values after its first occurrence).
std::string ReadCritRecord(FILE* file, const std::string& key, CritRecord* record);

// "FUZZY_BEAR" -> "FUZZY BEAR".
std::string CritDisplayName(const std::string& key);
// "bitmap\crit\zippo.jpg" -> "bitmap\crit\bzippo.jpg".
std::string CritAlbumButtonName(const std::string& picture);
// The name the catalogue is opened by, under the language folder.
std::string CritCatalogueName(const char* languageFolder);
