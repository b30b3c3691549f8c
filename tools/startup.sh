#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and memory of velmora beside a bare Qt window of the same size, at scale 1 and
# at scale 2 (QT_SCALE_FACTOR), measured in one interleaved run under a private Xvfb by the
# shared perf tool (../shared/tools/perf beside the repository). Builds velmora in Release first.
#
#   tools/startup.sh [BUILD_DIR] [-- startup.sh options]
#
# BUILD_DIR defaults to build-release in the repository. The options after "--" go to the perf
# tool as they stand and replace the defaults (-n 15 --settle 3 -w none,openbox); --trace is
# always added. SCALES="1 2" in the environment chooses the scale factors.
#
# After the perf tool's own tables, for each window manager and scale: exec to the window mapped
# (as a strip), to its first paint and to its full size painted, then VmRSS and VmHWM once the
# growth (about 1.5 s) is over.
# Needs: xvfb x11-utils gcc libx11-dev libxdamage-dev libxfixes-dev libxres-dev qt6-base-dev
# cmake python3 (and openbox for -w openbox).
set -euo pipefail

root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
build="$root/build-release"
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
    build=$1
    shift
fi
perf_args=(-n 15 --settle 3 -w none,openbox)
if [ $# -gt 0 ] && [ "$1" = "--" ]; then
    shift
    if [ $# -gt 0 ]; then
        perf_args=("$@")
    fi
fi
read -r -a scales <<<"${SCALES:-1 2}"

# Beside the repository, or beside the main checkout where this is a second worktree of it;
# PERF_TOOL names another place.
perf=${PERF_TOOL:-$root/../shared/tools/perf}
if [ -z "${PERF_TOOL:-}" ] && [ ! -d "$perf" ]; then
    common=$(git -C "$root" rev-parse --path-format=absolute --git-common-dir)
    perf="$(dirname "$common")/../shared/tools/perf"
fi
if [ ! -x "$perf/startup.sh" ] || [ ! -x "$perf/qt-baseline/build.sh" ]; then
    echo "startup.sh: the shared perf tool is missing: no $perf/startup.sh" \
         "or $perf/qt-baseline/build.sh" >&2
    exit 2
fi

export PERF_WORKDIR=${PERF_WORKDIR:-/tmp/velmora-startup}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target velmora --parallel "$(nproc)" >/dev/null
base=$("$perf/qt-baseline/build.sh")

# Each scale's pair, bare first; the perf tool rotates the order of all of them every round.
groups=()
for scale in "${scales[@]}"; do
    suffix=""
    [ "$scale" = 1 ] || suffix="-x$scale"
    ((${#groups[@]} == 0)) || groups+=(:::)
    groups+=(--label="bare$suffix" env QT_SCALE_FACTOR="$scale" "$base" :::
             --label="velmora$suffix" env QT_SCALE_FACTOR="$scale" "$build/window/velmora")
done

out="$PERF_WORKDIR/results/$(date +%Y%m%d-%H%M%S)"
"$perf/startup.sh" -o "$out" "${perf_args[@]}" --trace -- "${groups[@]}"
echo
python3 "$root/tools/startup_summary.py" "$out" "${scales[@]}" | tee "$out/velmora.md"
