// The values the virtual-buffer layer keeps for the game code.
#include "display/vb/vb.h"

int g_bBlitMode = 0;
int g_screenVB = -1;
void* g_globalDDObject = nullptr;
platform::Surface* g_primarySurface = nullptr;

void SetGlobalDDObject(void* object) { g_globalDDObject = object; }

void SetScreenVB(int vb) { g_screenVB = vb; }
