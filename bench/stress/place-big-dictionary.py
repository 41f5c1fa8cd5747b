#!/usr/bin/env python3
"""Times `ritmovid-cli place --no-ask` of a short unmarked poem with a large
"StressData.txt" (nothing to learn), for one or more builds side by side on
the same files; prints the best CPU time (user + system) and wall time of
RUNS runs for each build and size. With --learn the poem marks one word of its
own, which the dictionary learns and saves (lock, merge, write, flush); the
file is put back before each run.

    bench/stress/place-big-dictionary.py [--runs N] [--lines 200000,1000000] [--learn] CLI...
"""
import argparse
import os
import pathlib
import resource
import shutil
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
POEM = "Над тихой рекою туман поднимался,\nИ ветер в траве засыпал до утра,\n" \
       "Звезда над дорогой неярко качалась,\nИ старая ива шептала: пора.\n"
# The same with a word that no dictionary holds, marked.
LEARN = POEM.replace("неярко", "пымз*ало")


def run_once(cli, folder, poem):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run([cli, "place", "--no-ask", str(poem)], cwd=folder, check=True, stdout=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return cpu, wall


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--lines", default="200000,1000000")
    parser.add_argument("--learn", action="store_true")
    parser.add_argument("cli", nargs="+")
    args = parser.parse_args()
    work = pathlib.Path(tempfile.mkdtemp(prefix="ritmovid-place-bench-"))
    try:
        poem = work / "poem.txt"
        poem.write_text(LEARN if args.learn else POEM, encoding="utf-8")
        print(f"{'build':40} {'lines':>8} {'cpu ms':>8} {'wall ms':>8}")
        for lines in [int(n) for n in args.lines.split(",")]:
            folder = work / str(lines)
            folder.mkdir()
            dictionary = folder / "StressData.txt"
            subprocess.run([sys.executable, str(HERE / "make-dictionary.py"), str(lines), str(dictionary)], check=True)
            original = dictionary.read_bytes()
            for cli in args.cli:
                best_cpu = best_wall = float("inf")
                for _ in range(args.runs):
                    dictionary.write_bytes(original)
                    cpu, wall = run_once(os.path.abspath(cli), folder, poem)
                    best_cpu, best_wall = min(best_cpu, cpu), min(best_wall, wall)
                    learnt = dictionary.read_bytes() != original
                    if learnt != args.learn:
                        sys.exit(f"{cli} {'did not learn' if args.learn else 'changed the dictionary'}")
                print(f"{cli[-40:]:40} {lines:8} {best_cpu * 1000:8.0f} {best_wall * 1000:8.0f}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
