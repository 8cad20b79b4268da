// The program's game table: the class of each game id, registered with the
// game factory before the program starts.
#pragma once

void RegisterActivities();
