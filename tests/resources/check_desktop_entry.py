#!/usr/bin/env python3
"""Validates the desktop entry with desktop-file-validate: no errors and no
warnings (hints, such as the note on two main categories, are allowed).

  check_desktop_entry.py VALIDATOR DESKTOP_FILE
Exits with 77 (skipped) when the validator is not installed.
"""

import subprocess
import sys

SKIPPED = 77


def main():
    validator, desktop = sys.argv[1], sys.argv[2]
    if validator.endswith("NOTFOUND"):
        print("desktop-file-validate is not installed (package desktop-file-utils)")
        return SKIPPED
    result = subprocess.run([validator, desktop], capture_output=True, text=True)
    output = result.stdout + result.stderr
    print(output, end="")
    problems = [line for line in output.splitlines()
                if ": error:" in line or ": warning:" in line]
    if result.returncode != 0 or problems:
        print(f"FAIL: {desktop} does not validate (exit code {result.returncode})")
        return 1
    print("desktop entry validates")
    return 0


if __name__ == "__main__":
    sys.exit(main())
