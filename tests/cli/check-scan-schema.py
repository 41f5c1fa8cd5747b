#!/usr/bin/env python3
"""Validates scan's JSON against docs/scan.schema.json and finds every key
in the manual page: the stored examples
and the output of a batch run (with and without --place, with a refused poem
and a line that is not verse), keys in the schema's order."""
import json
import pathlib
import re
import subprocess
import sys
import tempfile

import jsonschema

cli = str(pathlib.Path(sys.argv[1]).resolve())
examples, schema_path = pathlib.Path(sys.argv[2]).resolve(), sys.argv[3]
schema = json.load(open(schema_path, encoding="utf-8"))
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
defs = schema["$defs"]
failures = []

# Every key is described in the manual page.
if len(sys.argv) > 4:
    manual = pathlib.Path(sys.argv[4]).read_text(encoding="utf-8")
    keys = {"file", "result", "error"}
    for definition in defs.values():
        keys.update(definition.get("properties", {}))
    keys.update(defs["analysis"]["properties"]["rhymePairs"]["items"]["properties"])
    for key in sorted(keys):
        if not re.search(rf'(^\.BR? {key}( |$)|"{key}")', manual, re.MULTILINE):
            failures.append(f"{sys.argv[4]}: key {key} not described")


def check_order(obj, definition, where):
    keys = list(definition["properties"])
    seen = [k for k in obj if k in keys]
    if seen != sorted(seen, key=keys.index):
        failures.append(f"{where}: keys out of order: {seen}")


def check(text, where):
    try:
        value = json.loads(text)
    except json.JSONDecodeError as error:
        failures.append(f"{where}: not JSON: {error}")
        return
    for error in validator.iter_errors(value):
        failures.append(f"{where}: {error.json_path}: {error.message}")
    analysis = value.get("result", value) if "file" in value else value
    if "recognised" in analysis:
        check_order(analysis, defs["analysis"], where)
        for position in analysis["positions"]:
            check_order(position, defs["position"], where)
        for line in analysis["lines"]:
            check_order(line, defs["line"], where)


stored = sorted(examples.glob("*.scan.json"))
for path in stored:
    check(path.read_text(encoding="utf-8"), path.name)

with tempfile.TemporaryDirectory() as folder:
    work = pathlib.Path(folder)
    poems = [str(p) for p in sorted(examples.glob("*.txt"))]
    # A heading that is not verse, and unmarked lines for --place.
    (work / "heading.txt").write_text("***\n\nТихо в поле, спит река,\nВетер гонит облака,\n"
                                      "Под горою ходит сон,\nТеплый вечер, тихий звон.\n",
                                      encoding="utf-8")
    # A mark with no vowel after it: refused.
    (work / "refused.txt").write_text("Др*угой строки здесь нет\nИ эта т*ише\n", encoding="utf-8")
    extra = [str(work / "heading.txt"), str(work / "refused.txt")]
    runs = 0
    for options in ([], ["--place"]):
        result = subprocess.run([cli, "scan", *options, *poems, *extra], cwd=folder,
                                capture_output=True, text=True, encoding="utf-8")
        lines = result.stdout.splitlines()
        if len(lines) != len(poems) + len(extra):
            failures.append(f"scan {options}: {len(lines)} lines for {len(poems) + len(extra)} poems")
        for number, line in enumerate(lines):
            check(line, f"scan {' '.join(options)} line {number + 1}")
        if not any('"error"' in line for line in lines):
            failures.append(f"scan {options}: the refused poem gave no error entry")
        if options and not any('"guessed"' in line for line in lines):
            failures.append("scan --place: no line lists guessed words")
        runs += 1
    single = subprocess.run([cli, "scan", poems[0]], cwd=folder, capture_output=True, text=True,
                            encoding="utf-8")
    check(single.stdout, "scan of one poem")

for failure in failures:
    print(failure)
print(f"{len(stored)} stored examples and {runs} batch runs checked, {len(failures)} failures")
sys.exit(1 if failures else 0)
