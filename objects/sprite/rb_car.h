// CRBCar: a game object that runs its own action each frame on behalf of an
// owner. The rhyming road's cars are built on it, and other games embed one
// as a moving piece (the gold cart's cart) or call its action through it (the
// sorting machine's bee).
#pragma once

#include "objects/sprite/game_object.h"

class CRBCar : public CGameObject {
 public:
  CRBCar() = default;

  // The object that set the car up; its action reads it back.
  void* m_pOwner = nullptr;
};
