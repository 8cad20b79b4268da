#!/usr/bin/env python3
"""Lists the whole-program starts of a test run and what they cost.

Usage: WIMBEL2_START_LOG=/tmp/starts.log ctest --preset asan -R screens_ ...
       scripts/start-costs.py /tmp/starts.log [TOP]

The log has a line for every run a scripted test started (written by the
test support's run helper): test program, test case, program, CPU seconds
of the run (user and system), wall seconds, script lines, shots, a hash
of the script. This prints the starts and their CPU seconds per test
program, the cases that start the program more than once, the TOP
(default 15) costliest single runs, and the scripts run more than once in
one test program (the same input; the files laid over the demo's may
still differ).
"""

import collections
import sys


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    top = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    runs = []
    with open(sys.argv[1], encoding="utf-8", errors="replace") as log:
        for line in log:
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 8:
                continue
            suite, case, program = fields[:3]
            cpu, wall = float(fields[3]), float(fields[4])
            lines, shots = int(fields[5]), int(fields[6])
            runs.append((suite, case, program, cpu, wall, lines, shots, fields[7]))
    if not runs:
        print("no starts logged")
        return 1

    per_suite = collections.defaultdict(lambda: [0, 0.0, 0.0])
    per_case = collections.defaultdict(lambda: [0, 0.0])
    for suite, case, _, cpu, wall, _, _, _ in runs:
        per_suite[suite][0] += 1
        per_suite[suite][1] += cpu
        per_suite[suite][2] += wall
        per_case[(suite, case)][0] += 1
        per_case[(suite, case)][1] += cpu

    total_cpu = sum(r[3] for r in runs)
    print("%d starts, %.1f CPU s in all (%.2f CPU s a start)\n" % (len(runs), total_cpu, total_cpu / len(runs)))
    print("%-40s %7s %9s %9s %8s" % ("test program", "starts", "CPU s", "wall s", "CPU/run"))
    for suite, (count, cpu, wall) in sorted(per_suite.items(), key=lambda item: -item[1][1]):
        print("%-40s %7d %9.1f %9.1f %8.2f" % (suite, count, cpu, wall, cpu / count))

    several = [(key, value) for key, value in per_case.items() if value[0] > 1]
    if several:
        print("\ncases that start the program more than once:")
        print("%-40s %-60s %7s %9s" % ("test program", "case", "starts", "CPU s"))
        for (suite, case), (count, cpu) in sorted(several, key=lambda item: -item[1][1]):
            print("%-40s %-60s %7d %9.1f" % (suite, case, count, cpu))

    print("\ncostliest single runs:")
    print("%-40s %-60s %8s %7s %6s" % ("test program", "case", "CPU s", "lines", "shots"))
    for suite, case, _, cpu, _, lines, shots, _ in sorted(runs, key=lambda r: -r[3])[:top]:
        print("%-40s %-60s %8.2f %7d %6d" % (suite, case, cpu, lines, shots))

    same = collections.defaultdict(list)
    for suite, case, _, cpu, _, _, _, mark in runs:
        same[(suite, mark)].append((case, cpu))
    repeated = [(key, value) for key, value in same.items() if len(value) > 1]
    if repeated:
        print("\nscripts run more than once in one test program:")
        for (suite, mark), value in sorted(repeated, key=lambda item: -sum(c for _, c in item[1])):
            cases = sorted(set(case for case, _ in value))
            print("%-40s %s %2d runs %7.1f CPU s: %s" % (suite, mark, len(value), sum(c for _, c in value),
                                                         ", ".join(cases)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
