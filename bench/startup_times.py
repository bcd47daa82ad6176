#!/usr/bin/env python3
"""Whole-process start-up times, measured from outside: runs each command N times (N from the
environment, 20 by default), alternating them, and prints the median wall time (with its quartiles)
and the median user plus system CPU time of each, then each command beside the last one.

    python3 bench/startup_times.py NAME=COMMAND... [BASELINE=COMMAND]

A "{D}" in a command becomes a data folder of its own, made before the runs and filled by one run
that is not counted, so the counted runs read an existing save. For the window figures run it
under xvfb-run (see docs/PERFORMANCE.md)."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run(command):
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(child.pid, 0)
    return (time.perf_counter() - start) * 1000, (usage.ru_utime + usage.ru_stime) * 1000


def main():
    runs = int(os.environ.get("N", "20"))
    commands, folders = {}, []
    for spec in sys.argv[1:]:
        name, command = spec.split("=", 1)
        if "{D}" in command:
            folders.append(tempfile.mkdtemp(prefix="parlor-startup-"))
            command = command.replace("{D}", folders[-1])
        commands[name] = command.split()
    if not commands:
        sys.exit(__doc__)
    try:
        for command in commands.values():
            run(command)
        results = {name: [] for name in commands}
        for _ in range(runs):
            for name, command in commands.items():
                results[name].append(run(command))
    finally:
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)

    def median(name, index):
        return statistics.median(r[index] for r in results[name])

    for name in commands:
        wall = [r[0] for r in results[name]]
        q = statistics.quantiles(wall)
        print(f"{name:10} wall {median(name, 0):6.1f} ms (quartiles {q[0]:.1f}-{q[2]:.1f})  cpu {median(name, 1):6.1f} ms")
    baseline = list(commands)[-1]
    for name in list(commands)[:-1]:
        print(f"{name:10} beside {baseline}: wall {median(name, 0) / median(baseline, 0):.2f}x, "
              f"cpu {median(name, 1) / median(baseline, 1):.2f}x")


if __name__ == "__main__":
    main()
