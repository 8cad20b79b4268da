// WINLIST.DAT, the player's record file. The writer's exact text is the
// format (tags, blanks, tabs, and the tags' own spellings such as
// "#HASSSENDEMO" and "#NUMCONSECUTIOVELOSS"); the reader finds each section
// by its tag and reads the section's lines by position with the writer's own
// formats, in which white space matches any white space.
#include <cctype>
#include <cstring>
#include <string>

#include "players/record/player_stat.h"
#include "players/record/record_scan.h"
#include "common/tagged_text.h"

namespace {

// Named because the reader needs it twice: to find the section, and as the parent in which
// ProgressKey looks up a game's key.
constexpr const char* kProgressSection = "#PROGRESSREPORT";
constexpr const char* kBrainSection = "#BRAINSTATUS";

// A picture source is written as one word of at most 99 characters: the
// reader takes one word, so a blank or line break inside the text would cut
// it there and push the rest of the section out of step, and an empty text
// would make the reader take the next line's tag as the source.
std::string PictureSourceWord(const std::string& source) {
  std::string word;
  for (char c : source) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == '\0') break;
    // Leaves room for the closing zero in the reader's buffer, which has the same size: with 100,
    // the loop stops once 99 characters are held.
    if (word.size() + 1 >= static_cast<std::size_t>(kPictureSourceSize)) break;
    word += c;
  }
  // A source that begins with white space also arrives here empty and is written as the undefined
  // one.
  return word.empty() ? kUndefinedPictureSource : word;
}

// The tag of a format: its first word ("#HASFINISHEDBRAIN1 %d\n" -> "#HASFINISHEDBRAIN1").
std::string TagOf(const char* format) {
  std::string tag;
  for (const char* f = format; *f != '\0' && !std::isspace(static_cast<unsigned char>(*f)); ++f) tag += *f;
  return tag;
}

// The writing half of a visitor pair. VisitRecordFile calls it and RecordReader through the same
// method names, so a method added to one is needed in the other. Values are taken by const
// reference, which lets a const record be written. The stream is borrowed and stays open.
class RecordWriter {
 public:
  explicit RecordWriter(FILE* file) : file_(file) {}

  void UserName(const char* name) { std::fprintf(file_, "#USERNAME %s\n", name); }
  void Section(const char* tag) { std::fprintf(file_, "%s\n", tag); }
  void Text(const char* line) { std::fputs(line, file_); }
  // The format must hold exactly one %d, as it goes to fprintf here and to ScanFormat in the
  // reader.
  void Int(const char* format, const int& value) { std::fprintf(file_, format, value); }
  void Ints(const char* format, const int& a, const int& b) { std::fprintf(file_, format, a, b); }
  void Ints(const char* format, const int& a, const int& b, const int& c) { std::fprintf(file_, format, a, b, c); }
  void Word(const char* format, const std::string& word) {
    std::fprintf(file_, format, PictureSourceWord(word).c_str());
  }
  // The starting percent is not stored: always written as 0.
  void StartingPercent() { std::fputs("    #STARTINGPERCENT 0\n", file_); }
  // The key comes from the catalogue entry at the same index as the progress row, so the order of
  // kStatGames decides the order of the blocks in the file.
  void ProgressKey(int index) { std::fprintf(file_, "  %s\n", kStatGames[index].key); }
  void BrainKey(int index) { std::fprintf(file_, "  %s\n", kStatGames[index].key); }
  void Flag(const char* format, const int& value) { std::fprintf(file_, format, value); }

 private:
  FILE* file_;
};

// The reading half of the pair. A line that fails does not stop the walk: its field keeps its old
// value, whole_ drops to false, and later sections are still looked for. This is how a damaged
// file yields as much as can be read.
class RecordReader {
 public:
  explicit RecordReader(FILE* file) : file_(file) {}

  // The name comes from sign-in, never from the file.
  void UserName(const char*) {}
  // From the start of the file: sections may stand in any order. A missing
  // section leaves the position at the end, so its lines read nothing.
  void Section(const char* tag) { Found(SeekStringOnFile(file_, tag, kSeekFromStart) >= 0); }
  void Text(const char* line) { Scan(line, {}); }
  void Int(const char* format, int& value) { Scan(format, {&value}); }
  void Ints(const char* format, int& a, int& b) { Scan(format, {&a, &b}); }
  // Fields are stored as the scan goes, so a date line that breaks after its first number leaves
  // the new day beside the old month and year.
  void Ints(const char* format, int& a, int& b, int& c) { Scan(format, {&a, &b, &c}); }
  void Word(const char* format, std::string& word) {
    char buffer[kPictureSourceSize];
    // The text is replaced only when a word was really read; otherwise buffer holds nothing
    // usable.
    if (Scan(format, {{buffer, sizeof buffer}}) == 1) word = buffer;
  }
  // The number is read and dropped so that the position moves past the line to the starting date.
  void StartingPercent() { Scan("    #STARTINGPERCENT %d\n", {}); }
  // The block's key positions the reading: the block is read from the first
  // occurrence of that key after the section tag. Its values go to the
  // block's own index whatever the key says.
  void ProgressKey(int) {
    char key[kTaggedWordBufferSize];
    // With no word left to read there is no key to look up, and Scan has already marked the record
    // as not whole. If two blocks carry the same key, both read the values of the first one.
    if (Scan("  %s", {{key, sizeof key}}) == 1) {
      Found(SeekStringOnFileInParent(file_, key, kProgressSection, kSeekFromStart) >= 0);
    }
  }
  // Unlike ProgressKey this does not seek. The key is skipped unchecked, so the brain blocks are
  // matched to games purely by their order.
  void BrainKey(int) { Scan("  %s", {}); }
  // Each unindented flag is found by itself from the start of the file.
  void Flag(const char* format, int& value) {
    // For "#HASCLICKEDFINALNOTE %d\n" the search uses "#HASCLICKEDFINALNOTE", and the scan then
    // reads just the number behind it. A flag that is not found keeps its value.
    const std::string tag = TagOf(format);
    if (Found(SeekStringOnFile(file_, tag.c_str(), kSeekFromStart) >= 0)) Scan(" %d", {&value});
  }

  // Whether every section, block and line of the record was there as the
  // writer writes it.
  bool Whole() const { return whole_; }

 private:
  // The reader's line scans go through here so that a mismatch is noted in one place. The count is
  // returned for callers that must know whether a word was stored.
  int Scan(const char* format, std::initializer_list<ScanTarget> targets) {
    bool matched = false;
    const int conversions = ScanFormat(file_, format, targets, &matched);
    Found(matched);
    return conversions;
  }
  bool Found(bool found) {
    // Once false, whole_ stays false: a later match cannot make up for an earlier gap.
    whole_ = whole_ && found;
    return found;
  }

  FILE* file_;
  bool whole_ = true;
};

}  // namespace

// One walk serves both directions, so the written and read formats cannot drift apart. Record is
// const when writing and mutable when reading, and the auto& names below follow that. The order of
// lines within a section is part of the file format: moving or inserting a line puts existing
// files out of step from there to the section's end.
template <class Record, class Visitor>
void CPlayerStat::VisitRecordFile(Record& r, Visitor& v) {
  v.UserName(r.m_PlayerName.c_str());

  auto& fw = r.m_FWGame;
  v.Section("#FWGAME");
  v.Int("  #LAST_GAME_PLAYED %d\n", fw.lastGamePlayed);
  v.Int("  #LAST_LEVEL_PLAYED %d\n", fw.lastLevelPlayed);
  v.Int("  #HAS_SEEN_DEMO %d\n", fw.hasSeenDemo);
  v.Int("  #HAS_PLAYED_DOWNMESSAGE %d\n", fw.hasPlayedDownMessage);

  auto& rb = r.m_RBGame;
  v.Section("#RBGAME");
  v.Int("  #LAST_LEVEL_PLAYED %d\n", rb.lastLevelPlayed);
  v.Int("  #HAS_SEEN_DEMO %d\n", rb.hasSeenDemo);
  v.Int("  #FIRST_TIME_ENTERING %d\n", rb.firstTimeEntering);
  v.Int("  #WINNER_1PLAYER %d\n", rb.winner1Player);
  v.Int("  #WINNER_2PLAYERS %d\n", rb.winner2Players);

  auto& crit = r.m_CritGame;
  v.Section("#CRITGAME");
  // Repeated tags carry no index: the first line is entry 0, the second entry 1. The array's
  // length is therefore part of the format too.
  for (auto& earned : crit.critEarned) v.Int("  #CRITEARNED %d\n", earned);
  v.Int("  #HAS_SEEN_DEMO %d\n", crit.hasSeenDemo);

  auto& picMatch = r.m_PicMatchGame;
  v.Section("#PICMATCHGAME");
  v.Int("  #CURRENTPUZZLE %d\n", picMatch.currentPuzzle);
  v.Int("  #FIRSTTIME %d\n", picMatch.firstTime);

  auto& sort = r.m_SortGame;
  v.Section("#SORTGAME");
  v.Int("  #CURRENTITEM %d\n", sort.currentItem);
  v.Int("  #FIRSTTIME %d\n", sort.firstTime);

  auto& pyramid = r.m_PyramidGame;
  v.Section("#PYRAMIDGAME");
  v.Int("  #CURRENTTILESET %d\n", pyramid.currentTileSet);
  v.Int("  #CURRENTLAYOUT %d\n", pyramid.currentLayout);
  v.Int("  #LASTLEVELPLAYED %d\n", pyramid.lastLevelPlayed);
  v.Int("  #LASTLEVELALTERNATEPLAYED %d\n", pyramid.lastLevelAlternatePlayed);
  v.Int("  #LAST1PLAYERGAMEFIRSTTURNPLAYER %d\n", pyramid.last1PlayerGameFirstTurnPlayer);
  v.Int("  #LAST2PLAYERSGAMEFIRSTTURNPLAYER %d\n", pyramid.last2PlayersGameFirstTurnPlayer);
  v.Int("  #FIRSTTIMEEVER %d\n", pyramid.firstTimeEver);
  v.Int("  #FIRSTTIMEEVER1P %d\n", pyramid.firstTimeEver1P);
  v.Int("  #FIRSTTIMEEVER2P %d\n", pyramid.firstTimeEver2P);
  // The sticker lines below have no tags of their own, so this heading has to be consumed before
  // the pairs are read. A sticker fresh from the shuffle with number 7 is written as "7 -1".
  v.Text("  #STICKERS\n");
  for (auto& sticker : pyramid.stickers) v.Ints("    %d %d\n", sticker.number, sticker.second);

  auto& art = r.m_ArtGame;
  v.Section("#ARTGAME");
  v.Int("  #FIRSTTIME %d\n", art.firstTime);
  v.Int("  #OPENINGVO %d\n", art.openingVo);
  v.Int("  #SHAPEVO %d\n", art.shapeVo);
  v.Int("  #PICTURE %d\n", art.picture);
  // Two separate runs, with all the showPic lines before the first picFini line, not pairs as in
  // the composition and gold sections.
  for (auto& show : art.showPic) v.Int("  #SHOWPIC %d\n", show);
  for (auto& fini : art.picFini) v.Int("  #PICFINI %d\n", fini);

  auto& curtain = r.m_CurtainGame;
  v.Section("#CURTAINGAME");
  v.Int("  #FIRSTTIME %d\n", curtain.firstTime);
  v.Int("  #PLAYMATCHVO %d\n", curtain.playMatchVo);
  // Shows what a missing line costs. Without #LEVEL in the file, this scan takes the "#" of
  // #SESSION, stops at "S" and leaves it unread. The following formats want "#", so the fields
  // from session to sessionFini keep their values until Section seeks #MATCHGAME.
  v.Int("  #LEVEL %d\n", curtain.level);
  v.Int("  #SESSION %d\n", curtain.session);
  v.Int("  #DEMO12PLAYED %d\n", curtain.demo12Played);
  v.Int("  #DEMO3PLAYED %d\n", curtain.demo3Played);
  v.Int("  #FINIALLPAIRS %d\n", curtain.finiAllPairs);
  for (auto& fini : curtain.sessionFini) v.Int("  #SESSIONFINI %d\n", fini);

  auto& match = r.m_MatchGame;
  v.Section("#MATCHGAME");
  v.Int("  #FIRSTTIME %d\n", match.firstTime);
  v.Int("  #STATUS %d\n", match.status);
  v.Int("  #GAME %d\n", match.game);
  v.Int("  #LEVEL %d\n", match.level);
  v.Int("  #CASE %d\n", match.letterCase);

  v.Section(kProgressSection);
  // A block is 58 lines: the key, the starting percent and date, two totals, 17 sessions of three
  // lines, and the two starting counts.
  for (int g = 0; g < kNumStatGames; ++g) {
    auto& p = r.m_Progress[static_cast<std::size_t>(g)];
    v.ProgressKey(g);
    v.StartingPercent();
    // The reader accepts any white space around the slashes and in place of the tab, so "3/9/2024"
    // reads the same as "3 / 9 / 2024".
    v.Ints("\t#STARTINGDATE %d / %d / %d\n", p.startingDay, p.startingMonth, p.startingYear);
    v.Int("    #TOTALCORRECT %d\n", p.totalCorrect);
    v.Int("    #TOTALINCORRECT %d\n", p.totalIncorrect);
    // Session 0, the newest, comes first. Count and date lines alternate, so one lost line shifts
    // the rest of this game's block.
    for (std::size_t s = 0; s < kNumSessions; ++s) {
      v.Int("    #CORRECT %d\n", p.correct[s]);
      v.Int("    #INCORRECT %d\n", p.incorrect[s]);
      v.Ints("\t#DATE %d / %d / %d\n", p.day[s], p.month[s], p.year[s]);
    }
    v.Int("\t#STARTINGCORRECT %d\n", p.startingCorrect);
    v.Int("\t#STARTINGINCORRECT %d\n", p.startingIncorrect);
  }

  // The item lines below use the same tag as this section line. The search from the start of the
  // file finds the right one because the section line stands before them.
  v.Section(kBrainSection);
  for (int g = 0; g < kNumStatGames; ++g) {
    auto& b = r.m_Brain[static_cast<std::size_t>(g)];
    v.BrainKey(g);
    // All 30 slots are written whatever itemCount says, which keeps the blocks equally long for a
    // reader that goes by position.
    for (auto& status : b.itemStatus) v.Int("    #BRAINSTATUS %d\n", status);
    v.Int("    #BRAINREWARDSTATUS %d\n", b.rewardStatus);
    v.Int("    #BRAINISCOMPLETELYFILLED %d\n", b.completelyFilled);
  }

  // The flags belong to no section and are looked up one by one, so their order in the file does
  // not matter to the reader. Brain 1 is stored at index 0.
  v.Flag("#HASFINISHEDBRAIN1 %d\n", r.m_HasFinishedBrain[0]);
  v.Flag("#HASFINISHEDBRAIN2 %d\n", r.m_HasFinishedBrain[1]);
  v.Flag("#HASFINISHEDBRAIN3 %d\n", r.m_HasFinishedBrain[2]);
  v.Flag("#HASEARNEDCERTIFICATEBRAIN1 %d\n", r.m_HasEarnedCertificate[0]);
  v.Flag("#HASEARNEDCERTIFICATEBRAIN2 %d\n", r.m_HasEarnedCertificate[1]);
  v.Flag("#HASEARNEDCERTIFICATEBRAIN3 %d\n", r.m_HasEarnedCertificate[2]);
  v.Flag("#HASCLICKEDFINALNOTE %d\n", r.m_nHasClickedFinalNote);

  auto& face = r.m_FaceGame;
  // The flag lookups leave the position wherever the last tag was found; this seek sets it again
  // for the lines that follow.
  v.Section("#FACEGAME");
  v.Int("  #LASTLEVELPLAYED %d\n", face.lastLevelPlayed);
  v.Int("  #LASTSECTIONPLAYED %d\n", face.lastSectionPlayed);
  // The tag's spelling is what existing files hold. Correcting it would make this line and the
  // rest of the section fail to match.
  v.Int("  #HASSSENDEMO %d\n", face.hasSeenDemo);
  v.Int("  #JUSTCHANGEDLEVEL %d\n", face.justChangedLevel);

  auto& cross = r.m_CrossGame;
  v.Section("#CROSSGAME");
  v.Int("  #FIRSTTIMECURSIVE %d\n", cross.firstTimeCursive);
  v.Int("  #LASTLEVELPLAYED %d\n", cross.lastLevelPlayed);
  v.Int("  #LASTSECTIONPLAYED %d\n", cross.lastSectionPlayed);
  v.Int("  #JUSTCHANGEDLEVEL %d\n", cross.justChangedLevel);
  v.Int("  #HASSSENDEMO %d\n", cross.hasSeenDemo);
  v.Int("  #LASTFIRSTTURNPLAYER %d\n", cross.lastFirstTurnPlayer);
  v.Int("  #NUMCONSECUTIVEWINS %d\n", cross.numConsecutiveWins);
  v.Int("  #NUMCONSECUTIVELOSS %d\n", cross.numConsecutiveLoss);
  v.Int("  #LASTDIFFICULTY %d\n", cross.lastDifficulty);
  v.Int("  #HASLOSTPREVIOUSLY %d\n", cross.hasLostPreviously);

  auto& four = r.m_FourRowGame;
  v.Section("#FOURROWGAME");
  v.Int("  #HASSEENDEMO %d\n", four.hasSeenDemo);
  v.Int("  #WIMBELWENTFIRSTLASTTIME %d\n", four.wimbelWentFirstLastTime);
  v.Int("  #LASTDIFFICULTY %d\n", four.lastDifficulty);
  v.Int("  #NUMCONSECUTIVEWINS %d\n", four.numConsecutiveWins);
  v.Int("  #NUMCONSECUTIOVELOSS %d\n", four.numConsecutiveLoss);
  v.Int("  #NUMCANDIESEARNEDBYWIMBEL %d\n", four.numCandiesEarnedByWimbel);
  v.Int("  #NUMCANDIESEARNEDBYPLAYER2 %d\n", four.numCandiesEarnedByPlayer2);
  v.Int("  #NUMCANDIESEARNEDBYCOMPUTER %d\n", four.numCandiesEarnedByComputer);
  v.Int("  #LASTFIRSTTURNPLAYER %d\n", four.lastFirstTurnPlayer);
  v.Int("  #FIRSTTIMEPLAYING1PLAYER %d\n", four.firstTimePlaying1Player);
  v.Int("  #FIRSTTIMEPLAYING2PLAYERS %d\n", four.firstTimePlaying2Players);
  v.Int("  #LASTPOPUPSEQUENCE %d\n", four.lastPopupSequence);

  auto& name = r.m_NameGame;
  v.Section("#NAMEGAME");
  v.Int("  #CONTINENTINDEX %d\n", name.continentIndex);
  v.Int("  #FIRSTTIMEPLAYING %d\n", name.firstTimePlaying);
  v.Int("  #SEQUENCEINDEX %d\n", name.sequenceIndex);
  v.Int("  #HASSEENSECONDDEMO %d\n", name.hasSeenSecondDemo);

  auto& composition = r.m_Composition;
  v.Section("#COMPOSITION");
  // Status and source alternate, one pair per picture. The source has to be a single word, or the
  // next #PICTURESTATUS line would no longer be where the reader expects it.
  for (std::size_t i = 0; i < kNumCompositionPictures; ++i) {
    v.Int("  #PICTURESTATUS %d\n", composition.pictureStatus[i]);
    v.Word("  #PICTURESOURCE %s\n", composition.pictureSource[i]);
  }
  v.Int("  #CURRENTPICTURE %d\n", composition.currentPicture);
  v.Int("  #NUMCOMPLETED %d\n", composition.numCompleted);
  v.Int("  #HASSEENDEMO %d\n", composition.hasSeenDemo);
  v.Int("  #FIRSTTIMEPLAYER %d\n", composition.firstTimePlayer);
  v.Int("  #FIRSTTIMEPLAYERNONFREEMODE %d\n", composition.firstTimePlayerNonFreeMode);
  v.Int("  #FIRSTTIMEREC %d\n", composition.firstTimeRec);

  auto& gold = r.m_Gold;
  v.Section("#GOLD");
  // Each chest's flag is followed directly by its pieces, so the two arrays are walked together.
  for (std::size_t i = 0; i < kNumGoldChests; ++i) {
    v.Int("  #CHESTEARNED %d\n", gold.chestEarned[i]);
    v.Int("  #PIECESEARNED %d\n", gold.piecesEarned[i]);
  }
  v.Int("  #LEVEL %d\n", gold.level);
  v.Int("  #FIRSTTIMEPLAYING %d\n", gold.firstTimePlaying);
  v.Int("  #FIRSTTIMEEARNEDCHEST %d\n", gold.firstTimeEarnedChest);
  v.Int("  #LASTBLINKEDCHEST %d\n", gold.lastBlinkedChest);

  auto& season = r.m_SeasonGame;
  v.Section("#SEASONGAME");
  v.Int("  #FIRSTTIME %d\n", season.firstTime);
  for (auto& fini : season.levelFini) v.Int("  #LEVELFINI %d\n", fini);
  v.Int("  #COMBOMP %d\n", season.comboMp);

  auto& lotto = r.m_LLottoGame;
  v.Section("#LLOTTOGAME");
  v.Int("  #FIRSTTIME %d\n", lotto.firstTime);
  // A new section can be added after this one without disturbing the reading of those above, but a
  // file written before it existed will then read as not whole.
  v.Int("  #CATEGORY %d\n", lotto.category);
}

// Writes from the stream's current position and neither closes nor flushes it; that is left to the
// caller. A null stream writes nothing.
void CPlayerStat::WriteRecordFile(FILE* file) const {
  if (file == nullptr) return;
  RecordWriter writer(file);
  VisitRecordFile(*this, writer);
}

// Values are overwritten as they are read, so a false result can leave a mix of file values and
// earlier ones. Load builds on that mix when it replaces a damaged file. A null stream returns
// false with nothing changed.
bool CPlayerStat::ReadRecordFile(FILE* file) {
  if (file == nullptr) return false;
  RecordReader reader(file);
  VisitRecordFile(*this, reader);
  // A pair of AddIncorrect and AddCorrect does not span a reload.
  m_HalfSession.fill(0);
  return reader.Whole();
}
