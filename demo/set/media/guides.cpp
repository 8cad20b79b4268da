// The guides: the flying guides (bee, butterfly, moth), the talking bird
// and the exit soldier with his voices and steps.
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

constexpr MediaFile kFiles[] = {
    // The guides. The flying guide's strips: hover 4 frames, talk 38,
    // point 4, point-and-hold 4, for each side (bee, butterfly, moth). The
    // moth is a narrow figure in the right of its frame: as the sound
    // lotto's host it rests beside the Sound button, and what lies left of
    // it stays in sight.
    {"bitmap\\bee\\d_hvrc.jpg", K::kStrip, 64, 64, 4, "bee"},
    {"bitmap\\bee\\d_tlkc.jpg", K::kStrip, 64, 64, 38, "bee talks"},
    {"bitmap\\bee\\d_hvrd.jpg", K::kStrip, 64, 64, 4, "bee"},
    {"bitmap\\bee\\d_tlkd.jpg", K::kStrip, 64, 64, 38, "bee talks"},
    {"bitmap\\bee\\d_pntc.jpg", K::kStrip, 64, 64, 4, "bee points"},
    {"bitmap\\bee\\d_pntd.jpg", K::kStrip, 64, 64, 4, "bee points"},
    {"bitmap\\bee\\d_pnthc.jpg", K::kStrip, 64, 64, 4, "bee holds"},
    {"bitmap\\bee\\d_pnthd.jpg", K::kStrip, 64, 64, 4, "bee holds"},
    {"bitmap\\bfly\\b_hvr01L.jpg", K::kStrip, 64, 64, 4, "butterfly"},
    {"bitmap\\bfly\\b_tlk01L.jpg", K::kStrip, 64, 64, 38, "butterfly talks"},
    {"bitmap\\bfly\\b_hvr01R.jpg", K::kStrip, 64, 64, 4, "butterfly"},
    {"bitmap\\bfly\\b_tlk01R.jpg", K::kStrip, 64, 64, 38, "butterfly talks"},
    {"bitmap\\bfly\\b_flp01L.jpg", K::kStrip, 64, 64, 4, "butterfly points"},
    {"bitmap\\bfly\\b_flp01R.jpg", K::kStrip, 64, 64, 4, "butterfly points"},
    {"bitmap\\bflym\\beehvL.jpg", K::kStrip, 64, 64, 4, "narrow:moth"},
    {"bitmap\\bflym\\beetlkL.jpg", K::kStrip, 64, 64, 38, "narrow:talks"},
    {"bitmap\\bflym\\beeHVR.jpg", K::kStrip, 64, 64, 4, "narrow:moth"},
    {"bitmap\\bflym\\beetlkR.jpg", K::kStrip, 64, 64, 38, "narrow:talks"},
    {"bitmap\\bflym\\beeptlf.jpg", K::kStrip, 64, 64, 4, "narrow:points"},
    {"bitmap\\bflym\\beeptrt.jpg", K::kStrip, 64, 64, 4, "narrow:points"},
    // The talking bird: remote 11 frames, talk strips 40 (the first frame
    // is the resting one), waving 12.
    {"bitmap\\bird\\pdremot.jpg", K::kStrip, 80, 80, 11, "remote"},
    {"bitmap\\bird\\pdtalkb.jpg", K::kStrip, 80, 80, 40, "bird talks"},
    {"bitmap\\bird\\pdwaveb.jpg", K::kStrip, 80, 80, 12, "bird waves"},
    {"bitmap\\bird\\pdtalk.jpg", K::kStrip, 80, 80, 40, "bird talks"},
    {"bitmap\\bird\\pdtalke.jpg", K::kStrip, 80, 80, 40, "bird talks"},
    {"bitmap\\bird\\ppdtalk.jpg", K::kStrip, 80, 80, 40, "bird talks"},
    {"bitmap\\bird\\ppdtalke.jpg", K::kStrip, 80, 80, 40, "bird talks"},
    {"bitmap\\bird\\pdtalk2.jpg", K::kStrip, 80, 80, 40, "bird talks"},
    {"bitmap\\bird\\pdtalke2.jpg", K::kStrip, 80, 80, 40, "bird talks"},
    {"bitmap\\bird\\pdtalk3.jpg", K::kStrip, 80, 80, 40, "bird tells"},
    // The bird at rest, drawn in its place while it does not move.
    {"bitmap\\bird\\birdback.jpg", K::kStrip, 80, 80, 1, "bird rests"},
    // The exit soldier: standing, walking right and left (9 frames), blinking (2).
    {"bitmap\\common\\soldier.jpg", K::kPicture, 60, 120, 0, "Exit"},
    {"bitmap\\common\\soldier2.jpg", K::kPicture, 60, 120, 0, "Exit"},
    {"bitmap\\common\\sodwr.jpg", K::kStrip, 60, 120, 9, "walk"},
    {"bitmap\\common\\sodwl.jpg", K::kStrip, 60, 120, 9, "walk"},
    {"bitmap\\common\\sodblnk.jpg", K::kStrip, 60, 120, 2, "blink"},
    {"audio\\TS10031.WAV", K::kVoice, 0, 0, 0, "Click on me when you want to leave."},
    {"audio\\TS10034.WAV", K::kVoice, 0, 0, 0, "Goodbye!"},
    {"audio\\TS10035.WAV", K::kVoice, 0, 0, 0, "See you soon!"},
    {"audio\\TS10036.WAV", K::kVoice, 0, 0, 0, "Off I go!"},
    {"audio\\TS10037.WAV", K::kVoice, 0, 0, 0, "Bye bye!"},
    {"audio\\TS10038.WAV", K::kVoice, 0, 0, 0, "Come back and play again!"},
    {"audio\\TS10039.WAV", K::kVoice, 0, 0, 0, "I'm back!"},
    {"audio\\SODFOOT1.WAV", K::kEffect, 400, 0, 0, "steps"},
};

}  // namespace

DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
