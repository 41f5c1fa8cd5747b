#!/usr/bin/env bash
# Every command and option that a program's --help names (and, for a tool
# with commands, each "COMMAND --help") appears in its manual page.
#   check-manual.sh PROGRAM MANPAGE
set -euo pipefail
program=$1
page=$2
name=$(basename "$program")

help=$("$program" --help)
commands=$(sed -n "s/^ *$name \\([a-z][a-z-]*\\).*/\\1/p" <<<"$help" | sort -u)
for command in $commands; do
  help+=$'\n'$("$program" "$command" --help)
done
# The page as text: "\-" is a dash, font changes go.
text=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/" "/ /g' -e 's/"//g' "$page")

missing=0
for command in $commands; do
  if ! grep -qE "(^|[ ])$name $command( |$)" <<<"$text"; then
    echo "$page: no command '$command'" >&2
    missing=1
  fi
done
options=$(grep -oE '(^|[][ |(])--?[A-Za-z][A-Za-z0-9-]*' <<<"$help" | sed 's/^[^-]*//' | sort -u)
for option in $options; do
  if ! grep -qE -- "(^|[^A-Za-z0-9-])$option([^A-Za-z0-9-]|$)" <<<"$text"; then
    echo "$page: no option '$option'" >&2
    missing=1
  fi
done
if ((missing)); then
  echo "Describe them in $page." >&2
  exit 1
fi
echo "$page: $(wc -w <<<"$commands") commands and $(wc -w <<<"$options") options, all described"
