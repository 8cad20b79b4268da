// The face game's life: its sounds, loading, start and release.
#include "play/face/face_game.h"

#include <string>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "platform/files.h"
#include "players/record/player_stat.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/leave_game.h"
#include "shell/print/printing_progress.h"

namespace {

constexpr const char* kBackgroundPicture = "bitmap\\face\\bgr.jpg";
constexpr const char* kHandPicture = "bitmap\\face\\handdown.jpg";
constexpr const char* kRedFontPicture = "bitmap\\face\\lfred.jpg";
constexpr const char* kBlackFontPicture = "bitmap\\face\\lfblack.jpg";
constexpr const char* kLeftBubblePicture = "bitmap\\face\\lbubble.jpg";
constexpr const char* kRightBubblePicture = "bitmap\\face\\rbubble.jpg";
constexpr const char* kChampionsButtonPicture = "bitmap\\face\\btngal.jpg";
constexpr const char* kBoardTopPicture = "bitmap\\face\\champs.jpg";
constexpr const char* kBoardBottomPicture = "bitmap\\face\\champsb.jpg";
constexpr const char* kPrintIconFile = "bitmap\\face\\prticon.jpg";
constexpr const char* kMusic = "mus\\th1.wav";
constexpr const char* kFirstVisitClip = "audio\\l41001.wav";
constexpr const char* kCannotOpenMessage = "ERROR: CFaceFace::LoadAndSet could not open data file";
constexpr uint32_t kPrintPause = 10000;

}  // namespace

// Pairs each sound number with its clip. The numbers also stand beside clip paths in
// PlaySoundQueue calls, where the silences make the pauses between spoken clips.
const SoundTableEntry FACEGAME::kSounds[] = {
    {kClickSound, "audio\\click.wav"},     {kDotIconSound, "audio\\doticon.wav"},
    {kTryAgainSound, "audio\\loops.wav"},  {kWrongSound, "audio\\l41021.wav"},
    {kPauseSound, "audio\\fpause.wav"},    {kSilence20, "audio\\silent20.wav"},
    {kSilence10, "audio\\silent10.wav"},   {kSilence05, "audio\\silent05.wav"},
    {kSilence01, "audio\\silent01.wav"},
};

FACEGAME::FACEGAME() { m_Gate.m_nFrameInterval = kFrameInterval; }
FACEGAME::~FACEGAME() = default;

// Without a sound interface the table is not loaded, and the game goes on without it.
void FACEGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound == nullptr) return;
  sound->LoadSoundTable(kSounds);
}

// Returns 1 when the game can be played and 0 when the data file can't be opened or leaves nothing
// to play with. Some pictures are loaded before that is known, so a 0 can leave them loaded.
int FACEGAME::Initialize() {
  LogLine("=== FACEGAME::Initialize()");
  HidePointer();
  CreateSharedBackgroundBuffer();
  m_Background.LoadFile(kBackgroundPicture);
  if (sBackgroundVB >= 0) {
    // Cleared first, so that a background picture that did not load leaves an empty buffer and not
    // old contents.
    ClearVirtualBuffer(sBackgroundVB, 0);
    if (m_Background.GetBits() != nullptr) PasteFullScreenDib(sBackgroundVB, &m_Background);
  }
  m_Hand.LoadSprite(kHandPicture, kNoTransColor);
  m_nHandHalfWidth = m_Hand.GetWidth() / 2;
  m_nHandHalfHeight = m_Hand.GetHeight() / 2;
  m_Soldier.Load(kSoldierX, ChooseExitMessage(), 0);
  {
    // The inner block closes the file as soon as the layout and the words are read, before the
    // message boxes below wait for an answer.
    const platform::UniqueFile data(platform::OpenFile(kDataFile, "rt"));
    if (!data) {
      LogLine("FACEGAME::Initialize - cannot open ", kDataFile);
      ShowMessageBox(kCannotOpenMessage);
      return 0;
    }
    // The layout has to come first, because its numSections tells the word list how many sections
    // to load.
    m_Layout = ReadFaceLayout(data.get());
    m_Words.Load(data.get(), m_Layout.numSections);
  }
  // Refused sections are told to the player but don't stop the game; the check below decides
  // whether enough is left.
  if (!m_Words.Refused().empty()) {
    std::string why = "The face game leaves out word sections of its data file:";
    for (const std::string& line : m_Words.Refused()) why += "\n" + line;
    ShowMessageBox(why.c_str());
  }
  // Faces of one sex are enough: 4 males and 0 females pass, 0 and 0 do not.
  if (m_Words.SectionCount() == 0 || (m_Layout.males <= 0 && m_Layout.females <= 0)) {
    LogLine("FACEGAME::Initialize - no section to play or no face pictures");
    ShowMessageBox("The face game's data file has no word section or no faces to play with.");
    return 0;
  }
  m_Bubbles[kFaceStartColumn].LoadFile(kLeftBubblePicture);
  m_Bubbles[kFaceEndColumn].LoadFile(kRightBubblePicture);
  for (int column : {kFaceStartColumn, kFaceEndColumn}) {
    // Places come from m_Layout, so this must follow the reading of the data file.
    for (int row = 0; row < kFaceRows; ++row) Face(column, row).Place(m_Layout, column, row);
  }
  m_RedFont.Load(kRedFontPicture, 255, 255, 255, 1, 1, 1);
  m_BlackFont.Load(kBlackFontPicture, 255, 255, 255, 1, 1, 1);
  m_Bee.Load(this, kBeeX, kBeeY, CFlyingGuide::kBee);
  m_Bee.SetFacing(CFlyingGuide::kFacingRight);
  m_Gallery.Load(m_Layout);
  m_ChampionsButton.LoadFromFile(kChampionsButtonX, kChampionsButtonY, kChampionsButtonPicture,
                                 CGameButton::kNoTransparentColour);
  m_BoardTop.LoadFile(kBoardTopPicture);
  m_BoardBottom.LoadFile(kBoardBottomPicture);
  m_PrintIcon.Load(kPrintIconFile, 0, 0);
  // Placed after loading because its size is needed. On a screen 640 wide, an icon 60 wide stands
  // at 640 - 5 - 60 = 575, with its lower edge on the screen's.
  m_PrintIcon.Place(sScreenWidth - kPrintIconMargin - m_PrintIcon.Object().GetWidth(),
                    sScreenHeight - m_PrintIcon.Object().GetHeight());
  CPrintIcon::Settings settings;
  settings.blinkMs = 10000;
  settings.pauseMs = kPrintPause;
  m_PrintIcon.Configure(settings);
  LoadPrintingProgressBar();
  return 1;
}

// Sets up the clock, the steps and the handlers, then prepares a puzzle and hands over to the
// introduction or the welcome back. Input stays off until one of them, or the play that follows,
// turns it on.
void FACEGAME::Start() {
  LogLine("=== FACEGAME::Start()");
  PlayMusic(kMusic);
  HidePointer();
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  m_Gate.m_nStepClock = 0;
  m_bInputEnabled = false;
  m_bPlaying = true;
  // Set before any step is chosen, so that a step change restarts the step clock. The welcome
  // back's wait and the champions board's shortest showing time are both measured on that clock.
  m_Steps.SetOnStepChange(&FACEGAME::ZeroStepClock);
  m_Steps.SetMainStep(&FACEGAME::PlayStep);
  m_Steps.SetDraw(&FACEGAME::DrawPlayScreen);
  m_pClickHandler = &FACEGAME::ClickPlay;
  m_Level.Init();
  m_Level.SetLevel(2);
  m_Counts = FaceLevelCounts{};
  // Puts the pointer in the middle of the picture: edges at 100 and 300 give 200.
  platform::SetCursorPos((m_Layout.pictureLeft + m_Layout.pictureRight) / 2,
                         (m_Layout.pictureTop + m_Layout.pictureBottom) / 2);
  m_bFirstPuzzle = true;
  m_bStarted = true;
  LoadBoard();
  // Made before the voices start, because the introduction flies the bee to this puzzle's right
  // faces and the welcome back draws the play screen.
  PreparePuzzle();
  // The introduction follows once the first clip has ended. Without a player record there is
  // nothing to tell a first visit by, so the welcome back runs.
  if (gpPlayerStat != nullptr && gpPlayerStat->m_FaceGame.hasSeenDemo == 0) {
    PlaySoundQueue(1, kFirstVisitClip);
    m_Steps.AfterVoice(nullptr, &FACEGAME::StartIntroduction);
  } else {
    StartWelcomeBack();
  }
}

// Reads the board from the player's program directory, or from the current one without a record.
// An empty fault means that the board in m_Board can be used as it is.
void FACEGAME::LoadBoard() {
  const std::string path = FaceChampionsPath(gpPlayerStat != nullptr ? gpPlayerStat->GetProgramDir() : ".");
  std::string fault;
  LoadChampions(path, &m_Board, &fault);
  if (fault.empty()) return;
  // Shared by every player: kept aside, so the board written at the
  // visit's end never takes its place.
  m_Board.fill(FaceChampion{});
  // False from the call means the damaged file is still in its place; the lock then keeps Release
  // from writing over it.
  m_bBoardLocked = !MoveDamagedFileAsideAndTell(path, "FACEGAME::LoadChampions", fault, kDamagedBoardWords);
}

// Frees the pictures and sounds first and writes the results last. The saving part is passed over
// without a record or when Start never ran.
void FACEGAME::Release() {
  LogLine("=== FACEGAME::Release()");
  StopMusic();
  m_Soldier.StopBlinking();
  for (auto& column : m_Faces) {
    for (CFaceFace& face : column) face.Release();
  }
  m_RedFont.Release();
  m_BlackFont.Release();
  m_Gallery.Release();
  m_Background.FreeBits();
  m_WordPicture.FreeBits();
  for (CDib& bubble : m_Bubbles) bubble.FreeBits();
  m_Bee.ReleaseSprites();
  m_Hand.Release();
  m_ChampionsButton.ReleaseSprites();
  m_BoardTop.FreeBits();
  m_BoardBottom.FreeBits();
  m_BoardSparkle.Close();
  m_Reward.FreeBits();
  m_PrintIcon.Release();
  ReleasePrintingProgressBar();
  // From here on a step, a click or a move reaches an empty function and can't touch the pictures
  // freed above.
  m_Steps.SetStep(&FACEGAME::EmptyStep);
  m_pClickHandler = &FACEGAME::NoPoint;
  m_pMoveHandler = &FACEGAME::NoPoint;
  RuzudGame::Release();
  ReleaseSharedBackgroundBuffer();
  // A game that never started keeps the record's level and section and the board as they were.
  if (gpPlayerStat == nullptr || !m_bStarted) return;
  // A visit without a single answer adds nothing to the statistics, though its level and section
  // are still kept below.
  if (m_nVisitCorrect + m_nVisitWrong > 0) gpPlayerStat->AddProgress(kStatsIndex, m_nVisitCorrect, m_nVisitWrong);
  gpPlayerStat->m_FaceGame.lastLevelPlayed = m_Level.m_nLevel;
  gpPlayerStat->m_FaceGame.lastSectionPlayed = m_Words.SectionNumber();
  if (m_bBoardLocked) {
    LogLine("FACEGAME::Release - not saved: the damaged champions board stays as it is");
  } else if (!SaveChampions(FaceChampionsPath(gpPlayerStat->GetProgramDir()), m_Board)) {
    LogLine("FACEGAME::Release - the champions board could not be written");
  }
}

// Draws through the step machine, so whichever screen is current comes back, not just the play
// screen.
void FACEGAME::RestoreGameScreen() {
  m_Steps.Draw();
  FlipKeepingBackSurface(sVBHandle, sSaveVB);
}

// The suffix goes between the word and the extension: for "cat", an empty suffix gives
// "audio\face\lcat.wav" and "x" gives "audio\face\lcatx.wav".
std::string FACEGAME::WordClip(const char* suffix) const {
  return "audio\\face\\l" + m_Puzzle.word + suffix + ".wav";
}

void FACEGAME::SayWord() {
  const std::string clip = WordClip("");
  // The leading number counts the queue entries after it, here the silence and the clip; it must
  // change when an entry is added or removed.
  PlaySoundQueue(2, kSilence10, clip.c_str());
}
