#!/bin/bash
# Runs one GoogleTest case for CTest where the test programs run in batches
# (gtest_batch.py): gtest_case.sh RESULTS_DIR PROGRAM ARGS...
# With --gtest_filter=NAME, a result the batch kept for NAME (newer than the
# program) is printed and the case has passed; without one, the case runs
# alone, as it does without batches. Any other call (the listing of the
# cases) runs the program as it is.
results=$1 program=$2
shift 2
case $1 in
  --gtest_filter=*)
    name=${1#--gtest_filter=}
    kept=$results/${name//\//%}.passed
    if [[ -f $kept && $kept -nt $program ]]; then
      echo "(run in one process with the program's other cases; log: ${results}/batch-*.log)"
      exec cat -- "$kept"
    fi
    ;;
esac
exec "$program" "$@"
