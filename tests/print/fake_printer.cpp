/*
 * Plays a printer that a test can set up and question afterwards. ScopedFakePrinter installs a
 * factory that builds a FakePrinter on a state the test shares, or returns null to mean there is
 * no printer. The job methods note their name before they return a result, so a call made to fail
 * is recorded too. The state is read at call time, so tests set it before they print.
 */
#include "tests/print/fake_printer.h"

namespace printtest {

namespace {

using namespace platform;

class FakePrinter : public PrinterDc {
 public:
  explicit FakePrinter(std::shared_ptr<FakePrinterState> state) : s_(std::move(state)) {}

  const std::string& DeviceName() const override { return name_; }
  int GetDeviceCaps(int index) const override {
    const bool landscape = orientation_ == DMORIENT_LANDSCAPE;
    switch (index) {
      case TECHNOLOGY:
        return s_->technology;
      case RASTERCAPS:
        return s_->rasterCaps;
      case LOGPIXELSX:
      case LOGPIXELSY:
        return s_->dpi;
      case HORZRES:
        // The sheet is held in portrait, so once ResetDC sets landscape the default 2480 x 3508
        // reads as 3508 dots across.
        return landscape ? s_->sheetHeight : s_->sheetWidth;
      case VERTRES:
        return landscape ? s_->sheetWidth : s_->sheetHeight;
      default:
        return 0;
    }
  }
  bool SupportsOrientation() const override { return true; }
  bool SupportsDuplex() const override { return s_->duplex; }
  bool ResetDC(const PrinterDeviceMode& mode) override {
    s_->calls.push_back("ResetDC");
    s_->modes.push_back(mode);
    orientation_ = mode.orientation;
    return true;
  }
  int StartDoc(const std::string& documentName) override {
    s_->calls.push_back("StartDoc");
    s_->title = documentName;
    return s_->startDocResult;
  }
  int StartPage() override {
    s_->calls.push_back("StartPage");
    return s_->startPageResult;
  }
  int StretchDIBits(int destX, int destY, int destWidth, int destHeight, int srcX, int srcY, int srcWidth,
                    int srcHeight, const PrintBitmap8& bitmap) override {
    s_->calls.push_back("StretchDIBits");
    StretchCall call{destX, destY, destWidth, destHeight, srcX, srcY, srcWidth, srcHeight,
                     bitmap.width, bitmap.height, bitmap.stride, {}, *bitmap.palette};
    // Copied so that the test can read it after the caller frees the bitmap: stride * height
    // bytes, row padding included.
    call.bits.assign(bitmap.bits, bitmap.bits + static_cast<size_t>(bitmap.stride) * bitmap.height);
    s_->stretches.push_back(std::move(call));
    // A stretchResult of 0 means success, reported as the number of source rows.
    return s_->stretchResult != 0 ? s_->stretchResult : srcHeight;
  }
  int EndPage() override {
    s_->calls.push_back("EndPage");
    return s_->endPageResult;
  }
  int EndDoc() override {
    s_->calls.push_back("EndDoc");
    return s_->endDocResult;
  }
  int AbortDoc() override {
    s_->calls.push_back("AbortDoc");
    return 1;
  }

 private:
  std::shared_ptr<FakePrinterState> s_;
  std::string name_ = "fake";
  int orientation_ = DMORIENT_PORTRAIT;
};

}  // namespace

ScopedFakePrinter::ScopedFakePrinter(bool present) : state_(std::make_shared<FakePrinterState>()) {
  // The factory holds its own share of the state and does not depend on this object's address.
  std::shared_ptr<FakePrinterState> state = state_;
  SetPrinterFactoryForTests([state, present]() -> std::unique_ptr<PrinterDc> {
    if (!present) return nullptr;
    return std::make_unique<FakePrinter>(state);
  });
}

ScopedFakePrinter::~ScopedFakePrinter() { SetPrinterFactoryForTests(nullptr); }

}  // namespace printtest
