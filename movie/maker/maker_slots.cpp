// The movie slots on the disk: "movieNN.dat" and its voice track
// "movieNN.wav" in the player's folder, NN the slot. A movie is written
// whole or not at all, and read as bytes that are checked before a sprite
// is made from them; a damaged one is kept aside with its voice track,
// and the parent told once the screen shows.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "movie/maker/maker_game.h"
#include "movie/maker/movie_file.h"
#include "players/record/damaged_file.h"
#include "platform/file_bytes.h"
#include "platform/file_replace.h"
#include "platform/files.h"

void MTSCENARIO5GAME::CreateDataFilename() {
  m_szDataFilename.clear();
  m_szRecordFilename.clear();
  if (m_szUsersDir.empty()) return;
  char name[32];
  std::snprintf(name, sizeof name, kMovieFileFormat, m_nCurrentMovieID);
  m_szDataFilename = m_szUsersDir + name;
  std::snprintf(name, sizeof name, kVoiceFileFormat, m_nCurrentMovieID);
  m_szRecordFilename = m_szUsersDir + name;
  LogLine("MTS5::CreateDataFilename() ", m_szDataFilename);
}

void MTSCENARIO5GAME::SaveMovieData() {
  LogLine("=== MTS5::SaveMovieData() ", m_szDataFilename, " sprites ", m_MovieSpObjArray.GetSize());
  if (m_szDataFilename.empty()) return;
  if (m_bSlotLocked[static_cast<size_t>(m_nCurrentMovieID)]) {
    LogLine("MTS5::SaveMovieData() not saved: the slot's damaged movie stays as it is");
    return;
  }
  m_bSavingMovie = true;
  DisableUserInput();
  const std::vector<uint8_t> bytes = MovieFileBytes(m_nVisualFX, m_nMusicBG, m_MovieSpObjArray);
  const bool saved = platform::ReplaceFile(m_szDataFilename, [&bytes](std::FILE* file) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  });
  RestoreUserInput();
  if (!saved) {
    // The file saved before stays as it was, and so does the movie here.
    LogLine("***** Error MTS5::SaveMovieData() cannot write ", m_szDataFilename, " *****");
    if (!m_bSaveFailureShown) {
      m_bSaveFailureShown = true;
      ShowMessageBox(kCannotSaveMovieText);
    }
  }
  m_bSavingMovie = false;
}

int MTSCENARIO5GAME::LoadMovieData() {
  LogLine("=== MTS5::LoadMovieData() ", m_szDataFilename);
  if (!CheckFileExists(m_szDataFilename, 0)) return 0;
  DisableUserInput();
  std::vector<uint8_t> bytes;
  std::string error;
  MovieFileContents contents;
  switch (platform::ReadFileBytes(m_szDataFilename, kMaxMovieFileBytes, &bytes)) {
    case platform::FileBytesResult::kRead: error = ReadMovieFileBytes(bytes, &contents); break;
    case platform::FileBytesResult::kTooLarge: error = "larger than any movie"; break;
    default: error = "it cannot be read"; break;
  }
  if (!error.empty()) {
    LogLine("***** Error MTS5::LoadMovieData() ", m_szDataFilename, ": ", error, " *****");
    m_MovieSpObjArray.Reset();
    KeepDamagedMovie(error);
    RestoreUserInput();
    return 0;
  }
  m_nVisualFX = contents.visualFX;
  m_nMusicBG = contents.musicBG;
  if (contents.records.empty()) {
    m_MovieSpObjArray.Reset();
    RestoreUserInput();
    return 0;
  }
  // Each record was read into a sprite of its own; the movie's sprite is
  // built from its catalogue entry and takes the record's act and path.
  for (const std::unique_ptr<CMovieSprite>& record : contents.records) {
    if (!FindCategory(record->m_nID)) continue;
    LoadCritterBitmaps();
    CMovieSprite* sprite = SetupMovieObject(m_nObjectIndex, record->m_nPlacedX, record->m_nPlacedY,
                                            record->m_nScaledHeightOrig, record->m_fSizeFactorOrig,
                                            record->m_ActInfo.m_nGroup);
    if (sprite == nullptr) continue;
    sprite->m_ActInfo = record->m_ActInfo;
    m_nMaxPtsDatapath = std::max(m_nMaxPtsDatapath, sprite->m_ActInfo.m_nEndIndex);
    if (record->PathSize() > 0) {
      sprite->m_PtArrayPath = record->m_PtArrayPath;
      sprite->m_bVisible = sprite->m_ActInfo.m_bVisible >= 1 ? 1 : 0;
    }
  }
  CheckMovieAnimation();
  ResetMovieToStart();
  RestoreUserInput();
  LogLine("MTS5::LoadMovieData() ", m_MovieSpObjArray.GetSize(), " sprites, effect ", m_nVisualFX, " music ",
          m_nMusicBG);
  return m_MovieSpObjArray.GetSize() > 0 ? 1 : 0;
}

int MTSCENARIO5GAME::CheckFileExists(const std::string& name, int bShowError) {
  if (name.empty()) return 0;
  // Probed first: a movie not made yet is no miss of the media search.
  platform::UniqueFile file(platform::FileExists(name) ? platform::OpenFile(name, "rb") : nullptr);
  if (file != nullptr) return 1;
  if (bShowError) {
    ShowMessageBox(("Error in MTSCENARIO5GAME::CheckFileExists().                        \n  Failed to OPEN file = " +
                    name)
                       .c_str());
  }
  return 0;
}

void MTSCENARIO5GAME::KeepDamagedMovie(const std::string& fault) {
  constexpr const char* kOwner = "MTS5::LoadMovieData";
  const KeptDamagedFile movie = KeepDamagedFile(m_szDataFilename, DamagedFileName(m_szDataFilename),
                                                KeepDamaged::kMove, kOwner, "is damaged (" + fault + ")");
  // The voice was recorded for the movie that is gone: the new movie
  // starts without one. A movie that stays keeps its voice beside it.
  KeptDamagedFile voice;
  if (movie.kept) {
    voice = KeepDamagedFile(m_szRecordFilename, DamagedFileName(m_szRecordFilename), KeepDamaged::kMove, kOwner,
                            "belongs to the damaged movie");
  }
  m_bSlotLocked[static_cast<size_t>(m_nCurrentMovieID)] = !movie.kept || !voice.kept;
  std::string text = kDamagedMovieText + movie.onDisk + "\n";
  char line[160];
  if (!movie.kept) {
    text += kDamagedMovieStaysText;
  } else {
    std::snprintf(line, sizeof line, kDamagedMovieKeptText, BareFileName(DamagedFileName(m_szDataFilename)).c_str());
    text += line;
    if (!voice.kept) {
      text += kDamagedVoiceStaysText;
    } else {
      if (!voice.onDisk.empty()) {
        std::snprintf(line, sizeof line, kDamagedVoiceKeptText,
                      BareFileName(DamagedFileName(m_szRecordFilename)).c_str());
        text += line;
      }
      text += kDamagedMovieNewText;
    }
  }
  TellWhenShown(movie.onDisk, text);
}

void MTSCENARIO5GAME::TellWhenShown(const std::string& file, const std::string& text) {
  m_ToTellWhenShown.emplace_back(file, text);
}

void MTSCENARIO5GAME::TellWhatWasFound() {
  // A message may end the program, or come back after frames the loop ran
  // meanwhile: each is taken off the list before it shows.
  while (!m_ToTellWhenShown.empty()) {
    const auto [file, text] = m_ToTellWhenShown.front();
    m_ToTellWhenShown.erase(m_ToTellWhenShown.begin());
    TellDamagedFileOnce(file, text);
  }
}

void MTSCENARIO5GAME::DeleteNewMovieSoundFile() {
  // A voice track that could not be kept aside stays with its damaged movie.
  if (m_bSlotLocked[static_cast<size_t>(m_nCurrentMovieID)]) return;
  if (!CheckFileExists(m_szRecordFilename, 0)) return;
  LogLine("MTS5::DeleteNewMovieSoundFile() ", m_szRecordFilename);
  platform::DeleteFile(m_szRecordFilename);
}

void MTSCENARIO5GAME::ResetMovieToStart() {
  for (int i = 0; i < m_MovieSpObjArray.GetSize(); ++i) {
    CMovieSprite* sprite = m_MovieSpObjArray.GetAt(i);
    // While a path is recorded the others only show; they stand where the
    // recording's playback put them.
    if (m_nStatus == kStatusRecording) {
      sprite->m_bVisible = 1;
    } else {
      sprite->Reset2StartPoint();
    }
  }
}

void MTSCENARIO5GAME::CheckMovieAnimation() {
  m_bMovieHasAnimation = 0;
  for (int i = 0; i < m_MovieSpObjArray.GetSize(); ++i) {
    if (m_MovieSpObjArray.GetAt(i)->m_ActInfo.m_nTotalTime != 0) m_bMovieHasAnimation = 1;
  }
}

void MTSCENARIO5GAME::MaxDatapathPoints() {
  m_nMaxPtsDatapath = 0;
  for (int i = 0; i < m_MovieSpObjArray.GetSize(); ++i) {
    m_nMaxPtsDatapath = std::max(m_nMaxPtsDatapath, m_MovieSpObjArray.GetAt(i)->m_ActInfo.m_nEndIndex);
  }
}
