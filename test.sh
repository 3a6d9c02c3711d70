#!/usr/bin/env bash
# Installs what is missing, builds, checks formatting and lint, and runs every test.
# With --sanitize the tests run under AddressSanitizer and UndefinedBehaviorSanitizer.
source "$(dirname "$0")/tools/common.sh"

case "$*" in
"") preset=dev ;;
--sanitize) preset=sanitize ;;
*)
    echo "Usage: ./test.sh [--sanitize]" >&2
    exit 2
    ;;
esac

install_packages
build $preset
"$root/tools/lint.py" "$root/build/$preset"

preload=()
if [[ $preset == sanitize ]]; then
    # The graphics driver is unloaded before leaks are counted unless it was there from the start. The sanitizers'
    # runtime needs no preloading: clang links it into each executable.
    preload=("LD_PRELOAD=$(echo /usr/lib/*/dri/swrast_dri.so)")
    export LSAN_OPTIONS=suppressions=$root/tests/leaks.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1
fi
with_display env "${preload[@]}" ctest --test-dir "$root/build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error
