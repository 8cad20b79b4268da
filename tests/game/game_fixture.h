// A shell for one test: the application object with its main window and
// player record in a private program folder, the game factory's table
// emptied, and probe games that write what the shell asks of them into a
// shared list.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "shell/game/app_stub.h"
#include "shell/game/game_factory.h"
#include "shell/game/game_ids.h"
#include "shell/game/game_window.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/wave_in_client.h"
#include "tests/support/temp_dir.h"

namespace gametest {

using CallLog = std::vector<std::string>;

// A game that records every operation as "<name> <operation>".
class ProbeGame : public RuzudGame {
 public:
  ProbeGame(std::string name, CallLog* log, int initializeResult = 1)
      : name_(std::move(name)), log_(log), initializeResult_(initializeResult) {}
  ~ProbeGame() override { Note("destroyed"); }

  void SetupDirectSound(CDirectSoundInterface* sound) override {
    RuzudGame::SetupDirectSound(sound);
    Note("SetupDirectSound");
  }
  void HandleButtonDown(uint32_t, int x, int y) override { Note("down " + Point(x, y)); }
  void HandleButtonUp(uint32_t, int x, int y) override { Note("up " + Point(x, y)); }
  void HandleKeyDown(unsigned int character) override { Note("key " + std::to_string(character)); }
  void HandleMouseMove(uint32_t, int x, int y) override { Note("move " + Point(x, y)); }
  void Release() override {
    Note("Release");
    RuzudGame::Release();
  }
  void ProcessGame() override { ++frames; }
  int Initialize() override {
    Note("Initialize");
    return initializeResult_;
  }
  void Start() override { Note("Start"); }

  int frames = 0;

 protected:
  void Note(const std::string& what) {
    if (log_ != nullptr) log_->push_back(name_ + " " + what);
  }

 private:
  static std::string Point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
  std::string name_;
  CallLog* log_;
  int initializeResult_;
};

// A game that records sound, as the movie maker does.
class RecordingProbeGame : public ProbeGame, public CWaveInClient {
 public:
  using ProbeGame::ProbeGame;
  void ProcessWaveInBuffer(intptr_t buffer) override { Note("buffer " + std::to_string(buffer)); }
  void RestoreAllDirectSoundObjects() override { Note("restore sound"); }
};

// The program's message boxes written to standard error while it lives.
class MessageBoxes {
 public:
  MessageBoxes() { testing::internal::CaptureStderr(); }
  ~MessageBoxes() { Text(); }
  MessageBoxes(const MessageBoxes&) = delete;
  MessageBoxes& operator=(const MessageBoxes&) = delete;
  const std::string& Text() {
    if (!taken_) {
      text_ = testing::internal::GetCapturedStderr();
      taken_ = true;
    }
    return text_;
  }
  int Count() {
    int n = 0;
    const std::string& text = Text();
    for (size_t at = text.find("message box: "); at != std::string::npos; at = text.find("message box: ", at + 1)) ++n;
    return n;
  }

 private:
  bool taken_ = false;
  std::string text_;
};

class ShellTest : public testing::Test {
 protected:
  void SetUp() override {
    previousFolder_ = platform::GetCurrentDirectory();
    platform::SetCurrentDirectory(folder_.Path().string());
    ClearGameClasses();
    platform::ClearMessages();
    platform::ResetInputForTests();
    ASSERT_TRUE(app_.CreateMainWindow());
    window().GetPlayerStat().SetStaticDirs();
    RuzudGame::SetupStatics(&window().GetSoundInterface(), &app_, -1, &window(), &record());
    RuzudGame::sEscapeDelay = 0;
  }
  void TearDown() override {
    ClearGameClasses();
    platform::ClearMessages();
    platform::ResetInputForTests();
    platform::SetCurrentDirectory(previousFolder_);
  }

  CGameWindow& window() { return *app_.GetMainWindow(); }
  CPlayerStat& record() { return window().GetPlayerStat(); }

  // Registers a probe game under `id`, named after the id.
  void Register(int id, int initializeResult = 1) {
    RegisterGameClass(id, [this, id, initializeResult] {
      return std::make_unique<ProbeGame>(std::to_string(id), &calls_, initializeResult);
    });
  }
  // Makes a probe game the current game, started as the factory starts one.
  ProbeGame* StartProbe(int id) {
    auto game = std::make_unique<ProbeGame>(std::to_string(id), &calls_);
    ProbeGame* probe = game.get();
    window().SetGame(std::move(game));
    window().SetCurrentGameId(id);
    record().SetCurrentGame(id);
    return probe;
  }
  bool Called(const std::string& call) const { return std::count(calls_.begin(), calls_.end(), call) > 0; }

  testsupport::TempDir folder_{"shell"};
  std::string previousFolder_;
  CallLog calls_;  // outlives the application, whose end releases the last game
  AppStub app_;
};

}  // namespace gametest
