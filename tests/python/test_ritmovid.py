"""The Python module against ritmovid-cli: the same results for the same poems."""
import json
import os
import pathlib
import random
import subprocess
import threading

import pytest

import ritmovid

ROOT = pathlib.Path(__file__).resolve().parents[2]
CLI = os.environ.get("RITMOVID_CLI", str(ROOT / "build/src/cli/ritmovid-cli"))
POEM_FILES = sorted(ROOT.glob("examples/*.txt")) + sorted((ROOT / "tests/data/verse").glob("*.txt"))

# Words of our own with their marks, to compose poems from.
WORDS = ["л*ес", "вод*а", "м*оре", "р*ека", "т*уча", "дорог*а", "с*олнце", "окн*о", "з*имний", "тум*ан",
         "растет", "св*ет", "восх*од", "отв*ет", "зв*ёзды", "т*ихо", "гор*ит", "над", "и", "в", "п*оле",
         "молчит", "ветер", "колок*ольня", "*утро", "неб*о", "снег", "сад", "взгляд", "прил*ег", "ст*ог"]


def tool(*args, stdin=None, cwd=None):
    return subprocess.run([CLI, *args], input=stdin, capture_output=True, cwd=cwd, check=False)


@pytest.fixture(scope="module")
def empty_folder(tmp_path_factory):
    """A current folder without StressData.txt or Settings.dat, for the tool."""
    return tmp_path_factory.mktemp("run")


def compose(rng):
    lines = []
    for _ in range(rng.randint(4, 10)):
        if rng.random() < 0.15:
            lines.append("")
            continue
        line = " ".join(rng.choice(WORDS) for _ in range(rng.randint(2, 6)))
        if rng.random() < 0.03:
            line += " *"  # a mark before no vowel: refused
        lines.append(line.capitalize() + rng.choice([",", ".", "", "!"]))
    return "\n".join(lines) + "\n"


@pytest.fixture(scope="module")
def generated(tmp_path_factory):
    folder = tmp_path_factory.mktemp("poems")
    rng = random.Random(30)
    files = []
    for i in range(300):
        path = folder / f"poem{i:03}.txt"
        path.write_text(compose(rng), encoding="utf-8")
        files.append(path)
    return files


def batch(files, folder, *options):
    """scan of many files in one run: {file: result or error}."""
    out = tool("scan", "-j", "2", *options, *map(str, files), cwd=folder).stdout.decode()
    rows = [json.loads(line) for line in out.splitlines()]
    return {row["file"]: row for row in rows}


@pytest.mark.parametrize("place", [False, True])
def test_scan_is_the_tools_json(empty_folder, generated, place):
    files = POEM_FILES + generated
    options = ["--place"] if place else []
    expected = batch(files, empty_folder, *options)
    refused = 0
    for path in files:
        row = expected[str(path)]
        poem = path.read_text(encoding="utf-8")
        if "result" in row:
            assert ritmovid.scan(poem, place=place) == row["result"], path
        else:
            refused += 1
            with pytest.raises(ritmovid.Refused) as caught:
                ritmovid.scan(poem, place=place)
            assert caught.value.message == row["error"], path
            assert caught.value.line == row.get("errorLine"), path
    assert 0 < refused < len(files) / 2


def test_a_single_scan_prints_the_same(empty_folder):
    for path in POEM_FILES:
        single = tool("scan", str(path), cwd=empty_folder)
        assert ritmovid.scan(path.read_text(encoding="utf-8")) == json.loads(single.stdout), path


def test_rhymes_read_the_yo_the_lexicon_knows():
    # растет is растёт whether the poem was placed or marked by hand.
    marked = "Над р*екой заж*ёгся св*ет,\nИ тр*ава в пол*ях раст*ет,\nЗолот*ой гор*ит восх*од,\nИ з*аря да*ёт отв*ет.\n"
    assert ritmovid.scan(marked)["rhymeScheme"] == "ABBA"
    assert ritmovid.scan(ritmovid.strip(marked), place=True)["rhymeScheme"] == "ABBA"


def test_place_strip_and_check_are_the_tools(empty_folder, tmp_path):
    for path in POEM_FILES[:6]:
        poem = path.read_text(encoding="utf-8")
        plain = ritmovid.strip(poem)
        assert plain.encode() == tool("strip", str(path), cwd=empty_folder).stdout
        unmarked = tmp_path / "plain.txt"
        unmarked.write_text(plain, encoding="utf-8")
        placed = tool("place", "--no-ask", str(unmarked), cwd=tmp_path)
        (tmp_path / "StressData.txt").unlink(missing_ok=True)
        assert ritmovid.place(plain).encode() == placed.stdout, path
        report = tool("check", str(path), "-o", "-", cwd=empty_folder).stdout
        assert ritmovid.check(poem) == report.decode("cp1251"), path
    rhymes = {**ritmovid.options(), "m_rhyme": True}
    assert "Рифм" in ritmovid.check(POEM_FILES[0].read_text(encoding="utf-8"), rhymes)
    with pytest.raises(KeyError):
        ritmovid.check(POEM_FILES[0].read_text(encoding="utf-8"), {"m_nothing": True})


def test_refusal_says_where():
    with pytest.raises(ritmovid.Refused) as caught:
        ritmovid.scan("Л*ес\nв*ода\nм*оре\nт*уча *\n")
    assert (caught.value.line, caught.value.column) == (4, 7)
    assert caught.value.message.startswith(caught.value.caption + ": ")
    with pytest.raises(ritmovid.Refused) as short:
        ritmovid.check("Л*ес\n")
    assert short.value.line is None
    assert short.value.hint == ""
    with pytest.raises(ritmovid.Refused) as latin:
        ritmovid.check("Snow falls\non the hill\nand the wind\nis still\n")
    assert latin.value.hint == "Ни в одной строке нет русской гласной: считаются только строки с ними."


def test_characters_cp1251_lacks_come_back(empty_folder, tmp_path):
    poem = "Сосна 🌙 шумит,\nя жду столицу — ö\n"
    assert ritmovid.strip("М*оре 🌙 шум*ит, ö") == "Море 🌙 шумит, ö"
    placed = ritmovid.place(poem)
    assert ritmovid.strip(placed) == poem
    file = tmp_path / "moon.txt"
    file.write_text(poem, encoding="utf-8")
    assert placed.encode() == tool("place", "--no-ask", str(file), cwd=empty_folder).stdout


def tsv_rows(text):
    header, *rows = text.splitlines()
    keys = header.split("\t")
    return [dict(zip(keys, row.split("\t"))) for row in rows]


@pytest.mark.parametrize("place", [False, True])
def test_table_is_the_tools_table(empty_folder, generated, tmp_path, place):
    files = POEM_FILES + generated[:100] + [tmp_path / "missing.txt"]
    options = ["--place"] if place else []
    expected = tsv_rows(tool("table", *options, *map(str, files), cwd=empty_folder).stdout.decode())
    rows = ritmovid.table(files, place=place, jobs=2)
    assert len(rows) == len(expected)
    for row, want in zip(rows, expected):
        assert row["file"] == want["file"]
        assert row["lines"] == int(want["lines"])
        assert row["fit"] == (int(want["fit"]) if want["fit"] not in ("", "-") else None)
        for key in ("metre", "scheme", "endings", "guessed"):
            assert row[key] == want[key], (want["file"], key)
        # The tool names itself before a file's error; the module does not.
        assert row["error"] == want["error"].removeprefix("ritmovid-cli: "), want["file"]
    # Poems as text give the same rows, and every thread count the same.
    texts = [path.read_text(encoding="utf-8") for path in files[:-1]]
    by_text = ritmovid.table(texts, place=place, jobs=1)
    assert [{**row, "file": None} for row in rows[:-1]] == by_text
    assert ritmovid.table(texts, place=place, jobs=3) == by_text
    with pytest.raises(TypeError):
        ritmovid.table([b"bytes"])


def test_table_leaves_the_interpreter_free():
    poems = [POEM_FILES[0].read_text(encoding="utf-8")] * 3000
    done = threading.Event()
    ticks = 0

    def run():
        ritmovid.table(poems, jobs=1)
        done.set()

    worker = threading.Thread(target=run)
    worker.start()
    while not done.is_set():
        ticks += 1
    worker.join()
    assert ticks > 1000


def test_dictionary_learns_saves_and_merges(tmp_path, empty_folder):
    path = tmp_path / "StressData.txt"
    path.write_bytes("м*оре\r\n".encode("cp1251"))
    words = ritmovid.Dictionary(str(path))
    assert len(words) == 1 and words.words == ["м*оре"] and words.path == str(path)
    words.learn("Кувырд*оля")
    # Another program saves a word meanwhile; the save merges both.
    other = tmp_path / "other.txt"
    other.write_text("Св*ерзь\n", encoding="utf-8")
    assert tool("dict", "import", str(other), cwd=tmp_path).returncode == 0
    words.save()
    assert path.read_bytes() == "кувырд*оля\r\nм*оре\r\nсв*ерзь\r\n".encode("cp1251")
    assert words.to_bytes() == path.read_bytes()
    # Placement reads the dictionary; place learns the marks of the poem.
    poem = "Кувырдоля в поле\nКувырдоля в море\nКувырдоля в доле\nКувырдоля в горе\n"
    assert "Кувырд*оля" in ritmovid.place(poem, dictionary=words)
    assert "Кувырд*оля" in ritmovid.scan(poem, place=True, dictionary=words)["lines"][0]["text"]
    taught = ritmovid.Dictionary()
    ritmovid.place("Шуршав*аня шла\n", dictionary=taught)
    assert taught.words == ["шуршав*аня"]
    with pytest.raises(ValueError):
        ritmovid.Dictionary().save()
    with pytest.raises(OSError):
        ritmovid.Dictionary(str(tmp_path))  # a folder
    blocked = ritmovid.Dictionary(str(tmp_path / "no-such-folder" / "StressData.txt"))
    blocked.learn("м*оре")
    with pytest.raises(OSError):
        blocked.save()
