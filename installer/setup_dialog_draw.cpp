#include "installer/setup_dialog_draw.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::ColorRef;
using platform::Rgb;

constexpr int kScallopSize = 16;  // the banner's lower edge: a row of half circles
constexpr int kBannerFontHeight = 25;
constexpr int kBalloonSize = 12;
constexpr int kFrameCorner = 16;
constexpr int kButtonFocusGap = 3;
constexpr ColorRef kFrameColour = Rgb(150, 188, 232);
constexpr ColorRef kShadowColour = Rgb(30, 84, 150);
// The status line's ink: a warning's dark red.
constexpr ColorRef kStatusColour = Rgb(168, 32, 40);
constexpr ColorRef kBalloonColours[] = {Rgb(255, 213, 79), Rgb(255, 128, 171), Rgb(129, 212, 132)};

// A filled circle (or rounded tile) without an outline.
void FillRound(platform::Dc& dc, int left, int top, int size, ColorRef colour, int corner) {
  dc.SetPen(platform::PS_NULL, 1, 0);
  dc.SetBrush(true, colour);
  // With a null pen the filled area is one pixel smaller: grow to cover it.
  dc.RoundRect(left, top, left + size + 1, top + size + 1, corner, corner);
}

// The banner picture, kBannerWidth x kBannerHeight at the top left; what
// lies past the dialog's right edge is cut off, as a picture control is.
void DrawBanner(platform::Dc& dc, int dialogWidth) {
  const int bandBottom = kBannerHeight - kScallopSize / 2;
  dc.FillSolidRect(0, 0, kBannerWidth, bandBottom, kDialogBannerColour);
  for (int x = 0; x < kBannerWidth; x += kScallopSize) {
    FillRound(dc, x, bandBottom - kScallopSize / 2, kScallopSize, kDialogBannerColour, kScallopSize);
  }
  // Balloons on strings at both ends of the part that shows.
  const int cy = bandBottom / 2;
  auto balloon = [&](int x, int lift, ColorRef colour) {
    dc.SetPen(platform::PS_SOLID, 1, Rgb(200, 224, 250));
    dc.MoveTo(x, cy + lift + kBalloonSize / 2);
    dc.LineTo(x + 2, cy + lift + kBalloonSize / 2 + 7);
    FillRound(dc, x - kBalloonSize / 2, cy + lift - kBalloonSize / 2, kBalloonSize, colour, kBalloonSize);
  };
  for (int i = 0; i < 3; ++i) {
    const int offset = 18 + i * (kBalloonSize + 5);
    const int lift = i % 2 == 0 ? -4 : 1;
    balloon(offset, lift, kBalloonColours[i]);
    balloon(dialogWidth - offset, lift, kBalloonColours[2 - i]);
  }
  dc.SetBkMode(platform::TRANSPARENT);
  dc.SelectFont(platform::CreateFont({kBannerFontHeight, platform::FW_BOLD}));
  dc.SetTextAlign(platform::TA_CENTER | platform::TA_TOP);
  const int top = cy - dc.GetTextMetrics().height / 2;
  dc.SetTextColor(kShadowColour);
  dc.TextOut(dialogWidth / 2 + 2, top + 2, kBannerText);
  dc.SetTextColor(kDialogLabelColour);
  dc.TextOut(dialogWidth / 2, top, kBannerText);
  dc.SetTextAlign(platform::TA_LEFT | platform::TA_TOP);
}

// `text` as wide as `width` at most: when it is wider, its middle gives way
// to "...", so both ends of a folder's path stay.
std::string FitWidth(platform::Dc& dc, const std::string& text, int width) {
  if (dc.GetTextExtent(text).cx <= width) return text;
  std::string head = text.substr(0, text.size() / 2);
  std::string tail = text.substr(text.size() / 2);
  while (!head.empty() || !tail.empty()) {
    if (head.size() > tail.size()) {
      head.pop_back();
    } else {
      tail.erase(0, 1);
    }
    const std::string fitted = head + "..." + tail;
    if (dc.GetTextExtent(fitted).cx <= width) return fitted;
  }
  return "...";
}

// The status line, where it shows: in the room between the banner and the
// Play button (the control's lower part lies under Play), one line of the
// text to a row, centred, each cut to the width.
void DrawStatusLine(platform::Dc& dc, const SetupLayout& layout, const std::string& text) {
  const platform::Rect control = layout.OfKind(SetupControlKind::kStatus);
  const int top = layout.OfKind(SetupControlKind::kBanner).bottom;
  const int bottom = layout.Of(IDC_PLAY).top;
  dc.SetBkMode(platform::TRANSPARENT);
  dc.SelectFont(SetupDialogFont());
  dc.SetTextColor(kStatusColour);
  const int lineHeight = dc.GetTextMetrics().height;
  std::vector<std::string> lines;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  const int rows = std::max(1, std::min(static_cast<int>(lines.size()), (bottom - top) / lineHeight));
  int y = top + (bottom - top - rows * lineHeight) / 2;
  for (int i = 0; i < rows; ++i, y += lineHeight) {
    const std::string line = FitWidth(dc, lines[static_cast<size_t>(i)], control.right - control.left);
    dc.DrawText(line, control.left, y, control.right, y + lineHeight,
                platform::DT_CENTER | platform::DT_SINGLELINE | platform::DT_NOPREFIX);
  }
}

ColorRef FaceColour(int id) {
  switch (id) {
    case IDC_PLAY:
      return DialogButtonColour(DialogButtonRole::kGo);
    case IDOK:
      return DialogButtonColour(DialogButtonRole::kStop);
    default:
      return kDialogChoiceColour;
  }
}

}  // namespace

platform::Rect ButtonFace(const platform::Rect& control) {
  return {control.left, control.top, control.right, control.bottom - kDialogButtonDepth};
}

void DrawSetupDialog(platform::Surface& target, const SetupLayout& layout, const SetupLook& look) {
  platform::Dc* dc = target.GetDc();
  if (dc == nullptr || !dc->CanDraw()) {
    if (dc != nullptr) target.ReleaseDc(dc);
    return;
  }
  dc->FillSolidRect(0, 0, target.Width(), target.Height(), kDialogCardColour);
  for (size_t i = 0; i < kSetupControls.size(); ++i) {
    const SetupControl& control = kSetupControls[i];
    const platform::Rect& r = layout.controls[i];
    if (!look.visible[i]) continue;
    switch (control.kind) {
      case SetupControlKind::kBanner:
        DrawBanner(*dc, target.Width());
        break;
      case SetupControlKind::kGroupBox:
        dc->SetPen(platform::PS_SOLID, 2, kFrameColour);
        dc->SetBrush(false, 0);
        dc->RoundRect(r.left, r.top, r.right, r.bottom, kFrameCorner, kFrameCorner);
        break;
      case SetupControlKind::kNotice:
        dc->SetBkMode(platform::TRANSPARENT);
        dc->SelectFont(SetupDialogFont());
        dc->SetTextColor(kDialogInkColour);
        dc->DrawText(control.text, r.left, r.top, r.right, r.bottom,
                     platform::DT_LEFT | platform::DT_WORDBREAK | platform::DT_NOPREFIX);
        break;
      case SetupControlKind::kStatus:
        DrawStatusLine(*dc, layout, look.status);
        break;
      case SetupControlKind::kPushButton:
      case SetupControlKind::kDefaultPushButton:
        break;
    }
  }
  // The buttons last, over the frame.
  for (size_t b = 0; b < kSetupButtonIds.size(); ++b) {
    const int index = SetupControlIndex(kSetupButtonIds[b]);
    if (index < 0 || !look.visible[static_cast<size_t>(index)]) continue;
    const int button = static_cast<int>(b);
    DialogButtonState state;
    state.enabled = look.enabled[static_cast<size_t>(index)];
    state.focus = state.enabled && look.buttons.focus == button;
    state.hover = look.buttons.hover == button;
    state.pressed = look.buttons.pressed == button && look.buttons.hover == button;
    DrawDialogButton(*dc, ButtonFace(layout.controls[static_cast<size_t>(index)]),
                     kSetupControls[static_cast<size_t>(index)].text, FaceColour(kSetupButtonIds[b]), state,
                     SetupDialogFont(true), kButtonFocusGap);
  }
  target.ReleaseDc(dc);
}

std::unique_ptr<platform::Surface> MakeSetupIcon() {
  auto icon = platform::Surface::Create(kSetupIconSize, kSetupIconSize, platform::PixelFormat::Rgb565());
  if (!icon) return icon;
  platform::Dc* dc = icon->GetDc();
  if (dc == nullptr) return icon;
  FillRound(*dc, 0, 0, kSetupIconSize - 1, kDialogBannerColour, 10);
  FillRound(*dc, kSetupIconSize - 13, 2, 10, kBalloonColours[0], 10);
  dc->SetBkMode(platform::TRANSPARENT);
  dc->SelectFont(platform::CreateFont({26, platform::FW_BOLD}));
  dc->SetTextColor(kDialogLabelColour);
  dc->DrawText("W", 0, 3, kSetupIconSize, kSetupIconSize,
               platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE | platform::DT_NOPREFIX);
  icon->ReleaseDc(dc);
  return icon;
}
