#!/usr/bin/env bash
# Converts the Russian stress lexicon of Debian's festvox-ru into the program's
# compact form, data/lexicon/ru-stress.lex, with its licence notice beside it.
# Installs festvox-ru first when it is missing (as root). Run once; the result
# is committed and built into the programs.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/data/lexicon"

if ! dpkg-query -W -f='${Status}' festvox-ru 2>/dev/null | grep -q "install ok installed"; then
  if [[ $(id -u) -ne 0 ]]; then
    echo "Install festvox-ru first (apt-get install festvox-ru), or run as root." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends festvox-ru
fi

source=$(dpkg -L festvox-ru | grep '/msu_ru_nsh_dict\.scm$' | head -n 1)
version=$(dpkg-query -W -f='${Version}' festvox-ru)
mkdir -p "$out"

python3 - "$source" "$out/ru-stress.lex" <<'PY'
import re
import sys

source, target = sys.argv[1], sys.argv[2]
vowels = set("аеёиоуыэюя")
line_re = re.compile(r'^\("([^"]+)" (\S+) \((\d+)\)( fix_yo)?\)$')
forms = {}  # word -> stresses in order of first appearance
with open(source, encoding="utf-8") as f:
    for raw in f:
        m = line_re.match(raw.strip())
        if not m:
            continue
        word, _, stress, fix_yo = m.groups()
        stress = int(stress)
        if fix_yo and stress > 0:
            # The form is written with е where ё belongs: spell it with ё.
            seen = 0
            letters = list(word)
            for i, c in enumerate(letters):
                if c in vowels:
                    seen += 1
                    if seen == stress:
                        if c == "е":
                            letters[i] = "ё"
                        break
            word = "".join(letters)
        if any(c not in "абвгдеёжзийклмнопрстуфхцчшщъыьэюя-" for c in word):
            continue
        if sum(c in vowels for c in word) < stress:
            continue
        stresses = forms.setdefault(word, [])
        if stress not in stresses:
            stresses.append(stress)

# A form also given unstressed is taken with its stress.
for word, stresses in forms.items():
    if len(stresses) > 1 and 0 in stresses:
        stresses.remove(0)

encoded = sorted((w.encode("cp1251"), s) for w, s in forms.items())
data = bytearray(b"RITMOVID-LEXICON 1\n")
previous = b""
for word, stresses in encoded:
    shared = 0
    limit = min(len(previous), len(word), 60)
    while shared < limit and previous[shared] == word[shared]:
        shared += 1
    data.append(0x20 + shared)
    data += word[shared:]
    for s in stresses:
        data.append(0x30 + s)
    data.append(0x0A)
    previous = word
with open(target, "wb") as f:
    f.write(data)
print(f"{len(encoded)} forms, {len(data)} bytes -> {target}")
PY

{
  echo "ru-stress.lex: Russian word forms with the number of their stressed syllable."
  echo
  echo "Converted from msu_ru_nsh_dict.scm of the Debian package festvox-ru $version"
  echo "by scripts/make-lexicon.sh (modified: re-encoded to cp1251, front-coded,"
  echo "forms tagged fix_yo spelled with ё, repeated forms merged, part of speech dropped)."
  echo
  echo "The licence of the source, from /usr/share/doc/festvox-ru/copyright:"
  echo
  cat /usr/share/doc/festvox-ru/copyright
} >"$out/LICENSE"
