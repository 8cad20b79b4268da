// The board: its tile table, its random layout and links, the tiles the
// cards fit, candies placed, lines of four, and its drawing.
#include "play/fourrow/fourrow_board.h"

#include <cstdlib>
#include <strings.h>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "display/vb/vb.h"
#include "play/fourrow/fourrow_candy_player.h"

CFourRowBoard::MessageFunction CFourRowBoard::sShowMessage = &ShowMessageBox;

namespace {

// The four directions a line of four is counted in from its first tile.
constexpr std::array<CFourRowTile::Link, 4> kLineDirections = {CFourRowTile::kRight, CFourRowTile::kBelow,
                                                               CFourRowTile::kDownRight, CFourRowTile::kDownLeft};

// Row and column steps of each link, in the links' order.
struct Step {
  int row, column;
};
// The position in this table is the number of the link: LinkTiles stores the step's neighbour
// under the same index, and FindFourInARow follows it by the enum's name. A changed order here
// would send lines the wrong way.
constexpr std::array<Step, CFourRowTile::kLinkCount> kLinkSteps = {{
    {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {0, -1}, {-1, 0}, {1, -1}, {1, 1},
}};

}  // namespace

bool CFourRowTile::AcceptsCard(const char* word) const {
  if (m_pLine == nullptr || word == nullptr || word[0] == '\0') return false;
  for (const std::string& attribute : m_pLine->attributes) {
    if (strcasecmp(attribute.c_str(), word) == 0) return true;
  }
  return false;
}

CFourRowBoard::CFourRowBoard() = default;

CFourRowBoard::~CFourRowBoard() { Release(); }

bool CFourRowBoard::Load(FILE* file) {
  m_Data = ReadFourRowBoard(file);
  // Set to 0 before the check: after a refused file Tile() gives null and the loops over the board
  // visit nothing.
  m_nRows = m_nColumns = 0;
  if (!IsPlayableBoard(m_Data)) return false;
  m_nRows = m_Data.rows;
  m_nColumns = m_Data.columns;
  m_nTileWidth = m_Data.tileWidth;
  m_nTileHeight = m_Data.tileHeight;
  return true;
}

void CFourRowBoard::LoadPictures() {
  // A picture that is missing leaves its sprite empty: the tile shows no
  // picture and the game goes on.
  for (std::size_t i = 0; i < m_Data.tiles.size() && i < m_TilePictures.size(); ++i) {
    m_TilePictures[i].FSetSpriteFromFile(m_Data.tiles[i].picture.c_str(), 0);
  }
  LoadSpriteStrip(CFourRowTile::kAppearFrames, kTileStatePicture, m_StateFrames.data());
  LoadSpriteStrip(kCandyStripFrames, kCandyPicture, m_CandyFrames.data());
}

void CFourRowBoard::Release() {
  CloseAnimations();
  for (CSprite& sprite : m_TilePictures) sprite.Release();
  for (CSprite& sprite : m_StateFrames) sprite.Release();
  for (CSprite& sprite : m_CandyFrames) sprite.Release();
}

void CFourRowBoard::PlaceTiles() {
  m_bOccupied.fill(false);
  m_nWinningCount = 0;
  m_pSelectedTile = nullptr;
  for (int r = 0; r < m_nRows; ++r) {
    for (int c = 0; c < m_nColumns; ++c) {
      CFourRowTile& tile = *Tile(r, c);
      // Tile size plus gap, from the left edge: spacing 4, width 90 and left 30 put column 2 at 94
      // * 2 + 30 = 218.
      const int x = (m_Data.spacing + m_nTileWidth) * c + m_Data.left;
      const int y = (m_Data.spacing + m_nTileHeight) * r + m_Data.top;
      tile.m_nRow = r;
      tile.m_nColumn = c;
      tile.m_pOwner = nullptr;
      tile.m_bHighlighted = 0;
      tile.m_bTakenByJar = 0;
      tile.m_nAppearFrame = CFourRowTile::kAppearNotBegun;
      tile.StopBlinking();
      tile.Place(x, y, 0, 0);
    }
  }
}

void CFourRowBoard::LinkTiles() {
  for (int r = 0; r < m_nRows; ++r) {
    for (int c = 0; c < m_nColumns; ++c) {
      CFourRowTile& tile = *Tile(r, c);
      // Past an edge Tile() returns null, and that null is what ends a walk along the links. The
      // tile at row 0, column 0 has no neighbour for the steps that go up or to the left.
      for (std::size_t link = 0; link < kLinkSteps.size(); ++link)
        tile.m_pLinks[link] = Tile(r + kLinkSteps[link].row, c + kLinkSteps[link].column);
    }
  }
}

void CFourRowBoard::Setup(int vb, int screenWidth, int screenHeight) {
  m_nVB = vb;
  m_nScreenWidth = screenWidth;
  m_nScreenHeight = screenHeight;
  // Must come before the loop, which hands each tile's m_nX and m_nY to its Setup.
  PlaceTiles();
  // A random permutation of the first rows x columns lines, drawn by
  // rejection: a value already given on this board is drawn again.
  const int count = m_nRows * m_nColumns;
  std::array<bool, kMaxTiles> given{};
  for (int r = 0; r < m_nRows; ++r) {
    for (int c = 0; c < m_nColumns; ++c) {
      int picture = 0;
      do {
        // Ends because there are as many values as tiles: with 20 tiles the last one draws until
        // the single value left comes up. The tile table needs at least `count` lines.
        picture = std::rand() % count;
      } while (given[static_cast<std::size_t>(picture)]);
      given[static_cast<std::size_t>(picture)] = true;
      CFourRowTile& tile = *Tile(r, c);
      tile.m_nPicture = picture;
      // Points into m_Data.tiles, so after another Load the board needs Setup again before its
      // tiles are used.
      tile.m_pLine = &m_Data.tiles[static_cast<std::size_t>(picture)];
      CSprite& sprite = m_TilePictures[static_cast<std::size_t>(picture)];
      tile.Setup(tile.m_nX, tile.m_nY, 0, 0, 0, 0, std::span<CSprite>(&sprite, 1));
    }
    std::string line;
    for (int c = 0; c < m_nColumns; ++c) {
      const FourRowTileLine& words = *Tile(r, c)->m_pLine;
      line += " " + words.attributes[0] + "/" + words.attributes[1] + "/" + words.attributes[2];
    }
    LogLine("CFourRowBoard::Setup - row ", r, ":", line);
  }
  LinkTiles();
}

bool CFourRowBoard::SetupFixed(const FourRowBoardData& board, std::span<const int> pictures) {
  // Everything is checked before m_Data is touched, so a refusal leaves the earlier board as it
  // was.
  if (board.rows < 1 || board.columns < 1 || board.rows > kMaxRows || board.columns > kMaxColumns) return false;
  if (pictures.size() != static_cast<std::size_t>(board.rows * board.columns)) return false;
  for (const int picture : pictures) {
    if (picture < 0 || picture >= static_cast<int>(board.tiles.size())) return false;
  }
  m_Data = board;
  m_nRows = board.rows;
  m_nColumns = board.columns;
  m_nTileWidth = std::max(board.tileWidth, 1);
  m_nTileHeight = std::max(board.tileHeight, 1);
  PlaceTiles();
  for (int r = 0; r < m_nRows; ++r) {
    for (int c = 0; c < m_nColumns; ++c) {
      CFourRowTile& tile = *Tile(r, c);
      // Row by row without gaps: with 5 columns, row 1, column 2 reads pictures[7]. Unlike
      // m_Tiles, this list is packed to m_nColumns. No sprite is joined to the tile here.
      tile.m_nPicture = pictures[static_cast<std::size_t>(r * m_nColumns + c)];
      tile.m_pLine = &m_Data.tiles[static_cast<std::size_t>(tile.m_nPicture)];
    }
  }
  LinkTiles();
  return true;
}

// Takes the candies and marks off but keeps the layout: pictures, links and appearance frames
// stay, so the same board is ready at once.
void CFourRowBoard::ResetForNewGame() {
  for (int r = 0; r < m_nRows; ++r) {
    for (int c = 0; c < m_nColumns; ++c) {
      CFourRowTile& tile = *Tile(r, c);
      tile.m_pOwner = nullptr;
      tile.m_bHighlighted = 0;
      tile.m_bTakenByJar = 0;
      tile.StopBlinking();
    }
  }
  m_bOccupied.fill(false);
  m_nWinningCount = 0;
}

CFourRowTile* CFourRowBoard::Tile(int row, int column) {
  if (row < 0 || column < 0 || row >= m_nRows || column >= m_nColumns) return nullptr;
  // The row length is kMaxColumns whatever the board's width; m_bOccupied is indexed the same way,
  // and both must stay alike.
  return &m_Tiles[static_cast<std::size_t>(row * kMaxColumns + column)];
}

const CFourRowTile* CFourRowBoard::Tile(int row, int column) const {
  return const_cast<CFourRowBoard*>(this)->Tile(row, column);
}

void CFourRowBoard::ForEachTile(const std::function<void(CFourRowTile&)>& visit) {
  for (int r = 0; r < m_nRows; ++r) {
    for (int c = 0; c < m_nColumns; ++c) visit(*Tile(r, c));
  }
}

CFourRowTile* CFourRowBoard::FindTileForCard(const char* word) {
  for (int r = 0; r < m_nRows; ++r) {
    for (int c = 0; c < m_nColumns; ++c) {
      CFourRowTile* tile = Tile(r, c);
      if (!IsOccupied(r, c) && tile->AcceptsCard(word)) return tile;
    }
  }
  return nullptr;
}

// Taken tiles count here too, unlike in FindTileForCard.
CFourRowTile* CFourRowBoard::FindTileWith(const char* first, const char* second) {
  for (int r = 0; r < m_nRows; ++r) {
    for (int c = 0; c < m_nColumns; ++c) {
      CFourRowTile* tile = Tile(r, c);
      if (tile->HasAttribute(first) && tile->HasAttribute(second)) return tile;
    }
  }
  return nullptr;
}

int CFourRowBoard::CountFree() const {
  int count = 0;
  for (int r = 0; r < m_nRows; ++r) {
    for (int c = 0; c < m_nColumns; ++c) count += IsOccupied(r, c) ? 0 : 1;
  }
  return count;
}

bool CFourRowBoard::IsOccupied(int row, int column) const {
  // Off the board counts as taken, so a caller looking for a free place cannot be sent there.
  if (row < 0 || column < 0 || row >= m_nRows || column >= m_nColumns) return true;
  return m_bOccupied[static_cast<std::size_t>(row * kMaxColumns + column)];
}

CFourRowTile* CFourRowBoard::HitTile(const platform::Point& point, bool* isFree) {
  // The tile's place on the board, not its picture, takes the click: a tile
  // whose picture is missing can still be played.
  for (int r = 0; r < m_nRows; ++r) {
    for (int c = 0; c < m_nColumns; ++c) {
      CFourRowTile* tile = Tile(r, c);
      // Both borders are left out: a tile at 100 with width 50 takes x from 101 to 149.
      if (tile->m_nX < point.x && point.x < tile->m_nX + m_nTileWidth && tile->m_nY < point.y &&
          point.y < tile->m_nY + m_nTileHeight) {
        if (isFree != nullptr) *isFree = !IsOccupied(r, c);
        // Set for a taken tile as well; a click that misses leaves the earlier choice standing.
        m_pSelectedTile = tile;
        return tile;
      }
    }
  }
  if (isFree != nullptr) *isFree = false;
  return nullptr;
}

void CFourRowBoard::PlaceCandy(CFourRowTile& tile, const CCandyPlayer* owner) {
  // Occupancy is held twice: this flag answers IsOccupied, and m_pOwner serves the line count and
  // the drawing. Both are set together here and cleared together in PlaceTiles and
  // ResetForNewGame.
  m_bOccupied[static_cast<std::size_t>(tile.m_nRow * kMaxColumns + tile.m_nColumn)] = true;
  tile.StopBlinking();
  tile.m_bHighlighted = 0;
  tile.m_pOwner = owner;
}

bool CFourRowBoard::FindFourInARow() {
  for (int r = 0; r < m_nRows; ++r) {
    for (int c = 0; c < m_nColumns; ++c) {
      CFourRowTile* start = Tile(r, c);
      // Tiles without an owner would otherwise match one another and count as a line.
      if (start->IsFree()) continue;
      // Four directions are enough: seen from its first tile in reading order, a line runs right,
      // down or down one of the diagonals; the other four would find it from the far end.
      for (const CFourRowTile::Link direction : kLineDirections) {
        int count = 0;
        for (CFourRowTile* t = start; t != nullptr && t->m_pOwner == start->m_pOwner; t = t->m_pLinks[direction])
          ++count;
        if (count < kFourInARow) continue;
        CFourRowTile* t = start;
        // Four tiles are lit even when the run is longer, and the first line found ends the
        // search. After the fourth tile t may be null, but the loop is over before it is used.
        for (int i = 0; i < kFourInARow; ++i, t = t->m_pLinks[direction]) t->m_bHighlighted = 1;
        return true;
      }
    }
  }
  return false;
}

int CFourRowBoard::CollectWinningTiles() {
  m_nWinningCount = 0;
  for (int r = 0; r < m_nRows; ++r) {
    for (int c = 0; c < m_nColumns; ++c) {
      CFourRowTile* tile = Tile(r, c);
      // Relies on the marks left by FindFourInARow. The tiles come out in reading order, and marks
      // beyond the array's size are dropped.
      if (tile->m_bHighlighted && m_nWinningCount < m_WinningTiles.size()) m_WinningTiles[m_nWinningCount++] = tile;
    }
  }
  return static_cast<int>(m_nWinningCount);
}

void CFourRowBoard::StopAllHighlights() {
  ForEachTile([](CFourRowTile& tile) { tile.m_bHighlighted = 0; });
}

void CFourRowBoard::StopAllBlinking() {
  ForEachTile([](CFourRowTile& tile) { tile.StopBlinking(); });
}

// ---- Drawing ----------------------------------------------------------------

void CFourRowBoard::AdvanceAppearance() {
  bool started = false;
  for (int r = 0; r < m_nRows; ++r) {
    for (int c = 0; c < m_nColumns; ++c) {
      CFourRowTile& tile = *Tile(r, c);
      if (tile.m_nAppearFrame == CFourRowTile::kAppearNotBegun) {
        // One new tile begins per call while those begun move on a frame: on a board just placed,
        // with frames enough, three calls leave the first three tiles at frames 2, 1 and 0.
        if (started) continue;
        started = true;
        tile.m_nAppearFrame = 0;
      } else if (!tile.HasAppeared()) {
        ++tile.m_nAppearFrame;
      }
    }
  }
}

CSprite* CFourRowBoard::TileCandy(int candyFrame, bool lit) {
  constexpr int kLitOffset = kCandyStripFrames / 2;
  // The strip's second half holds the lit candies in the same order: lit frame 1 is 1 +
  // kCandyStripFrames / 2. A frame outside the strip gives null, which Draw skips.
  const int frame = candyFrame + (lit ? kLitOffset : 0);
  if (frame < 0 || frame >= kCandyStripFrames) return nullptr;
  return &m_CandyFrames[static_cast<std::size_t>(frame)];
}

void CFourRowBoard::Draw(const CFourRowTile* underMouse) {
  for (int r = 0; r < m_nRows; ++r) {
    for (int c = 0; c < m_nColumns; ++c) {
      CFourRowTile& tile = *Tile(r, c);
      if (tile.m_nAppearFrame == CFourRowTile::kAppearNotBegun) continue;
      if (!tile.HasAppeared()) {
        m_StateFrames[static_cast<std::size_t>(tile.m_nAppearFrame)].DrawDefault(tile.m_nX, tile.m_nY);
        continue;
      }
      // The pointer brightens a tile only while it is free; a highlighted one is lit either way.
      const bool lit = tile.m_bHighlighted || (&tile == underMouse && tile.IsFree());
      CSprite* picture = tile.GetFrameSprite(0);
      if (lit && picture != nullptr && !tile.m_bBlinking) {
        picture->DrawBrightDefault(tile.m_nX, tile.m_nY);
      } else {
        tile.Draw();
      }
      // While an owner's candies drop, DrawAnimations shows them; drawing the still candy too
      // would put both on the tile.
      if (tile.m_pOwner == nullptr || tile.m_bTakenByJar || IsDropping(tile.m_pOwner)) continue;
      CSprite* candy = TileCandy(tile.m_pOwner->GetCandyFrame(), tile.m_bHighlighted != 0);
      if (candy == nullptr || candy->GetWidth() <= 0) continue;
      candy->DrawDefault(tile.m_nX + (m_nTileWidth - candy->GetWidth()) / 2,
                         tile.m_nY + (m_nTileHeight - candy->GetHeight()) / 2);
    }
  }
}

// ---- The clearing's animations ------------------------------------------------

bool CFourRowBoard::StartCandyDrop(CDirectSoundInterface* sound,
                                   const std::array<const CCandyPlayer*, kCandyAnimations>& owners) {
  CloseAnimations();
  bool any = false;
  for (std::size_t i = 0; i < owners.size(); ++i) {
    m_AnimationOwners[i] = owners[i];
    if (owners[i] == nullptr) continue;
    bool owns = false;
    ForEachTile([&](CFourRowTile& tile) { owns = owns || (tile.m_pOwner == owners[i] && !tile.m_bTakenByJar); });
    // An owner without candies left on the board gets no animation, so the clearing does not wait
    // for one.
    if (!owns) continue;
    m_bCandyRunning[i] = m_CandyAnimations[i].OpenScript(kCandyScripts[i], m_nScreenWidth, m_nScreenHeight, sound) != 0;
    any = any || m_bCandyRunning[i];
  }
  return any;
}

bool CFourRowBoard::StartLid(CDirectSoundInterface* sound) {
  // The lid and the drop do not run together: starting one closes the other.
  CloseAnimations();
  m_bLidRunning = m_Lid.OpenScript(kLidScript, m_nScreenWidth, m_nScreenHeight, sound) != 0;
  if (m_bLidRunning) m_Lid.SetPosition(m_Data.left, m_Data.top);
  return m_bLidRunning;
}

bool CFourRowBoard::AdvanceAnimations() {
  bool running = false;
  for (std::size_t i = 0; i < m_CandyAnimations.size(); ++i) {
    if (!m_bCandyRunning[i]) continue;
    // The call that finds the script done ends this owner's drop: from then on IsDropping no
    // longer holds the candies back, and Draw shows them still again unless ClearCandies has run.
    if (m_CandyAnimations[i].IsDone()) {
      m_bCandyRunning[i] = false;
      continue;
    }
    m_CandyAnimations[i].ReadNextFrame();
    running = true;
  }
  if (m_bLidRunning) {
    if (m_Lid.IsDone()) {
      m_bLidRunning = false;
    } else {
      m_Lid.ReadNextFrame();
      running = true;
    }
  }
  // True means finished, also when nothing was started.
  return !running;
}

void CFourRowBoard::DrawAnimations(int vb) {
  for (std::size_t i = 0; i < m_CandyAnimations.size(); ++i) {
    if (!m_bCandyRunning[i] || m_CandyAnimations[i].GetCurrentFrame() < 0) continue;
    CFlcPlay& animation = m_CandyAnimations[i];
    ForEachTile([&](CFourRowTile& tile) {
      if (tile.m_pOwner != m_AnimationOwners[i] || tile.m_bTakenByJar) return;
      // One animation serves all the owner's candies, so it is moved to a tile right before it is
      // drawn there; the tiles show the same frame.
      animation.SetPosition(tile.m_nX + (m_nTileWidth - animation.GetWidth()) / 2,
                            tile.m_nY + (m_nTileHeight - animation.GetHeight()) / 2);
      animation.DrawClipped(vb);
    });
  }
  if (m_bLidRunning && m_Lid.GetCurrentFrame() >= 0) m_Lid.DrawClipped(vb);
}

bool CFourRowBoard::IsDropping(const CCandyPlayer* owner) const {
  for (std::size_t i = 0; i < m_CandyAnimations.size(); ++i) {
    if (m_bCandyRunning[i] && m_AnimationOwners[i] == owner) return true;
  }
  return false;
}

void CFourRowBoard::ClearCandies() { ResetForNewGame(); }

void CFourRowBoard::CloseAnimations() {
  for (std::size_t i = 0; i < m_CandyAnimations.size(); ++i) {
    m_CandyAnimations[i].Close();
    // The owners stay in m_AnimationOwners; IsDropping asks this flag first and so ignores them.
    m_bCandyRunning[i] = false;
  }
  m_Lid.Close();
  m_bLidRunning = false;
}
