// Which of the three brains the brain screen shows.
#pragma once

// The brain an activity's items belong to: stats indices 7, 6, 8 and 1
// fill brain 1; 4, 0, 5, 2 and 3 brain 2; the others (and -1) brain 3.
int BrainOfGame(int game);
// The brain the screen shows: the stored one when the child comes back
// from the progress report (`currentGame` 9043), else the hub's brain id it
// was started with (9048, 9049, 9052), else the brain of the activity that
// earned something.
int ChooseBrain(int currentGame, int startingGame, int storedBrain, int awardedGame);
