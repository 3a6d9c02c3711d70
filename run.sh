#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. ./run.sh --help lists the options.
source "$(dirname "$0")/tools/common.sh"

install_packages
build release brimlow brimlow-server
exec "$root/build/release/bin/brimlow" "$@"
