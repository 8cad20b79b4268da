/*
 * Prints through CUPS behind a GDI-like device context. OpenCupsDefaultPrinter connects, finds the
 * default destination and builds a CupsPrinterDc, which works out resolution, paper and the page
 * in dots. StartDoc creates the job on the server and opens a PDF, StretchDIBits draws into it
 * with dots turned into points, and EndDoc finishes the PDF and sends it as the job's only
 * document. An open pdf_ and a positive jobId_ mark a document in progress, and a job that was not
 * sent is cancelled. Paper names are looked up in the tables of CUPS.
 */
#include "platform/printer_cups.h"

#include <cups/cups.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/printer_pdf.h"

namespace platform {

namespace {

// How long the program may wait on the print server: a connection that is
// not made in this time means no printer, and a request that gets no answer
// in the other gives up. A local server answers in milliseconds.
constexpr int kConnectTimeoutMs = 3000;
constexpr double kRequestTimeoutSeconds = 5.0;
// Without a resolution from the printer the page is laid out for this.
constexpr int kDefaultDpi = 300;
constexpr int kMaxDpi = 9600;
constexpr int kHundredthsOfMmPerInch = 2540;
constexpr double kPointsPerInch = 72.0;
constexpr size_t kWriteChunk = 64 * 1024;

// Never asks anyone for a password: a server that wants one is refused.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// Gives up on a request that takes longer than the request timeout.
int GiveUpOnTimeout(http_t*, void*) { return 0; }

struct HttpCloser {
  void operator()(http_t* http) const { httpClose(http); }
};
struct DestFreer {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct DestInfoFreer {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using HttpPtr = std::unique_ptr<http_t, HttpCloser>;
using DestPtr = std::unique_ptr<cups_dest_t, DestFreer>;
using DestInfoPtr = std::unique_ptr<cups_dinfo_t, DestInfoFreer>;

// An A4 width of 21000 at 300 dpi is 21000 * 300 / 2540 = 2480.3, so 2480 dots. The product is
// taken in double because a long sheet at a high resolution could overflow int.
int DotsOf(int hundredthsOfMm, int dpi) {
  return static_cast<int>(std::lround(static_cast<double>(hundredthsOfMm) * dpi / kHundredthsOfMmPerInch));
}

// The printer's default resolution, kDefaultDpi where it names none.
void ReadResolution(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, int& dpiX, int& dpiY) {
  dpiX = dpiY = kDefaultDpi;
  ipp_attribute_t* attribute = info ? cupsFindDestDefault(http, dest, info, "printer-resolution") : nullptr;
  if (!attribute || ippGetValueTag(attribute) != IPP_TAG_RESOLUTION) return;
  int y = 0;
  ipp_res_t units = IPP_RES_PER_INCH;
  int x = ippGetResolution(attribute, 0, &y, &units);
  // 118 dots per cm become 299.72, rounded to 300 dpi.
  if (units == IPP_RES_PER_CM) {
    x = static_cast<int>(std::lround(x * 2.54));
    y = static_cast<int>(std::lround(y * 2.54));
  }
  // Both directions are taken together or not at all; a zero here would make PointsOf divide by
  // zero.
  if (x > 0 && x <= kMaxDpi && y > 0 && y <= kMaxDpi) {
    dpiX = x;
    dpiY = y;
  }
}

// The printer's default media with its margins; else the "media" option of
// the destination (a queue's or the user's default); else the system's paper.
PrinterMedia ReadMedia(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  PrinterMedia media;
  cups_size_t size{};
  // The margins have to leave some printable area, otherwise the answer is passed over as if there
  // were none.
  if (info && cupsGetDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size) && size.width > 0 &&
      size.length > 0 && size.left >= 0 && size.right >= 0 && size.top >= 0 && size.bottom >= 0 &&
      size.left + size.right < size.width && size.top + size.bottom < size.length) {
    media.width = size.width;
    media.length = size.length;
    media.left = size.left;
    media.right = size.right;
    media.top = size.top;
    media.bottom = size.bottom;
    return media;
  }
  const char* named = cupsGetOption("media", dest->num_options, dest->options);
  if (named && MediaForPaperName(named, media)) return media;
  return SystemDefaultMedia();
}

class CupsPrinterDc : public PrinterDc {
 public:
  CupsPrinterDc(HttpPtr http, DestPtr dest, DestInfoPtr info)
      : http_(std::move(http)), dest_(std::move(dest)), info_(std::move(info)) {
    // The parameters have been moved from by now, so the body must go through the members.
    name_ = dest_->name ? dest_->name : "";
    ReadResolution(http_.get(), dest_.get(), info_.get(), dpiX_, dpiY_);
    media_ = ReadMedia(http_.get(), dest_.get(), info_.get());
    duplex_ = info_ && cupsCheckDestSupported(http_.get(), dest_.get(), info_.get(), CUPS_SIDES,
                                              CUPS_SIDES_TWO_SIDED_LANDSCAPE);
    page_ = PageDotsFor(media_, dpiX_, dpiY_, mode_.orientation);
  }

  ~CupsPrinterDc() override {
    // A document begun but never ended would otherwise leave its job on the server.
    if (jobId_ > 0) AbortDoc();
  }

  const std::string& DeviceName() const override { return name_; }

  int GetDeviceCaps(int index) const override {
    switch (index) {
      case TECHNOLOGY:
        return DT_RASPRINTER;
      case RASTERCAPS:
        // Every destination takes our PDF, which scales bitmaps itself.
        return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
      case HORZRES:
        return page_.printableWidth;
      case VERTRES:
        return page_.printableHeight;
      case LOGPIXELSX:
        return dpiX_;
      case LOGPIXELSY:
        return dpiY_;
      case PHYSICALWIDTH:
        return page_.sheetWidth;
      case PHYSICALHEIGHT:
        return page_.sheetHeight;
      case PHYSICALOFFSETX:
        return page_.offsetX;
      case PHYSICALOFFSETY:
        return page_.offsetY;
      default:
        return 0;
    }
  }

  bool SupportsOrientation() const override { return true; }
  bool SupportsDuplex() const override { return duplex_; }

  // The sheet size is handed to the PDF in StartDoc, so page_ must not change until that document
  // is over.
  bool ResetDC(const PrinterDeviceMode& mode) override {
    if (pdf_) return false;  // not while a document is open
    mode_ = mode;
    page_ = PageDotsFor(media_, dpiX_, dpiY_, mode_.orientation);
    return true;
  }

  int StartDoc(const std::string& documentName) override {
    if (pdf_ || jobId_ > 0) return SP_ERROR;
    title_ = documentName;
    cups_option_t* options = nullptr;
    int optionCount = 0;
    // One-sided is the queue's business; two-sided only where it is offered.
    if (duplex_ && mode_.duplex == DMDUP_HORIZONTAL) {
      optionCount = cupsAddOption(CUPS_SIDES, CUPS_SIDES_TWO_SIDED_LANDSCAPE, optionCount, &options);
    } else if (duplex_ && mode_.duplex == DMDUP_VERTICAL) {
      optionCount = cupsAddOption(CUPS_SIDES, CUPS_SIDES_TWO_SIDED_PORTRAIT, optionCount, &options);
    }
    int jobId = 0;
    const ipp_status_t status =
        cupsCreateDestJob(http_.get(), dest_.get(), info_.get(), &jobId, title_.c_str(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    // IPP statuses up to this one are successes, including those where the server ignored or
    // replaced an option.
    if (status > IPP_STATUS_OK_CONFLICTING || jobId <= 0) return SP_ERROR;
    // Kept before the PDF is made, so that AbortDoc can cancel the server's job if that fails.
    jobId_ = jobId;
    pdf_ = std::make_unique<PrinterPdfDocument>(PointsOf(page_.sheetWidth, dpiX_), PointsOf(page_.sheetHeight, dpiY_),
                                                title_);
    if (pdf_->Status() != PdfResult::kOk) {
      AbortDoc();
      return SP_ERROR;
    }
    return jobId_;
  }

  int StartPage() override { return pdf_ ? 1 : SP_ERROR; }

  int StretchDIBits(int destX, int destY, int destWidth, int destHeight, int srcX, int srcY, int srcWidth,
                    int srcHeight, const PrintBitmap8& bitmap) override {
    if (!pdf_ || srcWidth <= 0 || srcHeight <= 0) return GDI_ERROR;
    if (destWidth <= 0 || destHeight <= 0) return 0;
    // srcY counts from the bitmap's bottom row; the document counts from the top.
    const int srcTop = bitmap.height - (srcY + srcHeight);
    // Callers count from the printable corner, the PDF from the sheet's: destX 0 with an offset of
    // 50 dots at 300 dpi lies at 50 * 72 / 300 = 12 points.
    const double x = PointsOf(page_.offsetX + destX, dpiX_);
    const double y = PointsOf(page_.offsetY + destY, dpiY_);
    const PdfResult result = pdf_->DrawBitmap(x, y, PointsOf(destWidth, dpiX_), PointsOf(destHeight, dpiY_), bitmap,
                                              srcX, srcTop, srcWidth, srcHeight);
    if (result != PdfResult::kOk) return GDI_ERROR;
    return std::clamp(srcHeight, 0, bitmap.height);
  }

  int EndPage() override {
    if (!pdf_) return SP_ERROR;
    return ResultOf(pdf_->EndPage());
  }

  // Either way no document is open afterwards. The result of Send is taken before AbortDoc runs,
  // because ServerResult reads the status of the last request and the cancel is a request too.
  int EndDoc() override {
    if (!pdf_) return SP_ERROR;
    std::vector<uint8_t> bytes;
    const int finished = ResultOf(pdf_->Finish(bytes));
    if (finished < 0) {
      AbortDoc();
      return finished;
    }
    const int sent = Send(bytes);
    if (sent < 0) {
      AbortDoc();
      return sent;
    }
    pdf_.reset();
    // Cleared so that the destructor does not cancel the job just sent.
    jobId_ = 0;
    return 1;
  }

  // Returns 1 even with nothing open or when the cancel fails; clearing jobId_ keeps the
  // destructor from cancelling again.
  int AbortDoc() override {
    pdf_.reset();
    if (jobId_ > 0) cupsCancelDestJob(http_.get(), dest_.get(), jobId_);
    jobId_ = 0;
    return 1;
  }

 private:
  static double PointsOf(int dots, int dpi) { return static_cast<double>(dots) * kPointsPerInch / dpi; }

  static int ResultOf(PdfResult result) {
    switch (result) {
      case PdfResult::kOk:
        return 1;
      case PdfResult::kOutOfMemory:
        return SP_OUTOFMEMORY;
      default:
        return SP_ERROR;
    }
  }

  // The document as the job's one file.
  int Send(const std::vector<uint8_t>& bytes) {
    // The final 1 says that this is the job's last document; the server answers CONTINUE when it
    // is ready for the data.
    if (cupsStartDestDocument(http_.get(), dest_.get(), info_.get(), jobId_, title_.c_str(), CUPS_FORMAT_PDF, 0,
                              nullptr, 1) != HTTP_STATUS_CONTINUE) {
      return ServerResult();
    }
    // 150000 bytes go out as 65536, 65536 and 18928.
    for (size_t at = 0; at < bytes.size(); at += kWriteChunk) {
      const size_t length = std::min(kWriteChunk, bytes.size() - at);
      if (cupsWriteRequestData(http_.get(), reinterpret_cast<const char*>(bytes.data() + at), length) !=
          HTTP_STATUS_CONTINUE) {
        // The request is ended even after a failed write, since AbortDoc uses the same connection
        // next to cancel the job.
        cupsFinishDestDocument(http_.get(), dest_.get(), info_.get());
        return SP_ERROR;
      }
    }
    if (cupsFinishDestDocument(http_.get(), dest_.get(), info_.get()) > IPP_STATUS_OK_CONFLICTING) {
      return ServerResult();
    }
    return 1;
  }

  // The server's refusal as the spooler's result.
  static int ServerResult() {
    switch (cupsLastError()) {
      case IPP_STATUS_ERROR_REQUEST_ENTITY:
        return SP_OUTOFDISK;  // the server has no room for the document
      default:
        return SP_ERROR;
    }
  }

  // Declared first and so destroyed last: the destination objects are released while the
  // connection still exists.
  HttpPtr http_;
  DestPtr dest_;
  DestInfoPtr info_;
  std::string name_;
  std::string title_;
  int dpiX_ = kDefaultDpi;
  int dpiY_ = kDefaultDpi;
  PrinterMedia media_;
  PrinterPageDots page_;
  PrinterDeviceMode mode_;
  bool duplex_ = false;
  // Above 0 while the server holds a job that has been neither sent nor cancelled.
  int jobId_ = 0;
  std::unique_ptr<PrinterPdfDocument> pdf_;
};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The first word of a libpaper file (lines starting with "#" are comments).
std::string FirstPaperWord(const std::string& path) {
  // A file that cannot be opened yields no lines, so the result is empty and MediaForPaperName
  // turns it down.
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    const size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    const size_t end = line.find_first_of(" \t\r", start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }
  return {};
}

}  // namespace

// Landscape turns the sheet a quarter counterclockwise: its top margin comes to the left and its
// right margin to the top. The margins are subtracted before rounding: a length of 29700 with
// margins of 500 at 300 dpi gives 3390 printable dots, 59 from the edge of a sheet of 3508.
PrinterPageDots PageDotsFor(const PrinterMedia& media, int dpiX, int dpiY, int orientation) {
  PrinterPageDots page;
  if (orientation == DMORIENT_LANDSCAPE) {
    page.sheetWidth = DotsOf(media.length, dpiX);
    page.sheetHeight = DotsOf(media.width, dpiY);
    page.offsetX = DotsOf(media.top, dpiX);
    page.offsetY = DotsOf(media.right, dpiY);
    page.printableWidth = DotsOf(media.length - media.top - media.bottom, dpiX);
    page.printableHeight = DotsOf(media.width - media.left - media.right, dpiY);
  } else {
    page.sheetWidth = DotsOf(media.width, dpiX);
    page.sheetHeight = DotsOf(media.length, dpiY);
    page.offsetX = DotsOf(media.left, dpiX);
    page.offsetY = DotsOf(media.top, dpiY);
    page.printableWidth = DotsOf(media.width - media.left - media.right, dpiX);
    page.printableHeight = DotsOf(media.length - media.top - media.bottom, dpiY);
  }
  return page;
}

// Tries the PWG name, then the legacy and PPD names. On failure media is left as it was, which
// lets callers try one source after another with the same variable.
bool MediaForPaperName(const std::string& name, PrinterMedia& media) {
  if (name.empty()) return false;
  pwg_media_t* found = pwgMediaForPWG(name.c_str());
  if (!found) found = pwgMediaForLegacy(Lower(name).c_str());
  if (!found) found = pwgMediaForPPD(name.c_str());
  if (!found) {
    // libpaper names are lower case ("a4", "letter"); PPD names capitalised.
    std::string capitalised = Lower(name);
    // "LETTER" has become "letter" and now "Letter". The first character exists because an empty
    // name was refused above.
    capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
    found = pwgMediaForPPD(capitalised.c_str());
  }
  if (!found || found->width <= 0 || found->length <= 0) return false;
  // Resets the margins to their defaults, since a name gives only width and length.
  media = PrinterMedia{};
  media.width = found->width;
  media.length = found->length;
  return true;
}

// PAPERSIZE holds a paper name, PAPERCONF the path of a file with one; a name that is not found
// passes the search on to the next source.
PrinterMedia SystemDefaultMedia() {
  PrinterMedia media;
  if (const char* size = std::getenv("PAPERSIZE"); size && MediaForPaperName(size, media)) return media;
  if (const char* file = std::getenv("PAPERCONF"); file && MediaForPaperName(FirstPaperWord(file), media)) {
    return media;
  }
  if (MediaForPaperName(FirstPaperWord("/etc/papersize"), media)) return media;
  return PrinterMedia{};  // A4
}

std::unique_ptr<PrinterDc> OpenCupsDefaultPrinter() {
  cupsSetPasswordCB2(NoPassword, nullptr);
  // Reads CUPS_SERVER and the client configuration afresh on each print.
  cupsSetServer(nullptr);
  HttpPtr http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectTimeoutMs,
                            nullptr));
  if (!http) return nullptr;
  httpSetTimeout(http.get(), kRequestTimeoutSeconds, GiveUpOnTimeout, nullptr);
  DestPtr dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
  if (!dest || !dest->name) return nullptr;
  // May be null: resolution and media then fall back and duplex is off.
  DestInfoPtr info(cupsCopyDestInfo(http.get(), dest.get()));
  return std::make_unique<CupsPrinterDc>(std::move(http), std::move(dest), std::move(info));
}

}  // namespace platform
