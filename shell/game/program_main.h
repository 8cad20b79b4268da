// The body of the program's main: the program folder, the application
// object, start-up and the main loop. The program and the screen tests'
// program both run it, each with its own table of games registered first.
#pragma once

// The exit code of a start that cannot begin: the run's script cannot be
// read, or the program folder cannot be made or entered. Nothing has been
// written then.
inline constexpr int kExitCannotStart = 2;

// Returns the program's exit code.
int RunWimbel2();
