#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# fuzz/run.sh [SECONDS]   build the fuzz target with clang and run it for SECONDS (default 60)
#
# The build goes to $VELMORA_FUZZ_BUILD (default build-fuzz/ in the repository); new inputs found go to a
# working corpus there, so the seeds in fuzz/corpus stay as they are. A failing input is
# written to the build folder as crash-*, leak-*, timeout-* or slow-unit-*; the script then
# exits non-zero.
set -euo pipefail
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${VELMORA_FUZZ_BUILD:-$root/build-fuzz}

# The configure log stays inside the build folder, so that a run leaves nothing in the
# repository outside it.
mkdir -p "$build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON -DVELMORA_GUI=OFF -DBUILD_TESTING=OFF \
    -DVELMORA_WERROR=ON \
    >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --target numeric_text_fuzz --parallel "$(nproc)"

mkdir -p "$build/corpus"
cd "$build"
# -timeout=1: any input taking a second is a hang; inputs up to 8 KiB, a long pasted text.
./fuzz/numeric_text_fuzz -max_total_time="$seconds" -timeout=1 -max_len=8192 \
    -report_slow_units=1 -print_final_stats=1 -artifact_prefix="$build/" \
    "$build/corpus" "$here/corpus"
