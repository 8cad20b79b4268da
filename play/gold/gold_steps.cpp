// The gold-cart game's frames: the frame gate, the play set-up, the play
// step (launching, falling pieces, spiders, level changes), the full carts'
// loads driving away, the train's move and the drawing.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "play/gold/gold_game.h"
#include "play/gold/gold_sounds.h"
#include "players/record/player_stat.h"
#include "shell/game/debug_overlay.h"
#include "shell/game/screen_present.h"

void GOLDGAME::ProcessGame() {
  if (!m_Gate.IsNextFrameDue()) return;
  m_nGameClock += m_Gate.m_nElapsed;
  ServiceSoundQueue();
  // One move of the mouse is taken each frame.
  m_bMoveAllowed = 1;
  // Runs the current step. PlayStep repeats until every cart is full; then StartFullCarts,
  // ShowLoads, DriveLoadsStep and ResumePlay follow one another, with a voice before ShowLoads and
  // another before ResumePlay.
  m_Steps.Run();
  if (m_bDebugOverlay) DrawDebugOverlay();
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

// ---- Play ----

void GOLDGAME::SetupPlay() {
  for (int i = 0; i < kPieceCount; ++i) {
    CGoldPiece& piece = m_Pieces[static_cast<size_t>(i)];
    // The kinds are dealt in turn, so with three carts pieces 0, 3, 6 and so on belong to cart 0.
    // The refill below relies on this when it starts at the cart's number and steps by the cart
    // count.
    piece.m_nKind = i % kGoldCartCount;
    piece.m_pCart = &m_Carts[static_cast<size_t>(piece.m_nKind)];
    piece.MakeIdle();
  }
  m_Levels.SetRunning(true);
  // The carts are filled again as the record left them.
  GoldSection* record = Record();
  for (int cart = 0; record != nullptr && cart < kGoldCartCount; ++cart) {
    CGoldCartPiece& target = m_Carts[static_cast<size_t>(cart)];
    target.Empty();
    // This is a reference, so the clamp also corrects the count in the record itself.
    int& kept = record->piecesEarned[static_cast<size_t>(cart)];
    kept = std::clamp(kept, 0, target.GetCapacity());
    for (int i = cart; i < kPieceCount && target.GetCount() < kept; i += kGoldCartCount) {
      target.AddPiece(&m_Pieces[static_cast<size_t>(i)]);
    }
    target.StopBlinking();
  }
  m_Spiders.ParkAll();
  LogLine("GOLDGAME::SetupPlay - level ", m_Levels.GetLevel(), " carts ", m_Carts[0].GetCount(), " ",
          m_Carts[1].GetCount(), " ", m_Carts[2].GetCount());
  m_Steps.SetStep(&GOLDGAME::PlayStep);
}

void GOLDGAME::PlayStep() {
  if (m_Levels.IsRunning()) {
    // The launch comes before StepPieces, so a new piece makes its first move in the same frame.
    CGoldPiece* launched = m_Levels.Launch();
    if (launched != nullptr) {
      LogLine("GOLDGAME - launch kind ", launched->m_nKind, " x ", launched->m_nX, " speed ", launched->m_nSpeed);
    }
    if (m_Levels.CheckLevelChange() != 0) ApplyLevelChange();
  }
  StepPieces();
  StepSpiders();
  DrawScene();
  // Tested after the drawing, so the last catch is on the screen before the full-cart sequence
  // starts.
  if (AllCartsFull()) StartFullCarts();
}

void GOLDGAME::ApplyLevelChange() {
  LogLine("GOLDGAME - level ", m_Levels.GetLevel());
  // A new level may allow fewer spiders than are out. If it allows more, the spiders' own Step
  // adds them one at a time.
  m_Spiders.SendAwayExcess(m_Levels.Values().maxSpiders);
}

void GOLDGAME::StepPieces() {
  for (CGoldPiece& piece : m_Pieces) {
    switch (piece.Step(m_Carts)) {
      case CGoldPiece::Fall::kCaught: Caught(piece); break;
      case CGoldPiece::Fall::kBounced:
        LogLine("GOLDGAME - bounce kind ", piece.m_nKind, " x ", piece.m_nX);
        PlaySoundSlot(kGoldBounceSound);
        break;
      case CGoldPiece::Fall::kLostAtSide: Lost(piece, false); break;
      case CGoldPiece::Fall::kLostAtBottom: Lost(piece, true); break;
      default: break;
    }
  }
}

void GOLDGAME::Caught(CGoldPiece& piece) {
  CGoldCartPiece& cart = *piece.m_pCart;
  m_Levels.CountCatch();
  LogLine("GOLDGAME - caught kind ", piece.m_nKind, " cart ", cart.GetName(), " count ", cart.GetCount());
  // Whatever is still playing or queued is cut off, so quick catches don't pile up and the voice
  // heard belongs to the latest count. The piece is already in its cart, so GetCount includes it.
  ClearSoundQueue();
  StopAllGameSounds();
  StopAllGlobalSounds();
  StopSoundSlot(cart.GetSoundId());
  if (m_Levels.GetLevel() < kSilentCountLevel) {
    char count[32];
    std::snprintf(count, sizeof count, kCountVoicePattern, cart.GetCount());
    PlaySoundQueue(2, cart.GetSoundId(), count);
  } else {
    PlaySoundQueue(1, cart.GetSoundId());
  }
}

void GOLDGAME::Lost(CGoldPiece& piece, bool atBottom) {
  LogLine("GOLDGAME - lost kind ", piece.m_nKind, " x ", piece.m_nX, atBottom ? " at the bottom" : " at the side");
  PlaySoundSlot(kGoldDropSound);
  const int dropHeight = piece.m_Drop.GetHeight();
  // The effect is placed before MakeIdle, which moves the piece off the screen and so loses its x.
  // A piece lost at the side may lie outside the screen, hence the clamp: x -30 becomes 0. An
  // effect 40 pixels high is put at y 421, with its bottom on the ground.
  piece.m_Drop.ShowAt(std::clamp(piece.m_nX, 0, sScreenWidth - piece.m_Drop.GetWidth()), kGoldGroundY - dropHeight);
  piece.MakeIdle();
  m_Levels.CountLoss();
  if (atBottom) m_Spiders.WakeOne();
}

void GOLDGAME::StepSpiders() {
  GoldSpiderWorld world;
  world.carts = m_Carts;
  world.trainLeft = m_Train.m_nX;
  world.trainRight = m_Carts[kGoldCartCount - 1].m_nX + m_Carts[kGoldCartCount - 1].GetWidth();
  world.allCartsFull = AllCartsFull();
  world.level = m_Levels.GetLevel();
  // While the levels are stopped no new spider drops, but those already out carry on.
  world.maxSpiders = m_Levels.IsRunning() ? m_Levels.Values().maxSpiders : 0;
  world.notMissPercent = m_Levels.Values().spiderNotMissPercent;
  // The spiders call this during the Step below. It takes back what CountCatch added when the
  // piece was caught.
  world.onTheft = [this](CGoldPiece* piece) {
    LogLine("GOLDGAME - a spider took a piece of kind ", piece->m_nKind);
    m_Levels.UncountCatch();
  };
  m_Spiders.Step(world);
}

bool GOLDGAME::AllCartsFull() const {
  return std::all_of(m_Carts.begin(), m_Carts.end(), [](const CGoldCartPiece& cart) { return cart.IsFull(); });
}

// ---- Full carts ----

void GOLDGAME::StartFullCarts() {
  LogLine("GOLDGAME - every cart is full");
  // This stops launches, level changes and new spiders until ResumePlay.
  m_Levels.SetRunning(false);
  PlaySoundQueue(2, kFullCartVoices[std::rand() % 3], kFullCartsVoice);
  // Pieces still falling go; those carried off come back by themselves.
  for (CGoldPiece& piece : m_Pieces) {
    if (piece.IsFalling()) piece.MakeIdle();
  }
  m_Steps.AfterVoice(nullptr, &GOLDGAME::ShowLoads);
}

void GOLDGAME::ShowLoads() {
  GoldSection* record = Record();
  for (CGoldCartPiece& cart : m_Carts) {
    if (record != nullptr) ++record->chestEarned[static_cast<size_t>(cart.GetIndex())];
    // The load carries the cart's pieces away.
    cart.Empty();
    cart.ShowLoad();
  }
  if (record != nullptr) {
    LogLine("GOLDGAME - filled carts ", record->chestEarned[0], " ", record->chestEarned[1], " ",
            record->chestEarned[2]);
  }
  PlaySingleGlobalSound(kLoadShownSound);
  m_nDrivingLoads = 0;
  m_Steps.SetStep(&GOLDGAME::DriveLoadsStep);
}

void GOLDGAME::DriveLoadsStep() {
  int gone = 0;
  int driving = 0;
  for (CGoldCartPiece& cart : m_Carts) {
    gone += cart.StepLoad();
    driving += cart.IsLoadDriving() ? 1 : 0;
  }
  // The sound plays when the number of driving loads goes from none to some: 0 to 1 plays it, 1 to
  // 3 doesn't. ShowLoads clears the count so that each round starts silent.
  if (driving > 0 && m_nDrivingLoads == 0) PlaySingleGlobalSound(kLoadDrivesSound);
  m_nDrivingLoads = driving;
  AnimateScene();
  // The total is counted afresh each frame, so the sequence ends in the first frame in which every
  // cart reports its load gone.
  if (gone < kGoldCartCount) return;
  for (CGoldCartPiece& cart : m_Carts) cart.ParkLoad();
  PlaySoundQueue(1, kGoldLoadGoneVoice);
  m_Steps.AfterVoice(&GOLDGAME::ResumePlay);
}

void GOLDGAME::ResumePlay() {
  LogLine("GOLDGAME - play resumes");
  m_Levels.SetRunning(true);
}

// ---- The train ----

void GOLDGAME::MoveTrain(int dx) {
  if (dx == 0) return;
  // Never further left than -100, nor so far that the character no longer
  // touches the soldier: a child who steers to him can always leave by him
  // (the click's test is the character's frame against his).
  const int leftmost = std::max(kTrainLeftmost, kSoldierX - m_Train.GetWidth());
  int x = std::max(m_Train.m_nX + dx, leftmost);
  // Held back where the first cart would pass the right edge (a move to the
  // left always goes).
  const int rightmost = sScreenWidth - kFirstCartDX - m_Carts[0].GetWidth();
  // A train already past the limit stays put instead of jumping back: with a limit of 300, a train
  // at 310 moved by 5 gives min(315, 310), which is 310, and the next line returns.
  if (dx > 0) x = std::min(x, std::max(rightmost, m_Train.m_nX));
  if (x == m_Train.m_nX) return;
  m_Train.SetX(x);
  m_Train.SetCurrentFrame((m_Train.m_nCurrentFrame + 1) % kTrainFrames);
  // The carts don't follow the train by themselves, so they must be placed after every change of
  // its x.
  PlaceCarts();
}

void GOLDGAME::PlaceCarts() {
  int x = m_Train.m_nX + kFirstCartDX;
  const int y = m_Train.m_nY + kFirstCartDY;
  for (CGoldCartPiece& cart : m_Carts) {
    cart.PlaceAt(x, y);
    // Each cart starts where the one before it ends, so the last cart's right edge is the train's
    // right end, as StepSpiders assumes.
    x += cart.GetWidth();
  }
}

// ---- Drawing ----

void GOLDGAME::AnimateScene() {
  StepSpiders();
  DrawScene();
}

// Draws from back to front, so later pictures cover earlier ones. It also advances the drop
// effects and the soldier, so it must run once a frame; a second call would speed them up.
void GOLDGAME::DrawScene() {
  CopyBackgroundToMainBuffer();
  m_Spiders.Draw(sVBHandle);
  for (CGoldPiece& piece : m_Pieces) {
    // Taken pieces are skipped because the spider that carries them has already drawn them.
    if (!piece.m_bCaught && !piece.m_bTaken && piece.IsFalling()) piece.Draw();
    piece.m_Drop.DrawStep();
  }
  m_Foreground.Draw();
  for (CGoldCartPiece& cart : m_Carts) cart.DrawCart(sVBHandle);
  for (CGoldCartPiece& cart : m_Carts) cart.DrawLoad();
  m_Train.Draw();
  m_Moth.Animate();
  m_Soldier.Draw();
  m_Soldier.Step();
}

void GOLDGAME::DrawDebugOverlay() {
  char text[96];
  std::snprintf(text, sizeof text, "DELAY=%d LEVEL=%d SPID=%d/%d", m_Levels.Values().delay, m_Levels.GetLevel(),
                m_Spiders.ActiveCount(), m_Levels.Values().maxSpiders);
  DrawDebugText(sVBHandle, text);
}
