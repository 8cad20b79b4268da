#include "demo/generator/media_maker.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string_view>
#include <string_view>

#include "demo/generator/drawing_style.h"
#include "demo/generator/glyph_strip.h"
#include "demo/generator/icon_pictures.h"
#include "demo/generator/index_pictures.h"
#include "demo/generator/paint_pictures.h"
#include "demo/generator/picture_files.h"
#include "demo/generator/screen_pictures.h"
#include "demo/generator/sound_files.h"
#include "demo/set/media_text.h"
#include "demo/tools/fgf_writer.h"
#include "demo/tools/flic_writer.h"
#include "demo/tools/video_writer.h"
#include "platform/wave_file.h"

namespace demogen {
namespace {

using demoset::MediaFile;
using demoset::MediaKind;

constexpr int kStripGutter = 4;
constexpr int kStripQuality = 97;
// Icons are small and stand on transparent black: at full quality the black
// decodes as black (every 5-6-5 pixel 0) right up to the shape's edge.
constexpr int kIconQuality = 100;
// Buttons and title plates keep their lettering crisp.
constexpr int kPlateQuality = 95;
// The clock's face leaves room inside the oval the loading scene erases
// (half the frame less 2 pixels), so the soft edge of the face stays in it.
constexpr double kClockFaceRadius = 0.42;

// A label "blinks:text" is for a picture the program blinks, drawing it
// brightened (every channel raised by 80) every other beat: its writing is
// near black, which the brightening leaves dark enough to read on the card
// gone white.
constexpr std::string_view kBlinksLabel = "blinks:";
constexpr Colour kBlinkInk{8, 10, 36};

// The box inside a card's rim, where its label goes.
PixelBox CardInside(int w, int h) {
  const int margin = std::max(3, std::min(w, h) / 14);
  const int rim = std::max(2, margin / 2);
  return {margin + rim, margin + rim, w - (margin + rim), h - (margin + rim)};
}

// A card without its label: a light rounded panel with a coloured rim on a
// coloured ground, with a few dots for cheer.
Canvas DrawBlankCard(const MediaFile& file) {
  const Colour theme = Theme(file.name);
  Canvas canvas(file.width, file.height, theme);
  const int w = canvas.Width(), h = canvas.Height();
  const int margin = std::max(3, std::min(w, h) / 14);
  const int radius = std::min(w, h) / 6;
  canvas.FillRoundRect(margin, margin, w - 2 * margin, h - 2 * margin, radius, Darker(theme, 0.25));
  const int rim = std::max(2, margin / 2);
  canvas.FillRoundRect(margin + rim, margin + rim, w - 2 * (margin + rim), h - 2 * (margin + rim),
                       std::max(0, radius - rim), Lighter(theme, 0.8));
  // Dots along the ground at the top and bottom corners.
  const double dot = std::max(1.5, margin / 2.5);
  for (const double fx : {0.5, 1.5}) {
    canvas.FillEllipse(margin * fx, margin * fx, dot, dot, Lighter(theme, 0.5));
    canvas.FillEllipse(w - margin * fx, h - margin * fx, dot, dot, Lighter(theme, 0.5));
  }
  return canvas;
}

void DrawCardLabel(Canvas& canvas, const std::vector<std::string>& lines, Colour ink = kInk) {
  const PixelBox inside = CardInside(canvas.Width(), canvas.Height());
  DrawLabel(canvas, lines, inside.left, inside.top, inside.right - inside.left, inside.bottom - inside.top, ink);
}

// A card with its label in the middle.
Canvas DrawCard(const MediaFile& file) {
  std::vector<std::string> lines = LabelLines(file.text);
  const bool blinks = !lines.empty() && lines[0].starts_with(kBlinksLabel);
  if (blinks) lines[0].erase(0, kBlinksLabel.size());
  Canvas canvas = DrawBlankCard(file);
  DrawCardLabel(canvas, lines, blinks ? kBlinkInk : kInk);
  return canvas;
}

constexpr std::string_view kYellowLabel = "yellow:";
constexpr Colour kYellowCard{250, 220, 40};
constexpr std::string_view kMirroredLabel = "mirrored:";
constexpr std::string_view kDiscLabel = "disc:";
constexpr std::string_view kDotLabel = "dot:";
constexpr std::string_view kNarrowLabel = "narrow:";
constexpr std::string_view kUpperLabel = "upper:";
constexpr std::string_view kFillLabel = "fill:";
// A filled frame's text keeps this far from the frame's edges.
constexpr int kFillMargin = 2;

// Frames side by side, each a card with the lines `frameLines` gives it
// (the first written as `firstUse`); black gutters (the sprites'
// transparent colour) keep the frames apart.
template <typename FrameLines>
Canvas DrawFrames(const MediaFile& file, FrameLines frameLines, TextUse firstUse = TextUse::kLabel) {
  const int frames = std::max(file.frames, 1);
  const Colour theme = Theme(file.name);
  Canvas canvas(file.width * frames, file.height, kBlack);
  // Frames too narrow for the whole gutter (a word frame's letters) keep
  // one pixel of black between them; frames too low for it (a heading's)
  // keep less above and below, so their cards hold a line of writing.
  const int gutter = std::min(kStripGutter, std::max(1, file.width / 8));
  const int gutterY = std::min(gutter, std::max(1, file.height / 8));
  for (int i = 0; i < frames; ++i) {
    const int x = i * file.width + gutter;
    const int w = file.width - 2 * gutter, h = file.height - 2 * gutterY;
    Colour frameColour = i % 2 == 0 ? Lighter(theme, 0.6) : Lighter(theme, 0.3);
    std::vector<std::string> lines = frameLines(i);
    // A label "mirrored:text" is for a frame the program shows mirrored:
    // it is written turned around, so that it reads forwards on the screen.
    const bool mirrored = !lines.empty() && lines[0].starts_with(kMirroredLabel);
    if (mirrored) lines[0].erase(0, kMirroredLabel.size());
    // A label "yellow:text" shows its text on a yellow card (a matched card).
    if (!lines.empty() && lines[0].starts_with(kYellowLabel)) {
      lines[0].erase(0, kYellowLabel.size());
      frameColour = kYellowCard;
    }
    // A label "disc:name" shows a round disc filling the frame, "dot:name"
    // a plain disc half the frame across in its middle, black (the
    // transparent colour) around either. Neither writes its name: a disc is
    // too small for it, and the screen that shows the discs names them
    // beside them.
    const bool disc = !lines.empty() && lines[0].starts_with(kDiscLabel);
    const bool dot = !lines.empty() && lines[0].starts_with(kDotLabel);
    // A label "narrow:text" keeps the card in the frame's right half and a
    // little more, black to its left: a figure the program draws with its
    // transparent colour then leaves what lies left of it in sight.
    const bool narrow = !lines.empty() && lines[0].starts_with(kNarrowLabel);
    // A label "upper:text" keeps the card in the frame's upper half, black
    // below it: a figure the program places half over another leaves that
    // one in sight.
    const bool upper = !lines.empty() && lines[0].starts_with(kUpperLabel);
    // A label "fill:text" lays its card over the whole frame, with a thin
    // rim and no black round it, and writes the text as large as the card
    // allows: a small icon that must show its whole word, and no black whose
    // faint JPEG noise would show as stray dots where the program leaves
    // black out.
    const bool fill = !lines.empty() && lines[0].starts_with(kFillLabel);
    if (fill) {
      lines[0].erase(0, kFillLabel.size());
      const int left = i * file.width;
      canvas.FillRect(left, 0, file.width, file.height, Darker(frameColour, 0.35));
      canvas.FillRect(left + 1, 1, file.width - 2, file.height - 2, frameColour);
      const int size = FittingSize(lines[0], file.height * 3 / 5, file.width - 2 * kFillMargin);
      canvas.Text(lines[0], left + file.width / 2.0, file.height / 2.0, size, kInk, firstUse);
    } else if (dot) {
      const double r = file.width / 4.0;
      canvas.FillEllipse(i * file.width + file.width / 2.0, file.height / 2.0, r, r, Darker(frameColour, 0.3));
      canvas.FillEllipse(i * file.width + file.width / 2.0, file.height / 2.0, r - 2, r - 2, frameColour);
    } else if (narrow) {
      lines[0].erase(0, kNarrowLabel.size());
      const int left = x + w - w * 9 / 16;
      canvas.FillRoundRect(left, gutterY, x + w - left, h, std::min(x + w - left, h) / 6, frameColour);
      DrawLabel(canvas, lines, left, gutterY, x + w - left, h, kInk, firstUse);
    } else if (upper) {
      lines[0].erase(0, kUpperLabel.size());
      // Down to the frame's middle row, where the strip's frames are counted.
      const int cardHeight = file.height / 2 - gutterY + 1;
      canvas.FillRoundRect(x, gutterY, w, cardHeight, std::min(w, cardHeight) / 6, frameColour);
      DrawLabel(canvas, lines, x, gutterY, w, cardHeight, kInk, firstUse);
    } else if (disc) {
      // A rim and a shine tell it from the disc at rest.
      const double r = std::min(w, h) / 2.0;
      canvas.FillEllipse(x + w / 2.0, gutterY + h / 2.0, r, r, Darker(frameColour, 0.45));
      canvas.FillEllipse(x + w / 2.0, gutterY + h / 2.0, r - 3, r - 3, frameColour);
      canvas.FillEllipse(x + w / 2.0 - r / 3, gutterY + h / 2.0 - r / 3, r / 4, r / 4, Lighter(frameColour, 0.7));
    } else {
      canvas.FillRoundRect(x, gutterY, w, h, std::min(w, h) / 6, frameColour);
      DrawLabel(canvas, lines, x, gutterY, w, h, kInk, firstUse);
    }
    if (mirrored) canvas.MirrorColumns(i * file.width, file.width);
  }
  return canvas;
}

// Each frame shows its number over the strip's label; a label
// "mirrored:text" turns every frame around. The number only tells the
// frames apart. A label "upper:text" shows the text alone on a card in
// each frame's upper half, too low for a number beside it.
Canvas DrawStrip(const MediaFile& file) {
  std::string_view text = file.text;
  if (text.starts_with(kUpperLabel)) {
    return DrawFrames(file, [&](int) { return std::vector<std::string>{std::string(text)}; });
  }
  const bool mirrored = text.starts_with(kMirroredLabel);
  if (mirrored) text.remove_prefix(kMirroredLabel.size());
  const bool narrow = text.starts_with(kNarrowLabel);
  if (narrow) text.remove_prefix(kNarrowLabel.size());
  const std::string prefix =
      std::string(mirrored ? kMirroredLabel : std::string_view()) + std::string(narrow ? kNarrowLabel : std::string_view());
  return DrawFrames(
      file, [&](int i) { return std::vector<std::string>{prefix + std::to_string(i + 1), std::string(text)}; },
      TextUse::kFrameMark);
}

// Each frame shows its own label, frame i the i-th of the text's parts (a
// frame past the last part shows none).
Canvas DrawLabelStrip(const MediaFile& file) {
  const std::vector<std::string> labels = demoset::LabelParts(file.text);
  return DrawFrames(file, [&](int i) {
    return static_cast<size_t>(i) < labels.size() ? std::vector<std::string>{labels[static_cast<size_t>(i)]}
                                                  : std::vector<std::string>{};
  });
}

// Clock faces: a coloured rim, twelve marks, one hand that turns a tenth of
// a circle a frame, the frame's number and the clock's name.
Canvas DrawClockStrip(const MediaFile& file) {
  const int frames = std::max(file.frames, 1);
  const Colour theme = Theme(file.text);
  const int size = std::min(file.width, file.height);
  Canvas canvas(file.width * frames, file.height, kBlack);
  const double radius = size * kClockFaceRadius;
  for (int i = 0; i < frames; ++i) {
    const double cx = i * file.width + file.width / 2.0, cy = file.height / 2.0;
    canvas.FillEllipse(cx, cy, radius, radius, Darker(theme, 0.2));
    canvas.FillEllipse(cx, cy, radius * 0.86, radius * 0.86, Lighter(theme, 0.85));
    for (int mark = 0; mark < 12; ++mark) {
      const double a = mark * std::numbers::pi / 6;
      const double r0 = radius * (mark % 3 == 0 ? 0.66 : 0.72), r1 = radius * 0.8;
      canvas.Line(cx + r0 * std::sin(a), cy - r0 * std::cos(a), cx + r1 * std::sin(a), cy - r1 * std::cos(a),
                  mark % 3 == 0 ? 3.0 : 1.5, Darker(theme, 0.45));
    }
    // The hand goes under the writing, so the number stays readable.
    const double a = 2 * std::numbers::pi * i / frames;
    canvas.Line(cx, cy, cx + radius * 0.62 * std::sin(a), cy - radius * 0.62 * std::cos(a), 4.0, Colour{200, 40, 60});
    canvas.FillEllipse(cx, cy, 5, 5, kInk);
    canvas.Text(file.text, cx, cy - radius * 0.38, std::max(8, size / 9), Darker(theme, 0.55));
    canvas.Text(std::to_string(i + 1), cx, cy + radius * 0.36, std::max(10, size / 4), kInk, TextUse::kFrameMark);
  }
  return canvas;
}

// The palette's 256 colours as a 16 x 16 grid of swatches.
Canvas DrawSwatches(const MediaFile& file) {
  Canvas canvas(file.width, file.height, kWhite);
  const Palette& palette = GeneralPalette();
  for (int i = 0; i < 256; ++i) {
    const int x0 = (i % 16) * canvas.Width() / 16, x1 = (i % 16 + 1) * canvas.Width() / 16;
    const int y0 = (i / 16) * canvas.Height() / 16, y1 = (i / 16 + 1) * canvas.Height() / 16;
    canvas.FillRect(x0, y0, x1 - x0, y1 - y0, palette[i]);
  }
  return canvas;
}

std::vector<uint8_t> MakeFont(const MediaFile& file, std::string* error) {
  const bool wide = file.frames == demotools::kFgfWideGlyphs;
  const auto font = demotools::RenderFgf(demotools::LiberationFont(file.text), file.height, wide);
  if (!font) {
    if (error) *error = std::string("cannot render the font face ") + file.text;
    return {};
  }
  std::vector<uint8_t> bytes = demotools::EncodeFgf(*font);
  if (bytes.empty() && error) *error = "the font does not fit the .fgf layout";
  return bytes;
}

std::vector<uint8_t> TextBytes(std::string_view text) { return {text.begin(), text.end()}; }

constexpr int kFlicMsPerFrame = 70;
constexpr int kVideoFramesPerSecond = 15;
constexpr const char* kVideoTune = "C4 E4 G4 C5 G4 E4 C4 -";

}  // namespace

// One frame of an animation or video: a ball that bounces across a card,
// the label over it (the ball passes behind the writing), and the frame's
// number in the corner. A label "LABEL|per N" counts the frames in runs of
// N from 0 (a jar that fills N frames a candy shows how many candies it
// holds): the count is what the frame says, large, over the label, and
// there is no corner number.
Canvas DrawMovingFrame(const MediaFile& file, int index) {
  std::string label = file.text != nullptr ? file.text : "";
  int run = 0;
  if (const size_t bar = label.find("|per "); bar != std::string::npos) {
    run = std::max(0, std::atoi(label.c_str() + bar + 5));
    label.erase(bar);
  }
  // Every frame of a file stands on the same card: the thread keeps the
  // last one drawn.
  thread_local std::string cardKey;
  thread_local std::optional<Canvas> cardCache;
  const std::string key = std::string(file.name) + '\n' + std::to_string(file.width) + 'x' + std::to_string(file.height);
  if (!cardCache || cardKey != key) {
    cardCache = DrawBlankCard(file);
    cardKey = key;
  }
  Canvas canvas = *cardCache;
  const int frames = std::max(file.frames, 1);
  const double t = static_cast<double>(index) / frames;
  const double radius = std::min(file.width, file.height) / 10.0;
  const double x = radius + (file.width - 2 * radius) * t;
  const double y = file.height - radius - (file.height - 2 * radius) * std::abs(std::sin(std::numbers::pi * 2 * t));
  canvas.FillEllipse(x, y, radius, radius, Colour{230, 60, 80});
  canvas.FillEllipse(x - radius / 3, y - radius / 3, radius / 3, radius / 3, Colour{255, 200, 200});
  std::vector<std::string> lines = LabelLines(label);
  PixelBox inside = CardInside(file.width, file.height);
  if (run > 0) {
    lines.insert(lines.begin(), std::to_string(index / run));
  } else {
    // The number stands in a band of its own at the top, right, so the
    // label below it stays clear of it.
    const int size = std::max(9, file.height / 12);
    const std::string number = std::to_string(index + 1);
    const int band = size * 5 / 4;
    canvas.Text(number, inside.right - 2 - Canvas::TextWidth(number, size) / 2.0, inside.top + band / 2.0, size, kInk,
                TextUse::kFrameMark);
    inside.top += band;
  }
  DrawLabel(canvas, lines, inside.left, inside.top, inside.right - inside.left, inside.bottom - inside.top, kInk);
  return canvas;
}

namespace {

std::vector<uint8_t> MakeFlic(const MediaFile& file, std::string* error) {
  const Palette& general = GeneralPalette();
  demotools::FlicPalette palette{};
  for (int i = 0; i < 256; ++i) palette[i] = {general[i].r, general[i].g, general[i].b};
  demotools::FlicWriter writer(file.width, file.height, kFlicMsPerFrame);
  for (int i = 0; i < std::max(file.frames, 1); ++i) {
    if (!writer.AddFrame(ToPaletteIndices(DrawMovingFrame(file, i), general), palette)) {
      if (error) *error = "a frame does not fit the animation";
      return {};
    }
  }
  return writer.Finish(true);
}

// The tune's samples, `ms` long (cut, or padded with silence).
std::vector<int16_t> TuneSamples(int ms) {
  const std::vector<uint8_t> wave = SynthMusic(kVideoTune);
  platform::WaveInfo info;
  std::vector<int16_t> samples(static_cast<size_t>(kSoundRate) * static_cast<size_t>(ms) / 1000, 0);
  if (platform::ParseWave(wave.data(), wave.size(), &info) != platform::WaveError::kNone) return samples;
  const size_t have = std::min(samples.size(), info.dataSize / 2);
  for (size_t i = 0; i < have; ++i) {
    const uint8_t* at = wave.data() + info.dataOffset + i * 2;
    samples[i] = static_cast<int16_t>(at[0] | (at[1] << 8));
  }
  return samples;
}

std::vector<uint8_t> MakeVideo(const MediaFile& file, const std::string& scratchFolder, std::string* error) {
  static std::atomic<int> counter{0};
  demotools::VideoSpec spec;
  spec.width = file.width;
  spec.height = file.height;
  spec.frameRate = kVideoFramesPerSecond;
  spec.frameCount = std::max(file.frames, 1);
  spec.drawFrame = [&file](int index, demotools::RgbPicture& picture) {
    const Canvas canvas = DrawMovingFrame(file, index);
    std::copy(canvas.Pixels().begin(), canvas.Pixels().end(), picture.rgb.begin());
  };
  spec.sound = TuneSamples(spec.frameCount * 1000 / kVideoFramesPerSecond);
  spec.soundRate = static_cast<int>(kSoundRate);
  const std::string scratch =
      scratchFolder + "/video-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".mkv";
  const std::string failure = demotools::WriteVideo(scratch, spec);
  std::ifstream in(scratch, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::remove(scratch.c_str());
  if (!failure.empty()) {
    if (error) *error = "cannot write the video: " + failure;
    return {};
  }
  return bytes;
}

// A video script: the video, then the sound section with a line for each
// sound of the table's text, "NAME FRAME".
std::vector<uint8_t> MakeVideoScript(const MediaFile& file, std::string* error) {
  const std::optional<demoset::VideoScriptText> script = demoset::ParseVideoScriptText(file.text);
  if (!script) {
    if (error) *error = std::string("cannot read the script line \"") + file.text + "\"";
    return {};
  }
  std::string text = "#BINKFILENAME " + script->video + "\n#SOUNDEF\n#NUMSOUNDS " +
                     std::to_string(script->sounds.size()) + "\n";
  for (const demoset::ScriptSound& sound : script->sounds) {
    text += sound.name + " " + std::to_string(sound.frame) + "\n";
  }
  return TextBytes(text);
}

// An animation's script: the animation, and the position, transparency and
// frame sounds the line gives.
std::vector<uint8_t> MakeFlicScript(const MediaFile& file, std::string* error) {
  std::string reason;
  const std::optional<demoset::FlicScriptText> text = demoset::ParseFlicScriptText(file.text, &reason);
  if (!text) {
    if (error) *error = "cannot read the script line: " + reason;
    return {};
  }
  demotools::FlicScript script;
  script.flicName = text->flic;
  script.transparentIndex = text->transparentIndex;
  script.position = text->position;
  for (const demoset::ScriptSound& sound : text->sounds) script.sounds.push_back({sound.name, sound.frame});
  return TextBytes(demotools::MakeFlicScript(script));
}

}  // namespace

Canvas DrawPicture(const MediaFile& file) {
  switch (file.kind) {
    case MediaKind::kStrip: return DrawStrip(file);
    case MediaKind::kLabelStrip: return DrawLabelStrip(file);
    case MediaKind::kClockStrip: return DrawClockStrip(file);
    case MediaKind::kPaletteBmp: return DrawSwatches(file);
    case MediaKind::kBackdrop: return DrawBackdrop(file, nullptr);
    case MediaKind::kButton: return DrawButton(file);
    case MediaKind::kBanner: return DrawBanner(file);
    case MediaKind::kGlyphStrip: {
      std::optional<Canvas> strip = DrawGlyphStrip(file, nullptr);
      if (strip) return std::move(*strip);
      return DrawCard(file);
    }
    case MediaKind::kIcon: {
      const std::optional<demoset::IconText> icon = demoset::ParseIconText(file.text);
      if (icon) return DrawIcon(*icon->shape, icon->label, file.width, file.height);
      return DrawCard(file);
    }
    default: return DrawCard(file);
  }
}

std::vector<uint8_t> MakeMediaFile(const MediaFile& file, const std::string& scratchFolder, std::string* error) {
  std::vector<uint8_t> bytes;
  switch (file.kind) {
    case MediaKind::kPicture: bytes = EncodeJpeg(DrawPicture(file)); break;
    // Strips are cut into sprites whose black is transparent: their black
    // must come back as black, not as the faint colours a coarser JPEG
    // leaves around sharp edges.
    case MediaKind::kLabelStrip:
      if (demoset::LabelParts(file.text).size() != static_cast<size_t>(file.frames)) {
        if (error) *error = "a label strip has a label for each of its " + std::to_string(file.frames) + " frames";
        return {};
      }
      [[fallthrough]];
    case MediaKind::kStrip:
    case MediaKind::kClockStrip: bytes = EncodeJpeg(DrawPicture(file), kStripQuality, true); break;
    // The marker line's runs of the key colour must come back within
    // CLetter's tolerance, to the pixel.
    case MediaKind::kGlyphStrip: {
      const std::optional<Canvas> strip = DrawGlyphStrip(file, error);
      if (!strip) return {};
      bytes = EncodeJpeg(*strip, kIconQuality, true);
      break;
    }
    case MediaKind::kPalettePng: bytes = EncodePalettePng(DrawPicture(file), GeneralPalette()); break;
    case MediaKind::kIndexPng: return MakeIndexPng(file, error);
    case MediaKind::kPaletteBmp:
    case MediaKind::kBmpPage: bytes = EncodeBmp8(DrawPicture(file), GeneralPalette()); break;
    case MediaKind::kVoice: return SpeakVoice(file.text, error);
    case MediaKind::kEffect:
      bytes = SynthEffect(file.text, file.width);
      if (bytes.empty() && error) *error = std::string("unknown effect ") + file.text;
      return bytes;
    case MediaKind::kMusic:
      bytes = SynthMusic(file.text);
      if (bytes.empty() && error) *error = std::string("cannot read the notes ") + file.text;
      return bytes;
    case MediaKind::kFont: return MakeFont(file, error);
    case MediaKind::kIdFile: return TextBytes(std::string("Wimbel2 demo media: ") + file.text + "\n");
    case MediaKind::kFlic: return MakeFlic(file, error);
    case MediaKind::kPaintDrawing:
    case MediaKind::kPaintFlic:
    case MediaKind::kPaintRegions: return MakePaintFile(file, error);
    case MediaKind::kFlicScript: return MakeFlicScript(file, error);
    case MediaKind::kVideo: return MakeVideo(file, scratchFolder, error);
    case MediaKind::kVideoScript: return MakeVideoScript(file, error);
    case MediaKind::kBackdrop: {
      std::string reason;
      const Canvas canvas = DrawBackdrop(file, &reason);
      if (!reason.empty()) {
        if (error) *error = reason;
        return {};
      }
      // A hole's black must decode as black right up to its edge, as an
      // icon's does.
      const auto layout = demoset::ParseBackdropLayout(file.text, file.width, file.height, nullptr);
      bytes = layout && layout->HasHole() ? EncodeJpeg(canvas, kIconQuality, true) : EncodeJpeg(canvas);
      break;
    }
    case MediaKind::kButton:
    case MediaKind::kBanner: bytes = EncodeJpeg(DrawPicture(file), kPlateQuality, true); break;
    case MediaKind::kIcon:
      if (!demoset::ParseIconText(file.text)) {
        if (error) *error = std::string("unknown icon shape in \"") + file.text + "\"";
        return {};
      }
      bytes = EncodeJpeg(DrawPicture(file), kIconQuality, true);
      break;
  }
  if (bytes.empty() && error) *error = "cannot encode the picture";
  return bytes;
}

}  // namespace demogen
