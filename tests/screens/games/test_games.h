// Games for the scripted runs of the shell, registered under the real ids
// of the screens they stand in for. They only exist in the screen tests'
// own program, which runs the same main body as Wimbel2.
//
// Every test game fills the screen with its own colour every 50 ms and
// writes what happens to it to the debug log ("TestGame 9045 Start").
// Typed characters drive it:
//   digits, then Enter   store the number as the next game and post 9024
//   b                    post 10026 (back)
//   q                    post 1126 (leave the loop)
//   r                    let the sound device go and post 4026, as the recorder does
//   s                    play sound 0 ("audio\beep.wav")
//   p                    add one right answer to the record's first game
//   c                    switch the record's curriculum mode on
//   f                    log the number of frames drawn so far
//   e                    show the message box "Test game message"
//   anything else        logged
#pragma once

void RegisterTestGames();

// The colour a test game fills the screen with, by its id.
struct TestGameColour {
  int red, green, blue;
};
TestGameColour TestGameColourOf(int id);
