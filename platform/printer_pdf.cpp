/*
 * Draws 8-bit paletted bitmaps through cairo onto PDF pages whose output collects in a byte
 * vector. The constructor ties a cairo stream surface to that vector, DrawBitmap and EndPage fill
 * pages, and Finish closes the surface and moves the bytes out. A cairo failure recorded by
 * Impl::Check sticks, so the later calls return it and draw nothing more.
 */
#include "platform/printer_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>

namespace platform {

namespace {

// Cairo calls this from C code, so an exception from the vector must end here and become a status
// that FromCairo later turns into kOutOfMemory.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
  try {
    bytes->insert(bytes->end(), data, data + length);
  } catch (...) {
    return CAIRO_STATUS_NO_MEMORY;
  }
  return CAIRO_STATUS_SUCCESS;
}

PdfResult FromCairo(cairo_status_t status) {
  if (status == CAIRO_STATUS_SUCCESS) return PdfResult::kOk;
  if (status == CAIRO_STATUS_NO_MEMORY) return PdfResult::kOutOfMemory;
  return PdfResult::kError;
}

// The largest source rectangle drawn in one piece; the program's pictures
// are a screen or two in size.
constexpr int64_t kMaxSourcePixels = int64_t{1} << 26;

}  // namespace

struct PrinterPdfDocument::Impl {
  // The stream writes here through a raw pointer, so the vector must stay at this address for as
  // long as the surface lives.
  std::vector<uint8_t> bytes;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  PdfResult failure = PdfResult::kOk;

  // Returns the first failure again once there is one; until then it asks the surface first and
  // the drawing context second.
  PdfResult Check() {
    if (failure != PdfResult::kOk) return failure;
    failure = FromCairo(cairo_surface_status(surface));
    if (failure == PdfResult::kOk) failure = FromCairo(cairo_status(cr));
    return failure;
  }
};

PrinterPdfDocument::PrinterPdfDocument(double widthPoints, double heightPoints, const std::string& title)
    : impl_(std::make_unique<Impl>()) {
  // Cairo's create functions return an object in an error state instead of null, so the calls
  // below need no null checks and one Check at the end picks up a failure.
  impl_->surface = cairo_pdf_surface_create_for_stream(AppendBytes, &impl_->bytes, widthPoints, heightPoints);
  cairo_pdf_surface_set_metadata(impl_->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(impl_->surface, CAIRO_PDF_METADATA_CREATOR, "Wimbel2");
  impl_->cr = cairo_create(impl_->surface);
  impl_->Check();
}

PrinterPdfDocument::~PrinterPdfDocument() {
  // The surface goes while impl_ still holds the vector, because destroying an unfinished surface
  // can still write to the stream.
  cairo_destroy(impl_->cr);
  cairo_surface_destroy(impl_->surface);
}

PdfResult PrinterPdfDocument::DrawBitmap(double x, double y, double w, double h, const PrintBitmap8& bitmap, int srcX,
                                         int srcTop, int srcWidth, int srcHeight) {
  if (impl_->Check() != PdfResult::kOk) return impl_->failure;
  if (!bitmap.bits || !bitmap.palette || bitmap.width <= 0 || bitmap.height <= 0 || bitmap.stride < bitmap.width) {
    return PdfResult::kError;
  }
  // The part of the source rectangle that lies on the bitmap.
  const int left = std::max(srcX, 0);
  const int top = std::max(srcTop, 0);
  // Summed in 64 bits, so a large srcX plus srcWidth cannot overflow before the bitmap's width
  // limits it.
  const int right = std::min(static_cast<int64_t>(srcX) + srcWidth, static_cast<int64_t>(bitmap.width));
  const int bottom = std::min(static_cast<int64_t>(srcTop) + srcHeight, static_cast<int64_t>(bitmap.height));
  // Nothing visible counts as success. Past this line srcWidth and srcHeight are positive, so the
  // scale divisions below cannot divide by zero.
  if (right <= left || bottom <= top || w <= 0 || h <= 0) return PdfResult::kOk;
  const int cutWidth = right - left;
  const int cutHeight = bottom - top;
  // This result is returned without being stored in failure, so the document can still take other
  // drawings.
  if (static_cast<int64_t>(cutWidth) * cutHeight > kMaxSourcePixels) return PdfResult::kOutOfMemory;

  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cutWidth, cutHeight);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    const PdfResult result = FromCairo(cairo_surface_status(image));
    cairo_surface_destroy(image);
    return result;
  }
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int imageStride = cairo_image_surface_get_stride(image);
  const PrintPalette& palette = *bitmap.palette;
  for (int row = 0; row < cutHeight; ++row) {
    // Bitmap rows are stored bottom row first.
    const uint8_t* source = bitmap.bits + static_cast<size_t>(bitmap.height - 1 - (top + row)) * bitmap.stride + left;
    auto* target = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(row) * imageStride);
    for (int column = 0; column < cutWidth; ++column) {
      const PrintRgb& c = palette[source[column]];
      // RGB24 pixels are native-endian 32-bit words with red in bits 16 to 23, green in 8 to 15
      // and blue in 0 to 7.
      target[column] = (uint32_t{c.red} << 16) | (uint32_t{c.green} << 8) | c.blue;
    }
  }
  cairo_surface_mark_dirty(image);

  // The destination shrinks with the source when the source was cut.
  const double scaleX = w / srcWidth;
  const double scaleY = h / srcHeight;
  cairo_t* cr = impl_->cr;
  cairo_save(cr);
  // With srcX -10, srcWidth 100 and w 200, the scale is 2 and left is 0, so drawing starts 20
  // points right of x.
  cairo_translate(cr, x + (left - srcX) * scaleX, y + (top - srcTop) * scaleY);
  cairo_scale(cr, scaleX, scaleY);
  cairo_set_source_surface(cr, image, 0, 0);
  // Each picture pixel prints as a sharp block, as GDI stretches bitmaps.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, 0, 0, cutWidth, cutHeight);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(image);
  return impl_->Check();
}

PdfResult PrinterPdfDocument::EndPage() {
  if (impl_->Check() != PdfResult::kOk) return impl_->failure;
  cairo_show_page(impl_->cr);
  return impl_->Check();
}

PdfResult PrinterPdfDocument::Finish(std::vector<uint8_t>& bytes) {
  if (impl_->Check() != PdfResult::kOk) return impl_->failure;
  cairo_surface_finish(impl_->surface);
  // The last output is written while the surface finishes, so a failed write can show only now,
  // before the bytes are handed over.
  if (impl_->Check() != PdfResult::kOk) return impl_->failure;
  bytes = std::move(impl_->bytes);
  impl_->bytes.clear();
  return PdfResult::kOk;
}

PdfResult PrinterPdfDocument::Status() const { return impl_->Check(); }

}  // namespace platform
