#!/usr/bin/env bash
# Installs what is missing, builds the release preset and measures the game against its speed targets.
# ./bench.sh [FILTER] runs the rows whose name matches that regular expression. A miss fails the run.
source "$(dirname "$0")/tools/common.sh"

if (($# > 1)); then
    echo "Usage: ./bench.sh [FILTER]" >&2
    exit 2
fi

install_packages
build release brimlow-bench
with_display "$root/build/release/bin/brimlow-bench" "$@"
