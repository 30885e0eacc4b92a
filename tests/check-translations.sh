#!/usr/bin/env bash
# Checks that every translation is complete and up to date with the code: lupdate finds no new or
# vanished texts, no entry is unfinished, and lrelease compiles every text.
# Usage: check-translations.sh lupdate lrelease source-folder
set -euo pipefail
lupdate=$1 lrelease=$2 root=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/*.ts "$work/"
status=0
for ts in "$work"/*.ts; do
    name=$(basename "$ts")
    "$lupdate" -silent -locations none "$root/drill" "$root/title" "$root/common" -ts "$ts"
    if ! diff -u "$root/translations/$name" "$ts"; then
        echo "$name is not up to date with the code: run cmake --build build --target update_translations" >&2
        status=1
    fi
    if grep -nE 'type="(unfinished|vanished|obsolete)"' "$ts"; then
        echo "$name has unfinished or vanished entries" >&2
        status=1
    fi
    report=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm")
    echo "$name: $report"
    if ! grep -q ' 0 unfinished' <<<"$report" || grep -q 'ignored' <<<"$report"; then
        echo "$name: lrelease left texts out" >&2
        status=1
    fi
done
exit $status
