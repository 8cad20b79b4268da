#!/usr/bin/env bash
# scripts/ci-time.sh [CORES | CPU-LIST]: how long CI takes on a small
# machine. Runs .ci/run on a fresh clone of HEAD (committed work only) pinned
# to CORES processors (2 unless given; the last CORES this shell may run on)
# or to the processors of CPU-LIST as taskset names them ("6,7", "4-7"),
# with the compiler cache off, and prints each stage's time, the whole run's
# time and the machine's load. The clone is made in a temporary folder and
# removed at the end; the whole log is kept beside it and named at the end.
# KEEP=1 keeps the clone too.
set -euo pipefail

usage() {
  echo "usage: $0 [CORES | CPU-LIST]   e.g. $0 2, $0 6,7" >&2
  exit 2
}
# The processors of a taskset list, one a line.
expand_cpus() {
  local range first last cpu
  local -a ranges
  IFS=, read -ra ranges <<< "$1"
  for range in "${ranges[@]}"; do
    first=${range%-*}
    last=${range#*-}
    for ((cpu = first; cpu <= last; cpu++)); do echo "$cpu"; done
  done
}

arg=${1:-2}
mapfile -t allowed < <(expand_cpus "$(taskset -cp $$ | sed 's/.*: //')")
if [[ $arg =~ ^[1-9][0-9]*$ ]]; then
  cores=$arg
  if (( cores > ${#allowed[@]} )); then
    echo "ci-time: $cores cores asked for, ${#allowed[@]} available" >&2
    exit 2
  fi
  chosen=("${allowed[@]: -cores}")
else
  [[ $arg =~ ^[0-9]+(-[0-9]+)?(,[0-9]+(-[0-9]+)?)*$ ]] || usage
  mapfile -t chosen < <(expand_cpus "$arg")
  (( ${#chosen[@]} > 0 )) || usage
  for cpu in "${chosen[@]}"; do
    [[ " ${allowed[*]} " == *" $cpu "* ]] || { echo "ci-time: processor $cpu is not available" >&2; exit 2; }
  done
  cores=${#chosen[@]}
fi
cpus=$(IFS=,; echo "${chosen[*]}")
repo=$(git -C "$(dirname "$0")/.." rev-parse --path-format=absolute --git-common-dir)
commit=$(git -C "$(dirname "$0")/.." rev-parse HEAD)

work=$(mktemp -d "${TMPDIR:-/tmp}/ci-time.XXXXXX")
log="$work.log"
git clone --quiet --no-checkout "$repo" "$work/clone"
git -C "$work/clone" checkout --quiet --detach "$commit"

echo "ci-time: $(git -C "$work/clone" log -1 --format='%h %s' | cut -c1-72)"
echo "ci-time: $cores cores (processors $cpus), compiler cache off; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
start=$(date +%s)
status=0
(cd "$work/clone" && CCACHE_DISABLE=1 taskset -c "$cpus" bash .ci/run) > "$log" 2>&1 || status=$?
grep '^== ' "$log" || true
echo "ci-time: $(( $(date +%s) - start )) s in all, exit status $status; load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "ci-time: the whole log is $log"
if [ "${KEEP:-0}" = 1 ]; then
  echo "ci-time: the clone is kept in $work/clone"
else
  rm -rf "$work"
fi
exit "$status"
