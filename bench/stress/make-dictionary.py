#!/usr/bin/env python3
"""Writes a made-up "StressData.txt" of LINES random marked words, sorted and
written as the dictionary saves it (cp1251, CR LF), for timing the loading.

    bench/stress/make-dictionary.py LINES OUT [SEED]
"""
import random
import sys

CONSONANTS = "бвгджзклмнпрстфхцчшщ"
VOWELS = "аеёиоуыэюя"
ALPHABET = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
RANK = {c: i for i, c in enumerate(ALPHABET)}


def word(rng):
    letters = [rng.choice(CONSONANTS if i % 2 == 0 else VOWELS) for i in range(rng.randint(4, 12))]
    vowels = [i for i, c in enumerate(letters) if c in VOWELS]
    marks = rng.sample(vowels, 2) if len(vowels) > 1 and rng.random() < 0.01 else [rng.choice(vowels)]
    return "".join(("*" if i in marks else "") + c for i, c in enumerate(letters))


def main():
    lines, out = int(sys.argv[1]), sys.argv[2]
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else lines)
    words = {}
    while len(words) < lines:
        marked = word(rng)
        words.setdefault(marked.replace("*", ""), marked)
    keys = sorted(words, key=lambda plain: [RANK[c] for c in plain])
    with open(out, "wb") as f:
        f.write("".join(words[k] + "\r\n" for k in keys).encode("cp1251"))


if __name__ == "__main__":
    main()
