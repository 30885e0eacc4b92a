#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every translation is complete and up to date with the code: lupdate finds no new or
# vanished texts, no entry is unfinished, lrelease compiles every text, and the desktop file and the
# metainfo speak every language the program does.
# Usage: check-translations.sh lupdate lrelease source-folder
set -euo pipefail
lupdate=$1 lrelease=$2 root=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/*.ts "$work/"
status=0
for ts in "$work"/*.ts; do
    name=$(basename "$ts")
    "$lupdate" -silent -locations none "$root/drill" "$root/title" "$root/common" "$root/practice" "$root/progress" "$root/settings" "$root/teacher" \
        -ts "$ts"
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
    language=${name#vivaruv_}
    language=${language%.ts}
    for key in Name GenericName Comment Keywords; do
        if ! grep -q "^$key\[$language\]=" "$root"/desktop/*.desktop; then
            echo "the desktop file has no $key[$language]" >&2
            status=1
        fi
    done
    if ! grep -q "^Name\[$language\]=" <(sed -n '/^\[Desktop Action settings\]/,$p' "$root"/desktop/*.desktop); then
        echo "the desktop file's action for the settings has no Name[$language]" >&2
        status=1
    fi
    for element in summary p li; do
        if ! grep -q "<$element xml:lang=\"$language\">" "$root"/desktop/*.metainfo.xml; then
            echo "the metainfo has no $element in $language" >&2
            status=1
        fi
    done
done
exit $status
