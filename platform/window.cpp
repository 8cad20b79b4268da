#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/options.h"

namespace platform {
namespace {

// The arrow drawn while the program shows its cursor: 'X' outline, '.' fill.
constexpr const char* kArrow[] = {
    "X          ", "XX         ", "X.X        ", "X..X       ", "X...X      ", "X....X     ",
    "X.....X    ", "X......X   ", "X.......X  ", "X........X ", "X.....XXXXX", "X..X..X    ",
    "X.X X..X   ", "XX  X..X   ", "X    X..X  ", "     X..X  ", "      XX   ",
};
constexpr int kArrowWidth = 11;
constexpr int kArrowHeight = sizeof(kArrow) / sizeof(kArrow[0]);

struct WindowState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Texture* arrow = nullptr;
  Uint32 textureFormat = 0;
  int textureWidth = 0;
  int textureHeight = 0;
  // The picture scaled up by a whole step, nearest pixel, from which the
  // renderer takes the smooth step to the fit (sharp bilinear).
  SDL_Texture* stepped = nullptr;
  int steppedScale = 0;
  bool haveFrame = false;
  bool focused = true;        // the window has the keyboard focus
  bool relativeMouse = false;  // relative mode is on (a screen steers)
  double pendingDx = 0;  // relative motion below one picture pixel
  double pendingDy = 0;
  // A window of its own size (OpenSizedWindow): its picture fills it pixel
  // for pixel, under the desktop's pointer.
  bool sized = false;
  int pictureWidth = kScreenWidth;
  int pictureHeight = kScreenHeight;
};

WindowState gWin;
std::atomic<bool> gOpen{false};
std::atomic<bool> gCursorDirty{false};
std::mutex gWakeMutex;
Uint32 gWakeEvent = static_cast<Uint32>(-1);
// SDL's video system stays up once started: shutting it down unloads the
// device library it opened (udev), and a window opened again later starts
// faster without the round trip.
bool gVideoUp = false;

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

// Whether the user chose SDL's video driver (SDL_VIDEODRIVER).
bool AskedForVideoDriver() { return IsSet("SDL_VIDEODRIVER"); }

// Whether the environment names an X or Wayland display to try.
bool EnvironmentNamesADisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

void SayNoDisplay() {
  std::fprintf(stderr,
               "Wimbel2: no display was found (DISPLAY and WAYLAND_DISPLAY name none that can be opened).\n"
               "Start it from a desktop session, or run it without a display: WIMBEL2_HEADLESS=1 (with\n"
               "WIMBEL2_SCRIPT=FILE for its input; see \"Headless runs\" in the README).\n");
}

bool StartVideo() {
  if (gVideoUp) return true;
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // Steering takes the pointer's moves away from the window's middle and
  // sets it back there after each: absolute pointers (a tablet, a touch
  // screen, a virtual machine's pointer) steer as a mouse does, where raw
  // motion would take their places for moves. SDL_MOUSE_RELATIVE_MODE_WARP
  // in the environment still chooses otherwise.
  SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_MODE_WARP, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "window: cannot start the video system: %s\n", SDL_GetError());
    return false;
  }
  gVideoUp = true;
  return true;
}

// Where the picture lies in an output: the fit of the 4:3 picture, or the
// whole of a window of its own size.
Letterbox FitIn(int w, int h) { return gWin.sized ? Letterbox{0, 0, w, h} : ComputeLetterbox(w, h); }

Letterbox WindowBox() {
  int w = kScreenWidth, h = kScreenHeight;
  SDL_GetWindowSize(gWin.window, &w, &h);
  return FitIn(w, h);
}

Letterbox OutputBox() {
  int w = kScreenWidth, h = kScreenHeight;
  if (SDL_GetRendererOutputSize(gWin.renderer, &w, &h) != 0) SDL_GetWindowSize(gWin.window, &w, &h);
  return FitIn(w, h);
}

// A point of the window in picture coordinates.
Point WindowToPicture(int x, int y) {
  const Letterbox box = WindowBox();
  if (!gWin.sized) return OutputToPicture(box, x, y);
  if (box.w <= 0 || box.h <= 0) return {0, 0};
  return {std::clamp(static_cast<int>(static_cast<long long>(x) * gWin.pictureWidth / box.w), 0, gWin.pictureWidth - 1),
          std::clamp(static_cast<int>(static_cast<long long>(y) * gWin.pictureHeight / box.h), 0,
                     gWin.pictureHeight - 1)};
}

SDL_Texture* MakeArrowTexture(SDL_Renderer* renderer) {
  std::vector<Uint32> argb(kArrowWidth * kArrowHeight, 0);
  for (int y = 0; y < kArrowHeight; ++y) {
    for (int x = 0; x < kArrowWidth && kArrow[y][x] != '\0'; ++x) {
      if (kArrow[y][x] == 'X') argb[y * kArrowWidth + x] = 0xFF000000u;
      if (kArrow[y][x] == '.') argb[y * kArrowWidth + x] = 0xFFFFFFFFu;
    }
  }
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kArrowWidth,
                                     kArrowHeight);
  if (t == nullptr) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_UpdateTexture(t, nullptr, argb.data(), kArrowWidth * 4);
  return t;
}

// The whole step the picture is first scaled by: the smallest that reaches
// the fit, so the smooth step goes down (or is none at all).
int WholeStepFor(const Letterbox& box) {
  return std::max(1, std::max((box.w + kScreenWidth - 1) / kScreenWidth, (box.h + kScreenHeight - 1) / kScreenHeight));
}

// The frame into the fit: whole steps by nearest pixel into the stepped
// texture, then the renderer's linear filter to the fit. A fit of whole
// steps needs only the first; without render targets only it is made.
void DrawPicture(const Letterbox& box) {
  SDL_Rect dst{box.x, box.y, box.w, box.h};
  const int step = WholeStepFor(box);
  const bool wholeSteps = box.w == kScreenWidth * step && box.h == kScreenHeight * step;
  if (gWin.sized || wholeSteps || !SDL_RenderTargetSupported(gWin.renderer)) {
    SDL_RenderCopy(gWin.renderer, gWin.texture, nullptr, &dst);
    return;
  }
  if (gWin.stepped == nullptr || gWin.steppedScale != step) {
    if (gWin.stepped) SDL_DestroyTexture(gWin.stepped);
    gWin.stepped = SDL_CreateTexture(gWin.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     kScreenWidth * step, kScreenHeight * step);
    gWin.steppedScale = gWin.stepped != nullptr ? step : 0;
    if (gWin.stepped != nullptr) SDL_SetTextureScaleMode(gWin.stepped, SDL_ScaleModeLinear);
  }
  if (gWin.stepped == nullptr || SDL_SetRenderTarget(gWin.renderer, gWin.stepped) != 0) {
    SDL_RenderCopy(gWin.renderer, gWin.texture, nullptr, &dst);
    return;
  }
  SDL_RenderCopy(gWin.renderer, gWin.texture, nullptr, nullptr);
  SDL_SetRenderTarget(gWin.renderer, nullptr);
  SDL_RenderCopy(gWin.renderer, gWin.stepped, nullptr, &dst);
}

void Render() {
  if (gWin.renderer == nullptr) return;
  SDL_SetRenderDrawColor(gWin.renderer, 0, 0, 0, 255);
  SDL_RenderClear(gWin.renderer);
  const Letterbox box = OutputBox();
  if (gWin.haveFrame && gWin.texture != nullptr) DrawPicture(box);
  if (gWin.arrow != nullptr && CursorDisplayCount() >= 0) {
    Point p;
    GetCursorPos(&p);
    const int scale = std::max(1, box.w / kScreenWidth);
    SDL_Rect dst{box.x + p.x * box.w / kScreenWidth, box.y + p.y * box.h / kScreenHeight, kArrowWidth * scale,
                 kArrowHeight * scale};
    SDL_RenderCopy(gWin.renderer, gWin.arrow, nullptr, &dst);
  }
  SDL_RenderPresent(gWin.renderer);
  gCursorDirty = false;
}

// Relative mode while a screen steers and the window has the focus; the
// pointer's own place otherwise, so it may leave a window and an absolute
// pointer (touch screen, tablet, a virtual machine's mouse) is followed.
void ApplyPointerMode() {
  if (!gOpen || gWin.window == nullptr) return;
  const bool wanted = IsRelativeSteering() && gWin.focused;
  if (wanted == gWin.relativeMouse) return;
  // Where relative mode is missing, the pointer's place is mapped instead.
  gWin.relativeMouse = SDL_SetRelativeMouseMode(wanted ? SDL_TRUE : SDL_FALSE) == 0 && wanted;
  gWin.pendingDx = gWin.pendingDy = 0;
}

void SetFocused(bool focused) {
  gWin.focused = focused;
  ApplyPointerMode();
  UpdateMouseCapture();
  // A drag under the capture ends here: its release goes elsewhere now.
  if (!focused) LetGoCapturedButtons();
  InjectActivation(focused);
}

int KeyToVirtualKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  switch (key) {
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    default: return 0;
  }
}

// The characters that arrive as key presses rather than typed text.
int KeyToCharacter(const SDL_Keysym& sym) {
  switch (sym.sym) {
    case SDLK_ESCAPE: return 27;
    case SDLK_BACKSPACE: return 8;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_TAB: return 9;
    default: break;
  }
  if ((sym.mod & KMOD_CTRL) && sym.sym >= SDLK_a && sym.sym <= SDLK_z) return 1 + (sym.sym - SDLK_a);
  return -1;
}

// Typed text arrives as UTF-8; the program reads one Latin-1 byte per
// character, so characters beyond Latin-1 are dropped.
void PostTypedText(const char* utf8) {
  const auto* s = reinterpret_cast<const unsigned char*>(utf8);
  while (*s) {
    uint32_t cp;
    int extra;
    if (*s < 0x80) {
      cp = *s;
      extra = 0;
    } else if ((*s & 0xE0) == 0xC0) {
      cp = *s & 0x1F;
      extra = 1;
    } else if ((*s & 0xF0) == 0xE0) {
      cp = *s & 0x0F;
      extra = 2;
    } else if ((*s & 0xF8) == 0xF0) {
      cp = *s & 0x07;
      extra = 3;
    } else {
      ++s;
      continue;
    }
    ++s;
    bool ok = true;
    for (int i = 0; i < extra; ++i, ++s) {
      if ((*s & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (*s & 0x3F);
    }
    if (ok && cp <= 0xFF) InjectChar(static_cast<uint8_t>(cp));
  }
}

void HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      PostQuitMessage(0);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED: Render(); break;
        default: break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      Render();
      break;
    case SDL_MOUSEMOTION:
      if (gWin.relativeMouse) {
        // Window pixels to picture pixels; the remainder is kept so slow
        // movements on a large scale still arrive.
        const Letterbox box = WindowBox();
        gWin.pendingDx += e.motion.xrel * static_cast<double>(kScreenWidth) / box.w;
        gWin.pendingDy += e.motion.yrel * static_cast<double>(kScreenHeight) / box.h;
        const int dx = static_cast<int>(std::trunc(gWin.pendingDx));
        const int dy = static_cast<int>(std::trunc(gWin.pendingDy));
        gWin.pendingDx -= dx;
        gWin.pendingDy -= dy;
        if (dx != 0 || dy != 0) InjectMouseRelative(dx, dy);
      } else {
        const Point p = WindowToPicture(e.motion.x, e.motion.y);
        InjectMouseMove(p.x, p.y);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
      const MouseButton button = e.button.button == SDL_BUTTON_LEFT ? MouseButton::kLeft : MouseButton::kRight;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (gWin.relativeMouse) {
        InjectButtonHere(button, down);
      } else {
        const Point p = WindowToPicture(e.button.x, e.button.y);
        InjectButton(button, down, p.x, p.y);
      }
      break;
    }
    case SDL_KEYDOWN: {
      if (int vk = KeyToVirtualKey(e.key.keysym.sym)) InjectKey(vk, true);
      if (int ch = KeyToCharacter(e.key.keysym); ch >= 0) InjectChar(static_cast<uint8_t>(ch));
      break;
    }
    case SDL_KEYUP:
      if (int vk = KeyToVirtualKey(e.key.keysym.sym)) InjectKey(vk, false);
      break;
    case SDL_TEXTINPUT:
      // With Ctrl held the key press already gave the control character.
      if (!(SDL_GetModState() & KMOD_CTRL)) PostTypedText(e.text.text);
      break;
    default:
      break;
  }
}

}  // namespace

Letterbox ComputeLetterbox(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return {0, 0, 0, 0};
  // The largest rectangle of the picture's shape: the full height where the
  // output is wider than 4:3, else the full width.
  Letterbox box;
  if (static_cast<long long>(outputWidth) * kScreenHeight >= static_cast<long long>(outputHeight) * kScreenWidth) {
    box.h = outputHeight;
    box.w = std::max(1, static_cast<int>(static_cast<long long>(outputHeight) * kScreenWidth / kScreenHeight));
  } else {
    box.w = outputWidth;
    box.h = std::max(1, static_cast<int>(static_cast<long long>(outputWidth) * kScreenHeight / kScreenWidth));
  }
  box.x = (outputWidth - box.w) / 2;
  box.y = (outputHeight - box.h) / 2;
  return box;
}

Point PictureToOutput(const Letterbox& box, int x, int y) {
  // The middle of the picture pixel, which OutputToPicture maps back to it.
  auto map = [](int v, int origin, int size, int picture) {
    return origin + static_cast<int>((static_cast<long long>(v) * size + size / 2) / picture);
  };
  return {map(x, box.x, box.w, kScreenWidth), map(y, box.y, box.h, kScreenHeight)};
}

Point OutputToPicture(const Letterbox& box, int x, int y) {
  if (box.w <= 0 || box.h <= 0) return {0, 0};
  // Floor division, so points left of or above the picture stay outside
  // until they are clamped.
  auto map = [](int v, int origin, int size, int picture) {
    long long scaled = static_cast<long long>(v - origin) * picture;
    long long q = scaled >= 0 ? scaled / size : -((-scaled + size - 1) / size);
    return static_cast<int>(std::clamp<long long>(q, 0, picture - 1));
  };
  return {map(x, box.x, box.w, kScreenWidth), map(y, box.y, box.h, kScreenHeight)};
}

namespace {

// What OpenSizedWindow asks for.
struct SizedWindow {
  std::string title;
  int width = kScreenWidth;
  int height = kScreenHeight;
  const FrameView* icon = nullptr;
};

void SetIcon(const FrameView& icon) {
  if (icon.pixels == nullptr || icon.format.bitsPerPixel != 16) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(const_cast<uint8_t*>(icon.pixels), icon.width, icon.height, 16,
                                                  icon.pitch, icon.format.redMask, icon.format.greenMask,
                                                  icon.format.blueMask, 0);
  if (surface == nullptr) return;
  SDL_SetColorKey(surface, SDL_TRUE, 0);
  SDL_SetWindowIcon(gWin.window, surface);
  SDL_FreeSurface(surface);
}

// The program's window (`sized` null) or a window of its own size.
bool OpenAnyWindow(const SizedWindow* sized) {
  if (gOpen) return true;
  const RunOptions& options = Options();
  if (options.headless) return true;

  if (!AskedForVideoDriver() && !EnvironmentNamesADisplay()) {
    SayNoDisplay();
    return false;
  }
  if (!StartVideo()) {
    SayNoDisplay();
    return false;
  }
  // The dummy driver (tests, checks without a display) can only draw in
  // software; letting SDL try GPU rendering there makes the GL loader probe
  // for devices.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!AskedForVideoDriver() && driver != nullptr &&
      (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
    // SDL found no display and fell back to drawing into memory: the
    // program would run where nobody sees it.
    SayNoDisplay();
    return false;
  }
  const bool softwareOnly = driver != nullptr && std::string(driver) == "dummy";
  if (softwareOnly) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  int width = kScreenWidth, height = kScreenHeight;
  Uint32 flags = 0;
  if (sized != nullptr) {
    // Fixed, at the size asked for: the dialog is laid out for it.
    width = std::clamp(sized->width, 1, kScreenWidth);
    height = std::clamp(sized->height, 1, kScreenHeight);
  } else if (options.windowed) {
    // The largest whole step that leaves room for the desktop's panels.
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
      int scale = std::max(1, std::min(desktop.w * 9 / 10 / kScreenWidth, desktop.h * 9 / 10 / kScreenHeight));
      width *= scale;
      height *= scale;
    }
    flags |= SDL_WINDOW_RESIZABLE;
  } else {
    // Made at the desktop's size and place too, so it covers the screen even
    // where no window manager carries out the full-screen request.
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
      width = desktop.w;
      height = desktop.h;
    }
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
  }
  const int position = options.windowed || sized != nullptr ? SDL_WINDOWPOS_CENTERED : 0;
  gWin.window = SDL_CreateWindow(sized != nullptr ? sized->title.c_str() : "Wimbel2", position, position, width,
                                 height, flags);
  if (gWin.window == nullptr) {
    std::fprintf(stderr, "window: cannot open the window: %s\n", SDL_GetError());
    return false;
  }
  if (!softwareOnly) gWin.renderer = SDL_CreateRenderer(gWin.window, -1, 0);
  if (gWin.renderer == nullptr) gWin.renderer = SDL_CreateRenderer(gWin.window, -1, SDL_RENDERER_SOFTWARE);
  if (gWin.renderer == nullptr) {
    std::fprintf(stderr, "window: no renderer: %s\n", SDL_GetError());
    SDL_DestroyWindow(gWin.window);
    gWin = WindowState{};
    return false;
  }
  if (sized != nullptr) {
    gWin.sized = true;
    gWin.pictureWidth = width;
    gWin.pictureHeight = height;
    if (sized->icon != nullptr) SetIcon(*sized->icon);
    SDL_ShowCursor(SDL_ENABLE);
  } else {
    gWin.arrow = MakeArrowTexture(gWin.renderer);
    SDL_DisableScreenSaver();
    // The system cursor is hidden over the window: the program draws its own.
    SDL_ShowCursor(SDL_DISABLE);
  }
  SDL_StartTextInput();
  {
    std::lock_guard lock(gWakeMutex);
    if (gWakeEvent == static_cast<Uint32>(-1)) gWakeEvent = SDL_RegisterEvents(1);
    gOpen = true;
  }
  // A new window has the focus (its focus events say so where it has not).
  gWin.focused = true;
  ApplyPointerMode();
  Render();
  return true;
}

}  // namespace

bool OpenWindow() { return OpenAnyWindow(nullptr); }

bool OpenSizedWindow(const std::string& title, int width, int height, const FrameView* icon) {
  const SizedWindow sized{title, width, height, icon};
  return OpenAnyWindow(&sized);
}

void CloseWindow() {
  if (!gOpen) return;
  {
    std::lock_guard lock(gWakeMutex);
    gOpen = false;
  }
  SDL_SetRelativeMouseMode(SDL_FALSE);
  if (gWin.arrow) SDL_DestroyTexture(gWin.arrow);
  if (gWin.stepped) SDL_DestroyTexture(gWin.stepped);
  if (gWin.texture) SDL_DestroyTexture(gWin.texture);
  if (gWin.renderer) SDL_DestroyRenderer(gWin.renderer);
  if (gWin.window) SDL_DestroyWindow(gWin.window);
  gWin = WindowState{};
  SDL_EnableScreenSaver();
  SDL_PumpEvents();  // lets the window system see the window go
}

bool IsWindowOpen() { return gOpen; }

void RaiseWindow() {
  if (!gOpen || gWin.window == nullptr) return;
  SDL_RestoreWindow(gWin.window);
  SDL_RaiseWindow(gWin.window);
}

void ShowFrameInWindow(const FrameView& frame) {
  if (!gOpen || frame.pixels == nullptr) return;
  Uint32 format;
  if (frame.format.bitsPerPixel == 16 && frame.format.greenMask == 0x07E0) {
    format = SDL_PIXELFORMAT_RGB565;
  } else if (frame.format.bitsPerPixel == 16 && frame.format.greenMask == 0x03E0) {
    format = SDL_PIXELFORMAT_RGB555;
  } else {
    return;  // the display is 16-bit only
  }
  if (gWin.texture == nullptr || gWin.textureFormat != format || gWin.textureWidth != frame.width ||
      gWin.textureHeight != frame.height) {
    if (gWin.texture) SDL_DestroyTexture(gWin.texture);
    gWin.texture =
        SDL_CreateTexture(gWin.renderer, format, SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height);
    if (gWin.texture == nullptr) {
      std::fprintf(stderr, "window: cannot make the frame texture: %s\n", SDL_GetError());
      return;
    }
    gWin.textureFormat = format;
    gWin.textureWidth = frame.width;
    gWin.textureHeight = frame.height;
  }
  SDL_UpdateTexture(gWin.texture, nullptr, frame.pixels, frame.pitch);
  gWin.haveFrame = true;
  Render();
}

void PumpWindowEvents() {
  if (!gOpen) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  if (gCursorDirty && CursorDisplayCount() >= 0) Render();
  gCursorDirty = false;
}

bool WaitWindowEvent(int timeoutMs) {
  if (!gOpen) return false;
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, std::max(0, timeoutMs))) HandleEvent(e);
  PumpWindowEvents();
  return true;
}

void WakeWindow() {
  std::lock_guard lock(gWakeMutex);
  if (!gOpen) return;
  SDL_Event e{};
  e.type = gWakeEvent;
  SDL_PushEvent(&e);
}

void NoteCursorMoved() { gCursorDirty = true; }

void UpdatePointerMode() { ApplyPointerMode(); }

void UpdateMouseCapture() {
  if (!gOpen || gWin.window == nullptr) return;
  // SDL takes the mouse only for a window with the focus; its own capture
  // while a button is held already covers a press made in the window.
  SDL_CaptureMouse(HasCapture() && gWin.focused ? SDL_TRUE : SDL_FALSE);
}

void WarpPointer(int x, int y) {
  // Only a pointer that is over the focused window, in its own place: a
  // steering screen's cursor is not the pointer's, and a pointer elsewhere
  // on the desktop is not the program's to move.
  if (!gOpen || gWin.window == nullptr || gWin.sized || gWin.relativeMouse || !gWin.focused) return;
  if (SDL_GetMouseFocus() != gWin.window) return;
  const Point at = PictureToOutput(WindowBox(), x, y);
  SDL_WarpMouseInWindow(gWin.window, at.x, at.y);
}

}  // namespace platform
