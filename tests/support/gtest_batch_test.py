#!/usr/bin/env python3
"""Checks gtest_batch.py and gtest_case.sh on a stand-in test program.

The stand-in answers as a GoogleTest program does (the listing, a filter of
cases, each case's RUN line and its end) and does what each case's name
says: passes, fails, crashes, hangs, or (the whole program) fails its leak
check at exit. Only a case that passed in a process that ended cleanly may
be reported from the batch; every other case must run alone and show its own
result.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
BATCH = os.path.join(HERE, "gtest_batch.py")
CASE = os.path.join(HERE, "gtest_case.sh")

STAND_IN = textwrap.dedent("""\
    #!/bin/bash
    [[ -n $CALLS ]] && echo "$1 ${ASAN_OPTIONS-}" >> "$CALLS"
    if [[ $1 == --gtest_list_tests ]]; then
      printf 'Running main() from gtest_main.cc\\n'
      for suite in $SUITES; do
        printf '%s.\\n' "${suite%%:*}"
        IFS=, read -ra cases <<< "${suite#*:}"
        for c in "${cases[@]}"; do printf '  %s\\n' "$c"; done
      done
      printf 'Param/Inst.\\n  Ok/0  # GetParam() = 4\\n'
      exit 0
    fi
    IFS=: read -ra names <<< "${1#--gtest_filter=}"
    failed=0
    for name in "${names[@]}"; do
      echo "[ RUN      ] $name"
      echo "output of $name"
      case $name in
        *Crash*) echo "AddressSanitizer: $name" >&2; kill -ABRT $$ ;;
        *Hang*) sleep 30 ;;
        *Fail*) echo "[  FAILED  ] $name (1 ms)"; failed=1 ;;
        *Skip*) echo "[  SKIPPED ] $name (0 ms)" ;;
        Param/Inst.Ok/0) echo "[       OK ] $name, where GetParam() = 4 (0 ms)" ;;
        *) echo "[       OK ] $name (2 ms)" ;;
      esac
    done
    echo "[==========] done"
    [[ -n $LEAK_AT_EXIT ]] && exit 23
    exit $failed
    """)


class BatchRun(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.program = os.path.join(self.tmp.name, "stand_in")
        with open(self.program, "w") as f:
            f.write(STAND_IN)
        os.chmod(self.program, 0o755)
        self.results = os.path.join(self.tmp.name, "results")

    def tearDown(self):
        self.tmp.cleanup()

    def batch(self, suites, timeout=20, shard=None, leak=False, fresh=True):
        if fresh:
            shutil.rmtree(self.results, ignore_errors=True)
        env = dict(os.environ, SUITES=suites)
        if leak:
            env["LEAK_AT_EXIT"] = "1"
        args = [sys.executable, BATCH, self.program, self.results, str(timeout)]
        if shard:
            args += [str(shard[0]), str(shard[1])]
        subprocess.run(args, check=True, env=env, stdout=subprocess.DEVNULL)
        return self.kept()

    def kept(self):
        found = []
        for folder, _, files in os.walk(self.results):
            for f in files:
                if f.endswith(".passed"):
                    found.append(os.path.relpath(os.path.join(folder, f), self.results)[:-len(".passed")])
        return sorted(found)

    def case(self, name, suites):
        env = dict(os.environ, SUITES=suites)
        return subprocess.run([CASE, self.results, self.program, "--gtest_filter=" + name,
                               "--gtest_also_run_disabled_tests"],
                              env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    def test_kept_results_are_the_passes_of_processes_that_ended_cleanly(self):
        cases = [
            # (the program's suites, what the batch keeps)
            # A case that skips itself runs again alone: alone it may run.
            ("A:Ok,Skip,Fail,Later", ["A.Later", "A.Ok", "Param/Inst.Ok/0"]),
            # A crash loses the leak check of the cases before it: they run
            # alone; the cases after it go on in a new process.
            ("A:Ok,Crash,Later B:Ok", ["A.Later", "B.Ok", "Param/Inst.Ok/0"]),
            ("A:Ok,Hang,Later", ["A.Later", "Param/Inst.Ok/0"]),
            ("A:Ok DISABLED_B:Ok A:DISABLED_Off", ["A.Ok", "Param/Inst.Ok/0"]),
        ]
        for suites, kept in cases:
            with self.subTest(suites=suites):
                self.assertEqual(self.batch(suites, timeout=2), kept)

    def test_a_leak_reported_at_exit_keeps_no_result(self):
        self.assertEqual(self.batch("A:Ok,Later", leak=True), [])

    def test_shards_take_every_case_once(self):
        suites = "A:One,Two,Three,Four,Five"
        first = self.batch(suites, shard=(0, 2))
        both = self.batch(suites, shard=(1, 2), fresh=False)
        self.assertEqual(both, ["A.Five", "A.Four", "A.One", "A.Three", "A.Two", "Param/Inst.Ok/0"])
        self.assertTrue(0 < len(first) < len(both))

    def test_each_case_reports_its_own_result(self):
        suites = "A:Ok,Fail,Crash,Later"
        self.batch(suites)
        cases = [
            # (case, exit status 0, a line its output holds)
            ("A.Ok", True, "output of A.Ok"),
            ("A.Fail", False, "[  FAILED  ] A.Fail"),
            ("A.Crash", False, "AddressSanitizer: A.Crash"),
            ("A.Later", True, "output of A.Later"),
            ("Param/Inst.Ok/0", True, "output of Param/Inst.Ok/0"),
        ]
        for name, passes, line in cases:
            with self.subTest(name=name):
                run = self.case(name, suites)
                self.assertEqual(run.returncode == 0, passes, run.stdout)
                self.assertIn(line, run.stdout)

    def test_a_result_older_than_the_program_is_not_reported(self):
        suites = "A:Ok"
        self.batch(suites)
        kept = os.path.join(self.results, "A.Ok.passed")
        with open(kept, "w") as f:
            f.write("stale\n")
        os.utime(kept, (1, 1))
        run = self.case("A.Ok", suites)
        self.assertEqual(run.returncode, 0)
        self.assertNotIn("stale", run.stdout)
        self.assertIn("output of A.Ok", run.stdout)

    def test_the_batch_reuses_the_listing_ctest_made_while_it_is_newer_than_the_program(self):
        calls = os.path.join(self.tmp.name, "calls")
        env = dict(os.environ, SUITES="A:Ok,Other", CALLS=calls, ASAN_OPTIONS="detect_leaks=1")
        listed = subprocess.run([CASE, self.results, self.program, "--gtest_list_tests"], env=env,
                                stdout=subprocess.PIPE, text=True, check=True).stdout
        self.assertIn("  Other", listed)
        batch = [sys.executable, BATCH, self.program, self.results, "20"]
        subprocess.run(batch, check=True, env=env, stdout=subprocess.DEVNULL)
        self.assertEqual(self.kept(), ["A.Ok", "A.Other", "Param/Inst.Ok/0"])
        os.utime(os.path.join(self.results, "cases.txt"), (1, 1))
        subprocess.run(batch, check=True, env=env, stdout=subprocess.DEVNULL)
        with open(calls) as f:
            lines = f.read().splitlines()
        # Listed by CTest, once by the second batch (the kept listing was
        # older than the program); no listing scans for leaks, every run of
        # the cases does.
        self.assertEqual([line.split()[0] for line in lines],
                         ["--gtest_list_tests", "--gtest_filter=A.Ok:A.Other:Param/Inst.Ok/0",
                          "--gtest_list_tests", "--gtest_filter=A.Ok:A.Other:Param/Inst.Ok/0"])
        for line in lines:
            with self.subTest(call=line):
                self.assertEqual(line.endswith("detect_leaks=0"), line.startswith("--gtest_list_tests"))


if __name__ == "__main__":
    unittest.main()
