#!/usr/bin/env bash
# Installs what is missing, builds the app and starts it in a phone-sized window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev
cmake --build --preset dev -j "$(nproc)" --target flumora
exec build/dev/src/flumora "$@"
