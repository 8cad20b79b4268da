#!/usr/bin/env bash
# Starts the program from the build folder given as $1 (the build made the
# demo media set and copied the catalogues there). The program runs in the
# per-user program folder, $XDG_DATA_HOME/wimbel2 (~/.local/share/wimbel2
# without it): made here when it is missing, and otherwise left exactly as
# it is, because a child's records live there.
set -euo pipefail
build=$(realpath "${1:-build}")
program_folder="${XDG_DATA_HOME:-$HOME/.local/share}/wimbel2"
if [ ! -d "$program_folder" ]; then
  mkdir -p "$program_folder"
  echo "made the program folder $program_folder"
fi
if [ -x "$build/bin/Wimbel2" ]; then
  cd "$program_folder"
  exec "$build/bin/Wimbel2"
fi
# Until the program exists, the sample scene of the scene runner shows the
# raster library and text drawing on the real window.
exec "$build/bin/scene-sample"
