/*
 * Paints a dialog whose places are already worked out: DrawDialog takes rectangles from the
 * layout, words from the form and the momentary state from the look, and changes none of them. It
 * works from back to front. The shadow goes first, straight into the locked pixels; only after the
 * unlock is a drawing context taken, on which card, banner, texts, choices, fields and buttons
 * follow. The helpers share that context and select their own pens, brushes and fonts rather than
 * rely on what the one before left selected.
 */
#include "common/dialog_draw.h"

#include <string>

#include <algorithm>
#include <cmath>

namespace {

using platform::ColorRef;
using platform::Rgb;

constexpr int kBorderWidth = 3;
constexpr int kShadowOffset = 7;
constexpr int kScallopSize = 18;  // the banner's lower edge: a row of half circles
constexpr int kBalloonSize = 15;
constexpr int kBalloonString = 9;

// Runs from `a` at 0 per cent to `b` at 100, each channel rounded down. Darker makes the banner's
// (56, 142, 232) into (40, 102, 167): 56 * 72 / 100 is 40.
ColorRef Mix(ColorRef a, ColorRef b, int percentOfB) {
  auto channel = [&](int ca, int cb) { return (ca * (100 - percentOfB) + cb * percentOfB) / 100; };
  return Rgb(channel(platform::GetRValue(a), platform::GetRValue(b)),
             channel(platform::GetGValue(a), platform::GetGValue(b)),
             channel(platform::GetBValue(a), platform::GetBValue(b)));
}
ColorRef Darker(ColorRef c) { return Mix(c, Rgb(0, 0, 0), 28); }
ColorRef Lighter(ColorRef c) { return Mix(c, Rgb(255, 255, 255), 22); }

// Darkens the picture under a rounded rectangle, the card's shadow. Works on
// the pixels directly: GDI has no blending.
void DarkenRoundRect(platform::Surface& target, const platform::Rect& r, int radius) {
  uint8_t* bits = nullptr;
  int pitch = 0;
  // The depth is tested before Lock is tried, so a return here owes no Unlock. The dialog is then
  // drawn without a shadow.
  if (target.Format().bitsPerPixel != 16 || target.Lock(&bits, &pitch) != platform::kSurfaceOk) return;
  const platform::PixelFormat& f = target.Format();
  // Raw pixel writes have no clipping of their own, and the shadow may reach past the picture, so
  // rows and columns are cut to the surface here.
  const int top = std::max(0, r.top);
  const int bottom = std::min(target.Height(), r.bottom);
  for (int y = top; y < bottom; ++y) {
    // Inset of the row at the round corners.
    int inset = 0;
    const int fromEdge = std::min(y - r.top, r.bottom - 1 - y);
    if (fromEdge < radius) {
      // The half pixel measures to the middle of the row. With radius 10, the outermost row has d
      // = 9.5, the root of 100 - 90.25 is 3.12, and the inset becomes 7; by the tenth row it is 0.
      const double d = radius - fromEdge - 0.5;
      inset = static_cast<int>(std::lround(radius - std::sqrt(std::max(0.0, radius * radius - d * d))));
    }
    const int left = std::max(0, r.left + inset);
    const int right = std::min(target.Width(), r.right - inset);
    auto* row = reinterpret_cast<uint16_t*>(bits + static_cast<size_t>(y) * pitch);
    for (int x = left; x < right; ++x) {
      // Held in 32 bits because three times the red field no longer fits in 16. In a 5-6-5 format
      // a full red of 31 becomes 18: the mask drops the fraction that would spill into green.
      const uint32_t p = row[x];
      // Each channel to 60 per cent; a smaller value never leaves its mask.
      const uint32_t red = (((p & f.redMask) * 3) / 5) & f.redMask;
      const uint32_t green = (((p & f.greenMask) * 3) / 5) & f.greenMask;
      const uint32_t blue = (((p & f.blueMask) * 3) / 5) & f.blueMask;
      row[x] = static_cast<uint16_t>(red | green | blue);
    }
  }
  target.Unlock();
}

// `corner` is the full width and height of the corner ellipse, as GDI's RoundRect takes it, not a
// radius; DarkenRoundRect wants a radius, hence the halving in DrawDialog.
void FillRound(platform::Dc& dc, const platform::Rect& r, int corner, ColorRef fill) {
  dc.SetPen(platform::PS_NULL, 1, 0);
  dc.SetBrush(true, fill);
  // With a null pen the filled area is one pixel smaller: grow to cover r.
  dc.RoundRect(r.left, r.top, r.right + 1, r.bottom + 1, corner, corner);
}

// A rounded rectangle whose corners are as large as itself is a circle. Adding the whole size to
// the left edge keeps odd sizes exact: 15 runs from cx - 7 to cx + 8.
void Circle(platform::Dc& dc, int cx, int cy, int size, ColorRef fill) {
  FillRound(dc, {cx - size / 2, cy - size / 2, cx - size / 2 + size, cy - size / 2 + size}, size, fill);
}

void DrawBanner(platform::Dc& dc, const DialogLayout& layout) {
  const platform::Rect& box = layout.box;
  const platform::Rect inner{box.left + kBorderWidth, box.top + kBorderWidth, box.right - kBorderWidth,
                             layout.banner.bottom};
  // The band keeps the card's round top corners and ends in scallops.
  FillRound(dc, {inner.left, inner.top, inner.right, inner.bottom + kDialogCornerSize}, kDialogCornerSize - 4,
            kDialogBannerColour);
  // Card colour covers the overlong end of the band, round lower corners included, from 9 pixels
  // above the banner's bottom. The circles below are centred on that same line, so their upper
  // halves merge with the band and the lower halves form the scallops.
  dc.FillSolidRect(inner.left, inner.bottom - kScallopSize / 2, inner.right, inner.bottom + kDialogCornerSize,
                   kDialogCardColour);
  const int width = inner.right - inner.left;
  // The count rounds down, so the circles grow to fill the width: 70 pixels give 3 circles of 23.
  // Below 18 pixels the minimum of 1 prevents a division by zero.
  const int count = std::max(1, width / kScallopSize);
  const int step = width / count;
  for (int i = 0; i < count; ++i) {
    Circle(dc, inner.left + step * i + step / 2, inner.bottom - kScallopSize / 2, step, kDialogBannerColour);
  }
  // A few balloons at each end of the band, on strings, with a shine.
  const ColorRef balloons[] = {Rgb(255, 213, 79), Rgb(255, 128, 171), Rgb(129, 212, 132)};
  // The middle of the band above the scallops; balloons and title are both placed from it.
  const int cy = box.top + kBorderWidth + (kDialogBannerHeight - kScallopSize / 2) / 2;
  auto balloon = [&](int x, int y, ColorRef colour) {
    // Circle leaves a null pen selected, so the string's pen is set anew for each balloon. The
    // string comes first and the balloon covers its upper end.
    dc.SetPen(platform::PS_SOLID, 1, Mix(kDialogBannerColour, Rgb(255, 255, 255), 60));
    dc.MoveTo(x, y + kBalloonSize / 2);
    dc.LineTo(x + 2, y + kBalloonSize / 2 + kBalloonString);
    Circle(dc, x, y, kBalloonSize, colour);
    Circle(dc, x - kBalloonSize / 5, y - kBalloonSize / 5, kBalloonSize / 4, Mix(colour, Rgb(255, 255, 255), 70));
  };
  // Offsets are 24, 44 and 64 pixels from either side, the middle balloon hanging 6 lower. Taking
  // 2 - i on the right gives both groups the same colours from left to right.
  for (int i = 0; i < 3; ++i) {
    const int offset = 24 + i * (kBalloonSize + 5);
    const int lift = (i % 2 == 0) ? -5 : 1;
    balloon(box.left + offset, cy + lift, balloons[i]);
    balloon(box.right - offset, cy + lift, balloons[2 - i]);
  }
  dc.SetBkMode(platform::TRANSPARENT);
  dc.SelectFont(DialogFont(kDialogBannerFontHeight, true));
  dc.SetTextAlign(platform::TA_CENTER | platform::TA_TOP);
  // The metrics are those of the selected font, so this has to come after SelectFont.
  const int textTop = cy - dc.GetTextMetrics().height / 2;
  const int cx = (box.left + box.right) / 2;
  dc.SetTextColor(Darker(kDialogBannerColour));
  // The dark copy, two pixels down and right, goes first so that the white title lies over it.
  dc.TextOut(cx + 2, textTop + 2, kDialogBannerText);
  dc.SetTextColor(kDialogLabelColour);
  dc.TextOut(cx, textTop, kDialogBannerText);
}

// LayoutDialog has already broken the lines to fit. It may also have shortened a rectangle to give
// up last lines, so the height must come from there and not from the text. DT_NOPREFIX keeps an
// ampersand in a text as it is.
void DrawTexts(platform::Dc& dc, const DialogLayout& layout) {
  dc.SetBkMode(platform::TRANSPARENT);
  for (const DialogTextPlace& t : layout.texts) {
    dc.SelectFont(DialogFont(t.fontHeight, false));
    dc.SetTextColor(t.style == DialogTextStyle::kNote ? kDialogNoteColour : kDialogInkColour);
    dc.DrawText(t.text, t.rect.left, t.rect.top, t.rect.right, t.rect.bottom,
                platform::DT_CENTER | platform::DT_WORDBREAK | platform::DT_NOPREFIX);
  }
}

void DrawChoices(platform::Dc& dc, const DialogForm& form, const DialogLayout& layout, const DialogLook& look) {
  if (!form.hasChoices) return;
  if (layout.choices.empty()) {
    // An empty list still shows its place.
    dc.SetPen(platform::PS_SOLID, 2, Mix(kDialogChoiceColour, kDialogCardColour, 50));
    dc.SetBrush(true, Rgb(255, 255, 255));
    const platform::Rect& r = layout.choiceRow;
    dc.RoundRect(r.left, r.top, r.right, r.bottom, 16, 16);
    return;
  }
  dc.SetBkMode(platform::TRANSPARENT);
  dc.SelectFont(DialogFont(kDialogButtonFontHeight, true));
  // Layout and form are separate arguments, so the loop stops at the shorter list rather than
  // index past either.
  for (size_t i = 0; i < layout.choices.size() && i < form.choices.size(); ++i) {
    const platform::Rect& r = layout.choices[i];
    // A look.choice of -1 matches no index, so nothing is shown as picked.
    const bool selected = static_cast<int>(i) == look.choice;
    dc.SetPen(platform::PS_SOLID, 2, kDialogChoiceColour);
    dc.SetBrush(true, selected ? kDialogChoiceColour : Rgb(255, 255, 255));
    dc.RoundRect(r.left, r.top, r.right, r.bottom, 16, 16);
    dc.SetTextColor(selected ? kDialogLabelColour : kDialogChoiceColour);
    dc.DrawText(form.choices[i], r.left, r.top, r.right, r.bottom,
                platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE | platform::DT_NOPREFIX);
  }
}

void DrawFields(platform::Dc& dc, const DialogForm& form, const DialogLayout& layout, const DialogLook& look,
                int fontHeight) {
  dc.SetBkMode(platform::TRANSPARENT);
  for (size_t i = 0; i < layout.fields.size() && i < form.fields.size(); ++i) {
    const DialogField& field = form.fields[i];
    const DialogFieldPlace& place = layout.fields[i];
    // look.values may hold fewer entries than there are fields; a field without one shows the
    // value the form gives it.
    const int value = i < look.values.size() ? look.values[i] : field.value;
    const unsigned flags = platform::DT_VCENTER | platform::DT_SINGLELINE | platform::DT_NOPREFIX;
    // Selected again for each field, because a number field leaves the bold button font behind.
    dc.SelectFont(DialogFont(fontHeight, false));
    dc.SetTextColor(kDialogInkColour);
    dc.DrawText(field.before, place.before.left, place.before.top, place.before.right, place.before.bottom,
                flags | platform::DT_RIGHT);
    // The text before is aligned right and the text after left, so both sit against the entry.
    dc.DrawText(field.after, place.after.left, place.after.top, place.after.right, place.after.bottom,
                flags | platform::DT_LEFT);
    const platform::Rect& r = place.entry;
    const bool typing = look.field == static_cast<int>(i);
    dc.SetPen(platform::PS_SOLID, typing ? 3 : 2, typing ? kDialogBorderColour : kDialogChoiceColour);
    dc.SetBrush(true, Rgb(255, 255, 255));
    dc.RoundRect(r.left, r.top, r.right, r.bottom, 8, 8);
    if (field.kind == DialogFieldKind::kNumber) {
      dc.SelectFont(DialogFont(kDialogButtonFontHeight, true));
      dc.DrawText(std::to_string(value), r.left, r.top, r.right, r.bottom, flags | platform::DT_CENTER);
    } else if (value != 0) {
      // The tick.
      dc.SetPen(platform::PS_SOLID, 3, kDialogInkColour);
      // Down to the low point, then up to the right: in a 24 pixel box at 0, 0 the tick runs from
      // (5, 12) through (11, 18) to (19, 5).
      dc.MoveTo(r.left + 5, r.top + (r.bottom - r.top) / 2);
      dc.LineTo(r.left + (r.right - r.left) / 2 - 1, r.bottom - 6);
      dc.LineTo(r.right - 5, r.top + 5);
    }
  }
}

void DrawButtons(platform::Dc& dc, const DialogForm& form, const DialogLayout& layout, const DialogLook& look) {
  const std::shared_ptr<platform::Font> font = DialogFont(kDialogButtonFontHeight, true);
  for (size_t i = 0; i < layout.buttons.size() && i < form.buttons.size(); ++i) {
    const int index = static_cast<int>(i);
    DialogButtonState state;
    state.focus = look.focus == index;
    state.hover = look.hover == index;
    // look.pressed survives while the pointer is dragged off the button, so the face rises then
    // and sinks again when the pointer returns.
    state.pressed = look.pressed == index && look.hover == index;
    state.enabled = form.buttons[i].enabled;
    DrawDialogButton(dc, layout.buttons[i], form.buttons[i].label, DialogButtonColour(form.buttons[i].role), state,
                     font);
  }
}

}  // namespace

void DrawDialogButton(platform::Dc& dc, const platform::Rect& r, const std::string& label, ColorRef face,
                      const DialogButtonState& state, const std::shared_ptr<platform::Font>& font, int focusGap) {
  // Up to kDialogButtonHeight the ends are half circles; a taller button keeps corners of that
  // size.
  const int corner = std::min(kDialogButtonHeight, r.bottom - r.top);
  if (!state.enabled) face = kDialogDisabledColour;
  const bool pressed = state.enabled && state.pressed;
  // One pixel less than the depth, so a pressed button still shows a line of its edge.
  const int sink = pressed ? kDialogButtonDepth - 1 : 0;
  if (state.focus) {
    dc.SetPen(platform::PS_SOLID, 3, kDialogBorderColour);
    // No filling, so the card shows through the gap. The ring ignores `sink` and stays still while
    // the face moves inside it.
    dc.SetBrush(false, 0);
    dc.RoundRect(r.left - focusGap, r.top - focusGap, r.right + focusGap, r.bottom + kDialogButtonDepth + focusGap,
                 corner, corner);
  }
  // The edge is painted whole and at a fixed place; the face then covers all but its lowest
  // pixels.
  FillRound(dc, {r.left, r.top + kDialogButtonDepth, r.right, r.bottom + kDialogButtonDepth}, corner, Darker(face));
  // Pressed wins over hover, and a disabled button shows neither.
  const ColorRef shown = pressed ? Darker(face) : (state.hover && state.enabled ? Lighter(face) : face);
  FillRound(dc, {r.left, r.top + sink, r.right, r.bottom + sink}, corner, shown);
  dc.SetBkMode(platform::TRANSPARENT);
  dc.SelectFont(font);
  dc.SetTextColor(state.enabled ? kDialogLabelColour : kDialogDisabledLabelColour);
  dc.DrawText(label, r.left, r.top + sink, r.right, r.bottom + sink,
              platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE | platform::DT_NOPREFIX);
}

ColorRef DialogButtonColour(DialogButtonRole role) {
  switch (role) {
    case DialogButtonRole::kGo:
      return Rgb(67, 168, 72);
    case DialogButtonRole::kStop:
      return Rgb(226, 74, 80);
    case DialogButtonRole::kAgain:
      return Rgb(245, 145, 30);
    case DialogButtonRole::kSkip:
      return Rgb(140, 128, 190);
  }
  // Reached only by a value outside the roles above, which then looks like kGo. With no default in
  // the switch, compilers can warn when a new role is left out.
  return Rgb(67, 168, 72);
}

void DrawDialog(platform::Surface& target, const DialogForm& form, const DialogLayout& layout, const DialogLook& look) {
  const platform::Rect& box = layout.box;
  // The card hides most of this, leaving a strip to the right and below. `target` must hold the
  // fresh picture each time: drawing twice over the same pixels would darken the strip twice, to
  // 36 per cent.
  DarkenRoundRect(
      target,
      {box.left + kShadowOffset, box.top + kShadowOffset, box.right + kShadowOffset, box.bottom + kShadowOffset},
      kDialogCornerSize / 2);
  platform::Dc* dc = target.GetDc();
  if (dc == nullptr || !dc->CanDraw()) {
    // A context that cannot draw was still handed out and has to go back.
    if (dc != nullptr) target.ReleaseDc(dc);
    return;
  }
  // PS_INSIDEFRAME keeps the border within the box, which is why the banner starts kBorderWidth
  // inside it.
  dc->SetPen(platform::PS_INSIDEFRAME, kBorderWidth, kDialogBorderColour);
  dc->SetBrush(true, kDialogCardColour);
  dc->RoundRect(box.left, box.top, box.right, box.bottom, kDialogCornerSize, kDialogCornerSize);
  DrawBanner(*dc, layout);
  DrawTexts(*dc, layout);
  DrawChoices(*dc, form, layout, look);
  // The layout stores no font height for fields, so they take that of the first text, which
  // LayoutDialog may have reduced to fit the picture.
  DrawFields(*dc, form, layout, look, layout.texts.empty() ? kDialogMessageFontHeight : layout.texts[0].fontHeight);
  DrawButtons(*dc, form, layout, look);
  target.ReleaseDc(dc);
}
