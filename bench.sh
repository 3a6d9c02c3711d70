#!/usr/bin/env bash
# Installs what is missing, builds the release preset and measures the game against its speed targets.
# ./bench.sh --help says how to choose the rows.
source "$(dirname "$0")/tools/common.sh"

usage() {
    cat <<'EOF'
Usage: ./bench.sh [FILTER]
Builds the release preset and measures the game against its speed targets; a missed target fails the run.
FILTER is a regular expression: only the rows whose name matches it run, e.g. ./bench.sh Launch or
./bench.sh 'Memory/.*'. A FILTER that begins with - runs every row but those that match the rest of it,
e.g. ./bench.sh -Launch. Without one, every row runs, which takes about four minutes.
EOF
}

case "${1-}" in
-h | --help)
    usage
    exit 0
    ;;
esac
if (($# > 1)); then
    usage >&2
    exit 2
fi

install_packages
build release brimlow-bench
with_display "$root/build/release/bin/brimlow-bench" "$@"
