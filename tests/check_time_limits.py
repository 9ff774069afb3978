#!/usr/bin/env python3
"""Checks that every CTest test of the build has a time limit, and that Qt Test's
watchdog (QTEST_FUNCTION_TIMEOUT, in milliseconds) gives it at least that long,
so that the limit a test states is the one that ends it.

  check_time_limits.py CTEST BUILD_DIR
"""

import json
import subprocess
import sys

QT_DEFAULT_WATCHDOG_MS = 300_000


def properties(test):
    return {p["name"]: p["value"] for p in test.get("properties", [])}


def watchdog_ms(environment, modifications):
    """The watchdog a test's program gets: from its ENVIRONMENT, then as its
    ENVIRONMENT_MODIFICATION changes it ("NAME=operation:value"); None where a
    modification leaves it unknown."""
    watchdog = QT_DEFAULT_WATCHDOG_MS
    for setting in environment:
        name, _, value = setting.partition("=")
        if name == "QTEST_FUNCTION_TIMEOUT":
            watchdog = int(value)
    for modification in modifications:
        name, _, change = modification.partition("=")
        if name != "QTEST_FUNCTION_TIMEOUT":
            continue
        operation, _, value = change.partition(":")
        if operation == "set":
            watchdog = int(value)
        elif operation == "unset":
            watchdog = QT_DEFAULT_WATCHDOG_MS
        else:
            return None
    return watchdog


def main():
    ctest, build_dir = sys.argv[1], sys.argv[2]
    listing = subprocess.run([ctest, "--show-only=json-v1"], cwd=build_dir,
                             capture_output=True, text=True, check=True)
    tests = json.loads(listing.stdout)["tests"]
    problems = []
    for test in tests:
        props = properties(test)
        limit = props.get("TIMEOUT")
        if not limit:
            problems.append(f"{test['name']}: no time limit")
            continue
        watchdog = watchdog_ms(props.get("ENVIRONMENT", []), props.get("ENVIRONMENT_MODIFICATION", []))
        if watchdog is None:
            problems.append(f"{test['name']}: Qt Test's watchdog is changed in a way this check cannot follow")
        elif watchdog < limit * 1000:
            problems.append(f"{test['name']}: Qt Test's watchdog {watchdog} ms is shorter "
                            f"than the time limit {limit:g} s")
    for problem in problems:
        print("FAIL:", problem)
    if not tests:
        print("FAIL: no tests listed")
        return 1
    if problems:
        return 1
    print(f"{len(tests)} tests, each with its time limit and a watchdog no shorter")
    return 0


if __name__ == "__main__":
    sys.exit(main())
