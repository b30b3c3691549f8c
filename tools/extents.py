#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Check that screen readers and magnifiers get Velmora's places on the screen right at a scale.

    tools/extents.py [--scale S | --dpi N] [--program PATH] [--display N] [--shot FILE]

Runs the program twice in a session of its own (a private Xvfb, a D-Bus session bus, the
accessibility bus and openbox, as tools/screen_reader.py does): once at scale 1, once at the scale
asked for (QT_SCALE_FACTOR=S, or Xft.dpi: N in the X resources). Each time it opens the "?"
message box through AT-SPI and reads the extents, in screen coordinates, of the window, every
control and the box with its text and button. It then checks:
  - the window's and the box's extents against their X windows' geometry (xwininfo);
  - each control's top-left corner against the window's corner plus its place at scale 1 times
    the scale, within a pixel; each size against its size at scale 1 times the scale, give or
    take two logical pixels (a caption sizes itself to its text, whose width does not scale
    exactly).
Every difference of more than one pixel is printed, and the exit status is then 1. --shot FILE
writes the screenshot at the scale with the extents drawn over it in red, to look at.

Needs: xvfb xdotool x11-utils x11-xserver-utils dbus-daemon at-spi2-core openbox python3-pyatspi
imagemagick (the Debian packages of these names).
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import screen_reader  # noqa: E402  (its session: Xvfb, the buses, openbox)

ABOUT_BUTTON = "عن البرنامج وللتواصل"  # the spoken name of "?"

# Run inside the session with /usr/bin/python3: every node's extents, before and after the "?"
# button is pressed through its action.
PROBE = r"""
import json, sys, time
import pyatspi

def find_app():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "velmora":
                return app
        time.sleep(0.1)
    sys.exit("no velmora on the accessibility bus")

def walk(node, path=""):
    yield node, path
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, path + "/" + str(i))

def extents(app):
    seen = {}
    for node, path in walk(app):
        try:
            e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except Exception:
            continue
        seen[path] = [node.getRoleName(), node.name, e.x, e.y, e.width, e.height]
    return seen

app = find_app()
result = {"window": extents(app)}
for node, _ in walk(app):
    if node.getRoleName() == "push button" and node.name == sys.argv[1]:
        node.queryAction().doAction(0)
time.sleep(2)
result["box"] = extents(app)
print(json.dumps(result))
"""


def x_windows(session, pid):
    """The geometry of the program's shown X windows, each [x, y, width, height]."""
    found = []
    ids = session.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)]).split()
    for window in ids:
        info = session.run(["xwininfo", "-id", window])
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        try:
            found.append([int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                          int(values["Width"]), int(values["Height"])])
        except (KeyError, ValueError):
            pass
    return found


def run_once(workdir, display, program, scale, dpi, shot):
    session = screen_reader.Session(workdir, display, "ar_SA.UTF-8", True)
    try:
        if dpi:
            path = os.path.join(workdir, "Xresources")
            with open(path, "w") as out:
                out.write(f"Xft.dpi: {dpi}\n")
            session.run(["xrdb", "-nocpp", "-merge", path])
        env = session.app_env()
        env["QT_SCALE_FACTOR"] = str(scale if not dpi else 1)
        app = session.spawn("velmora", [program], env=env)
        time.sleep(5)
        probe = subprocess.run(["/usr/bin/python3", "-c", PROBE, ABOUT_BUTTON], env=session.env,
                               capture_output=True, text=True)
        if probe.returncode != 0:
            raise SystemExit(f"extents.py: the probe failed: {probe.stderr.strip()}")
        seen = json.loads(probe.stdout)
        seen["x"] = x_windows(session, app.pid)
        if shot:
            raw = os.path.join(workdir, "shot.png")
            session.run(["import", "-window", "root", raw])
            boxes = []
            for section in ("window", "box"):
                for _, _, x, y, w, h in seen[section].values():
                    if w > 0 and h > 0:
                        boxes += ["-draw", f"rectangle {x},{y} {x + w - 1},{y + h - 1}"]
            subprocess.run(["convert", raw, "-fill", "none", "-stroke", "red"] + boxes + [shot],
                           check=False)
        return seen
    finally:
        session.stop()


def compare(base, scaled, scale):
    faults, worst = [], {"place": 0.0, "size": 0.0}

    def note(what, got, wanted, slack, kind="place"):
        difference = max(abs(g - w) for g, w in zip(got, wanted))
        worst[kind] = max(worst[kind], difference)
        if difference > slack:
            faults.append(f"{what}: {got}, should be {[round(w, 1) for w in wanted]}")

    for section, root in (("window", "/0"), ("box", "/1")):
        if root not in scaled[section] or root not in base[section]:
            faults.append(f"no {section} on the accessibility bus")
            continue
        corner = scaled[section][root][2:]
        near = [g for g in scaled["x"] if abs(g[2] - corner[2]) <= 2 and abs(g[3] - corner[3]) <= 2]
        if not near:
            faults.append(f"the {section}'s extents {corner} match no X window {scaled['x']}")
        else:
            note(f"the {section}", corner, near[0], 1)
        base_corner = base[section][root][2:]
        for path, (role, name, *extents) in scaled[section].items():
            if not path.startswith(root + "/") or path not in base[section]:
                continue
            was = base[section][path][2:]
            if was[2] == 0 or extents[2] == 0:
                continue  # not shown
            what = f"{role} {name[:30]!r}"
            place = [corner[0] + (was[0] - base_corner[0]) * scale,
                     corner[1] + (was[1] - base_corner[1]) * scale]
            note(what + " at", extents[:2], place, 1)
            note(what + " sized", extents[2:], [was[2] * scale, was[3] * scale], 2 * scale + 1,
                 "size")
    return faults, worst


def main(argv):
    options = {"--scale": "2", "--dpi": None, "--program": screen_reader.DEFAULT_PROGRAM,
               "--display": "215", "--shot": None}
    args = list(argv)
    while args:
        arg = args.pop(0)
        if arg not in options or not args:
            print(__doc__)
            return 2
        options[arg] = args.pop(0)
    dpi = int(options["--dpi"]) if options["--dpi"] else None
    scale = dpi / 96 if dpi else float(options["--scale"])
    program = os.path.abspath(options["--program"])
    workdir = tempfile.mkdtemp(prefix="velmora-extents-")
    try:
        base = run_once(os.path.join(workdir, "1"), int(options["--display"]), program, 1, None,
                        None)
        scaled = run_once(os.path.join(workdir, "s"), int(options["--display"]), program, scale,
                          dpi, options["--shot"])
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    faults, worst = compare(base, scaled, scale)
    how = f"Xft.dpi {dpi}" if dpi else f"QT_SCALE_FACTOR={scale:g}"
    print(f"{how}: {len(scaled['window'])} window nodes, {len(scaled['box'])} with the box; "
          f"places within {worst['place']:.1f} px, sizes within {worst['size']:.1f} px")
    for fault in faults:
        print("  " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
