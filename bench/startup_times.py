#!/usr/bin/env python3
"""Whole-process figures, measured from outside: runs each command N times (N from the
environment, 7 by default and at least 7), one run of each in turn, and prints for each command
its wall time, user plus system CPU time and peak resident memory (min, median and max over the
runs), then each figure beside its group's baseline (and beside the group's other commands after
it), taken run by run (a run of a command against
the run of the baseline next to it) so that the ratios survive a loaded machine.

    python3 bench/startup_times.py NAME=COMMAND... BASELINE=COMMAND [-- NAME=COMMAND... BASELINE=COMMAND]...
    python3 bench/startup_times.py --window [BUILD] [--gpu] [--only NAME,...]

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
A command with a data folder also gets the save's durable writes in each counted run: every
write ends by renaming its finished temporary file over prefs.json, so the renames onto that
name are counted as they happen (inotify), without slowing the run. A counted run in a {D}
folder is a returning player's launch, which changes the session id alone.
--window runs the window figures of docs/PERFORMANCE.md from the build folder BUILD (build by
default), each beside the minimal window: the first presented frame and the main menu reached
(both also beside the minimal window that fills one square a frame), then column sort's, closet
sort's, liquid sort's and triple match's first level played from the main menu's grid to the win
pop-up and home. Each group's last two commands are the bare windows: the minimal window on SDL's
2D software renderer with the framebuffer hint the game gives (`minimal-sw`), then on its default
GL one (`minimal`), both presenting as many frames as the game ran. The game runs with the
renderer it picks by default (`auto`: SDL's software renderer on a machine without a GPU); --gpu
also runs each game command with --renderer gpu (SDL's GL renderer) in the same rounds, beside
the same baselines; --only keeps the groups named (first-frame, menu, column, closet, liquid,
triple), a shorter run. Run it under xvfb-run."""
import ctypes
import os
import re
import shutil
import struct
import statistics
import subprocess
import sys
import tempfile
import time

SCRIPTS = "tests/fixtures/PlayScripts"
SAVE = "prefs.json"
SAVES = "tests/fixtures/Saves/PlayScripts"


def window_groups(build, gpu=False):
    # Absolute, because the window runs start in a scratch folder: their scripts' screenshots land there.
    build, scripts = os.path.abspath(build), os.path.abspath(SCRIPTS)
    app, minimal = f"{build}/app/parlor", f"{build}/bench/parlor_minimal_window"
    # The minimal window that also fills the one square the game's first frame draws: what a
    # frame that draws anything at all costs beyond the clear.
    first = [("first-frame", f"{app} --frames 1 --data-dir {{D}}")]
    if gpu:
        first.append(("first-gpu", f"{app} --renderer gpu --frames 1 --data-dir {{D}}"))
    # The bare windows: on SDL's software renderer (what the game's default picks without a GPU)
    # and on its GL one.
    def bare(frames):
        return [("minimal-sw", f"{minimal} --software --frames {frames}"), ("minimal", f"{minimal} --frames {frames}")]
    groups = [first + [("minimal-rect", f"{minimal} --frames 1 --rect")] + bare(1)]
    # Closet sort, liquid sort and triple match are locked for a new player: their runs start from
    # saves that have them unlocked.
    for name, script, data in (("menu", "reach_main_menu", "{E}"), ("column", "column_sort_win", "{E}"),
                               ("closet", "closet_sort_first_level", "{S:closet_sort_unlocked.json}"),
                               ("liquid", "liquid_sort_first_level", "{S:liquid_sort_unlocked.json}"),
                               ("triple", "triple_match_first_level", "{S:triple_match_unlocked.json}")):
        group = [(name, f"{app} --script {scripts}/{script}.play --data-dir {data}")]
        if gpu:
            group.append((f"{name}-gpu", f"{app} --renderer gpu --script {scripts}/{script}.play --data-dir {data}"))
        if name == "menu":
            # The floor of any window that draws: the minimal window filling one rectangle a frame.
            group.append(("one-rectangle", f"{minimal} --rect --frames {{F}}"))
        groups.append(group + bare("{F}"))
    return groups


class SaveWrites:
    """Counts the renames onto the save's name in one folder from the moment it is made."""
    IN_MOVED_TO, IN_NONBLOCK, IN_CLOEXEC = 0x80, 0o4000, 0o2000000
    _libc = ctypes.CDLL(None, use_errno=True)

    def __init__(self, folder):
        self._fd = self._libc.inotify_init1(self.IN_NONBLOCK | self.IN_CLOEXEC)
        if self._fd < 0 or self._libc.inotify_add_watch(self._fd, os.fsencode(folder), self.IN_MOVED_TO) < 0:
            error = ctypes.get_errno()
            if self._fd >= 0:
                os.close(self._fd)
            raise OSError(error, f"cannot watch {folder}: {os.strerror(error)}")

    def take(self):
        """The renames onto the save since the last call."""
        count = 0
        while True:
            try:
                events = os.read(self._fd, 65536)
            except BlockingIOError:
                return count
            at = 0
            while at < len(events):
                _, mask, _, length = struct.unpack_from("iIII", events, at)
                name = events[at + 16:at + 16 + length].rstrip(b"\0")
                count += bool(mask & self.IN_MOVED_TO) and name == SAVE.encode()
                at += 16 + length

    def close(self):
        os.close(self._fd)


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
        gpu = "--gpu" in args[1:]
        rest = [a for a in args[1:] if a != "--gpu"]
        only = None
        if "--only" in rest:
            at = rest.index("--only")
            if at + 1 >= len(rest):
                sys.exit(__doc__)
            only = rest[at + 1].split(",")
            del rest[at:at + 2]
        if len(rest) > 1:
            sys.exit(__doc__)
        groups = window_groups(rest[0] if rest else "build", gpu)
        if only is not None:
            groups = [group for group in groups if group[0][0] in only]
            if not groups:
                sys.exit(f"no window group is named {', '.join(only)}")
        workdir = True
    else:
        groups = parse_groups(args)
    folders = []

    def folder():
        folders.append(tempfile.mkdtemp(prefix="parlor-startup-"))
        return folders[-1]

    saves = os.path.abspath(SAVES)

    def fresh(command):
        """The command with its fresh data folder, and that folder (None without one)."""
        data = None
        if "{E}" in command:
            data = folder()
            command = command.replace("{E}", data)
        found = re.search(r"\{S:([^}]+)\}", command)
        if found:
            data = folder()
            shutil.copyfile(os.path.join(saves, found.group(1)), os.path.join(data, SAVE))
            command = command.replace(found.group(0), data)
        return command, data

    if workdir:
        workdir = folder()
    # Each command: its name, its group, its command line, and the frames it is counted over.
    commands = []
    for index, group in enumerate(groups):
        for name, command in group:
            data = folder() if "{D}" in command else None
            commands.append({"name": name, "group": index, "command": command.replace("{D}", data) if data else command,
                             "data": data, "frames": None, "results": [], "writes": []})
    try:
        # One uncounted run each: fills the {D} folders, warms the caches, reads the frames.
        frames = {}
        for c in commands:
            if "{F}" in c["command"]:
                if c["group"] not in frames:
                    sys.exit(f"{c['name']}: {{F}} needs an earlier command of its group that reports its frames")
                c["command"] = c["command"].replace("{F}", str(frames[c["group"]]))
                c["frames"] = frames[c["group"]]
            _, output = run(fresh(c["command"])[0].split(), capture=True, cwd=workdir)
            found = re.search(r"^parlor: (\d+) frames$", output, re.MULTILINE)
            if found:
                c["frames"] = int(found.group(1))
                frames.setdefault(c["group"], c["frames"])
        for c in commands:
            c["watch"] = SaveWrites(c["data"]) if c["data"] else None
        for _ in range(runs):
            for c in commands:
                command, data = fresh(c["command"])
                watch = SaveWrites(data) if data else c["watch"]
                c["results"].append(run(command.split(), cwd=workdir)[0])
                if watch:
                    c["writes"].append(watch.take())
                    if watch is not c["watch"]:
                        watch.close()
    finally:
        for c in commands:
            if c.get("watch"):
                c["watch"].close()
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
            writes = f"  save writes {spread(c['writes'], 'a run', 0)}" if c["writes"] else ""
            print(f"  {c['name']:12} wall {spread(column(c, 0), 'ms')}  cpu {spread(column(c, 1), 'ms')}  "
                  f"peak memory {spread(column(c, 2), 'MiB')}{per_frame}{writes}")
        # Each command beside the baseline, and beside every other command after it in the group.
        for at, c in enumerate(members[:-1]):
            for peer in members[at + 1:]:
                ratios = []
                for i, label in ((0, "wall"), (1, "cpu"), (2, "peak memory")):
                    each = [a[i] / b[i] for a, b in zip(c["results"], peer["results"])]
                    ratios.append(f"{label} {spread(each, 'x', 2)}")
                print(f"  {c['name']:12} beside {peer['name']}: " + ", ".join(ratios))


if __name__ == "__main__":
    main()
