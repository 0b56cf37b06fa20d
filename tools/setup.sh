# Shared set-up of run.sh and test.sh: installs what is missing on Debian, then configures and
# builds into build/. Sourced, not run.

KVINT_PACKAGES=(g++ cmake make pkg-config qt6-base-dev qt6-charts-dev libgl-dev libjpeg62-turbo-dev fonts-liberation
                qt6-translations-l10n googletest libgtest-dev libgmock-dev)

# Installs KVINT_PACKAGES and any packages named as arguments.
kvint_install_missing() {
    local missing=() p
    for p in "${KVINT_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; return 1; }
        sudo="sudo"
    fi
    $sudo apt-get update -qq || return 1
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" || return 1
}

kvint_build() {
    local root="$1"
    if [ ! -f "$root/build/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo || return 1
    fi
    cmake --build "$root/build" -j"$(nproc)" || return 1
}
