// The movie maker's object catalogue: its entries, finding one by its id,
// loading a category's pictures once, and turning an entry into a movie
// sprite or a demo walker.
#include <algorithm>
#include <cstdio>
#include <span>
#include <string>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "movie/maker/maker_game.h"
#include "shell/game/app_stub.h"

namespace {

// The catalogue's pictures stand on black, the sprites' transparent colour.
constexpr int kMakerCatalogueTransparent = 0;

std::string MakerCategoryFolder(int category) {
  char folder[64];
  std::snprintf(folder, sizeof folder, kMovieCategoryFolderFormat, category);
  return folder;
}

}  // namespace

void MTSCENARIO5GAME::SetupTables() {
  for (int c = 0; c < kMovieCategories; ++c) m_nNumObjects[static_cast<size_t>(c)] = kMovieObjectsPerCategory[c];
  for (int id = 0; id < kMovieCatalogueObjects; ++id) {
    const MovieCatalogueLine& line = kMovieCatalogue[static_cast<size_t>(id)];
    CCategoryObjectST& entry = m_Catalogue[static_cast<size_t>(line.slot)];
    entry.ID = id;
    entry.numFrames = line.frames;
    entry.nAnimateWhilePaused = line.animateWhilePaused;
    entry.MINsizeFact = line.minSizeFactor;
    entry.szIconName = line.icon;
    entry.szStripName = line.strip;
    entry.nIconX = line.iconX;
    entry.nIconY = line.iconY;
  }
}

bool MTSCENARIO5GAME::FindCategory(int id) {
  for (int c = 0; c < kMovieCategories; ++c) {
    for (int i = 0; i < m_nNumObjects[static_cast<size_t>(c)]; ++i) {
      if (Entry(c, i).ID != id) continue;
      m_nCategory = c;
      m_nObjectIndex = i;
      return true;
    }
  }
  LogLine("***** Error MTS5::FindCategory() id ", id, " not found *****");
  return false;
}

void MTSCENARIO5GAME::LoadCritterBitmaps() {
  const int category = m_nCategory;
  if (!Entry(category, 0).m_Icon.m_szFileName.empty()) {
    LogLine("MTS5::LoadCritterBitmaps() category ", category, " BITMAPS ALREADY LOADED");
    return;
  }
  LogLine("MTS5::LoadCritterBitmaps() category ", category);
  DrawLoadingClock();
  const std::string folder = MakerCategoryFolder(category);
  for (int i = 0; i < m_nNumObjects[static_cast<size_t>(category)]; ++i) {
    CCategoryObjectST& entry = Entry(category, i);
    entry.m_Icon.SetSprite1((folder + entry.szIconName).c_str(), entry.nIconX, entry.nIconY, 0, entry.ID,
                            kMakerCatalogueTransparent);
    if (sApp != nullptr) sApp->DrawLoadingScene();
    // Frame k is column k of the strip, width / frames wide: a remainder
    // on the right is left out.
    const int frames = std::clamp(entry.numFrames, 1, kCategoryObjectFrames);
    LoadSpriteStripMT((folder + entry.szStripName).c_str(), std::span<CMySpriteMT>(entry.m_Frames).first(frames), 0,
                      0, kMakerCatalogueTransparent);
  }
  if (sApp != nullptr) sApp->DrawLoadingScene();
}

CMovieSprite* MTSCENARIO5GAME::SetupMovieObject(int nSel, int x, int y, int scaledHeight, float sizeFactor,
                                                int group) {
  if (nSel < 0 || nSel >= m_nNumObjects[static_cast<size_t>(m_nCategory)]) {
    ShowMessageBox((kUnknownObjectText + std::to_string(nSel)).c_str());
    return nullptr;
  }
  CCategoryObjectST& entry = Entry(m_nCategory, nSel);
  const int frames = std::clamp(entry.numFrames, 1, kCategoryObjectFrames);
  // A strip that did not load has no frames to size or draw a sprite by
  // (its picture's failure was told when it loaded).
  if (entry.m_Frames[0].m_Sprite.mHeight <= 0) {
    LogLine("MTS5::SetupMovieObject() object ", entry.ID, " has no pictures: nothing added");
    return nullptr;
  }
  CMovieSprite* sprite =
      m_MovieSpObjArray.AddToArray(this, entry.ID, x, y, kStageRect, frames, scaledHeight, sizeFactor,
                                   entry.MINsizeFact, group, entry.nAnimateWhilePaused,
                                   std::span<CMySpriteMT>(entry.m_Frames).first(static_cast<size_t>(frames)));
  sprite->m_bVisible = 1;
  sprite->m_ActInfo.m_bVisible = 1;
  return sprite;
}

void MTSCENARIO5GAME::SetupChildObjects(int category, int count) {
  for (int i = 0; i < count && i < kDemoWalkers; ++i) {
    // The frog and the butterfly of the critters; in another category the
    // third walker shows its seventh object.
    const bool critters = category == 0;
    CChildObjSTM& walker = m_DemoWalkers[static_cast<size_t>(critters ? i : 2)];
    const int slot = critters ? (i == 0 ? 0 : 9) : 6;
    if (slot >= m_nNumObjects[static_cast<size_t>(category)]) continue;
    CCategoryObjectST& entry = Entry(category, slot);
    const CSprite& first = entry.m_Frames[0].m_Sprite;
    const CSprite& icon = entry.m_Icon.m_Sprite;
    const int x = entry.nIconX - first.mWidth / 2 + icon.mWidth / 2;
    const int y = entry.nIconY - first.mHeight / 2 + icon.mHeight / 2;
    const int last = critters ? std::clamp(entry.numFrames, 1, kCategoryObjectFrames) - 1 : 0;
    walker.Set(x, y, 0, 0, 0, last, std::span<CMySpriteMT>(entry.m_Frames).first(static_cast<size_t>(last) + 1), this,
               sScreenWidth, sScreenHeight);
    walker.m_bVisible = 0;
    walker.m_bAnimating = 0;
  }
}
