#!/usr/bin/env python3
"""Where a process's resident memory goes at its peak: runs COMMAND, samples its
/proc/PID/smaps every few milliseconds while it runs, and prints the mappings of the sample with
the most resident memory, summed by what they map (a library, the program, the heap, anonymous
memory, thread stacks), largest first, with the process's own peak (VmHWM) beside it.

    python3 bench/memory_map.py [--top N] -- COMMAND...

Sampling misses a peak shorter than its period, so the sum can fall a little under VmHWM. Run
window programs under xvfb-run, as bench/startup_times.py does."""
import collections
import os
import subprocess
import sys
import time


def sample(pid):
    """Resident KiB by mapping name, and VmHWM in KiB; None once the process is gone."""
    sizes = collections.Counter()
    name = None
    try:
        with open(f"/proc/{pid}/smaps") as smaps:
            for line in smaps:
                head = line.split(None, 1)[0]
                if "-" in head and not head.endswith(":"):
                    fields = line.split()
                    name = fields[5] if len(fields) > 5 else "[anonymous]"
                    if name.startswith("/memfd:"):
                        name = "[memfd]"
                elif head == "Rss:":
                    sizes[name] += int(line.split()[1])
        with open(f"/proc/{pid}/status") as status:
            hwm = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
    except (FileNotFoundError, ProcessLookupError, StopIteration):
        return None
    return sizes, hwm


def main(args):
    top = 25
    if args[:1] == ["--top"]:
        top, args = int(args[1]), args[2:]
    if args[:1] == ["--"]:
        args = args[1:]
    if not args:
        sys.exit(__doc__)
    child = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    best, best_total, hwm = collections.Counter(), 0, 0
    while child.poll() is None:
        taken = sample(child.pid)
        if taken:
            sizes, hwm = taken
            total = sum(sizes.values())
            if total > best_total:
                best, best_total = sizes, total
        time.sleep(0.003)
    if child.returncode != 0:
        sys.exit(f"failed ({child.returncode}): {' '.join(args)}")
    print(f"peak sampled {best_total / 1024:.1f} MiB (VmHWM {hwm / 1024:.1f} MiB near the end)")
    for name, kib in best.most_common(top):
        print(f"{kib / 1024:8.1f} MiB  {os.path.basename(name) if name.startswith('/') else name}")


if __name__ == "__main__":
    main(sys.argv[1:])
