#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Velmora beside the bare Qt window, scale by scale, from a run of tools/startup.sh.

  startup_summary.py RESULTS_DIR SCALE...

Reads the perf tool's results.tsv and the damage trace in logs/xstartmeter.err. A run's
full-size window is painted at the first damage that reaches the lowest row the window ever
painted in that run: the last step of the growth, drawn (for the bare window, its first paint).
Warm-up runs (tags w1...) are left out. Cells: median [min-max]; the ratio is of the medians.
"""
import collections
import os
import re
import statistics
import sys

# The growth as the design plans it: WindowGrow's steps, each followed by a pause of so many
# idle counts of 100 ns.
GROW_STEPS, GROW_PAUSE_COUNTS, IDLE_COUNT_NS = 4901, 3000, 100

TRACE = re.compile(r"^(\S+) (\S+) (\S+): trace damage t=([0-9.]+) rel_map=\S+ "
                   r"rect=(\d+)x(\d+)\+(-?\d+)\+(-?\d+)")


def results(path):
    rows = collections.defaultdict(dict)
    with open(path) as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 4 or parts[2].startswith("w"):
                continue
            kv = dict(p.split("=", 1) for p in parts[3].split() if "=" in p)
            if kv.get("status") == "ok":
                rows[parts[0], parts[1]][parts[2]] = kv
    return rows


def full_size_painted(path):
    """(phase, label) -> {run tag: ms from exec to the full-size window painted}"""
    damage = collections.defaultdict(list)
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                m = TRACE.match(line)
                if m and not m.group(3).startswith("w"):
                    t, h, y = float(m.group(4)), int(m.group(6)), int(m.group(8))
                    damage[m.group(1), m.group(2), m.group(3)].append((t, y + h))
    out = collections.defaultdict(dict)
    for (phase, label, tag), rects in damage.items():
        bottom = max(b for _t, b in rects)
        out[phase, label][tag] = min(t for t, b in rects if b == bottom)
    return out


def cell(values, fmt):
    if not values:
        return "–", None
    md = statistics.median(values)
    return f"{fmt.format(md)} [{fmt.format(min(values))}–{fmt.format(max(values))}]", md


def main():
    directory, scales = sys.argv[1], sys.argv[2:] or ["1"]
    rows = results(os.path.join(directory, "results.tsv"))
    full = full_size_painted(os.path.join(directory, "logs", "xstartmeter.err"))
    phases = list(dict.fromkeys(phase for phase, _label in rows))
    plan_ms = GROW_STEPS * GROW_PAUSE_COUNTS * IDLE_COUNT_NS / 1e6
    print(f"The growth's plan: WindowGrow is {GROW_STEPS} steps × {GROW_PAUSE_COUNTS} idle counts "
          f"× {IDLE_COUNT_NS} ns = {plan_ms:.0f} ms.\n")
    metrics = [
        ("exec → mapped (ms)", lambda kv: float(kv["t_map_ms"]), "{:.1f}"),
        ("exec → first paint (ms)", lambda kv: float(kv["t_paint_ms"]), "{:.1f}"),
        ("exec → full-size window painted (ms)", None, "{:.0f}"),
        ("VmRSS (MiB)", lambda kv: float(kv["rss_kb"]) / 1024, "{:.1f}"),
        ("peak memory, VmHWM (MiB)", lambda kv: float(kv["hwm_kb"]) / 1024, "{:.1f}"),
    ]
    for phase in phases:
        title = "no window manager" if phase == "none" else f"window manager: {phase}"
        print(f"### {title}\n")
        print("| scale | figure | velmora | bare | velmora / bare |")
        print("|---|---|---|---|---|")
        for scale in scales:
            suffix = "" if scale == "1" else f"-x{scale}"
            ours, bare = rows.get((phase, "velmora" + suffix), {}), rows.get((phase, "bare" + suffix), {})
            for name, get, fmt in metrics:
                cells = []
                for label, runs in (("velmora" + suffix, ours), ("bare" + suffix, bare)):
                    if get is None:
                        values = [t for tag, t in full.get((phase, label), {}).items() if tag in runs]
                    else:
                        values = [v for v in (get(kv) for kv in runs.values()) if v >= 0]
                    cells.append(cell(values, fmt))
                ratio = (f"×{cells[0][1] / cells[1][1]:.2f}"
                         if cells[0][1] is not None and cells[1][1] else "–")
                print(f"| {scale} | {name} | {cells[0][0]} | {cells[1][0]} | {ratio} |")
            print(f"| {scale} | runs | {len(ours)} | {len(bare)} | |")
        print()


if __name__ == "__main__":
    main()
