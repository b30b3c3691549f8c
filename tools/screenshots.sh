#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders docs/window.png and docs/panel.png from the real window, on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build --target velmora_screenshots --parallel "$(nproc)" >/dev/null
QT_QPA_PLATFORM=offscreen build/tools/velmora_screenshots docs
