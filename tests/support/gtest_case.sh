#!/bin/sh
# Runs one GoogleTest case for CTest where the test programs run in batches
# (gtest_batch.py): gtest_case.sh RESULTS_DIR PROGRAM ARGS...
# With --gtest_filter=NAME, a result the batch kept for NAME (newer than the
# program) is printed and the case has passed; without one, the case runs
# alone, as it does without batches. Any other call (the listing of the
# cases) runs the program as it is. A plain shell and its built-in commands
# only: it runs once for every case.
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
esac
exec "$program" "$@"
