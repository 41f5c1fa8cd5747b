"""ritmovid.table against ritmovid-cli table on a corpus of generated poems.

    PYTHONPATH=build/src/python python3 bench/python/bench_table.py build/src/cli/ritmovid-cli [POEMS] [--place]

Prints the wall-clock time of each (best of three) and their ratio.
"""
import pathlib
import random
import subprocess
import sys
import tempfile
import time

import ritmovid

WORDS = ["л*ес", "вод*а", "м*оре", "р*ека", "т*уча", "дорог*а", "с*олнце", "окн*о", "з*имний", "тум*ан",
         "раст*ет", "св*ет", "восх*од", "отв*ет", "зв*ёзды", "т*ихо", "гор*ит", "над", "и", "в", "п*оле",
         "молч*ит", "в*етер", "колок*ольня", "*утро", "неб*о", "сн*ег", "с*ад", "взгл*яд", "прил*ег"]


def poem(rng):
    stanzas = []
    for _ in range(rng.randint(1, 4)):
        lines = [" ".join(rng.choice(WORDS) for _ in range(rng.randint(3, 6))).capitalize() for _ in range(4)]
        stanzas.append("\n".join(lines))
    return "\n\n".join(stanzas) + "\n"


def best(run):
    times = []
    for _ in range(3):
        start = time.perf_counter()
        run()
        times.append(time.perf_counter() - start)
    return min(times)


def main():
    cli = str(pathlib.Path(sys.argv[1]).resolve())
    count = int(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2].isdigit() else 10000
    place = "--place" in sys.argv
    rng = random.Random(29)
    with tempfile.TemporaryDirectory() as folder:
        paths = []
        for i in range(count):
            path = pathlib.Path(folder) / f"{i:05}.txt"
            path.write_text(poem(rng), encoding="utf-8")
            paths.append(path)
        options = ["--place"] if place else []
        tool = best(lambda: subprocess.run([cli, "table", *options, folder], check=True, cwd=folder,
                                           stdout=subprocess.DEVNULL))
        module = best(lambda: ritmovid.table(paths, place=place))
        texts = [p.read_text(encoding="utf-8") for p in paths]
        strings = best(lambda: ritmovid.table(texts, place=place))
    print(f"{count} poems{' placed' if place else ''}: ritmovid-cli table {tool * 1000:.0f} ms, "
          f"ritmovid.table(paths) {module * 1000:.0f} ms ({module / tool:.2f} times), "
          f"ritmovid.table(str) {strings * 1000:.0f} ms ({strings / tool:.2f} times)")


if __name__ == "__main__":
    main()
