/*
 * Clears a sprite's act to its unset state and passes its values through an archive.
 */
#include "movie/maker/movie_act_info.h"

#include <cstdint>

#include "objects/anim/archive.h"

void CMovieActInfo::Reset() {
  m_bEnable = 0;
  m_bVisible = 0;
  m_bAnim = 0;
  m_nGroup = -1;
  m_nStartIndex = 0;
  m_nEndIndex = 0;
  m_nX = kUnsetPosition;
  m_nY = kUnsetPosition;
  m_nTotalTime = 0;
}

void CMovieActInfo::Serialize(CArchive& ar) {
  // One list serves both directions, so a saved act reads back in the order it was written.
  int* const fields[] = {&m_bEnable,   &m_bVisible, &m_bAnim, &m_nGroup,     &m_nStartIndex,
                         &m_nEndIndex, &m_nX,       &m_nY,    &m_nTotalTime};
  for (int* field : fields) {
    if (ar.IsStoring()) {
      ar << static_cast<int32_t>(*field);
    } else {
      int32_t value = 0;
      ar >> value;
      *field = value;
    }
  }
}
