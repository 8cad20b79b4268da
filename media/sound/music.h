// The music: one wave file in its own buffer, played looping (or once),
// paused and resumed by the main window's M key. Loads go through the
// voice-clip queue's interface.
#pragma once

#include <string>

// No music, no name.
void InitMusicBuffer();
// Plays a file looping. The name is compared upper-cased with the one
// stored as it was given, so only a name given in upper case, exactly as
// before, keeps the music that is already loaded (it is resumed when it was
// stopped); any other name reloads and restarts. 1.
int PlayMusic(const char* name);
// As PlayMusic, played once.
int PlayMusicOnce(const char* name);
// Stops any music and loads the file without playing it. 1.
int LoadMusic(const char* name);
// Plays looping from where it stopped unless it plays; 0 without music.
int ResumeMusic();
// Stops, keeping the position.
void PauseMusic();
// Stops and releases the music; the name is emptied. 0.
int StopMusic();

bool IsMusicLoaded();
bool IsMusicPlaying();
const std::string& GetMusicName();
