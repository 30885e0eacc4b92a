#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that debian/copyright gives every file the licence and copyright that its own SPDX lines
or .reuse/dep5 give it, as `reuse spdx` reports them.

Usage: check-copyright.py [source folder]
"""
import pathlib
import re
import subprocess
import sys

from debian import copyright as dep5

# The tag of a copyright line, written in two parts so that REUSE does not take this line for one.
COPYRIGHT_TAG = "SPDX-" "FileCopyrightText: "

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
with open(root / "debian" / "copyright", encoding="utf-8") as file:
    debian = dep5.Copyright(file)

report = subprocess.run(["reuse", "--root", str(root), "spdx"], check=True, capture_output=True, text=True).stdout
mismatches = []
files = 0
for block in report.split("\n\n"):
    name = re.search(r"^FileName: \./(.+)$", block, re.M)
    if not name:
        continue
    files += 1
    path = name.group(1)
    licences = sorted(set(re.findall(r"^LicenseInfoInFile: (.+)$", block, re.M)))
    text = re.search(r"^FileCopyrightText: <text>(.*?)</text>", block, re.M | re.S)
    holders = sorted({notice.strip().removeprefix(COPYRIGHT_TAG) for notice in text.group(1).splitlines()} if text else ())
    paragraph = debian.find_files_paragraph(path)
    if paragraph is None:
        mismatches.append(f"{path}: in no Files paragraph of debian/copyright")
        continue
    if licences != [paragraph.license.synopsis]:
        mismatches.append(f"{path}: REUSE says {' AND '.join(licences)}, debian/copyright {paragraph.license.synopsis}")
    copyrights = sorted(line.strip() for line in paragraph.copyright.splitlines() if line.strip())
    if holders != copyrights:
        mismatches.append(f"{path}: REUSE says {holders}, debian/copyright {copyrights}")

for mismatch in mismatches:
    print(mismatch, file=sys.stderr)
if mismatches or not files:
    sys.exit(f"debian/copyright disagrees with REUSE on {len(mismatches)} of {files} files")
print(f"debian/copyright agrees with REUSE on all {files} files")
