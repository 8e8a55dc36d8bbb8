#!/usr/bin/env python3
"""Whole-job benchmark of overlapping converter runs, side by side in one run.

For two sets of Photo CD files made from tests/data (32 x 16Base, and 24
mixed: 8 x 16Base, 8 x 4Base, 8 x Base) and for each CPU set (taskset -c;
by default one core, then two), this measures in the same run, alternating:

    floor     marlenta-pcd once per file at the level the file holds, one
              after another (the serial decode floor)
    jobs=1    marlenta -q -i <folder> -o <out> --jobs=1  (one file at a time)
    default   marlenta -q -i <folder> -o <out>  (runs in flight = usable CPUs)

and prints medians and the ratios against the floor (goals: 16Base set
<= 0.75, mixed set <= 1.0 with two cores), with the CPU time of each (the
process and its children) and how many cores that kept busy on average: on
a machine shared with other work the wall times say little, the CPU times
still do. Then, untimed, the peak memory of
the whole process tree (marlenta and its converter runs, summed RSS polled
from /proc) for a one-file job and for each job, against the goal
(runs in flight + 1) x the one-file peak, and a check that both job kinds
write the same bytes, names and debug lines (a %n% mask, -d).

Usage: bench/parallel_job.py [--build DIR] [--runs N] [--cpus 0 0,1]
       [--sets 16base mixed] [--marlenta PATH]   (PATH: another build to time
       in place of the default job, e.g. an older checkout's)
"""
import argparse
import filecmp
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "tests", "data")
# sample, the level it holds, copies
SETS = {
    "16base": [("chart-16base.pcd", 5, 32)],
    "mixed": [("chart-16base.pcd", 5, 8), ("plasma-4base.pcd", 4, 8), ("hopper.pcd", 3, 8)],
}


def make_set(folder, rows):
    """Copies of the samples under names that interleave the kinds."""
    os.makedirs(folder)
    levels = {}
    for kind, (sample, level, copies) in enumerate(rows):
        for i in range(copies):
            name = f"img{i:02d}{chr(ord('a') + kind)}.pcd"
            shutil.copy(os.path.join(DATA, sample), os.path.join(folder, name))
            levels[name] = level
    return levels


def tree_rss_kib(pid):
    """Summed VmRSS of `pid` and its descendants."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    ppid = int(stat.read().rsplit(")", 1)[1].split()[1])
                children.setdefault(ppid, []).append(int(entry))
            except (OSError, IndexError, ValueError):
                pass
    total, todo = 0, [pid]
    while todo:
        p = todo.pop()
        todo.extend(children.get(p, []))
        try:
            with open(f"/proc/{p}/status") as status:
                for line in status:
                    if line.startswith("VmRSS:"):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total


def cpu_seconds():
    """User and system time of every waited-for child so far."""
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def run(argv, cpus, env, watch_memory=False):
    """Wall seconds (and the tree's peak RSS in KiB when asked)."""
    argv = ["taskset", "-c", cpus] + argv
    start = time.monotonic()
    child = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    peak = 0
    if watch_memory:
        while child.poll() is None:
            peak = max(peak, tree_rss_kib(child.pid))
            time.sleep(0.003)
    out, err = child.communicate()
    seconds = time.monotonic() - start
    if child.returncode != 0:
        sys.exit(f"{' '.join(argv)} failed ({child.returncode}):\n{out.decode()}{err.decode()}")
    return seconds, peak, out.decode()


def fresh(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    return folder


def floor(pcd, inputs, levels, cpus, env, scratch):
    start = time.monotonic()
    for name, level in sorted(levels.items()):
        run([pcd, "-quiet", "-colorspace", "sRGB", "-orient", "TopLeft",
             f"pcd:{os.path.join(inputs, name)}[{level}]", f"tga:{scratch}/floor.tga"], cpus, env)
    return time.monotonic() - start


def same_outputs(marlenta, inputs, work, cpus, env):
    """Both job kinds with a counter mask and debug lines: same bytes?"""
    results = []
    for jobs in ("--jobs=1", None):
        out = fresh(os.path.join(work, "same-" + (jobs or "default")))
        argv = [marlenta, "-d", "-i", inputs, "-o", out, "--filename-mask=%n%-%filename%"]
        _, _, stdout = run(argv + ([jobs] if jobs else []), cpus, env)
        results.append((out, stdout.replace(out, "OUT")))
    (a, lines_a), (b, lines_b) = results
    names = sorted(os.listdir(a))
    if lines_a != lines_b or names != sorted(os.listdir(b)):
        return "DIFFERENT lines or names"
    _, mismatch, errors = filecmp.cmpfiles(a, b, names, shallow=False)
    return "same" if not mismatch and not errors else f"DIFFERENT files: {mismatch + errors}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--cpus", nargs="+", default=["0", "0,1"])
    parser.add_argument("--sets", nargs="+", default=list(SETS), choices=list(SETS))
    parser.add_argument("--marlenta", help="a marlenta to time as the default job")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    marlenta = os.path.join(build, "marlenta")
    timed = os.path.abspath(args.marlenta) if args.marlenta else marlenta
    pcd = os.path.join(build, "marlenta-pcd")

    with tempfile.TemporaryDirectory(prefix="marlenta-parallel-") as work:
        env = {k: v for k, v in os.environ.items() if not k.startswith("MARLENTA")}
        env["XDG_RUNTIME_DIR"] = work  # never meets a running copy's lock
        env["TMPDIR"] = work
        print(f"load {os.getloadavg()[0]:.2f}, medians of {args.runs} alternating runs")
        for set_name in args.sets:
            inputs = os.path.join(work, set_name)
            levels = make_set(inputs, SETS[set_name])
            goal = 0.75 if set_name == "16base" else 1.0
            print(f"== {set_name}: {len(levels)} files")
            for cpus in args.cpus:
                times = {"floor": [], "jobs=1": [], "default": []}
                cpu = {kind: [] for kind in times}
                for _ in range(args.runs):
                    before = cpu_seconds()
                    times["floor"].append(floor(pcd, inputs, levels, cpus, env, work))
                    cpu["floor"].append(cpu_seconds() - before)
                    for kind, extra in (("jobs=1", ["--jobs=1"]), ("default", [])):
                        out = fresh(os.path.join(work, "out"))
                        argv = [marlenta if extra else timed, "-q", "-i", inputs, "-o", out]
                        before = cpu_seconds()
                        times[kind].append(run(argv + extra, cpus, env)[0])
                        cpu[kind].append(cpu_seconds() - before)
                base = statistics.median(times["floor"])
                cores = len(cpus.split(","))
                for kind, values in times.items():
                    median = statistics.median(values)
                    used = statistics.median(cpu[kind])
                    mark = ""
                    if kind == "default" and cores >= 2:
                        mark = f"  (goal <= {goal}: {'ok' if median <= goal * base else 'OVER'})"
                    print(f"  cpus {cpus:4} {kind:8} {median:7.3f} s  x{median / base:5.2f}"
                          f"  cpu {used:6.2f} s ({used / median:4.2f} busy){mark}"
                          "   runs " + " ".join(f"{v:.2f}" for v in values))
            # memory and sameness, untimed, on every core
            cpus = args.cpus[-1]
            one = fresh(os.path.join(work, "one"))
            shutil.copy(os.path.join(inputs, sorted(levels)[0]), one)
            one_peak = run([marlenta, "-q", "-i", one, "-o", fresh(os.path.join(work, "out"))],
                           cpus, env, True)[1]
            print(f"  peak RSS of the tree: one-file job {one_peak / 1024:.1f} MiB")
            for kind, extra, flight in (("jobs=1", ["--jobs=1"], 1),
                                        ("default", [], len(cpus.split(",")))):
                out = fresh(os.path.join(work, "out"))
                peak = run([marlenta, "-q", "-i", inputs, "-o", out] + extra, cpus, env, True)[1]
                limit = (flight + 1) * one_peak
                print(f"    {kind:8} {peak / 1024:7.1f} MiB  (goal <= {flight + 1} x one-file = "
                      f"{limit / 1024:.1f} MiB: {'ok' if peak <= limit else 'OVER'})")
            print(f"  outputs and debug lines, jobs=1 against default: "
                  f"{same_outputs(marlenta, inputs, work, cpus, env)}")


if __name__ == "__main__":
    main()
