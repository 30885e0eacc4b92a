#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A class's folder for the kept answers, set up as the README tells a teacher, tried with real user
# accounts: each pupil adds their own answers, and cannot list, read, change, rename or delete another's;
# the teacher reads them all and exports them with the program. Needs root, to make the accounts;
# exits 77 (skipped) without.
#
#   records_accounts.sh TST_RECORDS VIVARUV
set -euo pipefail
writer=$1 program=$2
[ "$(id -u)" -eq 0 ] || { echo "needs root to make user accounts"; exit 77; }
command -v setfacl >/dev/null || { echo "needs setfacl (Debian's acl)"; exit 77; }

suffix=$$
teacher=vvteach$suffix pupil1=vvpupa$suffix pupil2=vvpupb$suffix
top=$(mktemp -d /tmp/vivaruv-class.XXXXXX)
cleanup() {
    for user in "$teacher" "$pupil1" "$pupil2"; do userdel -r "$user" >/dev/null 2>&1 || true; done
    rm -rf "$top"
}
trap cleanup EXIT
for user in "$teacher" "$pupil1" "$pupil2"; do
    # Each with a group of their own, as Debian makes them.
    useradd --create-home --user-group --shell /bin/sh "$user"
done
chmod 755 "$top"
class="$top/4b"

# As the README tells the teacher: the folder is the teacher's; anyone may add to it, nobody else may
# look into it, and only a file's owner (or the teacher) may remove it; every file made in it can be read
# by the teacher.
install -d -o "$teacher" -g "$teacher" -m 1733 "$class"
setfacl -d -m "u:$teacher:r" "$class"

as() { local user=$1; shift; runuser -u "$user" -- env HOME="/home/$user" "$@"; }
fails() { if "$@" >/dev/null 2>&1; then echo "should have failed: $*" >&2; exit 1; fi; }

as "$pupil1" VIVARUV_WRITE_RECORDS="$class|Ada|5|class" "$writer"
as "$pupil2" VIVARUV_WRITE_RECORDS="$class|Ben|3|class" "$writer"
host=$(hostname)
ada="$class/Ada@$host.v1.answers"
ben="$class/Ben@$host.v1.answers"
[ "$(stat -c %U "$ada")" = "$pupil1" ] || { echo "Ada's file is not pupil 1's" >&2; exit 1; }

# The other pupil can do nothing with Ada's answers, nor see whose are there.
fails as "$pupil2" cat "$ada"
fails as "$pupil2" ls "$class"
fails as "$pupil2" sh -c "echo 'Ada,2026-12-13T09:41:07+01:00,multiplication,2m,7,8,56,56,1,2.1' >>'$ada'"
fails as "$pupil2" rm -f "$ada"
fails as "$pupil2" mv "$ada" "$class/stolen.answers"
fails as "$pupil2" sh -c "echo x >'$ada'"
# Ada goes on adding to her own.
as "$pupil1" VIVARUV_WRITE_RECORDS="$class|Ada|2|class" "$writer"
[ "$(wc -l <"$ada")" -eq 8 ] || { echo "Ada's file has $(wc -l <"$ada") lines" >&2; exit 1; }

# The teacher reads and exports them all with the program, and may delete a pupil's answers.
settings="/home/$teacher/.config/vivaruv"
as "$teacher" mkdir -p "$settings"
as "$teacher" sh -c "printf '[Records]\nKeep=true\nFolder=%s\n' '$class' >'$settings/vivaruv.conf'"
as "$teacher" "$program" --export "/home/$teacher/class.csv"
lines=$(as "$teacher" cat "/home/$teacher/class.csv" | wc -l)
[ "$lines" -eq 11 ] || { echo "the export has $lines lines, not a header and 10 answers" >&2; exit 1; }
as "$teacher" grep -q '^Ben,' "/home/$teacher/class.csv"
as "$teacher" rm "$ben"
echo "a class's folder: each pupil adds only their own answers; the teacher reads and exports them all"
