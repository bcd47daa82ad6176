#!/usr/bin/env python3
"""Whole-process figures, measured from outside: runs each command N times (N from the
environment, 7 by default and at least 7), one run of each in turn, and prints for each command
its wall time, user plus system CPU time and peak resident memory (min, median and max over the
runs), then each figure beside the last command's, taken run by run (a run of a command against
the run of the last command next to it) so that the ratios survive a loaded machine.

    python3 bench/startup_times.py NAME=COMMAND... BASELINE=COMMAND

In a command:
  {D}  a data folder of its own, made before the runs and filled by one run that is not
       counted, so the counted runs read an existing save;
  {E}  an empty data folder, made afresh for every run (a play script that wins a level plays
       the same level each time);
  {F}  the number of frames the first command that reports them ("parlor: F frames", printed
       after a play script passes) ran in its uncounted first run: the baseline then steps as
       many frames, and CPU time is also given per frame.
For the window figures run it under xvfb-run (see docs/PERFORMANCE.md)."""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run(command, capture=False):
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.PIPE if capture else subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    output = child.stdout.read().decode(errors="replace") if capture else ""
    _, status, usage = os.wait4(child.pid, 0)
    wall = (time.perf_counter() - start) * 1000
    cpu = (usage.ru_utime + usage.ru_stime) * 1000
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed ({os.waitstatus_to_exitcode(status)}): {' '.join(command)}")
    return (wall, cpu, usage.ru_maxrss / 1024), output  # ms, ms, MiB


def spread(values, unit, digits=1):
    return (f"{min(values):.{digits}f} / {statistics.median(values):.{digits}f} / "
            f"{max(values):.{digits}f} {unit}")


def main():
    runs = max(7, int(os.environ.get("N", "7")))
    specs = [spec.split("=", 1) for spec in sys.argv[1:]]
    if len(specs) < 2 or any(len(spec) != 2 for spec in specs):
        sys.exit(__doc__)
    folders = []

    def folder():
        folders.append(tempfile.mkdtemp(prefix="parlor-startup-"))
        return folders[-1]

    commands = {}
    for name, command in specs:
        if "{D}" in command:
            command = command.replace("{D}", folder())
        commands[name] = command
    frames = None
    try:
        # One uncounted run each: fills the {D} folders, warms the caches, reads the frames.
        for name, command in commands.items():
            if "{F}" in command:
                if frames is None:
                    sys.exit(f"{name}: {{F}} needs an earlier command that reports its frames")
                commands[name] = command = command.replace("{F}", str(frames))
            _, output = run(command.replace("{E}", folder()).split(), capture=True)
            found = re.search(r"^parlor: (\d+) frames$", output, re.MULTILINE)
            if found and frames is None:
                frames = int(found.group(1))
        results = {name: [] for name in commands}
        for _ in range(runs):
            for name, command in commands.items():
                results[name].append(run(command.replace("{E}", folder()).split())[0])
    finally:
        for path in folders:
            shutil.rmtree(path, ignore_errors=True)

    def column(name, index):
        return [r[index] for r in results[name]]

    print(f"{runs} runs of each, in turn; min / median / max")
    for name, command in commands.items():
        per_frame = ""
        original = dict(specs)[name]
        counted = frames if "{F}" in original or "--script" in original else None
        if counted:
            per_frame = f"  cpu a frame {spread([c / counted for c in column(name, 1)], 'ms', 2)} ({counted} frames)"
        print(f"{name:10} wall {spread(column(name, 0), 'ms')}  cpu {spread(column(name, 1), 'ms')}  "
              f"peak memory {spread(column(name, 2), 'MiB')}{per_frame}")
    baseline = list(commands)[-1]
    for name in list(commands)[:-1]:
        ratios = []
        for index, label in ((0, "wall"), (1, "cpu"), (2, "peak memory")):
            each = [a[index] / b[index] for a, b in zip(results[name], results[baseline])]
            ratios.append(f"{label} {spread(each, 'x', 2)}")
        print(f"{name:10} beside {baseline}: " + ", ".join(ratios))


if __name__ == "__main__":
    main()
