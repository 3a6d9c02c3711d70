# Shared by run.sh, test.sh and bench.sh, which source it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the listed packages that are missing, and does nothing when none is.
install_packages() {
    local installed package missing=() sudo=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n')
    for package in $(sed 's/#.*//' "$root/tools/packages.txt"); do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}. Run this as root, install sudo, or install them as root with" \
                "apt-get install ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local folder=$root/build/$1
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$1" >&2
    ninja -C "$folder" "${@:2}" >&2
}

# with_display COMMAND...: runs the command on a virtual display of its own.
with_display() {
    xvfb-run --auto-servernum --server-args='-screen 0 1280x1280x24 -noreset' \
        env QT_QPA_PLATFORM=xcb "$@"
}
