// What a movie sprite needs of the game that owns it: the owner of its
// frames (the game clock its recorded points are timed by, the sounds) and
// the movie clock its path plays against. The movie maker implements it;
// tests and scenes use small owners of their own.
#pragma once

#include <cstdint>

class CObjectOwner;

class CMovieSpriteOwner {
 public:
  virtual CObjectOwner* GetObjectOwner() = 0;
  // Milliseconds since the movie started playing or recording.
  virtual uint32_t GetMovieClock() const = 0;

 protected:
  CMovieSpriteOwner() = default;
  CMovieSpriteOwner(const CMovieSpriteOwner&) = default;
  CMovieSpriteOwner& operator=(const CMovieSpriteOwner&) = default;
  ~CMovieSpriteOwner() = default;
};
