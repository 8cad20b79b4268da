/*
 * Stores or loads one path point, field by field, with the same order in both directions.
 */
#include "movie/maker/movie_path_point.h"

#include "objects/anim/archive.h"

void MoviePathPoint::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << bVisible << bStartAnim << bStopAnim << bMirror << dt << dx << dy << group << sizeFactor;
  } else {
    ar >> bVisible >> bStartAnim >> bStopAnim >> bMirror >> dt >> dx >> dy >> group >> sizeFactor;
  }
}
