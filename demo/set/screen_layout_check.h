// The checks of the demo catalogues that place things on a screen, read
// with the program's own readers against the sizes of the set's pictures:
// the rhyming road's squares (rhyme.dat) stand apart, clear of the symbols,
// the deck, the buttons, the bird at rest, the cars' start, the wave and
// the bee where it stays and talks, each symbol beside its own square; and
// the letter matching's figures that the program draws mirrored (by the
// path files' facings) carry labels written turned around, so that every
// label reads forwards on the screen, as do the movie maker's object
// strips, which a placed object shows mirrored; the movie maker's
// catalogue icons stand apart in their column, and its scenes are the
// composition's; no spot of the hub's scenes lies within the avatar's
// reach while it touches the exit soldier, nor an animation over a note,
// nor a note across a page's edge; the hall host on a first arrival
// leaves the avatar in sight; the soldier leaving the curriculum menu
// covers none of its writing; the report's graph keeps its buttons apart;
// the sound lotto's host at rest leaves its Sound button in sight, its
// reward discs at rest apart and the names beside them readable; and the
// sorting machine's hint bubble covers no writing. The checks of screens
// that lay pictures over each other use demo/set/text_check.h.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace demoset {

struct MediaFile;

// A line for each fault of the rhyming road's layout.
void CheckRhymeRoadLayout(const std::filesystem::path& dataFolder, std::vector<std::string>& problems);
// A line for each figure of the letter matching, and each strip of the
// movie maker's objects, whose label would read mirrored.
void CheckMirroredFigures(const std::filesystem::path& dataFolder, std::vector<std::string>& problems);
// A line for each catalogue icon of the movie maker that passes into the
// stage's drop area or lies over another of its category, and each scene
// of the movie maker unlike the composition's scene it is handed, by the
// lines of `table` (the set's, or a test's).
void CheckMovieMakerLayout(std::span<const MediaFile> table, std::vector<std::string>& problems);
// A line for each spot of a hub scene that the avatar reads while it
// touches the exit soldier.
void CheckHubSoldierReach(const std::filesystem::path& dataFolder, std::vector<std::string>& problems);
// A line for each note of a hub scene (nav.dat) that an animation looping
// in it covers, or that a page's edge cuts.
void CheckHubSceneText(const std::filesystem::path& dataFolder, std::vector<std::string>& problems);
// A line for each part of the avatar that the hall host covers at rest on
// a first arrival in the hall.
void CheckHubArrivalLayout(std::vector<std::string>& problems);
// A line for each text of the curriculum menu that the soldier covers as
// he leaves.
void CheckCurriculumMenuLayout(std::vector<std::string>& problems);
// A line for each activity button of the progress report's graph that
// passes the screen's edge, covers the name line or overlaps another.
void CheckReportGraphLayout(std::vector<std::string>& problems);
// A line for each frame of the sound lotto's host at rest that covers the
// Sound button, each two reward discs at rest that overlap, and each text
// of the reward screen that a disc at rest, the soldier or the host covers.
void CheckLottoLayout(std::vector<std::string>& problems);
// A line for each text on the sorting machine's screen that the bubble or
// the hint of an item of the set's catalogue covers.
void CheckSortLayout(const std::filesystem::path& dataFolder, std::vector<std::string>& problems);

}  // namespace demoset
