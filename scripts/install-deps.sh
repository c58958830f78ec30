#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Flumora need.
# Does nothing when every package is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6svg6-dev qt6-svg-dev libsqlite3-dev sqlite3
    qt6-multimedia-dev qtkeychain-qt6-dev
    libhpdf-dev libcpp-httplib-dev
    poppler-utils fonts-dejavu-core openssl libssl-dev libjpeg-turbo-progs
    dbus dbus-x11 gnome-keyring xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    run=()
elif command -v sudo >/dev/null 2>&1; then
    run=(sudo)
else
    echo "Missing packages (${missing[*]}) and neither root nor sudo to install them." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
