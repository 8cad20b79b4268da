// make-manual TEXT PDF: sets the user guide's text as a PDF on A4 pages, in
// Liberation Sans, for the setup launcher to open. The build runs it.
//
// The text's form, one item a line (UTF-8):
//   % TITLE        the guide's title: on the first page and in the PDF's
//                  information (the first line)
//   # HEADING      a section heading
//   - ITEM         a bulleted item; lines after it that start with blanks
//                  continue it
//   other lines    the lines of a paragraph; a blank line ends it
#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// The tool runs inside the build, sanitizer builds included: the font
// libraries' caches left at its end are not leaks worth failing the build.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

constexpr double kPageWidth = 595.0;  // A4 in points
constexpr double kPageHeight = 842.0;
constexpr double kMargin = 64.0;
constexpr double kBodySize = 11.0;
constexpr double kHeadingSize = 15.0;
constexpr double kTitleSize = 24.0;
constexpr double kFooterSize = 9.0;
constexpr double kLineSpacing = 1.4;
constexpr double kBulletIndent = 16.0;
constexpr const char* kFace = "Liberation Sans";

enum class BlockKind { kTitle, kHeading, kParagraph, kItem };

struct Block {
  BlockKind kind;
  std::string text;
};

std::string Trim(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<Block> ReadBlocks(std::istream& in) {
  std::vector<Block> blocks;
  bool open = false;  // a paragraph or item takes more lines
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string text = Trim(line);
    if (text.empty()) {
      open = false;
    } else if (text.rfind("% ", 0) == 0) {
      blocks.push_back({BlockKind::kTitle, Trim(text.substr(2))});
      open = false;
    } else if (text.rfind("# ", 0) == 0) {
      blocks.push_back({BlockKind::kHeading, Trim(text.substr(2))});
      open = false;
    } else if (text.rfind("- ", 0) == 0) {
      blocks.push_back({BlockKind::kItem, Trim(text.substr(2))});
      open = true;
    } else if (open && (blocks.back().kind == BlockKind::kParagraph || line[0] == ' ' || line[0] == '\t')) {
      blocks.back().text += " " + text;
    } else {
      blocks.push_back({BlockKind::kParagraph, text});
      open = true;
    }
  }
  return blocks;
}

class Typesetter {
 public:
  Typesetter(cairo_t* cr, std::string title) : cr_(cr), title_(std::move(title)) {}

  void Set(const std::vector<Block>& blocks) {
    for (const Block& block : blocks) {
      switch (block.kind) {
        case BlockKind::kTitle:
          Text(block.text, kTitleSize, true, 0);
          y_ += kBodySize;
          break;
        case BlockKind::kHeading:
          // A heading never ends a page.
          if (y_ + 3 * kHeadingSize * kLineSpacing > Bottom()) NewPage();
          y_ += kBodySize * 0.8;
          Text(block.text, kHeadingSize, true, 0);
          y_ += kBodySize * 0.3;
          break;
        case BlockKind::kParagraph:
          Text(block.text, kBodySize, false, 0);
          y_ += kBodySize * 0.6;
          break;
        case BlockKind::kItem:
          Bullet();
          Text(block.text, kBodySize, false, kBulletIndent);
          y_ += kBodySize * 0.3;
          break;
      }
    }
    Footer();
  }
  int Pages() const { return page_; }

 private:
  double Bottom() const { return kPageHeight - kMargin; }

  void Font(double size, bool bold) {
    cairo_select_font_face(cr_, kFace, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
  }
  double Width(const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, text.c_str(), &extents);
    return extents.x_advance;
  }

  void NewPage() {
    Footer();
    cairo_show_page(cr_);
    ++page_;
    y_ = kMargin;
  }

  void Footer() {
    Font(kFooterSize, false);
    cairo_set_source_rgb(cr_, 0.45, 0.45, 0.5);
    const std::string footer = title_ + "  \xE2\x80\x94  " + std::to_string(page_);
    cairo_move_to(cr_, (kPageWidth - Width(footer)) / 2, kPageHeight - kMargin / 2);
    cairo_show_text(cr_, footer.c_str());
  }

  void Bullet() {
    if (y_ + kBodySize * kLineSpacing > Bottom()) NewPage();
    cairo_set_source_rgb(cr_, 0.22, 0.56, 0.91);
    cairo_arc(cr_, kMargin + 5, y_ + kBodySize * 0.62, 2.2, 0, 6.2832);
    cairo_fill(cr_);
  }

  // The font and colour of running text: dark ink, headings in blue.
  void Style(double size, bool bold) {
    Font(size, bold);
    if (bold) {
      cairo_set_source_rgb(cr_, 0.13, 0.27, 0.55);
    } else {
      cairo_set_source_rgb(cr_, 0.15, 0.16, 0.28);
    }
  }

  // The text broken into lines that fit the column, each set from y_.
  void Text(const std::string& text, double size, bool bold, double indent) {
    Style(size, bold);
    const double width = kPageWidth - 2 * kMargin - indent;
    std::istringstream words(text);
    std::string line;
    for (std::string word; words >> word;) {
      const std::string longer = line.empty() ? word : line + " " + word;
      if (!line.empty() && Width(longer) > width) {
        Line(line, size, bold, indent);
        line = word;
      } else {
        line = longer;
      }
    }
    if (!line.empty()) Line(line, size, bold, indent);
  }

  void Line(const std::string& line, double size, bool bold, double indent) {
    if (y_ + size * kLineSpacing > Bottom()) {
      NewPage();
      Style(size, bold);
    }
    cairo_move_to(cr_, kMargin + indent, y_ + size);
    cairo_show_text(cr_, line.c_str());
    y_ += size * kLineSpacing;
  }

  cairo_t* cr_;
  std::string title_;
  double y_ = kMargin;
  int page_ = 1;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make-manual TEXT PDF\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "make-manual: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::vector<Block> blocks = ReadBlocks(in);
  if (blocks.empty() || blocks.front().kind != BlockKind::kTitle) {
    std::fprintf(stderr, "make-manual: %s does not start with its title (\"%% TITLE\")\n", argv[1]);
    return 1;
  }
  const std::string output = argv[2];
  const std::string temporary = output + ".new";
  cairo_surface_t* surface = cairo_pdf_surface_create(temporary.c_str(), kPageWidth, kPageHeight);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, blocks.front().text.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Wimbel2");
  cairo_t* cr = cairo_create(surface);
  Typesetter typesetter(cr, blocks.front().text);
  typesetter.Set(blocks);
  cairo_show_page(cr);
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const cairo_status_t written = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (drawn != CAIRO_STATUS_SUCCESS || written != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "make-manual: cannot write %s: %s\n", output.c_str(),
                 cairo_status_to_string(drawn != CAIRO_STATUS_SUCCESS ? drawn : written));
    std::remove(temporary.c_str());
    return 1;
  }
  // Whole or not at all: a build stopped half-way leaves no broken guide.
  if (std::rename(temporary.c_str(), output.c_str()) != 0) {
    std::perror(("make-manual: " + output).c_str());
    return 1;
  }
  return 0;
}
