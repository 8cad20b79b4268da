// CSelector: set-up and release, opening the lists, and the page shown.
#include "players/list/selector.h"

#include "display/pictures/dib.h"
#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "platform/file_replace.h"
#include "platform/files.h"
#include "players/record/player_stat.h"
#include "players/record/record_folders.h"
#include "shell/game/ruzud_game.h"
#include "common/debug_log.h"
#include "common/message_box.h"

namespace {

constexpr const char* kBackgroundPicture = "bitmap\\signin\\signin.jpg";
constexpr const char* kPencilPicture = "bitmap\\signin\\pencil.jpg";
constexpr const char* kArrowUpPicture = "bitmap\\signin\\arrowUP.jpg";
constexpr const char* kArrowDownPicture = "bitmap\\signin\\arrowDN.jpg";
constexpr const char* kBrushPicture = "bitmap\\signin\\pbrush.jpg";
constexpr const char* kCaretPicture = "bitmap\\signin\\caret.jpg";

// Where the objects stand, from the list's corner: a pencil left of each
// row, the arrows under the list's two ends, the brush above its left end.
constexpr int kPencilOffsetX = -28;
constexpr int kArrowY = 430;
constexpr int kArrowUpOffsetX = -50;
constexpr int kArrowDownOffsetX = CSelector::kListWidth - 30;
constexpr int kBrushOffsetX = -34;
constexpr int kBrushY = 0;

// Removes the entries `indexes` (in order) from a list, last first so the
// indexes still hold.
std::function<bool(std::FILE*)> RemovingEntries(const std::vector<int>& indexes) {
  return [indexes](std::FILE* list) {
    for (auto at = indexes.rbegin(); at != indexes.rend(); ++at) {
      if (!RemoveListEntry(list, *at)) return false;
    }
    return true;
  };
}

}  // namespace

CSelector::CSelector() = default;

CSelector::~CSelector() { Release(); }

int CSelector::Setup(RuzudGame* owner) {
  LogLine("=== CSelector::Setup()");
  m_pOwner = owner;
  m_pBackground = std::make_unique<CDib>();
  m_pBackground->LoadFile(kBackgroundPicture);
  for (int row = 0; row < kRows; ++row) {
    CGameObject& pencil = m_Pencils[static_cast<std::size_t>(row)];
    pencil.Init();
    // Without its picture a pencil is a box filling the gap left of its
    // row, so it never covers a name.
    pencil.SetPlaceholderSize(-kPencilOffsetX, kRowHeight);
    pencil.SetupFromFile(kListX + kPencilOffsetX, kListY + kRowHeight * row, kPencilPicture);
  }
  m_ArrowUp.Init();
  m_ArrowUp.SetupFromFile(kListX + kArrowUpOffsetX, kArrowY, kArrowUpPicture);
  m_ArrowDown.Init();
  m_ArrowDown.SetupFromFile(kListX + kArrowDownOffsetX, kArrowY, kArrowDownPicture);
  m_Brush.Init();
  m_Brush.SetupFromFile(kListX + kBrushOffsetX, kBrushY, kBrushPicture);
  m_Caret.Init();
  m_Caret.LoadSprite(kCaretPicture, kNoTransColor);
  m_Caret.Hide();
  ResetSelection();
  CreatePlayDataFolder();
  SettleUnfinishedDeletions();
  const int opened = OpenPlayersList();
  LogLine("--- END OF CSelector::Setup() ", opened);
  return opened;
}

void CSelector::Release() {
  CloseList();
  for (CGameObject& pencil : m_Pencils) pencil.Release();
  m_ArrowUp.Release();
  m_ArrowDown.Release();
  m_Brush.Release();
  m_Caret.Release();
  m_pBackground.reset();
  if (m_nFont != 0) rl_freefont(m_nFont);
  m_nFont = 0;
  m_bFontTried = false;
  m_pGdiFont.reset();
}

std::string CSelector::PlayDataFolder() {
  const std::string folder = gpPlayerStat != nullptr ? gpPlayerStat->GetRecordDir() : platform::GetCurrentDirectory();
  return folder + "\\" + kPlayDataFolder;
}

std::string CSelector::PlayDataPath(const char* fileName) { return PlayDataFolder() + "\\" + fileName; }

std::string CSelector::ListBesideOpenList(const char* fileName) const {
  const std::size_t end = m_ListPath.find_last_of("\\/");
  return end == std::string::npos ? PlayDataPath(fileName) : m_ListPath.substr(0, end + 1) + fileName;
}

void CSelector::CreatePlayDataFolder() { CreateMissingFolder(PlayDataFolder()); }

int CSelector::CreateListFile(const char* path) {
  if (path == nullptr) return 0;
  if (std::FILE* file = OpenListFile(path, "r"); file != nullptr) {
    std::fclose(file);
    return 1;
  }
  // A new, empty list is written as every list edit is: whole, through a
  // temporary file, so a stop here leaves no list or the empty one.
  return platform::ReplaceFile(path, [](std::FILE*) { return true; }) ? 1 : 0;
}

int CSelector::OpenPlayersList() { return OpenList(kPlayersListName, 0); }

int CSelector::OpenParentList() { return OpenList(kParentListName, 1); }

void CSelector::OpenListStream() {
  if (m_pFile != nullptr) std::fclose(m_pFile);
  m_bReadOnly = 0;
  m_pFile = OpenListFile(m_ListPath, "r+t");
  if (m_pFile == nullptr) {
    m_pFile = OpenListFile(m_ListPath, "rt");
    m_bReadOnly = 1;
    LogLine("CSelector::OpenList - read only ", m_ListPath);
  }
}

int CSelector::EditList(const std::function<bool(std::FILE*)>& edit) {
  if (m_pFile == nullptr || m_bReadOnly) return 0;
  if (!EditListFile(m_ListPath, m_pFile, edit)) return 0;
  OpenListStream();
  return 1;
}

void CSelector::CloseList() {
  if (m_pFile != nullptr) std::fclose(m_pFile);
  m_pFile = nullptr;
  m_bReadOnly = 0;
}

int CSelector::OpenList(const char* fileName, int parentList) {
  LogLine("=== CSelector::OpenList() ", fileName);
  CloseList();
  m_bParentList = parentList;
  m_nTotalPlayers = 0;
  mIndexOfFirstDataOnScreen = 0;
  ClearPage();
  const std::string path = PlayDataPath(fileName);
  CreateListFile(path.c_str());
  m_ListPath = path;
  // Appending must work before the list is used: a list that cannot grow
  // cannot take a new player.
  std::FILE* probe = OpenListFile(path, "a+t");
  if (probe != nullptr) {
    std::fclose(probe);
    OpenListStream();
  }
  if (m_pFile == nullptr) {
    LogLine("CSelector::OpenList - cannot open ", path);
    m_ArrowUp.Hide();
    m_ArrowDown.Hide();
    ShowMessageBox(kCannotOpenListMessage);
    return 0;
  }
  // The lists first agree (one spelling of a name across both), then the
  // open one keeps the first of its own repeats.
  KeepChildrensSpellings();
  KeepFirstOfSameNames();
  GetNumberOfPlayersInFile();
  ShowLastPage();
  m_Brush.StartBlinking();
  LogLine("--- END OF CSelector::OpenList() ", m_nTotalPlayers);
  return 1;
}

void CSelector::KeepFirstOfSameNames() {
  const std::vector<int> repeated = FindRepeatedListNames(m_pFile);
  if (repeated.empty()) return;
  // Names are one child whatever their case (they reach one folder): the
  // first entry stays, the later ones leave the list.
  for (const int index : repeated) LogLine("CSelector::OpenList - entry ", index, " repeats an earlier name; removed");
  if (!EditList(RemovingEntries(repeated))) LogLine("CSelector::OpenList - the repeated names could not be removed");
}

void CSelector::KeepChildrensSpellings() {
  const std::string parentsPath = ListBesideOpenList(kParentListName);
  platform::UniqueFile beside(OpenListFile(ListBesideOpenList(m_bParentList ? kPlayersListName : kParentListName), "rt"));
  if (!beside) return;
  std::FILE* children = m_bParentList ? beside.get() : m_pFile;
  std::FILE* parents = m_bParentList ? m_pFile : beside.get();
  const std::vector<int> repeated = FindOtherSpellingsOf(parents, children);
  if (repeated.empty()) return;
  for (const int index : repeated) {
    LogLine("CSelector::OpenList - entry ", index, " of ", kParentListName,
            " is a child's name spelt otherwise; removed");
  }
  const bool removed = m_bParentList ? EditList(RemovingEntries(repeated)) != 0
                                     : EditListFile(parentsPath, parents, RemovingEntries(repeated));
  if (!removed) LogLine("CSelector::OpenList - the parents' other spellings could not be removed");
}

int CSelector::GetNumberOfPlayersInFile() {
  m_nTotalPlayers = CountListNames(m_pFile);
  return m_nTotalPlayers;
}

void CSelector::ShowLastPage() {
  // The last page shows the last eight names and leaves its ninth row free
  // for a new name.
  int first = (m_nTotalPlayers / kRows) * kRows;
  if (first + kRows >= m_nTotalPlayers && first >= 1) first = m_nTotalPlayers - (kRows - 1);
  mIndexOfFirstDataOnScreen = first;
  ReadNextSelections();
}

void CSelector::UpdateArrowState() {
  const int first = mIndexOfFirstDataOnScreen;
  if (first == 0) {
    m_nArrowState = kFirstPage;
  } else if (m_nTotalPlayers == first) {
    m_nArrowState = kLastPage;
  } else if (m_nTotalPlayers <= first || m_nTotalPlayers >= first + kRows) {
    m_nArrowState = kMiddlePage;
  } else {
    m_nArrowState = kLastPage;
  }
}

void CSelector::ReadNextSelections() {
  UpdateArrowState();
  if (!m_bTyping && !m_bDeleteMark) {
    m_ArrowUp.Hide();
    m_ArrowDown.Hide();
    if (m_nArrowState == kMiddlePage) {
      m_ArrowUp.Show();
      m_ArrowDown.Show();
    } else if (m_nArrowState == kLastPage) {
      m_ArrowUp.Show();
    } else if (m_nTotalPlayers >= kRows) {
      m_ArrowDown.Show();
    }
  }
  m_nNamesOnCurrentPage = ReadListPage(m_pFile, mIndexOfFirstDataOnScreen, mData);
}

void CSelector::ClearPage() {
  for (Row& row : mData) row = Row{};
  m_nNamesOnCurrentPage = 0;
}

const char* CSelector::GetRowName(int row) const {
  if (row < 0 || row >= kRows) return "";
  return mData[static_cast<std::size_t>(row)].name.data();
}
