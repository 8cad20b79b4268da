#!/usr/bin/env bash
# Fails when code of the programs outside platform/ includes a header of the
# libraries that only the platform layer may use. The demo generator, tests
# and benchmarks may use them as tools.
set -euo pipefail
root=${1:-.}
cd "$root"
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL|SDL2/|libav|libsw|cairo|cups/|ft2build|freetype)'
hits=$(grep -rEn "$pattern" --include='*.cpp' --include='*.h' --include='*.hpp' \
  common shell display media objects players words painting play movie installer 2>/dev/null || true)
if [ -n "$hits" ]; then
  echo "platform headers included outside platform/:"
  echo "$hits"
  exit 1
fi
echo "platform headers stay inside platform/"
