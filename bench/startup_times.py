#!/usr/bin/env python3
"""Whole-process figures, measured from outside: runs each command N times (N from the
environment, 7 by default and at least 7), one run of each in turn, and prints for each command
its wall time, user plus system CPU time and peak resident memory (min, median and max over the
runs), then each figure beside its group's baseline, taken run by run (a run of a command against
the run of the baseline next to it) so that the ratios survive a loaded machine.

    python3 bench/startup_times.py NAME=COMMAND... BASELINE=COMMAND [-- NAME=COMMAND... BASELINE=COMMAND]...
    python3 bench/startup_times.py --window [BUILD]

A group's last command is its baseline; `--` starts another group. All the groups' commands run
in the same rounds, one after another, so every figure is taken beside its baseline in one run.
In a command:
  {D}  a data folder of its own, made before the runs and filled by one run that is not
       counted, so the counted runs read an existing save;
  {E}  an empty data folder, made afresh for every run (a play script that wins a level plays
       the same level each time);
  {S:NAME}  like {E}, holding the play-script save tests/fixtures/Saves/PlayScripts/NAME (a game
       that a new player has locked);
  {F}  the number of frames the group's first command that reports them ("parlor: F frames",
       printed after a play script passes) ran in its uncounted first run: the baseline then
       steps as many frames, and CPU time is also given per frame.
--window runs the window figures of docs/PERFORMANCE.md from the build folder BUILD (build by
default), each beside the minimal window: the first presented frame, the main menu reached (with
the minimal window drawing one rectangle a frame beside it too), a column-sort and a closet-sort
level played to its win. Run it under xvfb-run."""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SCRIPTS = "tests/fixtures/PlayScripts"
SAVES = "tests/fixtures/Saves/PlayScripts"


def window_groups(build):
    # Absolute, because the window runs start in a scratch folder: their scripts' screenshots land there.
    build, scripts = os.path.abspath(build), os.path.abspath(SCRIPTS)
    app, minimal = f"{build}/app/parlor", f"{build}/bench/parlor_minimal_window"
    groups = [[("first-frame", f"{app} --frames 1 --data-dir {{D}}"), ("minimal", f"{minimal} --frames 1")]]
    # Closet sort is locked for a new player: its run starts from the save that has it unlocked.
    for name, script, data in (("menu", "reach_main_menu", "{E}"), ("column", "column_sort_win", "{E}"),
                               ("closet", "closet_sort_first_level", "{S:closet_sort_unlocked.json}")):
        group = [(name, f"{app} --script {scripts}/{script}.play --data-dir {data}")]
        if name == "menu":
            # The floor of any window that draws: the minimal window filling one rectangle a frame.
            group.append(("one-rectangle", f"{minimal} --draw --frames {{F}}"))
        groups.append(group + [("minimal", f"{minimal} --frames {{F}}")])
    return groups


def parse_groups(args):
    groups = [[]]
    for arg in args:
        if arg == "--":
            groups.append([])
            continue
        spec = arg.split("=", 1)
        if len(spec) != 2:
            sys.exit(__doc__)
        groups[-1].append(tuple(spec))
    if any(len(group) < 2 for group in groups):
        sys.exit(__doc__)
    return groups


def run(command, capture=False, cwd=None):
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.PIPE if capture else subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, cwd=cwd)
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
    args = sys.argv[1:]
    workdir = None
    if args and args[0] == "--window":
        if len(args) > 2:
            sys.exit(__doc__)
        groups = window_groups(args[1] if len(args) == 2 else "build")
        workdir = True
    else:
        groups = parse_groups(args)
    folders = []

    def folder():
        folders.append(tempfile.mkdtemp(prefix="parlor-startup-"))
        return folders[-1]

    saves = os.path.abspath(SAVES)

    def fresh(command):
        command = command.replace("{E}", folder()) if "{E}" in command else command
        found = re.search(r"\{S:([^}]+)\}", command)
        if found:
            data = folder()
            shutil.copyfile(os.path.join(saves, found.group(1)), os.path.join(data, "prefs.json"))
            command = command.replace(found.group(0), data)
        return command

    if workdir:
        workdir = folder()
    # Each command: its name, its group, its command line, and the frames it is counted over.
    commands = []
    for index, group in enumerate(groups):
        for name, command in group:
            commands.append({"name": name, "group": index, "command": command.replace("{D}", folder())
                             if "{D}" in command else command, "frames": None, "results": []})
    try:
        # One uncounted run each: fills the {D} folders, warms the caches, reads the frames.
        frames = {}
        for c in commands:
            if "{F}" in c["command"]:
                if c["group"] not in frames:
                    sys.exit(f"{c['name']}: {{F}} needs an earlier command of its group that reports its frames")
                c["command"] = c["command"].replace("{F}", str(frames[c["group"]]))
                c["frames"] = frames[c["group"]]
            _, output = run(fresh(c["command"]).split(), capture=True, cwd=workdir)
            found = re.search(r"^parlor: (\d+) frames$", output, re.MULTILINE)
            if found:
                c["frames"] = int(found.group(1))
                frames.setdefault(c["group"], c["frames"])
        for _ in range(runs):
            for c in commands:
                c["results"].append(run(fresh(c["command"]).split(), cwd=workdir)[0])
    finally:
        for path in folders:
            shutil.rmtree(path, ignore_errors=True)

    def column(c, index):
        return [r[index] for r in c["results"]]

    print(f"{runs} runs of each, in turn; min / median / max (load average {os.getloadavg()[0]:.1f} at the end)")
    for index in range(len(groups)):
        members = [c for c in commands if c["group"] == index]
        baseline = members[-1]
        if len(groups) > 1:
            print(f"group {index + 1}:")
        for c in members:
            per_frame = ""
            if c["frames"]:
                per_frame = f"  cpu a frame {spread([v / c['frames'] for v in column(c, 1)], 'ms', 2)} ({c['frames']} frames)"
            print(f"  {c['name']:12} wall {spread(column(c, 0), 'ms')}  cpu {spread(column(c, 1), 'ms')}  "
                  f"peak memory {spread(column(c, 2), 'MiB')}{per_frame}")
        for c in members[:-1]:
            ratios = []
            for i, label in ((0, "wall"), (1, "cpu"), (2, "peak memory")):
                each = [a[i] / b[i] for a, b in zip(c["results"], baseline["results"])]
                ratios.append(f"{label} {spread(each, 'x', 2)}")
            print(f"  {c['name']:12} beside {baseline['name']}: " + ", ".join(ratios))


if __name__ == "__main__":
    main()
