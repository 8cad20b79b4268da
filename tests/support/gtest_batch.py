#!/usr/bin/env python3
"""Runs the cases of one GoogleTest program in as few processes as it can.

Usage: gtest_batch.py PROGRAM RESULTS_DIR CASE_TIMEOUT [SHARD SHARDS]

Starting a test program costs more than most of its cases (above all under
the sanitizers, which load and relocate every shared library with their
interceptors and scan for leaks at exit), so CTest runs this once per
program (or per shard of one) before the program's cases. Each case stays a
CTest test of its own: gtest_case.sh reports the case from RESULTS_DIR, or
runs it alone in a process of its own where this run left no result.

A result is kept only for a case that passed in a process that then ended
cleanly. A case that failed, crashed, timed out or skipped itself (it may
skip where an earlier case of its process holds a device it needs), and
every case of a process that crashed or failed its leak check at exit, is
left to run alone, so its result shows on its own exactly as before. After
a crash or a timeout the cases not yet run go on in a new process.

SHARD of SHARDS: this run takes the program's cases whose index in the
listing is SHARD modulo SHARDS.
"""

import os
import selectors
import signal
import subprocess
import sys
import time


def listing(program, results_dir):
    """The program's listing of its cases: the one gtest_case.sh kept when
    the program was listed (after its link, or at CTest's start), where it
    is newer than the program, else a new one. The listing runs no case, so
    its process skips the leak scan at exit."""
    kept = os.path.join(results_dir, "cases.txt")
    try:
        if os.path.getmtime(kept) >= os.path.getmtime(program):
            with open(kept, encoding="utf-8") as f:
                return f.read()
    except OSError:
        pass
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    return subprocess.run([program, "--gtest_list_tests"], check=True, env=env,
                          stdout=subprocess.PIPE, text=True).stdout


def list_cases(program, results_dir):
    out = listing(program, results_dir)
    cases = []
    suite = None
    for line in out.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.split("#", 1)[0].strip().rstrip(".")
        elif suite is not None:
            case = line.split("#", 1)[0].strip()
            if suite.startswith("DISABLED_") or case.startswith("DISABLED_"):
                continue
            cases.append(suite + "." + case)
    return cases


def result_path(results_dir, name):
    # The file gtest_case.sh looks for: a parameterised case's name holds
    # slashes, which make folders.
    return os.path.join(results_dir, name + ".passed")


def end_of_case(line, name):
    """'passed', 'skipped' or 'failed' where LINE ends case NAME, else None."""
    for tag, outcome in (("[       OK ] ", "passed"), ("[  SKIPPED ] ", "skipped"),
                         ("[  FAILED  ] ", "failed")):
        if line.startswith(tag + name):
            rest = line[len(tag) + len(name):]
            if rest.startswith(" (") or rest.startswith(", where") or rest.strip() == "":
                return outcome
    return None


def run_process(program, names, timeout, log):
    """Runs NAMES in one process. Returns (finished, outcomes, clean): the
    cases that ended with their outcome and output, in order, and whether
    the process ended cleanly after them."""
    proc = subprocess.Popen(
        [program, "--gtest_filter=" + ":".join(names)],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True)
    selector = selectors.DefaultSelector()
    selector.register(proc.stdout, selectors.EVENT_READ)
    finished = []
    current = None
    lines = []
    since = time.monotonic()
    pending = b""
    timed_out = False
    while True:
        left = timeout - (time.monotonic() - since)
        if left <= 0:
            timed_out = True
            log.write("== timed out after %d s in %s\n" % (timeout, current or "the program"))
            os.killpg(proc.pid, signal.SIGKILL)
            break
        if not selector.select(min(left, 5.0)):
            continue
        chunk = os.read(proc.stdout.fileno(), 65536)
        if not chunk:
            break
        pending += chunk
        *complete, pending = pending.split(b"\n")
        for raw in complete:
            line = raw.decode("utf-8", "replace") + "\n"
            log.write(line)
            if current is None:
                if line.startswith("[ RUN      ] "):
                    current = line[len("[ RUN      ] "):].strip()
                    lines = [line]
                    since = time.monotonic()
                continue
            lines.append(line)
            outcome = end_of_case(line.rstrip("\n"), current)
            if outcome:
                finished.append((current, outcome, "".join(lines)))
                current = None
                since = time.monotonic()
    proc.stdout.close()
    code = proc.wait()
    if pending:
        log.write(pending.decode("utf-8", "replace") + "\n")
    log.write("== exit status %d\n" % code)
    failed = any(outcome == "failed" for _, outcome, _ in finished)
    clean = (not timed_out and current is None
             and (code == 0 or (code == 1 and failed)))
    if current is not None:
        # The case the process ended in runs again alone.
        finished.append((current, "ended", "".join(lines)))
    return finished, clean


def main():
    program, results_dir, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])
    shard, shards = (int(sys.argv[4]), int(sys.argv[5])) if len(sys.argv) > 5 else (0, 1)
    os.makedirs(results_dir, exist_ok=True)
    cases = list_cases(program, results_dir)[shard::shards]
    for name in cases:
        try:
            os.remove(result_path(results_dir, name))
        except FileNotFoundError:
            pass
    log_name = os.path.join(results_dir, "batch-%d.log" % shard)
    kept = alone = 0
    with open(log_name, "w", encoding="utf-8") as log:
        left = cases
        while left:
            log.write("== running %d cases\n" % len(left))
            log.flush()
            finished, clean = run_process(program, left, timeout, log)
            done = {name for name, _, _ in finished}
            left = [name for name in left if name not in done]
            for name, outcome, output in finished:
                if clean and outcome == "passed":
                    path = result_path(results_dir, name)
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    with open(path, "w", encoding="utf-8") as out:
                        out.write(output)
                    kept += 1
                else:
                    alone += 1
            if not finished and left:
                # The program ended before its first case: every case runs
                # alone and shows why.
                alone += len(left)
                break
    print("%s: %d cases, %d passed in batch, %d left to run alone (log: %s)"
          % (os.path.basename(program), len(cases), kept, alone, log_name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
