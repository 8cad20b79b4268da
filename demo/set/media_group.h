// What a file of demo/set/media/ includes. Each file holds the lines of one
// screen (or of the pictures and sounds several screens share) and ends with
// DEMO_MEDIA_GROUP naming its table:
//
//   #include "demo/set/media_group.h"
//
//   namespace demoset {
//   namespace {
//   using K = MediaKind;
//   constexpr MediaFile kFiles[] = {
//       {"bitmap\\signin\\signin.jpg", K::kBackdrop, 640, 480, 0, "..."},
//   };
//   }  // namespace
//   DEMO_MEDIA_GROUP(kFiles)
//   }  // namespace demoset
//
// The build finds every .cpp below demo/set/media/ (at any depth), gives
// each its own DEMO_MEDIA_GROUP_FUNCTION, and writes the list that joins
// them (demo/set/media_groups.cpp.in): a new file needs no edit elsewhere.
#pragma once

#include <span>

#include "demo/set/demo_media_table.h"

#ifndef DEMO_MEDIA_GROUP_FUNCTION
#error "a file of demo/set/media/ is compiled by demo/CMakeLists.txt, which names its group's function"
#endif

#define DEMO_MEDIA_GROUP(table) \
  std::span<const MediaFile> DEMO_MEDIA_GROUP_FUNCTION() { return table; }
