// The brain screen.
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

constexpr MediaFile kFiles[] = {
    // The brain screen's sections (data\brain\english\brain.dat): an icon
    // and three voices for each activity.
    {"bitmap\\brain\\i_rbuild.jpg", K::kPicture, 90, 60, 0, "Rhyme|builder"},
    {"bitmap\\brain\\i_mommies.jpg", K::kPicture, 90, 60, 0, "Mommies|and babies"},
    {"bitmap\\brain\\i_art.jpg", K::kPicture, 90, 60, 0, "Art|corner"},
    {"bitmap\\brain\\i_wordmk.jpg", K::kPicture, 90, 60, 0, "Word|maker"},
    {"bitmap\\brain\\i_block.jpg", K::kPicture, 90, 60, 0, "Block|hunt"},
    {"bitmap\\brain\\i_rroad.jpg", K::kPicture, 90, 60, 0, "Rhyming|road"},
    {"bitmap\\brain\\i_sort.jpg", K::kPicture, 90, 60, 0, "Sorting|machine"},
    {"bitmap\\brain\\i_critter.jpg", K::kPicture, 90, 60, 0, "Critters"},
    {"bitmap\\brain\\i_puzzle.jpg", K::kPicture, 90, 60, 0, "Picture|puzzle"},
    {"bitmap\\brain\\i_colbook.jpg", K::kPicture, 90, 60, 0, "Colouring|book"},
    {"bitmap\\brain\\i_heads.jpg", K::kPicture, 90, 60, 0, "Talking|heads"},
    {"bitmap\\brain\\i_cross.jpg", K::kPicture, 90, 60, 0, "Crossword"},
    {"bitmap\\brain\\i_candy.jpg", K::kPicture, 90, 60, 0, "Candy|time"},
    {"bitmap\\brain\\i_name.jpg", K::kPicture, 90, 60, 0, "Name|game"},
    {"bitmap\\brain\\i_season.jpg", K::kPicture, 90, 60, 0, "Four|seasons"},
    {"bitmap\\brain\\i_sound.jpg", K::kPicture, 90, 60, 0, "See a|sound"},
    {"audio\\b_rbuild.wav", K::kVoice, 0, 0, 0, "Rhyme builder."},
    {"audio\\b_rbuildl.wav", K::kVoice, 0, 0, 0, "Play rhyme builder to fill in more of this part."},
    {"audio\\b_rbuildf.wav", K::kVoice, 0, 0, 0, "You filled in all of rhyme builder!"},
    {"audio\\b_mommies.wav", K::kVoice, 0, 0, 0, "Mommies and babies."},
    {"audio\\b_mommiesl.wav", K::kVoice, 0, 0, 0, "Play mommies and babies to fill in more of this part."},
    {"audio\\b_mommiesf.wav", K::kVoice, 0, 0, 0, "You filled in all of mommies and babies!"},
    {"audio\\b_art.wav", K::kVoice, 0, 0, 0, "The art corner."},
    {"audio\\b_artl.wav", K::kVoice, 0, 0, 0, "Paint in the art corner to fill in more of this part."},
    {"audio\\b_artf.wav", K::kVoice, 0, 0, 0, "You filled in all of the art corner!"},
    {"audio\\b_wordmk.wav", K::kVoice, 0, 0, 0, "The word maker."},
    {"audio\\b_wordmkl.wav", K::kVoice, 0, 0, 0, "Play the word maker to fill in more of this part."},
    {"audio\\b_wordmkf.wav", K::kVoice, 0, 0, 0, "You filled in all of the word maker!"},
    {"audio\\b_block.wav", K::kVoice, 0, 0, 0, "Block hunt."},
    {"audio\\b_blockl.wav", K::kVoice, 0, 0, 0, "Play block hunt to fill in more of this part."},
    {"audio\\b_blockf.wav", K::kVoice, 0, 0, 0, "You filled in all of block hunt!"},
    {"audio\\b_rroad.wav", K::kVoice, 0, 0, 0, "The rhyming road."},
    {"audio\\b_rroadl.wav", K::kVoice, 0, 0, 0, "Play the rhyming road to fill in more of this part."},
    {"audio\\b_rroadf.wav", K::kVoice, 0, 0, 0, "You filled in all of the rhyming road!"},
    {"audio\\b_sort.wav", K::kVoice, 0, 0, 0, "The sorting machine."},
    {"audio\\b_sortl.wav", K::kVoice, 0, 0, 0, "Play the sorting machine to fill in more of this part."},
    {"audio\\b_sortf.wav", K::kVoice, 0, 0, 0, "You filled in all of the sorting machine!"},
    {"audio\\b_critter.wav", K::kVoice, 0, 0, 0, "The critter collection."},
    {"audio\\b_critterl.wav", K::kVoice, 0, 0, 0, "Collect more critters to fill in more of this part."},
    {"audio\\b_critterf.wav", K::kVoice, 0, 0, 0, "You filled in all of the critter collection!"},
    {"audio\\b_puzzle.wav", K::kVoice, 0, 0, 0, "Picture puzzle."},
    {"audio\\b_puzzlel.wav", K::kVoice, 0, 0, 0, "Solve picture puzzles to fill in more of this part."},
    {"audio\\b_puzzlef.wav", K::kVoice, 0, 0, 0, "You filled in all of picture puzzle!"},
    {"audio\\b_colbook.wav", K::kVoice, 0, 0, 0, "The colouring book."},
    {"audio\\b_colbookl.wav", K::kVoice, 0, 0, 0, "Colour more pictures to fill in more of this part."},
    {"audio\\b_colbookf.wav", K::kVoice, 0, 0, 0, "You filled in all of the colouring book!"},
    {"audio\\b_heads.wav", K::kVoice, 0, 0, 0, "Talking heads."},
    {"audio\\b_headsl.wav", K::kVoice, 0, 0, 0, "Play talking heads to fill in more of this part."},
    {"audio\\b_headsf.wav", K::kVoice, 0, 0, 0, "You filled in all of talking heads!"},
    {"audio\\b_cross.wav", K::kVoice, 0, 0, 0, "The crossword."},
    {"audio\\b_crossl.wav", K::kVoice, 0, 0, 0, "Play the crossword to fill in more of this part."},
    {"audio\\b_crossf.wav", K::kVoice, 0, 0, 0, "You filled in all of the crossword!"},
    {"audio\\b_candy.wav", K::kVoice, 0, 0, 0, "Candy time."},
    {"audio\\b_candyl.wav", K::kVoice, 0, 0, 0, "Play candy time to fill in more of this part."},
    {"audio\\b_candyf.wav", K::kVoice, 0, 0, 0, "You filled in all of candy time!"},
    {"audio\\b_name.wav", K::kVoice, 0, 0, 0, "The name game."},
    {"audio\\b_namel.wav", K::kVoice, 0, 0, 0, "Play the name game to fill in more of this part."},
    {"audio\\b_namef.wav", K::kVoice, 0, 0, 0, "You filled in all of the name game!"},
    {"audio\\b_season.wav", K::kVoice, 0, 0, 0, "The four seasons."},
    {"audio\\b_seasonl.wav", K::kVoice, 0, 0, 0, "Colour the four seasons to fill in more of this part."},
    {"audio\\b_seasonf.wav", K::kVoice, 0, 0, 0, "You filled in all of the four seasons!"},
    {"audio\\b_sound.wav", K::kVoice, 0, 0, 0, "See a sound."},
    {"audio\\b_soundl.wav", K::kVoice, 0, 0, 0, "Play see a sound to fill in more of this part."},
    {"audio\\b_soundf.wav", K::kVoice, 0, 0, 0, "You filled in all of see a sound!"},
};

}  // namespace

DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
