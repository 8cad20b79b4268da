#!/usr/bin/env bash
# Starts the program from the build folder given as $1.
set -euo pipefail
build=${1:-build}
if [ -x "$build/bin/Wimbel2" ]; then
  exec "$build/bin/Wimbel2"
fi
# Until the program exists, the sample scene of the scene runner shows the
# raster library and text drawing on the real window.
exec "$build/bin/scene-sample"
