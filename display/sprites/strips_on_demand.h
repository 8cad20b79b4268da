// Picture strips cut into sprites when one of their frames is first
// needed, not when their owner loads. A guide or a figure of the hub holds
// strips for talking, waving and walking that the first frames of a screen
// do not show; decoding them all at the start keeps the child waiting for
// the screen.
//
// Each strip's file is checked when it is put off, so a missing file or a
// bad header is told at the same moment as a load would tell it. A file
// damaged past its header is told, with the load's message, when its strip
// is first needed; its frames then stay empty, as a failed load leaves
// them, and the owner carries on without them.
#pragma once

#include <string>
#include <vector>

class CSprite;

class StripsOnDemand {
 public:
  // `sprites`, frames first..first+count-1 of the owner, are to hold the
  // picture cut as LoadSpriteStrip cuts it. A strip put off before at the
  // same first frame is forgotten. 1 when the file passed its check; a
  // file that fails it is not loaded later either (0).
  int PutOff(int count, const char* picture, CSprite* sprites, int first);
  // Cuts every strip still put off that has a frame in first..last.
  void Need(int first, int last);
  // Forgets every strip put off (the owner releases its frames itself).
  void Clear() { m_Strips.clear(); }

 private:
  struct Strip {
    std::string picture;
    CSprite* sprites;
    int first;
    int count;
  };
  std::vector<Strip> m_Strips;
};
