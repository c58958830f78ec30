#!/usr/bin/env bash
# Builds the benchmarks (ci preset) and runs every one of them once at the given size (default:
# the smallest, 100). Fails when a benchmark crashes or exits non-zero; the ratios it prints are
# for reading, never checked here.
#
#     bash scripts/bench.sh [size]
set -euo pipefail
cd "$(dirname "$0")/.."
size="${1:-100}"
case "$size" in
    '' | *[!0-9]*) echo "bench.sh: the size is a whole number (100, 1000, 10000), not \"$size\"" >&2; exit 2 ;;
esac

if [ ! -f build/ci/CMakeCache.txt ]; then
    cmake --preset ci
fi
benches=$(for source in bench/bench_*.cpp; do basename "$source" .cpp; done)
# shellcheck disable=SC2086
cmake --build --preset ci -j "${BENCH_JOBS:-6}" --target $benches

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
failed=0
for name in $benches; do
    echo "== $name $size"
    status=0
    "build/ci/bench/$name" "$size" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "bench.sh: $name failed (exit code $status)" >&2
        failed=1
    fi
done
exit "$failed"
