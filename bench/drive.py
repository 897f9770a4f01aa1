#!/usr/bin/env python3
"""The case-folder commands' blocking work against the system's tools, on warm caches (best of N):

  fingerprint  SHA-256 of a 1 GiB file            vs  openssl dgst -sha256   (throughput, aim >= 0.9x)
  text         the text of a 300-page PDF          vs  pdftotext              (time, aim <= 1.2x)
  status       the walk of a tree of 100,000 files vs  find -type f | wc -l   (time, aim <= 1.5x)

    python3 bench/drive.py [runs]      (after scripts/setup.sh; needs about 1.2 GiB in the temp folder)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BENCH = os.path.join(ROOT, "build/native/bench/hv_bench_drive")


def timed(command):
    started = time.perf_counter()
    subprocess.run(command, shell=isinstance(command, str), check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - started


def best_of(ours, theirs, runs):
    """Best times of both, their runs taking turns so that a busy moment of the machine hits both."""
    times = ([], [])
    for _ in range(runs):
        times[0].append(timed(ours))
        times[1].append(timed(theirs))
    return min(times[0]), min(times[1])


def make_big_file(path, size):
    block = os.urandom(1 << 20)
    with open(path, "wb") as out:
        for _ in range(size >> 20):
            out.write(block)


def make_tree(root, folders, files_each):
    for f in range(folders):
        folder = os.path.join(root, f"matter-{f // 100}", f"folder-{f}")
        os.makedirs(folder)
        for n in range(files_each):
            with open(os.path.join(folder, f"exhibit-{n}.pdf"), "wb") as out:
                out.write(b"x" * (n % 7))


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 10
    if not os.path.exists(BENCH):
        sys.exit(f"build the program first: {BENCH} is missing")
    work = tempfile.mkdtemp(prefix="hv-bench-drive-")
    try:
        big = os.path.join(work, "evidence.bin")
        make_big_file(big, 1 << 30)
        timed(["cat", big])  # into the page cache
        ours, theirs = best_of([BENCH, "fingerprint", big], ["openssl", "dgst", "-sha256", big], runs)
        print(f"fingerprint 1 GiB   ours {ours:6.3f} s ({1024 / ours:6.0f} MiB/s)   openssl {theirs:6.3f} s "
              f"({1024 / theirs:6.0f} MiB/s)   throughput ratio {theirs / ours:.2f}x (aim >= 0.9x)")
        os.remove(big)

        pdf = os.path.join(work, "bundle.pdf")
        subprocess.run([BENCH, "make-pdf", pdf, "300"], check=True)
        ours, theirs = best_of([BENCH, "text", pdf], ["pdftotext", pdf, os.path.join(work, "bundle.txt")], runs)
        size = os.path.getsize(os.path.join(work, "bundle.txt"))
        print(f"text 300 pages      ours {ours:6.3f} s   pdftotext {theirs:6.3f} s ({size} bytes of text)   "
              f"time ratio {ours / theirs:.2f}x (aim <= 1.2x)")

        tree = os.path.join(work, "case")
        make_tree(tree, 1000, 100)
        timed([BENCH, "status", tree])  # into the dentry and inode caches
        ours, theirs = best_of([BENCH, "status", tree], f"find '{tree}' -type f | wc -l", runs)
        print(f"status 100,000      ours {ours:6.3f} s   find | wc -l {theirs:6.3f} s   "
              f"time ratio {ours / theirs:.2f}x (aim <= 1.5x)")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
