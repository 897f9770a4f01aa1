#!/usr/bin/env python3
"""Start-up to first paint, and resident memory of the idle main window, for the program and for a
bare GTK + WebKitGTK window loading the same page from the same scheme. Prints both and the ratios.

    python3 bench/startup.py [runs]      (needs a display: run under Xvfb if there is none)
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAMS = {
    "halvanto": os.path.join(ROOT, "build/native/halvanto"),
    "bare window": os.path.join(ROOT, "build/native/bench/hv_bench_bare_window"),
}


def tree_rss_kib(pid):
    """Resident memory of a process and all its descendants (the web and network processes)."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
                children.setdefault(int(fields[1]), []).append(int(entry))
            except OSError:
                pass
    total, todo = 0, [pid]
    while todo:
        current = todo.pop()
        todo.extend(children.get(current, []))
        try:
            with open(f"/proc/{current}/status") as status:
                for line in status:
                    if line.startswith("VmRSS:"):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total


def measure(binary):
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HV_REPORT_FIRST_PAINT="1", HOME=home, XDG_DATA_HOME=home, XDG_CACHE_HOME=home)
        started = time.time() * 1000
        process = subprocess.Popen([binary], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            for line in process.stdout:
                if line.startswith("first-paint "):
                    painted = int(line.split()[1])
                    break
            else:
                raise RuntimeError(f"{binary} ended before its first paint")
            time.sleep(3)  # idle
            return painted - started, tree_rss_kib(process.pid) / 1024
        finally:
            process.terminate()
            process.wait()


def main():
    if not os.environ.get("DISPLAY"):
        sys.exit("needs a display: run under Xvfb (for example: Xvfb :99 & DISPLAY=:99 python3 bench/startup.py)")
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    results = {name: [] for name in PROGRAMS}
    measure(PROGRAMS["bare window"])  # warm the file cache for both
    for _ in range(runs):
        for name, binary in PROGRAMS.items():
            results[name].append(measure(binary))
    summary = {}
    for name, samples in results.items():
        paint = statistics.median(s[0] for s in samples)
        rss = statistics.median(s[1] for s in samples)
        summary[name] = (paint, rss)
        print(f"{name:12} first paint {paint:7.0f} ms   idle resident memory {rss:7.1f} MiB   ({runs} runs, medians)")
    ours, bare = summary["halvanto"], summary["bare window"]
    print(f"ratio        first paint {ours[0] / bare[0]:.2f}x (aim <= 1.2x)   memory {ours[1] / bare[1]:.2f}x (aim <= 1.3x)")


if __name__ == "__main__":
    main()
