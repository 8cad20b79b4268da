#!/bin/sh
# Runs one GoogleTest case for CTest where the test programs run in batches
# (gtest_batch.py): gtest_case.sh RESULTS_DIR PROGRAM ARGS...
# With --gtest_filter=NAME, a result the batch kept for NAME (newer than the
# program) is printed and the case has passed; without one, the case runs
# alone, as it does without batches. The listing of the cases (after the
# program's link) is also written to RESULTS_DIR/cases.txt for the batch.
# Any other call runs the program as it is. A plain shell and its built-in
# commands only: it runs once for every case.
results=$1 program=$2
shift 2
case $1 in
  --gtest_filter=*)
    kept=$results/${1#--gtest_filter=}.passed
    if [ -f "$kept" ] && [ "$kept" -nt "$program" ]; then
      echo "(run in one process with the program's other cases; log: $results/batch-*.log)"
      while IFS= read -r line; do printf '%s\n' "$line"; done < "$kept"
      exit 0
    fi
    ;;
  --gtest_list_tests)
    if [ $# -eq 1 ]; then
      # The listing runs no case: the leak scan at its exit would only
      # repeat the one at the end of every run of the cases. Its output is
      # kept for the batch, which then need not start the program again.
      ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
      export ASAN_OPTIONS
      mkdir -p "$results"
      rm -f "$results/cases.txt"
      "$program" --gtest_list_tests > "$results/cases.new"
      status=$?
      while IFS= read -r line; do printf '%s\n' "$line"; done < "$results/cases.new"
      if [ $status -eq 0 ]; then mv "$results/cases.new" "$results/cases.txt"; fi
      exit $status
    fi
    ;;
esac
exec "$program" "$@"
