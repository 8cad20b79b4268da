// CSelector: the scrolling list of player names on the sign-in screen. It
// shows nine names a page, lets the child pick a name, type a new one, turn
// pages and delete a player. The names live in a small text file under
// "PLAYDATA\" of the program folder: the children's "players.dat" or the
// parents' "parent.dat", one of them open at a time. A chosen or created
// name is handed to the player record.
//
// Both files hold entries " NAME#" one after another with no line breaks,
// ended by a single "!" (list_file.h edits them).
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "objects/sprite/game_object.h"
#include "players/list/list_file.h"
#include "players/list/signin_sounds.h"
#include "platform/input.h"

class CDib;
class CDirectSoundInterface;
class CStillFrame;
class RuzudGame;
namespace platform {
class Font;
}

class CSelector {
 public:
  // List geometry: nine rows of 30 pixels from (265, 160), 180 wide.
  static constexpr int kListX = 265;
  static constexpr int kListY = 160;
  static constexpr int kListWidth = 180;
  static constexpr int kRowHeight = 30;
  static constexpr int kRows = 9;
  // A page row and the typed name each hold at most 14 characters and the
  // end; at most 12 are typed.
  static constexpr int kNameSize = 15;
  static constexpr int kMaxTypedChars = 12;
  static constexpr int kMaxPlayers = 100;

  // Results of IsHitBy besides the row numbers 0-8.
  enum HitResult : int {
    kHitNothing = -1,
    kHitNewPlayer = 1,     // the brush clicked again: the typed name was saved and signed in
    kHitStartTyping = 17,  // the brush clicked first: typing begins
    kHitPencil = 18,       // a pencil armed for deleting its row
    kHitPage = 19,         // the page was turned
    kHitListFull = 99,     // the brush clicked with 100 names in the list
    kHitDeleted = 108,     // the armed pencil clicked again: the player was deleted
  };
  // Arrow states of UpdateArrowState.
  enum ArrowState : int { kFirstPage = 0, kMiddlePage = 1, kLastPage = 2 };

  // The list plays the sign-in screen's slots: its sounds, and its voice
  // clips for the reminder and the full list.
  using enum SignInSound;
  static constexpr int kReminderClip = kSignInPromptClip;
  static constexpr int kListFullClips[2] = {kSilence05, kListFullClip};

  static constexpr const char* kPlayersListName = "players.dat";
  static constexpr const char* kParentListName = "parent.dat";
  static constexpr const char* kCannotOpenListMessage = "Can't open players list";
  // A name could not be added to or removed from the list (it could be
  // opened for reading only).
  static constexpr const char* kCannotChangeListMessage = "Can't change the players list";
  static constexpr const char* kCannotOpenDeleteListMessage =
      "Error in CSelector::DeleteName()\n Failed to open todelete.dat\n";

  CSelector();
  ~CSelector();
  CSelector(const CSelector&) = delete;
  CSelector& operator=(const CSelector&) = delete;

  // Loads the background and the objects, creates "PLAYDATA" under the
  // record folder and opens the children's list. 1, or 0 when the list
  // cannot be opened (the selector then shows no names).
  int Setup(RuzudGame* owner);
  // Frees the pictures and objects and closes the list file.
  void Release();

  int OpenPlayersList();
  int OpenParentList();
  int IsParentList() const { return m_bParentList; }
  int IsOpen() const { return m_pFile != nullptr; }

  // Removes later entries that name the same child as an earlier one.
  void KeepFirstOfSameNames();
  // Removes the parents' entries that reach the folder of a child's entry
  // under another spelling ("BOB" beside the child "bob"): the children's
  // list is read first, so its spelling is the one kept.
  void KeepChildrensSpellings();
  // Whether an entry other than the one being deleted, in this list or the
  // other, names the same player folder as `name`.
  bool IsFolderReachedByOtherEntry(const char* name) const;
  int GetNumberOfPlayersInFile();
  void ShowLastPage();
  void UpdateArrowState();
  void ReadNextSelections();

  // A typed key while typing; 1 when Enter signed a new player in.
  int HandleChar(unsigned int key);
  // Ends typing with the typed name as a new player: the name is checked
  // (not empty, in neither list), signed in with its whole record written
  // (SignInNewPlayer), and only then added to the list, so a listed name
  // always has its record. 1 when all of it was done.
  int SavePlayerName();
  int AppendName();
  // 0 when the typed name is in either list, 1 otherwise.
  int CompareNames();
  // Signs the typed name in as a new player: a folder an unfinished
  // earlier making of the name left is removed first, then the record is
  // written whole (or, when it cannot be, not at all). 1 once signed in.
  int SignInNewPlayer();

  // One click: a row number 0-8 (that player was signed in) or a HitResult.
  int IsHitBy(const platform::Point& point);
  // Removes the row's player: its files, its folder and its list entry.
  int DeleteName(int row);
  // One frame: `frameTime` is the milliseconds since the last frame,
  // `mouse` the logical cursor. The same as Remind, DrawPicture and
  // CountDeleteMark one after the other.
  void Draw(int frameTime, const platform::Point& mouse);
  // A frame's reminder: due after a while without one.
  void Remind(int frameTime);
  // The frame's picture: the background, the names and their lines, the
  // name being typed with its caret, and the objects; `frame`, when given,
  // keeps the background (all but the objects) before the objects are drawn.
  void DrawPicture(const platform::Point& mouse, CStillFrame* frame = nullptr);
  // What DrawPicture would draw, for a screen that leaves out frames that
  // would show the picture already shown.
  void Describe(CStillFrame& frame, const platform::Point& mouse);
  // An armed pencil disarms itself after a while.
  void CountDeleteMark(int frameTime);
  // Milliseconds of frame time until Remind or CountDeleteMark acts (0
  // when the next frame's may).
  int MillisecondsUntilDue() const;

  void StartTyping();
  void CancelTyping();
  void CancelDelete();
  void StopAllBlinking();
  void StopVoice();
  void ResetSelection();
  void ClearPage();
  int RemoveEntry(int index);
  static int CreateListFile(const char* path);
  void CreatePlayDataFolder();

  // What the sign-in screen and the tests read.
  int IsTyping() const { return m_bTyping; }
  int HasDeleteMark() const { return m_bDeleteMark; }
  int GetTotalPlayers() const { return m_nTotalPlayers; }
  int GetFirstIndexOnScreen() const { return mIndexOfFirstDataOnScreen; }
  int GetNamesOnCurrentPage() const { return m_nNamesOnCurrentPage; }
  int GetArrowState() const { return m_nArrowState; }
  // The name shown in `row` ("" for an empty row or one out of range).
  const char* GetRowName(int row) const;
  const char* GetTypedName() const { return mNewData.data(); }

 private:
  static_assert(kNameSize == kListNameSize, "a page row holds what the list reader keeps");

  // Opens "PLAYDATA\<fileName>" of the record folder as the list.
  int OpenList(const char* fileName, int parentList);
  // Opens the list's file again (after an edit replaced it): for update,
  // else for reading only.
  void OpenListStream();
  void CloseList();
  // Changes the open list through EditListFile and reads the new file; 0
  // when the list is read-only or the edit failed (nothing changed).
  int EditList(const std::function<bool(std::FILE*)>& edit);
  // "<record folder>\PLAYDATA\<fileName>".
  static std::string PlayDataPath(const char* fileName);
  // Cuts trailing "_" (never the first character) and blanks at both ends
  // from the typed name.
  void TrimName();
  // The row under `point` (its name band), or -1.
  static int RowAt(const platform::Point& point);
  // Removes the player `name` of list entry `index`: the folder set aside,
  // the entry removed, then the folder's files; 0 after a message when the
  // delete list is unusable or the folder or the entry cannot go (nothing
  // has changed then).
  int RemovePlayer(int index, const char* name);
  // Settles the folders an unfinished deletion left aside and the
  // temporary files an unfinished save left in the players' folders (see
  // player_folders.h); run when the list is set up.
  void SettleUnfinishedDeletions();
  // "<record folder>\PLAYDATA".
  static std::string PlayDataFolder();
  // The list file `fileName` in the open list's folder (the other list
  // lies beside it, whoever has signed in since the list was opened).
  std::string ListBesideOpenList(const char* fileName) const;
  // Removes a folder of player `name` that neither list names (and so no
  // child owns): set aside, then its files. 1 when no such folder is left
  // (or a listed spelling of the name owns it), 0 when it could not be moved.
  int RemoveUnlistedFolder(const char* name);
  CDirectSoundInterface* Sound() const;
  void PlayListSound(int id) const;
  void ResetReminders();

  // Text of one row, centred in the list's width with its top at `top`;
  // returns the x just after its last character (the centre when nothing
  // was drawn).
  int DrawRowText(const char* text, int top, int red, int green, int blue);
  int DrawRowTextWithFont(const char* text, int top, int red, int green, int blue);
  int DrawRowTextWithGdi(const char* text, int top, int red, int green, int blue);
  void PlaceCaret(int row, int textEnd);

  RuzudGame* m_pOwner = nullptr;
  std::FILE* m_pFile = nullptr;
  std::string m_ListPath;
  int m_bParentList = 0;
  // The list could only be opened for reading: names cannot be added or removed.
  int m_bReadOnly = 0;

  int m_nTotalPlayers = 0;
  int mIndexOfFirstDataOnScreen = 0;
  int m_nNamesOnCurrentPage = 0;
  // The page: each row's name, whether the row does not hold the file's
  // entry whole (shown cut, never signed in with), and its list index.
  using Row = ListRow;
  std::array<Row, kRows> mData{};
  std::array<char, kNameSize> mNewData{};

  int m_bTyping = 0;
  int m_bDeleteMark = 0;
  int m_nDeleteRow = -1;
  int m_nArrowState = kFirstPage;
  int m_nClickedPBrush = 0;
  int m_nIdleTime = 0;
  int m_nDeleteMarkTime = 0;
  int m_nTypingReminders = 0;
  int m_nIdleReminders = 0;

  std::array<CGameObject, kRows> m_Pencils;
  CGameObject m_ArrowUp;
  CGameObject m_ArrowDown;
  CGameObject m_Brush;
  CGameObject m_Caret;
  std::unique_ptr<CDib> m_pBackground;
  // Blit mode's bitmap font (a raster-library handle, 0 while none is
  // loaded; loaded on the first draw that needs it, tried once) and flip
  // mode's GDI font.
  int m_nFont = 0;
  bool m_bFontTried = false;
  std::shared_ptr<platform::Font> m_pGdiFont;
};
