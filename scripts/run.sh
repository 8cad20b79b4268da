#!/usr/bin/env bash
# Starts the program from the build folder given as $1 (the build made the
# demo media set and copied the catalogues there). The program itself makes
# and enters its per-user program folder, so it starts in the folder the
# user typed `make run` in: relative names in WIMBEL2_SCRIPT,
# WIMBEL2_SOUND_LOG and a script's shots mean what they say there.
set -euo pipefail
build=$(realpath "${1:-build}")
exec "$build/bin/Wimbel2"
