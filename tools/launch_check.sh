#!/usr/bin/env bash
# Launches the release game from an empty data folder, waits until its lobby is open and quits it with SIGTERM.
# Fails when the lobby does not open in time, the game prints a QML warning or it does not quit cleanly.
source "$(dirname "$0")/common.sh"

readonly patience_seconds=60
game=$root/build/release/bin/brimlow

# The game needs the virtual display that with_display starts, so the script runs itself again on it.
if [[ ${1-} != --on-display ]]; then
    install_packages
    build release brimlow
    with_display "$0" --on-display
    exit
fi

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
console=$folder/console.txt
# The game's information lines are off by default; this one tells when the lobby is open.
QT_LOGGING_RULES="brimlow.info=true" "$game" --data-dir "$folder/data" >"$console" 2>&1 &
pid=$!

opened=false
for ((waited = 0; waited < patience_seconds * 2; ++waited)); do
    if grep -q "LobbyTabView: OpenDefaultTab" "$console"; then
        opened=true
        break
    fi
    kill -0 $pid 2>/dev/null || break
    sleep 0.5
done
sleep 2 # the lobby's first frames
kill -TERM $pid 2>/dev/null || true
status=0
wait $pid || status=$?

failed=()
$opened || failed+=("the lobby did not open within $patience_seconds s")
((status == 0)) || failed+=("the game ended with status $status")
grep -qE "\.qml:[0-9]+" "$console" && failed+=("the game printed QML warnings")
if ((${#failed[@]})); then
    cat "$console" >&2
    printf 'Launch check failed: %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "The release game opened its lobby and quit cleanly."
