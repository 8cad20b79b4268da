// The size of the program's picture: every screen is drawn at 640x480.
#pragma once

namespace platform {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

}  // namespace platform
