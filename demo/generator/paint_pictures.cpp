/*
 * Turns a painting line of the media table and its drawing into a JPEG picture or a FLIC
 * animation, and checks drawing tables for areas that a flood fill could not tell apart. The areas
 * are first flattened into an AreaMap, which gives a world pixel at most one owner area and one
 * outline; the renderer then colours that map for each picture it is asked for. Options are parsed
 * and checked before a renderer is built, because its constructor dereferences the drawing at
 * once. The table check fills across the same kind of map, so it judges the outlines as they are
 * drawn.
 */
#include "demo/generator/paint_pictures.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "demo/generator/canvas.h"
#include "demo/generator/picture_files.h"
#include "demo/set/paint_table.h"
#include "demo/tools/flic_writer.h"

namespace demogen {
namespace {

using demoset::MediaFile;
using demoset::MediaKind;
using demoset::PaintDrawing;
using demoset::PaintOptions;
using demoset::PaintSet;
using demoset::PaintShape;
using demoset::RgbColour;

constexpr RgbColour kPaintWhite{255, 255, 255};
constexpr RgbColour kPaintBlack{0, 0, 0};
constexpr int kPaintFlicMsPerFrame = 70;
// Pictures keep their colours and their pixel-exact outlines.
constexpr int kPaintQuality = 100;

// The areas of a table on the screen: for each pixel of the world (the
// screen, or more when a view reaches past it) the last area whose shape
// covers it, and the last area whose outline runs through it.
struct AreaMap {
  // Both vectors hold width * height entries, row by row from the top, so pixel (x, y) is at y *
  // width + x. Where ring is set it equals owner, because MapAreas writes the two together.
  int width = 0, height = 0;
  std::vector<int> owner;  // -1: no area
  std::vector<int> ring;   // -1: no outline
};

// Pixels of `inside` (box-sized) that have a pixel outside within
// `reach` steps in either direction: the band just inside the edge.
std::vector<bool> EdgeBand(const std::vector<bool>& inside, int w, int h, int reach) {
  // Distance to the nearest outside pixel along rows, then columns (a square
  // neighbourhood); pixels past the box are outside.
  std::vector<bool> nearRow(inside.size(), false), band(inside.size(), false);
  // A row pass and a column pass together test the square of side 2 * reach + 1 around a pixel,
  // without visiting that whole square each time. With reach 2, a middle row of a solid box 10
  // pixels wide has columns 0, 1, 8 and 9 in the band; reach 0 gives no band at all.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      bool near = false;
      for (int dx = -reach; dx <= reach && !near; ++dx) {
        const int nx = x + dx;
        // Offset 0 is tested too, so an outside pixel counts as near; the column pass needs that
        // mark to find outside pixels straight above or below.
        near = nx < 0 || nx >= w || !inside[static_cast<size_t>(y) * w + nx];
      }
      nearRow[static_cast<size_t>(y) * w + x] = near;
    }
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!inside[static_cast<size_t>(y) * w + x]) continue;
      bool near = false;
      for (int dy = -reach; dy <= reach && !near; ++dy) {
        const int ny = y + dy;
        // Looking up nearRow instead of inside brings in the diagonals. With reach 1 or more, an
        // inside pixel left out of the band has all eight neighbours inside, so a fill cannot slip
        // past a corner of the outline.
        near = ny < 0 || ny >= h || nearRow[static_cast<size_t>(ny) * w + x];
      }
      band[static_cast<size_t>(y) * w + x] = near;
    }
  }
  return band;
}

// Draws areas first to last, both included, in table order, so a later area ends up as the owner
// of shared pixels. An outline that does not parse is skipped and leaves the map as it was.
AreaMap MapAreas(const PaintDrawing& drawing, int first, int last, int worldWidth, int worldHeight) {
  AreaMap map;
  map.width = worldWidth;
  map.height = worldHeight;
  map.owner.assign(static_cast<size_t>(worldWidth) * worldHeight, -1);
  map.ring.assign(map.owner.size(), -1);
  for (int k = first; k <= last; ++k) {
    const std::optional<PaintShape> shape = demoset::ParsePaintShape(drawing.areas[static_cast<size_t>(k)].outline, nullptr);
    if (!shape) continue;
    const demoset::PixelBox box = demoset::ShapeBox(*shape);
    // The box is cut at the right and bottom of the world. A shape that starts past either edge
    // ends with a size of 0 and is skipped: for a box at x 700 in a world 640 wide, x0 is 640 and
    // w is 0.
    const int x0 = std::min(box.x, worldWidth), y0 = std::min(box.y, worldHeight);
    const int w = std::min(box.x + box.w, worldWidth) - x0, h = std::min(box.y + box.h, worldHeight) - y0;
    if (w <= 0 || h <= 0) continue;
    std::vector<bool> inside(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) inside[static_cast<size_t>(y) * w + x] = demoset::ShapeCovers(*shape, x0 + x, y0 + y);
    // EdgeBand sees the box after the cut, so a side cut by the world's right or bottom edge gets
    // an outline as well.
    const std::vector<bool> band = EdgeBand(inside, w, h, drawing.lineWidth);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const size_t at = static_cast<size_t>(y) * w + x;
        if (!inside[at]) continue;
        const size_t world = static_cast<size_t>(y0 + y) * worldWidth + (x0 + x);
        map.owner[world] = k;
        // A later area over an earlier one takes its pixels, its outline too.
        map.ring[world] = band[at] ? k : -1;
      }
    }
  }
  return map;
}

// Only kNight picks the night colour; kNone gives the day colour like the rest, so a caller for
// which kNone means no colour must test for it first.
RgbColour AreaColour(const PaintDrawing& drawing, int area, PaintSet set) {
  const demoset::PaintArea& a = drawing.areas[static_cast<size_t>(area)];
  return set == PaintSet::kNight ? a.night : a.day;
}

// What one picture of a line shows, before it is sampled into the file.
struct PaintLayer {
  bool mask = false;    // frame 0 of an animation, or a regions picture
  int shownAreas = -1;  // areas drawn (from the first chosen), -1 all
};

// Draws the pictures of one line. The area map is built once in the constructor and Render only
// reads it, so the frames of an animation share that work. The file and its drawing are held by
// reference and must outlive the renderer, and the file's paint pointer must not be null.
class PaintRenderer {
 public:
  PaintRenderer(const MediaFile& file, const PaintOptions& options)
      : file_(file), drawing_(*file.paint), options_(options) {
    // The view, the world size and the map each need the one before, so this order matters.
    // Without a view the file's own size is taken from the top left. The world grows past 640 x
    // 480 so that Sample finds the view's right and bottom edges inside it: a view at x 600 that
    // is 100 wide makes it 700 wide.
    view_ = options.view.value_or(demoset::PixelBox{0, 0, file.width, file.height});
    worldWidth_ = std::max(640, view_.x + view_.w);
    worldHeight_ = std::max(480, view_.y + view_.h);
    map_ = MapAreas(drawing_, options.firstArea, options.lastArea, worldWidth_, worldHeight_);
  }

  std::vector<RgbColour> Render(const PaintLayer& layer) const {
    const bool regions = file_.kind == MediaKind::kPaintRegions;
    const bool mask = layer.mask || regions;
    const RgbColour ground = options_.ground.value_or(mask ? kPaintBlack : kPaintWhite);
    std::vector<RgbColour> world(static_cast<size_t>(worldWidth_) * worldHeight_, ground);
    // Areas are counted from the first chosen one: with firstArea 4, showing 3 areas makes 6 the
    // last index. Showing 0 gives firstArea - 1, so no area passes the test below and the ground
    // stays bare.
    const int lastShown = layer.shownAreas < 0 ? options_.lastArea : options_.firstArea + layer.shownAreas - 1;
    const PaintSet areaSet = layer.mask && !regions ? options_.mask : options_.fill;
    for (size_t p = 0; p < world.size(); ++p) {
      const int owner = map_.owner[p];
      // The map knows the final owner alone, so a pixel that a later area takes stays ground until
      // that area is shown, even where an earlier area covers it.
      if (owner < 0 || owner > lastShown) continue;
      // The mask frame of an animation is flat colour: leaving here skips the outline step.
      if (mask && !regions) {
        world[p] = AreaColour(drawing_, owner, areaSet);
        continue;
      }
      // Without a fill set the inside colour is used if there is one; otherwise the pixel keeps
      // the ground and the outline alone shows the area.
      if (areaSet != PaintSet::kNone) {
        world[p] = AreaColour(drawing_, owner, areaSet);
      } else if (options_.inside) {
        world[p] = *options_.inside;
      }
      const int ring = map_.ring[p];
      if (!regions && ring >= 0 && ring <= lastShown) {
        world[p] = options_.ownLines ? AreaColour(drawing_, ring, areaSet == PaintSet::kNone ? options_.mask : areaSet)
                                     : drawing_.line;
      }
    }
    // Pots come after the areas, so they cover fills and outlines, and before the scaling, since
    // their shapes are in world pixels.
    DrawPots(world, layer);
    return Sample(world);
  }

 private:
  // An animation has pots in its mask frame alone, from the mask's set unless the options name
  // another. Pictures have them just when the options name a set.
  void DrawPots(std::vector<RgbColour>& world, const PaintLayer& layer) const {
    PaintSet set = PaintSet::kNone;
    if (file_.kind == MediaKind::kPaintFlic) {
      if (layer.mask) set = options_.pots.value_or(options_.mask);
    } else {
      set = options_.pots.value_or(PaintSet::kNone);
    }
    if (set == PaintSet::kNone) return;
    for (const demoset::PaintPot& pot : set == PaintSet::kNight ? drawing_.nightPots : drawing_.dayPots) {
      const std::optional<PaintShape> shape = demoset::ParsePaintShape(pot.shape, nullptr);
      if (!shape) continue;
      const demoset::PixelBox box = demoset::ShapeBox(*shape);
      for (int y = box.y; y < std::min(box.y + box.h, worldHeight_); ++y) {
        for (int x = box.x; x < std::min(box.x + box.w, worldWidth_); ++x) {
          if (demoset::ShapeCovers(*shape, x, y)) {
            world[static_cast<size_t>(y) * worldWidth_ + x] = options_.potColour.value_or(pot.colour);
          }
        }
      }
    }
  }

  // The view scaled to the file, nearest pixel.
  std::vector<RgbColour> Sample(const std::vector<RgbColour>& world) const {
    std::vector<RgbColour> out(static_cast<size_t>(file_.width) * file_.height);
    for (int y = 0; y < file_.height; ++y) {
      // Rounding down keeps the row inside the view, as y stays below the file's height. With a
      // view 240 high and a file 480 high, rows 0 and 1 both read view row 0, and row 479 reads
      // 239. No colours are mixed, so the result holds just the colours already in the world; the
      // 64-bit product keeps large sizes from overflowing before the division.
      const int wy = view_.y + static_cast<int>((static_cast<int64_t>(y) * view_.h) / file_.height);
      for (int x = 0; x < file_.width; ++x) {
        const int wx = view_.x + static_cast<int>((static_cast<int64_t>(x) * view_.w) / file_.width);
        out[static_cast<size_t>(y) * file_.width + x] = world[static_cast<size_t>(wy) * worldWidth_ + wx];
      }
    }
    return out;
  }

  const MediaFile& file_;
  const PaintDrawing& drawing_;
  PaintOptions options_;
  demoset::PixelBox view_;
  int worldWidth_ = 0, worldHeight_ = 0;
  AreaMap map_;
};

// Checks what the renderer and the frame arithmetic rely on, then reads the line's options. A null
// text counts as empty, and error may be null.
std::optional<PaintOptions> OptionsOf(const MediaFile& file, std::string* error) {
  if (file.paint == nullptr) {
    if (error) *error = "a painting line needs its drawing table";
    return std::nullopt;
  }
  if (file.width < 1 || file.height < 1) {
    if (error) *error = "a painting file needs a size";
    return std::nullopt;
  }
  // AreasShown divides by frames - 1, so an animation of one frame must be turned away here.
  if (file.kind == MediaKind::kPaintFlic && file.frames < 2) {
    if (error) *error = "a painting animation has a mask frame and one frame of the drawing or more";
    return std::nullopt;
  }
  std::string reason;
  std::optional<PaintOptions> options = demoset::ParsePaintOptions(file.text != nullptr ? file.text : "", *file.paint, &reason);
  if (!options && error) *error = "cannot read the painting line: " + reason;
  return options;
}

// How many areas an animation's frame shows: frame 1 the first, the last
// frame all of them, evenly between.
int AreasShown(int frame, int frames, int areaCount) {
  // Rounds frame * areaCount / drawingFrames up. With 11 frames and 3 areas, frames 1 to 3 show 1
  // area, frame 4 shows (12 + 9) / 10 = 2 and frame 10 shows all 3. With more areas than drawing
  // frames the first one shows several: 5 frames and 10 areas start at 3.
  const int drawingFrames = frames - 1;
  return static_cast<int>((static_cast<int64_t>(frame) * areaCount + drawingFrames - 1) / drawingFrames);
}

// Frame 0 of an animation: the colour mask, or with "mask none" the bare
// ground (no area drawn yet).
PaintLayer FirstLayer(const PaintOptions& options) {
  return options.mask == PaintSet::kNone ? PaintLayer{false, 0} : PaintLayer{true, -1};
}

Canvas ToCanvas(const std::vector<RgbColour>& pixels, int width, int height) {
  Canvas canvas(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const RgbColour& c = pixels[static_cast<size_t>(y) * width + x];
      canvas.Set(x, y, Colour{static_cast<uint8_t>(c.red), static_cast<uint8_t>(c.green), static_cast<uint8_t>(c.blue)});
    }
  }
  return canvas;
}

std::vector<uint8_t> MakePaintFlic(const MediaFile& file, const PaintOptions& options, std::string* error) {
  const PaintRenderer renderer(file, options);
  std::vector<std::vector<RgbColour>> frames;
  const int areaCount = options.lastArea - options.firstArea + 1;
  frames.push_back(renderer.Render(FirstLayer(options)));
  // A long animation shows the same areas over many frames: such a frame
  // is the one before it again, not drawn anew.
  int lastShown = -1;
  for (int i = 1; i < file.frames; ++i) {
    const int shown = AreasShown(i, file.frames, areaCount);
    // The test i > 1 keeps frame 1 from repeating frame 0, which is the mask or the bare ground.
    if (i > 1 && shown == lastShown) {
      std::vector<RgbColour> again = frames.back();
      frames.push_back(std::move(again));
    } else {
      frames.push_back(renderer.Render({false, shown}));
    }
    lastShown = shown;
  }

  // One palette for every frame: index 0 is left black and unused (the
  // player draws pixel value 0 in a grey of its own), the colours follow.
  demotools::FlicPalette palette{};
  std::map<std::tuple<int, int, int>, uint8_t> index;
  int next = 1;
  std::vector<demotools::FlicPicture> pictures;
  for (const std::vector<RgbColour>& frame : frames) {
    demotools::FlicPicture picture(frame.size());
    for (size_t p = 0; p < frame.size(); ++p) {
      // Runs of one colour are long: the pixel before is looked up first.
      if (p > 0 && frame[p].red == frame[p - 1].red && frame[p].green == frame[p - 1].green &&
          frame[p].blue == frame[p - 1].blue) {
        picture[p] = picture[p - 1];
        continue;
      }
      const auto key = std::make_tuple(frame[p].red, frame[p].green, frame[p].blue);
      auto it = index.find(key);
      if (it == index.end()) {
        // Indices 1 to 255 go to colours in the order they first appear. The 256th distinct colour
        // fails the whole animation; merging it with a near one would change the mask's colours.
        if (next > 255) {
          if (error) *error = "a painting animation holds more than 255 colours";
          return {};
        }
        palette[static_cast<size_t>(next)] = {static_cast<uint8_t>(frame[p].red), static_cast<uint8_t>(frame[p].green),
                                              static_cast<uint8_t>(frame[p].blue)};
        it = index.emplace(key, static_cast<uint8_t>(next++)).first;
      }
      picture[p] = it->second;
    }
    pictures.push_back(std::move(picture));
  }
  demotools::FlicWriter writer(file.width, file.height, kPaintFlicMsPerFrame);
  for (const demotools::FlicPicture& picture : pictures) {
    if (!writer.AddFrame(picture, palette)) {
      if (error) *error = "a frame does not fit the animation";
      return {};
    }
  }
  return writer.Finish(true);
}

}  // namespace

// Maps the whole table as it is drawn, then fills from each sound seed in table order. Two joined
// areas are reported at the later one, whose seed the earlier fill has already marked.
std::vector<std::string> PaintTableProblems(const PaintDrawing& drawing) {
  std::vector<std::string> problems;
  std::string reason;
  if (!demoset::ParsePaintOptions("", drawing, &reason)) return {reason};
  if (drawing.areas.empty()) return problems;
  int width = 640, height = 480;
  for (const demoset::PaintArea& area : drawing.areas) {
    const demoset::PixelBox box = demoset::ShapeBox(*demoset::ParsePaintShape(area.outline, nullptr));
    // Seeds widen the world too, so the map can be read at a seed that lies past every shape.
    // Negative seeds are caught below before the map is read.
    width = std::max({width, box.x + box.w, area.seedX + 1});
    height = std::max({height, box.y + box.h, area.seedY + 1});
  }
  const AreaMap map = MapAreas(drawing, 0, static_cast<int>(drawing.areas.size()) - 1, width, height);
  auto at = [&](int x, int y) { return static_cast<size_t>(y) * width + x; };
  std::vector<int> regionOf(map.owner.size(), -1);
  for (size_t k = 0; k < drawing.areas.size(); ++k) {
    const demoset::PaintArea& area = drawing.areas[k];
    const std::string name = "area " + std::to_string(k) + " (" + area.outline + ")";
    // A seed hidden under a later area also fails here, since the map names that later area as the
    // owner.
    if (area.seedX < 0 || area.seedY < 0 || map.owner[at(area.seedX, area.seedY)] != static_cast<int>(k)) {
      problems.push_back(name + ": its seed lies outside it");
      continue;
    }
    if (map.ring[at(area.seedX, area.seedY)] >= 0) {
      problems.push_back(name + ": its seed lies on an outline");
      continue;
    }
    const int other = regionOf[at(area.seedX, area.seedY)];
    if (other >= 0) {
      problems.push_back(name + ": a fill from area " + std::to_string(other) + " reaches its seed");
      continue;
    }
    // The fill of the programs: four neighbours, stopped by outlines.
    std::vector<std::pair<int, int>> stack{{area.seedX, area.seedY}};
    regionOf[at(area.seedX, area.seedY)] = static_cast<int>(k);
    while (!stack.empty()) {
      const auto [x, y] = stack.back();
      stack.pop_back();
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
        const size_t n = at(nx, ny);
        // The fill is not kept to its own area: it runs over unowned ground as well, which is how
        // a gap in an outline comes to light. Marking a pixel as it is pushed keeps it off the
        // stack a second time.
        if (map.ring[n] >= 0 || regionOf[n] >= 0) continue;
        regionOf[n] = static_cast<int>(k);
        stack.push_back({nx, ny});
      }
    }
  }
  return problems;
}

// For an animation, a frame below 0 counts as 0 and one past the end as the last; other kinds
// ignore the number. Each call builds a new renderer and map, so MakePaintFlic keeps one renderer
// for its frames instead of calling this.
std::optional<std::vector<RgbColour>> RenderPaintFrame(const MediaFile& file, int frame, std::string* error) {
  const std::optional<PaintOptions> options = OptionsOf(file, error);
  if (!options) return std::nullopt;
  const PaintRenderer renderer(file, *options);
  if (file.kind != MediaKind::kPaintFlic) return renderer.Render({false, -1});
  const int areaCount = options->lastArea - options->firstArea + 1;
  if (frame <= 0) return renderer.Render(FirstLayer(*options));
  return renderer.Render({false, AreasShown(std::min(frame, file.frames - 1), file.frames, areaCount)});
}

std::vector<uint8_t> MakePaintFile(const MediaFile& file, std::string* error) {
  const std::optional<PaintOptions> options = OptionsOf(file, error);
  if (!options) return {};
  if (file.kind == MediaKind::kPaintFlic) return MakePaintFlic(file, *options, error);
  const std::optional<std::vector<RgbColour>> pixels = RenderPaintFrame(file, 0, error);
  if (!pixels) return {};
  // Full chroma stores colour for every pixel; at reduced chroma the colours would bleed across
  // thin outlines.
  std::vector<uint8_t> bytes = EncodeJpeg(ToCanvas(*pixels, file.width, file.height), kPaintQuality, true);
  if (bytes.empty() && error) *error = "cannot encode the picture";
  return bytes;
}

}  // namespace demogen
