#!/usr/bin/env python3
"""The figures of docs/PERFORMANCE.md from the project's benchmarks: runs build/bench/parlor_bench
with N repetitions (N from the environment, 7 by default and at least 7) in random interleaved
order, and prints each benchmark's wall and CPU time as min / median / max over the repetitions;
with a baseline, each beside it too (repetition by repetition, min / median / max of the ratios).

    python3 bench/bench_figures.py FILTER [BASELINE]

    python3 bench/bench_figures.py 'EngineTick|BuildDrawList|Boot'
    xvfb-run -a -s '-screen 0 1280x1024x24' python3 bench/bench_figures.py BM_WindowFrame BM_WindowFrameMinimal

The benchmark binary is PARLOR_BENCH, build/bench/parlor_bench by default."""
import json
import os
import statistics
import subprocess
import sys
import tempfile


def spread(values, digits=2):
    return f"{min(values):.{digits}f} / {statistics.median(values):.{digits}f} / {max(values):.{digits}f}"


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    pattern = sys.argv[1]
    baseline = sys.argv[2] if len(sys.argv) == 3 else None
    if baseline and baseline not in pattern:
        pattern = f"{pattern}|{baseline}"
    runs = max(7, int(os.environ.get("N", "7")))
    binary = os.environ.get("PARLOR_BENCH", "build/bench/parlor_bench")
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run([binary, f"--benchmark_filter={pattern}", f"--benchmark_repetitions={runs}",
                        "--benchmark_enable_random_interleaving=true", f"--benchmark_out={out.name}",
                        "--benchmark_out_format=json"], check=True, stdout=subprocess.DEVNULL)
        report = json.load(open(out.name))
    figures = {}  # name: [(wall, cpu) by repetition], in the benchmark's own unit
    units = {}
    for b in report["benchmarks"]:
        if b.get("run_type") != "iteration" or b.get("error_occurred"):
            continue
        name = b["run_name"]
        figures.setdefault(name, []).append((b["real_time"], b["cpu_time"]))
        units[name] = b.get("time_unit", "ns")
    print(f"{runs} repetitions each, interleaved; min / median / max "
          f"(load average {os.getloadavg()[0]:.1f} at the end)")
    for name, values in figures.items():
        unit = units[name]
        print(f"{name:60} wall {spread([v[0] for v in values])} {unit}  cpu {spread([v[1] for v in values])} {unit}")
    # The run's own name carries its options: BM_WindowFrameMinimal/process_time/real_time.
    baseline = next((name for name in figures if baseline and name.split("/")[0] == baseline), None)
    if not baseline:
        return
    base = figures[baseline]
    for name, values in figures.items():
        if name == baseline or units[name] != units[baseline]:
            continue
        wall = [a[0] / b[0] for a, b in zip(values, base)]
        cpu = [a[1] / b[1] for a, b in zip(values, base)]
        print(f"{name:60} beside {baseline}: wall {spread(wall)}x, cpu {spread(cpu)}x")


if __name__ == "__main__":
    main()
