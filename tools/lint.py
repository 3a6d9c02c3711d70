#!/usr/bin/env python3
"""Checks the formatting of the C++, lints the C++ and the QML, and checks that the translations are complete.

Usage, after a build: lint.py BUILD_FOLDER
"""
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
QMLLINT = "/usr/lib/qt6/bin/qmllint"
# clang-tidy takes seconds a file, so a file that passed is not looked at again until it or a header changes.
PASSED = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "brimlow-lint"


def files(folders, suffixes):
    return sorted(path for folder in folders for path in (ROOT / folder).rglob("*") if path.suffix in suffixes)


def passes(command):
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        print(result.stdout + result.stderr, flush=True)
    return result.returncode == 0


def with_its_headers(source):
    found = [source]
    for path in found:
        for name in re.findall(r'^#include "(.+)"', path.read_text(), re.MULTILINE):
            header = ROOT / "src" / name
            if header.exists() and header not in found:
                found.append(header)
    return found


def parsing_flags(command):
    """The flags that parsing needs; reading the headers is quicker for clang-tidy than the precompiled one."""
    words = shlex.split(command)
    flags = [word for word in words if word.startswith(("-D", "-I", "-std=", "-fPIC"))]
    return flags + ["-isystem" + folder for flag, folder in zip(words, words[1:]) if flag == "-isystem"]


def tidy(entry):
    source = Path(entry["file"])
    inputs = b"".join(path.read_bytes() for path in [ROOT / ".clang-tidy", *with_its_headers(source)])
    stamp = PASSED / hashlib.sha256(inputs).hexdigest()
    if not stamp.exists() and passes(["clang-tidy-16", "--quiet", source, "--", *parsing_flags(entry["command"])]):
        stamp.touch()
    return stamp.exists()


def main(build):
    PASSED.mkdir(parents=True, exist_ok=True)
    sources = [entry for entry in json.loads((build / "compile_commands.json").read_text())
               if Path(entry["file"]).is_relative_to(ROOT / "src")]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        results = {
            "clang-format": [passes(["clang-format", "--dry-run", "--Werror",
                                     *files(["src", "tests", "bench"], {".h", ".cpp"})])],
            "qmllint": pool.map(lambda path: passes([QMLLINT, "-I", build / "qml", path]), files(["src"], {".qml"})),
            "translations": [passes([ROOT / "tools/update_translations.py", "--check"])],
            "clang-tidy": pool.map(tidy, sources),
        }
        failed = [tool for tool, outcomes in results.items() if not all(list(outcomes))]
    print("Lint failed: " + ", ".join(failed) if failed else "Formatting and lint are clean.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]).resolve()))
