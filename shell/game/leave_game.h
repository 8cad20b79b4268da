// The ways an activity hands the child on when it is left: through the brain
// screen when the visit earned brain items, otherwise by its exit guide's
// message, which depends on the way the child came in (the curriculum
// screen, or the hub).
#pragma once

class RuzudGame;

// Where "back" leads: 9044 (the curriculum screen) while the player
// record's curriculum flag says the child came from there, else 10026 (the
// hub). The after-brain game of most activities.
int BackGameId();

// The exit guide's message chosen by the way in, for a game's Initialize:
// from the curriculum screen 9024, with the record's next game set to 9044;
// otherwise 10026.
int ChooseExitMessage();

// The hand-over to the brain screen: saves the screen (the picture the
// brain screen starts over, RuzudGame::SaveScreen), stores `afterBrainGame`
// as the game after the brain screen and 9039 (the brain screen) as the
// next game, and posts 9024.
void HandOverToBrainScreen(int afterBrainGame);

// The exit flow many activities share: the game's screen drawn and shown
// once more (its RestoreGameScreen), every game sound and the voice queue
// stopped, then HandOverToBrainScreen.
void LeaveThroughBrainScreen(RuzudGame& game, int afterBrainGame);
