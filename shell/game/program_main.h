// The body of the program's main: the program folder, the application
// object, start-up and the main loop. The program and the screen tests'
// program both run it, each with its own table of games registered first.
#pragma once

// Returns the program's exit code.
int RunWimbel2();
