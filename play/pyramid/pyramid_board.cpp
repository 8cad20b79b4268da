// The block hunt's board: pyramid.dat read and checked, the tiles laid with
// their links and faces, and the movable list.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/settings.h"
#include "media/sound/direct_sound_interface.h"
#include "platform/files.h"
#include "play/pyramid/pyramid_game.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"

namespace {

// A face is not put straight onto a tile of its own face unless this many
// draws found no other.
constexpr int kMostFaceDraws = 30;

}  // namespace

// Returns 1 with the board laid, or 0 after a message box. The old board is released first, so a
// failed load leaves no tiles counted.
int PYRAMIDGAME::LoadBoard() {
  ReleaseBoard();
  const std::string name = PyramidDataName(GetLanguageFolder());
  const platform::UniqueFile file(platform::OpenFile(name, "rt"));
  if (!file) {
    LogLine("PYRAMIDGAME::LoadBoard - cannot open ", name);
    ShowMessageBox(kPyramidCannotOpenMessage);
    return 0;
  }
  const PyramidLevel recorded = RecordLevel();
  PyramidBoardData data;
  std::string error = ReadPyramidData(file.get(), m_bDemo ? kPyramidDemoLevel : recorded.level, &data);
  if (m_bDemo) {
    // The record's level stands after the demonstration, at least 1.
    SetRecordLevel({std::max(recorded.level, 1), recorded.alternate});
  } else if (error.empty()) {
    // The reader may have moved the level into range and has drawn the alternate, so the record
    // takes what was really loaded.
    SetRecordLevel({data.level, data.alternate});
  }
  // This must pass before anything is laid: the links below are used as indexes into m_Tiles
  // without another test.
  if (error.empty()) error = CheckPyramidBoard(data);
  if (!error.empty()) {
    LogLine("PYRAMIDGAME::LoadBoard - ", error);
    ShowMessageBox(error.c_str());
    return 0;
  }
  // A percentage above zero wins over a fixed number: 30 gives usePercent 1 and number 30, while 0
  // falls back to numMovable.
  m_MovableRule.usePercent = data.percentMovable > 0 ? 1 : 0;
  m_MovableRule.number = data.percentMovable > 0 ? data.percentMovable : data.numMovable;
  m_MovableRule.minimum = data.minMovable;
  m_MovableRule.randomize = 1;
  m_nTimerCount = static_cast<int>(data.timerMusic.size());
  if (sDirectSound != nullptr) {
    for (int i = 0; i < m_nTimerCount; ++i) {
      sDirectSound->LoadSounds(kPyramidTimerSoundId + i, data.timerMusic[static_cast<size_t>(i)].c_str(), -1);
    }
  }
  m_nTimerIndex = -1;
  m_nTileCount = data.numTiles;
  // Every tile gets its place before the next loop links them, since a link may name a tile
  // further down the list.
  for (int t = 0; t < m_nTileCount; ++t) {
    const PyramidTileRecord& record = data.tiles[static_cast<size_t>(t)];
    m_Tiles[static_cast<size_t>(t)].Reset(record.x, record.y);
  }
  for (int t = 0; t < m_nTileCount; ++t) {
    const PyramidTileRecord& record = data.tiles[static_cast<size_t>(t)];
    CPyramidTile& tile = m_Tiles[static_cast<size_t>(t)];
    for (const int east : record.east) tile.AddEastLink(&m_Tiles[static_cast<size_t>(east)]);
    for (const int bottom : record.bottom) tile.AddBottomLink(&m_Tiles[static_cast<size_t>(bottom)]);
  }
  DealFaces(data);
  LogLine("PYRAMIDGAME::LoadBoard - level ", data.level, " alternate ", data.alternate, ": ", data.layout, " with ",
          data.tileSet, ", ", m_nTileCount, " tiles, rule ", Rule());
  if (Rule() == CPyramidTile::kMovableRule) {
    if (m_bDeveloper) AskMovableSettings();
    RebuildMovableList(true);
  }
  return 1;
}

// Draws a random face for each tile in list order, using up one of that face's allowance each
// time. The inner loop ends only when it meets a face with some allowance left, so the allowances
// must last for all the tiles; CheckPyramidBoard tests this beforehand.
void PYRAMIDGAME::DealFaces(const PyramidBoardData& data) {
  const int faces = static_cast<int>(data.faces.size());
  m_nFaceCount = faces;
  std::vector<int> left;
  for (int f = 0; f < faces; ++f) {
    CGameObject& picture = m_FacePictures[static_cast<size_t>(f)];
    picture.SetPlaceholderSize(CPyramidTile::kFaceWidth, CPyramidTile::kFaceHeight);
    picture.SetupFromFile(0, 0, data.faces[static_cast<size_t>(f)].picture.c_str());
    left.push_back(data.faces[static_cast<size_t>(f)].allowance);
  }
  LowerAllowances(left, m_nTileCount);
  std::string dealt;
  for (int t = 0; t < m_nTileCount; ++t) {
    CPyramidTile& tile = m_Tiles[static_cast<size_t>(t)];
    // Only the first bottom link is compared, and -1 matches no face. The comparison relies on the
    // tile below standing earlier in the list, so that it has already been dealt its face.
    const int under = tile.m_nBottom > 0 ? tile.BottomLink(0)->m_nFace : -1;
    int face = 0;
    for (int draws = 0; draws < kMostFaceDraws; ++draws) {
      do {
        face = std::rand() % faces;
      } while (left[static_cast<size_t>(face)] <= 0);
      // If only the face below has allowance left, every draw repeats it; the loop then runs out
      // and that face is taken.
      if (face != under) break;
    }
    --left[static_cast<size_t>(face)];
    const PyramidFace& chosen = data.faces[static_cast<size_t>(face)];
    tile.SetFace(face, m_FacePictures[static_cast<size_t>(face)].GetFrameSprite(0), chosen.firstClip, chosen.secondClip);
    dealt += " " + std::to_string(face);
    if (sApp != nullptr) sApp->DrawLoadingScene();
  }
  LogLine("PYRAMIDGAME::DealFaces - faces", dealt);
}

void PYRAMIDGAME::ReleaseBoard() {
  for (CPyramidTile& tile : m_Tiles) {
    // The tiles drop their frames before the pictures are released, because DealFaces gave them
    // sprites belonging to those pictures.
    tile.m_bPresent = 0;
    tile.SetFrames(0, 0, {});
  }
  for (int f = 0; f < m_nFaceCount; ++f) m_FacePictures[static_cast<size_t>(f)].Release();
  m_nFaceCount = 0;
  m_Movable.clear();
  m_nTileCount = 0;
  m_pFirst = m_pSecond = nullptr;
}

void PYRAMIDGAME::RebuildMovableList(bool anew) {
  // Under another rule the list is left as it is, so callers need not test the rule first.
  if (Rule() != CPyramidTile::kMovableRule) return;
  BuildMovableList(Tiles(), m_MovableRule, anew, &m_Movable);
}

int PYRAMIDGAME::TilesLeft() const {
  int left = 0;
  for (const CPyramidTile& tile : Tiles()) left += tile.IsPresent() ? 1 : 0;
  return left;
}

int PYRAMIDGAME::TileIndex(const CPyramidTile* tile) const {
  // The subtraction gives an index only for a tile that lies inside m_Tiles; null gives -1.
  return tile == nullptr ? -1 : static_cast<int>(tile - m_Tiles.data());
}
