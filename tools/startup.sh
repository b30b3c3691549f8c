#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and memory of velmora beside a bare Qt window of the same size, measured in the
# same run under a private Xvfb by the shared perf tool (../shared/tools/perf beside the
# repository). Builds velmora in Release first.
#
#   tools/startup.sh [BUILD_DIR] [-- startup.sh options]
#
# BUILD_DIR defaults to build-release in the repository. The options after "--" go to the perf
# tool as they stand and replace the defaults (-n 15 --settle 3); add -w none,openbox to repeat
# the runs under a window manager. --settle 3 waits out the window's opening growth (about
# 1.5 s) before memory and idle CPU are sampled; the start-up figure is exec to the first paint.
# Needs: xvfb x11-utils gcc libx11-dev libxdamage-dev libxfixes-dev libxres-dev qt6-base-dev
# cmake (and openbox for -w openbox).
set -euo pipefail

root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
build="$root/build-release"
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
    build=$1
    shift
fi
perf_args=(-n 15 --settle 3)
if [ $# -gt 0 ] && [ "$1" = "--" ]; then
    shift
    if [ $# -gt 0 ]; then
        perf_args=("$@")
    fi
fi

perf="$root/../shared/tools/perf"
if [ ! -x "$perf/startup.sh" ] || [ ! -x "$perf/qt-baseline/build.sh" ]; then
    echo "startup.sh: the shared perf tool is missing: no $perf/startup.sh" \
         "or $perf/qt-baseline/build.sh" >&2
    exit 2
fi

# The window first shows as a strip whose client area is two pixels high, and the perf tool's
# meter passes over windows under ten pixels; so the meter it runs is its own, built from the
# same source, told to count windows of any size.
export PERF_WORKDIR=${PERF_WORKDIR:-/tmp/velmora-perf}
mkdir -p "$PERF_WORKDIR/bin"
cc -O2 -o "$PERF_WORKDIR/bin/xstartmeter-any-size" "$perf/src/xstartmeter.c" \
    -lX11 -lXdamage -lXfixes -lXRes
printf '#!/bin/sh\nexec "%s" --min-size 1 "$@"\n' "$PERF_WORKDIR/bin/xstartmeter-any-size" \
    >"$PERF_WORKDIR/bin/xstartmeter"
chmod +x "$PERF_WORKDIR/bin/xstartmeter"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target velmora --parallel "$(nproc)" >/dev/null
base=$("$perf/qt-baseline/build.sh")

exec "$perf/startup.sh" "${perf_args[@]}" -- \
    --label=bare "$base" ::: --label=velmora "$build/window/velmora"
