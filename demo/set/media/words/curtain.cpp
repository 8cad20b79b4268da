// The Rored Azurado: its backdrop and word frame (the eight pairs' letters
// at the frame's grid, under masks the game draws), the picture cards of the
// 26 letters (five looks each: the level-0 letter, matched, the level-1
// letter, matched, the level-2 picture), the words under them, the flying
// letters, the hint bubble's letters, the session buttons (up, over, down),
// the bird's six strips, the eight pairs' animations, the bird's lines, the
// letters' clips (the letter matching's too), words and pairs, the effects
// and the seven sessions' tunes.
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

// A card and the word under it.
constexpr int kCardSide = 80;
// The word is as wide as its card, 80 pixels, so the two line up when one stands under the other.
// The yellow underline undLYel1.jpg takes its width from kWordWidth as well and stays as long as
// the word picture when this changes. The cards use kCardSide, so widening one alone breaks the
// match. Each word also ties several rows together: "apple" is the last label of the A card, the
// name and text of a word picture, and the name of a clip under the bird's word folder.
constexpr int kWordWidth = 80, kWordHeight = 20;
// The frame's cells: a letter or its mask.
constexpr int kCellWidth = 11, kCellHeight = 18;
// One frame of the bird, which is square. All six strips share this size, so the bird keeps its
// place and scale when the game changes from one strip to another. Only the number of frames
// differs: 38 for talking and 4 for each of the others. It equals the card's side but is a
// constant of its own, so cards and bird can be resized separately.
constexpr int kBirdSide = 80;
// The size of the pairs' animations, the same for all eight. The picture framFlic.jpg is 200 by
// 150, 6 pixels more each way, which leaves a border of 3 pixels on every side when the animation
// is centred on it. That picture's size is written out in its row, so a change here has to be
// carried over there by hand.
constexpr int kFlicWidth = 194, kFlicHeight = 144;
constexpr int kFlicFrames = 12;

// The word frame's letters stand on a grid: x is 12 + 11 * cell and y is 11 + 22 * row, both
// counted from 0, with an empty cell between the two words. The V of "can van" is in row 6, cell
// 4: x 12 + 44 = 56, y 11 + 132 = 143. Rows are 22 apart and cells 18 high, so 4 pixels remain for
// the underlines, which are 3 high and 33, 44 or 55 wide for words of 3, 4 or 5 letters. The texts
// spell out 11 and 18, so changing kCellWidth or kCellHeight means editing every title too.
constexpr MediaFile kFiles[] = {
    // The backdrop: the word frame stands at the top left, the cards to its
    // right, the bird below the frame, the session buttons along the bottom.
    {"bitmap\\curtain\\bkgd03.jpg", K::kBackdrop, 640, 480, 0,
     "ground 250 236 196; hills 400"},
    // The frame at (0, 33): each pair's letters at its row's cells.
    {"bitmap\\curtain\\wordFram.jpg", K::kBackdrop, 130, 190, 0,
     "ground 52 84 140; title 12 11 11 18: R; title 23 11 11 18: I; title 34 11 11 18: P; "
     "title 56 11 11 18: Z; title 67 11 11 18: I; title 78 11 11 18: P; "
     "title 12 33 11 18: K; title 23 33 11 18: I; title 34 33 11 18: D; "
     "title 56 33 11 18: L; title 67 33 11 18: I; title 78 33 11 18: D; "
     "title 12 55 11 18: Q; title 23 55 11 18: U; title 34 55 11 18: A; "
     "title 45 55 11 18: I; title 56 55 11 18: L; title 78 55 11 18: M; "
     "title 89 55 11 18: A; title 100 55 11 18: I; title 111 55 11 18: L; "
     "title 12 77 11 18: B; title 23 77 11 18: O; title 34 77 11 18: X; "
     "title 56 77 11 18: F; title 67 77 11 18: O; title 78 77 11 18: X; "
     "title 12 99 11 18: J; title 23 99 11 18: E; title 34 99 11 18: T; "
     "title 56 99 11 18: W; title 67 99 11 18: E; title 78 99 11 18: T; "
     "title 12 121 11 18: R; title 23 121 11 18: U; title 34 121 11 18: G; "
     "title 56 121 11 18: H; title 67 121 11 18: U; title 78 121 11 18: G; "
     "title 12 143 11 18: C; title 23 143 11 18: A; title 34 143 11 18: N; "
     "title 56 143 11 18: V; title 67 143 11 18: A; title 78 143 11 18: N; "
     "title 12 165 11 18: H; title 23 165 11 18: A; title 34 165 11 18: Y; "
     "title 56 165 11 18: S; title 67 165 11 18: A; title 78 165 11 18: Y"},
    // A cell's mask: a plain tile over its letter; the yellow underlines.
    {"bitmap\\curtain\\maskUndl.jpg", K::kBackdrop, kCellWidth, kCellHeight, 0, "ground 236 236 244"},
    {"bitmap\\curtain\\undLYel3.jpg", K::kBackdrop, 33, 3, 0, "ground 250 210 40"},
    {"bitmap\\curtain\\undLYel4.jpg", K::kBackdrop, 44, 3, 0, "ground 250 210 40"},
    {"bitmap\\curtain\\undLYel5.jpg", K::kBackdrop, 55, 3, 0, "ground 250 210 40"},
    {"bitmap\\curtain\\undLYel1.jpg", K::kBackdrop, kWordWidth, 4, 0, "ground 250 210 40"},
    {"bitmap\\curtain\\flyLetrs.jpg", K::kLabelStrip, kCellWidth, kCellHeight, 26,
     "A|B|C|D|E|F|G|H|I|J|K|L|M|N|O|P|Q|R|S|T|U|V|W|X|Y|Z"},
    // The hint bubble is blank: the hint letter is drawn in it.
    {"bitmap\\curtain\\bubble02.jpg", K::kPicture, 110, 70, 0, ""},
    {"bitmap\\curtain\\letHintU.jpg", K::kLabelStrip, 30, 36, 26,
     "A|B|C|D|E|F|G|H|I|J|K|L|M|N|O|P|Q|R|S|T|U|V|W|X|Y|Z"},
    {"bitmap\\curtain\\letHintL.jpg", K::kLabelStrip, 30, 36, 26,
     "a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|w|x|y|z"},
    {"bitmap\\curtain\\framFlic.jpg", K::kPicture, 200, 150, 0, ""},
    {"bitmap\\curtain\\hand.jpg", K::kIcon, 40, 40, 0, "hand"},
    {"bitmap\\\\curtain\\\\button01.jpg", K::kLabelStrip, 56, 36, 3, "1|> 1 <|[1]"},
    {"bitmap\\\\curtain\\\\button02.jpg", K::kLabelStrip, 56, 36, 3, "2|> 2 <|[2]"},
    {"bitmap\\\\curtain\\\\button03.jpg", K::kLabelStrip, 56, 36, 3, "3|> 3 <|[3]"},
    {"bitmap\\\\curtain\\\\button04.jpg", K::kLabelStrip, 56, 36, 3, "4|> 4 <|[4]"},
    {"bitmap\\\\curtain\\\\button05.jpg", K::kLabelStrip, 56, 36, 3, "5|> 5 <|[5]"},
    {"bitmap\\\\curtain\\\\button06.jpg", K::kLabelStrip, 56, 36, 3, "6|> 6 <|[6]"},
    {"bitmap\\\\curtain\\\\button07.jpg", K::kLabelStrip, 56, 36, 3, "7|> 7 <|[7]"},
    // The bird: hover, talk, fly left, point left, fly right, point right.
    {"bitmap\\curtain\\d_Hvr01d.jpg", K::kStrip, kBirdSide, kBirdSide, 4, "bird"},
    {"bitmap\\curtain\\d_Tlk01d.jpg", K::kStrip, kBirdSide, kBirdSide, 38, "bird talks"},
    {"bitmap\\curtain\\d_pth01c.jpg", K::kStrip, kBirdSide, kBirdSide, 4, "fly left"},
    {"bitmap\\curtain\\d_pnt01c.jpg", K::kStrip, kBirdSide, kBirdSide, 4, "< points"},
    {"bitmap\\curtain\\d_pth01d.jpg", K::kStrip, kBirdSide, kBirdSide, 4, "fly right"},
    {"bitmap\\curtain\\d_pnt01d.jpg", K::kStrip, kBirdSide, kBirdSide, 4, "points >"},
    // The cards, and each letter's word under its card.
    {"bitmap\\\\curtain\\\\Alower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "A|A yes|a|a yes|apple"},
    {"bitmap\\\\curtain\\\\Blower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "B|B yes|b|b yes|balloon"},
    {"bitmap\\\\curtain\\\\Clower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "C|C yes|c|c yes|carrot"},
    {"bitmap\\\\curtain\\\\Dlower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "D|D yes|d|d yes|dog"},
    {"bitmap\\\\curtain\\\\Elower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "E|E yes|e|e yes|elephant"},
    {"bitmap\\\\curtain\\\\Flower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "F|F yes|f|f yes|fish"},
    {"bitmap\\\\curtain\\\\Glower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "G|G yes|g|g yes|grapes"},
    {"bitmap\\\\curtain\\\\Hlower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "H|H yes|h|h yes|heart"},
    {"bitmap\\\\curtain\\\\Ilower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "I|I yes|i|i yes|icecream"},
    {"bitmap\\\\curtain\\\\Jlower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "J|J yes|j|j yes|jar"},
    {"bitmap\\\\curtain\\\\Klower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "K|K yes|k|k yes|kite"},
    {"bitmap\\\\curtain\\\\Llower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "L|L yes|l|l yes|light"},
    {"bitmap\\\\curtain\\\\Mlower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "M|M yes|m|m yes|moon"},
    {"bitmap\\\\curtain\\\\Nlower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "N|N yes|n|n yes|nose"},
    {"bitmap\\\\curtain\\\\Olower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "O|O yes|o|o yes|owl"},
    {"bitmap\\\\curtain\\\\Plower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "P|P yes|p|p yes|present"},
    {"bitmap\\\\curtain\\\\Qlower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "Q|Q yes|q|q yes|queen"},
    {"bitmap\\\\curtain\\\\Rlower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "R|R yes|r|r yes|ring"},
    {"bitmap\\\\curtain\\\\Slower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "S|S yes|s|s yes|snowman"},
    {"bitmap\\\\curtain\\\\Tlower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "T|T yes|t|t yes|turtle"},
    {"bitmap\\\\curtain\\\\Ulower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "U|U yes|u|u yes|umbrella"},
    {"bitmap\\\\curtain\\\\Vlower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "V|V yes|v|v yes|vest"},
    {"bitmap\\\\curtain\\\\Wlower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "W|W yes|w|w yes|whale"},
    {"bitmap\\\\curtain\\\\Xlower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "X|X yes|x|x yes|xray"},
    {"bitmap\\\\curtain\\\\Ylower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "Y|Y yes|y|y yes|yak"},
    {"bitmap\\\\curtain\\\\Zlower.jpg", K::kLabelStrip, kCardSide, kCardSide, 5, "Z|Z yes|z|z yes|zebra"},
    {"bitmap\\\\curtain\\\\apple.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "apple"},
    {"bitmap\\\\curtain\\\\balloon.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "balloon"},
    {"bitmap\\\\curtain\\\\carrot.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "carrot"},
    {"bitmap\\\\curtain\\\\dog.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "dog"},
    {"bitmap\\\\curtain\\\\elephant.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "elephant"},
    {"bitmap\\\\curtain\\\\fish.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "fish"},
    {"bitmap\\\\curtain\\\\grapes.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "grapes"},
    {"bitmap\\\\curtain\\\\heart.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "heart"},
    {"bitmap\\\\curtain\\\\icecream.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "icecream"},
    {"bitmap\\\\curtain\\\\jar.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "jar"},
    {"bitmap\\\\curtain\\\\kite.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "kite"},
    {"bitmap\\\\curtain\\\\light.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "light"},
    {"bitmap\\\\curtain\\\\moon.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "moon"},
    {"bitmap\\\\curtain\\\\nose.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "nose"},
    {"bitmap\\\\curtain\\\\owl.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "owl"},
    {"bitmap\\\\curtain\\\\present.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "present"},
    {"bitmap\\\\curtain\\\\queen.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "queen"},
    {"bitmap\\\\curtain\\\\ring.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "ring"},
    {"bitmap\\\\curtain\\\\snowman.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "snowman"},
    {"bitmap\\\\curtain\\\\turtle.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "turtle"},
    {"bitmap\\\\curtain\\\\umbrella.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "umbrella"},
    {"bitmap\\\\curtain\\\\vest.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "vest"},
    {"bitmap\\\\curtain\\\\whale.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "whale"},
    {"bitmap\\\\curtain\\\\xray.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "xray"},
    {"bitmap\\\\curtain\\\\yak.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "yak"},
    {"bitmap\\\\curtain\\\\zebra.jpg", K::kPicture, kWordWidth, kWordHeight, 0, "zebra"},
    // The pairs' animations: a ball bouncing past the pair.
    {"flic\\\\curtain\\\\ripZip.flc", K::kFlic, kFlicWidth, kFlicHeight, kFlicFrames, "rip zip"},
    {"flic\\\\curtain\\\\ripZip.fls", K::kFlicScript, 0, 0, 0, "flic\\\\curtain\\\\ripZip.flc"},
    {"flic\\\\curtain\\\\kidLid.flc", K::kFlic, kFlicWidth, kFlicHeight, kFlicFrames, "kid lid"},
    {"flic\\\\curtain\\\\kidLid.fls", K::kFlicScript, 0, 0, 0, "flic\\\\curtain\\\\kidLid.flc"},
    {"flic\\\\curtain\\\\qualMail.flc", K::kFlic, kFlicWidth, kFlicHeight, kFlicFrames, "quail mail"},
    {"flic\\\\curtain\\\\qualMail.fls", K::kFlicScript, 0, 0, 0, "flic\\\\curtain\\\\qualMail.flc"},
    {"flic\\\\curtain\\\\boxfox.flc", K::kFlic, kFlicWidth, kFlicHeight, kFlicFrames, "box fox"},
    {"flic\\\\curtain\\\\boxfox.fls", K::kFlicScript, 0, 0, 0, "flic\\\\curtain\\\\boxfox.flc"},
    {"flic\\\\curtain\\\\jetwet.flc", K::kFlic, kFlicWidth, kFlicHeight, kFlicFrames, "jet wet"},
    {"flic\\\\curtain\\\\jetwet.fls", K::kFlicScript, 0, 0, 0, "flic\\\\curtain\\\\jetwet.flc"},
    {"flic\\\\curtain\\\\rughug.flc", K::kFlic, kFlicWidth, kFlicHeight, kFlicFrames, "rug hug"},
    {"flic\\\\curtain\\\\rughug.fls", K::kFlicScript, 0, 0, 0, "flic\\\\curtain\\\\rughug.flc"},
    {"flic\\\\curtain\\\\canVan.flc", K::kFlic, kFlicWidth, kFlicHeight, kFlicFrames, "can van"},
    {"flic\\\\curtain\\\\canVan.fls", K::kFlicScript, 0, 0, 0, "flic\\\\curtain\\\\canVan.flc"},
    {"flic\\\\curtain\\\\haySay.flc", K::kFlic, kFlicWidth, kFlicHeight, kFlicFrames, "hay say"},
    {"flic\\\\curtain\\\\haySay.fls", K::kFlicScript, 0, 0, 0, "flic\\\\curtain\\\\haySay.flc"},
    // The bird's lines.
    {"audio\\\\bird\\\\L34001.wav", K::kVoice, 0, 0, 0, "Hello! I am the rhyme bird. Let us build rhyming words together, one letter at a time!"},
    {"audio\\\\bird\\\\L34002.wav", K::kVoice, 0, 0, 0, "Click a number button to choose a set of letters."},
    {"audio\\\\bird\\\\L34003.wav", K::kVoice, 0, 0, 0, "Choose a set of letters. Click a number button."},
    {"audio\\\\bird\\\\L34004.wav", K::kVoice, 0, 0, 0, "This is the word frame. Choose a set with the number buttons, and we will fill it."},
    {"audio\\\\bird\\\\L34005.wav", K::kVoice, 0, 0, 0, "Watch me first."},
    {"audio\\\\bird\\\\L34006.wav", K::kVoice, 0, 0, 0, "I click the card with that letter."},
    {"audio\\\\bird\\\\L34007.wav", K::kVoice, 0, 0, 0, "Now it is your turn!"},
    {"audio\\\\bird\\\\L34009.wav", K::kVoice, 0, 0, 0, "Good job."},
    {"audio\\\\bird\\\\L34010.wav", K::kVoice, 0, 0, 0, "Well done."},
    {"audio\\\\bird\\\\L34011.wav", K::kVoice, 0, 0, 0, "Keep going."},
    {"audio\\\\bird\\\\L34012.wav", K::kVoice, 0, 0, 0, "The letters fly into the frame when you find them. Find the card!"},
    {"audio\\\\bird\\\\L34013.wav", K::kVoice, 0, 0, 0, "Find the letter"},
    {"audio\\\\bird\\\\L34014.wav", K::kVoice, 0, 0, 0, "on a card."},
    {"audio\\\\bird\\\\L34018.wav", K::kVoice, 0, 0, 0, "Here is a hint."},
    {"audio\\\\bird\\\\L34019.wav", K::kVoice, 0, 0, 0, "Oops! Try again."},
    {"audio\\\\bird\\\\L34027.wav", K::kVoice, 0, 0, 0, "Now the cards show pictures."},
    {"audio\\\\bird\\\\L34028.wav", K::kVoice, 0, 0, 0, "Find the letter"},
    {"audio\\\\bird\\\\L34029.wav", K::kVoice, 0, 0, 0, "Listen to the word"},
    {"audio\\\\bird\\\\L34030.wav", K::kVoice, 0, 0, 0, "That is the one!"},
    {"audio\\\\bird\\\\L34031.wav", K::kVoice, 0, 0, 0, "Your turn now!"},
    {"audio\\\\bird\\\\L34033.wav", K::kVoice, 0, 0, 0, "Which picture begins with the letter"},
    {"audio\\\\bird\\\\L34034.wav", K::kVoice, 0, 0, 0, "Do you want another set? Click its button again."},
    {"audio\\\\bird\\\\L34042.wav", K::kVoice, 0, 0, 0, "You did it! You finished every rhyme!"},
    {"audio\\\\bird\\\\L34043.wav", K::kVoice, 0, 0, 0, "Listen to the rhymes again."},
    {"audio\\\\bird\\\\L34044.wav", K::kVoice, 0, 0, 0, "Click a row to hear its rhyme, or a number to play again."},
    {"audio\\\\bird\\\\L34045.wav", K::kVoice, 0, 0, 0, "Click a row of the frame to hear its rhyme."},
    {"audio\\\\bird\\\\L34046.wav", K::kVoice, 0, 0, 0, "Click a rhyme in the frame!"},
    {"audio\\\\bird\\\\L34047.wav", K::kVoice, 0, 0, 0, "begins with the letter"},
    {"audio\\\\bird\\\\L34055.wav", K::kVoice, 0, 0, 0, "Choose another set of letters."},
    {"audio\\\\bird\\\\L34056.wav", K::kVoice, 0, 0, 0, "You have finished that set already."},
    {"audio\\\\bird\\\\L34057.wav", K::kVoice, 0, 0, 0, "You finished the set!"},
    {"audio\\\\bird\\\\L34058.wav", K::kVoice, 0, 0, 0, "Here is the letter"},
    {"audio\\\\bird\\\\L34059.wav", K::kVoice, 0, 0, 0, "To play that set again, click its button once more."},
    {"audio\\\\bird\\\\L34008.wav", K::kVoice, 0, 0, 0, "Find the letter"},
    {"audio\\\\bird\\\\L34051.wav", K::kVoice, 0, 0, 0, "Where is the letter"},
    {"audio\\\\bird\\\\L34052.wav", K::kVoice, 0, 0, 0, "Click the letter"},
    {"audio\\\\bird\\\\L34025.wav", K::kVoice, 0, 0, 0, "Great! Here comes the letter!"},
    {"audio\\\\bird\\\\L34048.wav", K::kVoice, 0, 0, 0, "Yes! Watch it fly!"},
    {"audio\\\\bird\\\\L34049.wav", K::kVoice, 0, 0, 0, "Right! Into the frame it goes!"},
    {"audio\\\\bird\\\\L34050.wav", K::kVoice, 0, 0, 0, "Good! Look where it lands!"},
    {"audio\\\\bird\\\\L34032.wav", K::kVoice, 0, 0, 0, "Which picture starts with"},
    {"audio\\\\bird\\\\L34053.wav", K::kVoice, 0, 0, 0, "Find the picture for"},
    {"audio\\\\bird\\\\L34054.wav", K::kVoice, 0, 0, 0, "Click the picture that begins with"},
    {"audio\\\\bird\\\\L34036.wav", K::kVoice, 0, 0, 0, "Super!"},
    {"audio\\\\bird\\\\L34037.wav", K::kVoice, 0, 0, 0, "Wonderful!"},
    {"audio\\\\bird\\\\L34038.wav", K::kVoice, 0, 0, 0, "Hooray!"},
    // The letters' names (the letter matching says them too), their words and the pairs' words.
    {"audio\\\\bird\\\\letter\\\\A.wav", K::kVoice, 0, 0, 0, "A"},
    {"audio\\\\bird\\\\letter\\\\B.wav", K::kVoice, 0, 0, 0, "B"},
    {"audio\\\\bird\\\\letter\\\\C.wav", K::kVoice, 0, 0, 0, "C"},
    {"audio\\\\bird\\\\letter\\\\D.wav", K::kVoice, 0, 0, 0, "D"},
    {"audio\\\\bird\\\\letter\\\\E.wav", K::kVoice, 0, 0, 0, "E"},
    {"audio\\\\bird\\\\letter\\\\F.wav", K::kVoice, 0, 0, 0, "F"},
    {"audio\\\\bird\\\\letter\\\\G.wav", K::kVoice, 0, 0, 0, "G"},
    {"audio\\\\bird\\\\letter\\\\H.wav", K::kVoice, 0, 0, 0, "H"},
    {"audio\\\\bird\\\\letter\\\\I.wav", K::kVoice, 0, 0, 0, "I"},
    {"audio\\\\bird\\\\letter\\\\J.wav", K::kVoice, 0, 0, 0, "J"},
    {"audio\\\\bird\\\\letter\\\\K.wav", K::kVoice, 0, 0, 0, "K"},
    {"audio\\\\bird\\\\letter\\\\L.wav", K::kVoice, 0, 0, 0, "L"},
    {"audio\\\\bird\\\\letter\\\\M.wav", K::kVoice, 0, 0, 0, "M"},
    {"audio\\\\bird\\\\letter\\\\N.wav", K::kVoice, 0, 0, 0, "N"},
    {"audio\\\\bird\\\\letter\\\\O.wav", K::kVoice, 0, 0, 0, "O"},
    {"audio\\\\bird\\\\letter\\\\P.wav", K::kVoice, 0, 0, 0, "P"},
    {"audio\\\\bird\\\\letter\\\\Q.wav", K::kVoice, 0, 0, 0, "Q"},
    {"audio\\\\bird\\\\letter\\\\R.wav", K::kVoice, 0, 0, 0, "R"},
    {"audio\\\\bird\\\\letter\\\\S.wav", K::kVoice, 0, 0, 0, "S"},
    {"audio\\\\bird\\\\letter\\\\T.wav", K::kVoice, 0, 0, 0, "T"},
    {"audio\\\\bird\\\\letter\\\\U.wav", K::kVoice, 0, 0, 0, "U"},
    {"audio\\\\bird\\\\letter\\\\V.wav", K::kVoice, 0, 0, 0, "V"},
    {"audio\\\\bird\\\\letter\\\\W.wav", K::kVoice, 0, 0, 0, "W"},
    {"audio\\\\bird\\\\letter\\\\X.wav", K::kVoice, 0, 0, 0, "X"},
    {"audio\\\\bird\\\\letter\\\\Y.wav", K::kVoice, 0, 0, 0, "Y"},
    {"audio\\\\bird\\\\letter\\\\Z.wav", K::kVoice, 0, 0, 0, "Z"},
    {"audio\\\\bird\\\\word\\\\apple.wav", K::kVoice, 0, 0, 0, "apple"},
    {"audio\\\\bird\\\\word\\\\balloon.wav", K::kVoice, 0, 0, 0, "balloon"},
    {"audio\\\\bird\\\\word\\\\carrot.wav", K::kVoice, 0, 0, 0, "carrot"},
    {"audio\\\\bird\\\\word\\\\dog.wav", K::kVoice, 0, 0, 0, "dog"},
    {"audio\\\\bird\\\\word\\\\elephant.wav", K::kVoice, 0, 0, 0, "elephant"},
    {"audio\\\\bird\\\\word\\\\fish.wav", K::kVoice, 0, 0, 0, "fish"},
    {"audio\\\\bird\\\\word\\\\grapes.wav", K::kVoice, 0, 0, 0, "grapes"},
    {"audio\\\\bird\\\\word\\\\heart.wav", K::kVoice, 0, 0, 0, "heart"},
    {"audio\\\\bird\\\\word\\\\icecream.wav", K::kVoice, 0, 0, 0, "ice cream"},
    {"audio\\\\bird\\\\word\\\\jar.wav", K::kVoice, 0, 0, 0, "jar"},
    {"audio\\\\bird\\\\word\\\\kite.wav", K::kVoice, 0, 0, 0, "kite"},
    {"audio\\\\bird\\\\word\\\\light.wav", K::kVoice, 0, 0, 0, "light"},
    {"audio\\\\bird\\\\word\\\\moon.wav", K::kVoice, 0, 0, 0, "moon"},
    {"audio\\\\bird\\\\word\\\\nose.wav", K::kVoice, 0, 0, 0, "nose"},
    {"audio\\\\bird\\\\word\\\\owl.wav", K::kVoice, 0, 0, 0, "owl"},
    {"audio\\\\bird\\\\word\\\\present.wav", K::kVoice, 0, 0, 0, "present"},
    {"audio\\\\bird\\\\word\\\\queen.wav", K::kVoice, 0, 0, 0, "queen"},
    {"audio\\\\bird\\\\word\\\\ring.wav", K::kVoice, 0, 0, 0, "ring"},
    {"audio\\\\bird\\\\word\\\\snowman.wav", K::kVoice, 0, 0, 0, "snowman"},
    {"audio\\\\bird\\\\word\\\\turtle.wav", K::kVoice, 0, 0, 0, "turtle"},
    {"audio\\\\bird\\\\word\\\\umbrella.wav", K::kVoice, 0, 0, 0, "umbrella"},
    {"audio\\\\bird\\\\word\\\\vest.wav", K::kVoice, 0, 0, 0, "vest"},
    {"audio\\\\bird\\\\word\\\\whale.wav", K::kVoice, 0, 0, 0, "whale"},
    {"audio\\\\bird\\\\word\\\\xray.wav", K::kVoice, 0, 0, 0, "x-ray"},
    {"audio\\\\bird\\\\word\\\\yak.wav", K::kVoice, 0, 0, 0, "yak"},
    {"audio\\\\bird\\\\word\\\\zebra.wav", K::kVoice, 0, 0, 0, "zebra"},
    {"audio\\\\bird\\\\pair\\\\rip.wav", K::kVoice, 0, 0, 0, "rip"},
    {"audio\\\\bird\\\\pair\\\\zip.wav", K::kVoice, 0, 0, 0, "zip"},
    {"audio\\\\bird\\\\pair\\\\kid.wav", K::kVoice, 0, 0, 0, "kid"},
    {"audio\\\\bird\\\\pair\\\\lid.wav", K::kVoice, 0, 0, 0, "lid"},
    {"audio\\\\bird\\\\pair\\\\quail.wav", K::kVoice, 0, 0, 0, "quail"},
    {"audio\\\\bird\\\\pair\\\\mail.wav", K::kVoice, 0, 0, 0, "mail"},
    {"audio\\\\bird\\\\pair\\\\box.wav", K::kVoice, 0, 0, 0, "box"},
    {"audio\\\\bird\\\\pair\\\\fox.wav", K::kVoice, 0, 0, 0, "fox"},
    {"audio\\\\bird\\\\pair\\\\jet.wav", K::kVoice, 0, 0, 0, "jet"},
    {"audio\\\\bird\\\\pair\\\\wet.wav", K::kVoice, 0, 0, 0, "wet"},
    {"audio\\\\bird\\\\pair\\\\rug.wav", K::kVoice, 0, 0, 0, "rug"},
    {"audio\\\\bird\\\\pair\\\\hug.wav", K::kVoice, 0, 0, 0, "hug"},
    {"audio\\\\bird\\\\pair\\\\can.wav", K::kVoice, 0, 0, 0, "can"},
    {"audio\\\\bird\\\\pair\\\\van.wav", K::kVoice, 0, 0, 0, "van"},
    {"audio\\\\bird\\\\pair\\\\hay.wav", K::kVoice, 0, 0, 0, "hay"},
    {"audio\\\\bird\\\\pair\\\\say.wav", K::kVoice, 0, 0, 0, "say"},
    // The effects.
    {"audio\\bird\\buzz1.wav", K::kEffect, 300, 0, 0, "buzz"},
    {"audio\\airplane.wav", K::kEffect, 700, 0, 0, "buzz"},
    {"audio\\boink01.wav", K::kEffect, 200, 0, 0, "pop"},
    {"audio\\Doink.wav", K::kEffect, 150, 0, 0, "click"},
    {"audio\\pause.wav", K::kEffect, 400, 0, 0, "chime"},
    {"audio\\turtsuc.wav", K::kEffect, 300, 0, 0, "pop"},
    // A tune for each session.
    {"mus\\rbm1.wav", K::kMusic, 0, 0, 0, "C4 E4 G4 E4 C4 E4 G4 -"},
    {"mus\\rbm2.wav", K::kMusic, 0, 0, 0, "D4 F4 A4 F4 D4 F4 A4 -"},
    {"mus\\rbm3.wav", K::kMusic, 0, 0, 0, "E4 G4 B4 G4 E4 G4 B4 -"},
    {"mus\\rbm4.wav", K::kMusic, 0, 0, 0, "F4 A4 C5 A4 F4 A4 C5 -"},
    {"mus\\rbm5.wav", K::kMusic, 0, 0, 0, "G4 B4 D5 B4 G4 B4 D5 -"},
    {"mus\\rbm6.wav", K::kMusic, 0, 0, 0, "A4 C5 E5 C5 A4 C5 E5 -"},
    {"mus\\rbm7.wav", K::kMusic, 0, 0, 0, "C5 G4 E4 G4 C5 G4 E4 -"},
};

}  // namespace

DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
