#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Hear Velmora as a blind user does, and see it as a screen reader does.

    tools/screen_reader.py listen [options] [SCENARIO]   run Orca over a scenario, print what it says
    tools/screen_reader.py covered [options]             check the controls under the nisab panel
                                                         through AT-SPI; exit status 1 on a fault

Both run the program (build/window/velmora unless --program says otherwise) in a session of
their own: a private Xvfb, a D-Bus session bus, the accessibility bus and a window manager, all
ended by their process ids when the run is over. `listen` adds speech-dispatcher (espeak-ng into
ALSA's null device: nothing is played) and Orca, whose debug log holds every line it speaks.
Orca refuses to start where it sees another Orca of the same user, and then says nothing: run as
root, `listen` runs in a PID namespace of its own (unshare -pf --mount-proc), where no other Orca
can be seen, so that it can run beside a desktop's Orca or another listening run; without root,
it runs only where no other Orca of the user runs. When Orca says nothing at all, `listen` fails
with what Orca printed ("Another screen reader process is already running for this session", for
one), never with an empty transcript.

A scenario is one line of ';'-separated steps (a file with @FILE):
    launch[:SECONDS]        start the program (once, first) and wait (5 s unless given)
    wait:SECONDS[:WHY]      wait
    key:KEY[:COUNT[:PAUSE]] press a key (xdotool names: Tab, shift+Tab, Return, Escape, BackSpace)
    type:TEXT               type a text
    mark:LABEL              a heading in the output
The default scenario opens the window, calculates, opens the nisab panel, calculates there,
and leaves; tools/screen_reader_walk.txt walks every control and shows every message box. Each step pauses 1.5 s unless it says otherwise, so that Orca has said its piece.

Options: --program PATH, --display N (default 205), --lang LOCALE (default ar_SA.UTF-8),
--keep DIR (keep the logs there), --no-wm.
Needs: xvfb xdotool dbus-daemon at-spi2-core openbox orca speech-dispatcher espeak-ng
locales-all python3-pyatspi gir1.2-atspi-2.0 util-linux (the Debian packages of these names).
"""
import datetime
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_PROGRAM = os.path.join(HERE, "..", "build", "window", "velmora")
DEFAULT_SCENARIO = (
    "launch; wait:1:the window grows; "
    "mark:calculation; type:10000; key:Return; type:2; key:Return; key:Return:1:4; "
    "mark:the nisab panel; key:Tab:4:1; key:Return:1:3; type:50; key:Return; type:2; "
    "key:Return:1:5; "
    "mark:leaving; key:Escape:1:4; key:Return:1:3")


def now():
    return datetime.datetime.now().strftime("%H:%M:%S.%f")


class Session:
    """The processes of one run; each is ended by its own process id, with what it started."""

    def __init__(self, workdir, display, lang, window_manager=True):
        self.workdir, self.display, self.procs, self.extra = workdir, f":{display}", [], []
        runtime = os.path.join(workdir, "runtime")
        home = os.path.join(workdir, "home")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        os.makedirs(home, exist_ok=True)
        self.home = home
        self.env = {k: v for k, v in os.environ.items() if not k.startswith(
            ("DBUS_", "AT_SPI", "WAYLAND", "XDG_", "QT_", "DISPLAY", "LANG", "LC_"))}
        self.env.update({"DISPLAY": self.display, "XDG_RUNTIME_DIR": runtime, "HOME": home,
                         "LANG": lang, "LANGUAGE": lang.split(".")[0], "NO_AT_BRIDGE": "0"})
        read, write = os.pipe()
        self.spawn("xvfb", ["Xvfb", self.display, "-screen", "0", "1280x1024x24", "-nolisten",
                            "tcp", "-noreset", "-displayfd", str(write)], pass_fds=(write,))
        os.close(write)
        ready, _, _ = select.select([read], [], [], 15)
        if not ready or os.read(read, 64).decode().strip() != str(display):
            raise SystemExit(f"screen_reader.py: Xvfb did not start on {self.display}")
        bus = self.spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                  "--print-address=1"], stdout=subprocess.PIPE)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        self.spawn("a11y-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately",
                                "--a11y=1"])
        self.a11y = None
        for _ in range(150):
            out = self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", "org.a11y.Bus.GetAddress"])
            match = re.search(r'string "([^"]+)"', out)
            if match:
                self.a11y = match.group(1)
                break
            time.sleep(0.1)
        if window_manager:
            self.spawn("openbox", ["openbox", "--sm-disable"])
            time.sleep(1.0)

    def spawn(self, name, cmd, env=None, **kw):
        log = open(os.path.join(self.workdir, f"{name}.log"), "ab")
        proc = subprocess.Popen(cmd, env=env or self.env, stdin=subprocess.DEVNULL,
                                stdout=kw.pop("stdout", log), stderr=log,
                                start_new_session=True, **kw)
        self.procs.append((name, proc))
        return proc

    def ended(self, name):
        return any(n == name and proc.poll() is not None for n, proc in self.procs)

    def run(self, cmd):
        return subprocess.run(cmd, env=self.env, capture_output=True, text=True).stdout

    def app_env(self):
        env = dict(self.env)
        env.update({"QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                    "QT_QPA_PLATFORM": "xcb"})
        return env

    def note_registry(self):
        """The registry daemon is started by the bus, not by us; end it too."""
        out = self.run(["dbus-send", f"--bus={self.a11y}", "--print-reply",
                        "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                        "org.freedesktop.DBus.GetConnectionUnixProcessID",
                        "string:org.a11y.atspi.Registry"])
        match = re.search(r"uint32 (\d+)", out)
        if match:
            self.extra.append(int(match.group(1)))

    @staticmethod
    def descendants(pid):
        found, todo = [], [pid]
        while todo:
            parent = todo.pop()
            for entry in os.listdir("/proc"):
                if not entry.isdigit():
                    continue
                try:
                    stat = open(f"/proc/{entry}/stat").read()
                except OSError:
                    continue
                if int(stat.rsplit(")", 1)[1].split()[1]) == parent and int(entry) not in found:
                    found.append(int(entry))
                    todo.append(int(entry))
        return found

    def stop(self):
        for name, proc in self.procs:
            if name == "orca" and proc.poll() is None:
                proc.send_signal(signal.SIGTERM)
                try:
                    proc.wait(timeout=8)
                except subprocess.TimeoutExpired:
                    pass
        pids = list(self.extra)
        for _, proc in reversed(self.procs):
            pids += list(reversed(self.descendants(proc.pid))) + [proc.pid]
        for sig in (signal.SIGTERM, signal.SIGKILL):
            for pid in pids:
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            time.sleep(0.5)


# ---- listen ------------------------------------------------------------------------------

# Orca writes its debug log through a buffer; this runs Debian's Orca unchanged but for a flush
# after every debug line, so that nothing is lost when it is ended.
ORCA_FLUSHED = """
import runpy, sys
import orca.debug as debug

def flushed(write):
    def call(*args, **kwargs):
        result = write(*args, **kwargs)
        if debug.debugFile:
            debug.debugFile.flush()
        return result
    return call

# Orca 43 writes through println, Orca 48 through print_message and its helpers.
for name in ("println", "print_message", "print_tokens", "print_exception", "_print_text"):
    if hasattr(debug, name):
        setattr(debug, name, flushed(getattr(debug, name)))
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


def start_speech(session):
    config = os.path.join(session.home, ".config", "speech-dispatcher")
    shutil.copytree("/etc/speech-dispatcher", config, dirs_exist_ok=True)
    with open(os.path.join(config, "speechd.conf"), "a") as f:
        f.write('\nAudioOutputMethod "alsa"\nDefaultModule espeak-ng\n')
    with open(os.path.join(session.home, ".asoundrc"), "w") as f:
        f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
    session.spawn("speech-dispatcher", ["speech-dispatcher", "-s", "-t", "0", "-C", config])
    socket = os.path.join(session.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    for _ in range(100):
        if os.path.exists(socket):
            break
        time.sleep(0.1)


def start_orca(session):
    log = os.path.join(session.workdir, "orca-debug.log")
    launcher = os.path.join(session.workdir, "orca_flushed.py")
    with open(launcher, "w") as f:
        f.write(ORCA_FLUSHED)
    session.spawn("orca", ["/usr/bin/python3", launcher, "-u",
                           os.path.join(session.workdir, "orca-prefs"), "--debug-file", log])
    for _ in range(300):
        if os.path.exists(log) and "ORCA: Starting registry" in open(log, errors="replace").read():
            break
        if session.ended("orca"):
            return log
        time.sleep(0.1)
    time.sleep(4.0)  # Orca settles: its greeting, its event listeners
    return log


def run_scenario(session, scenario, program, steps):
    def step(text):
        steps.append((now(), text))

    def xdo(*args):
        session.run(["xdotool", *args])

    for action in filter(None, (a.strip() for a in scenario.split(";"))):
        parts = action.split(":")
        if parts[0] == "launch":
            step("launch")
            session.spawn("program", [program], env=session.app_env())
            time.sleep(float(parts[1]) if len(parts) > 1 else 5.0)
        elif parts[0] == "wait":
            step(f"wait {parts[1]} s {':'.join(parts[2:])}".rstrip())
            time.sleep(float(parts[1]))
        elif parts[0] == "key":
            count = int(parts[2]) if len(parts) > 2 and parts[2] else 1
            pause = float(parts[3]) if len(parts) > 3 else 1.5
            for i in range(count):
                step(f"key {parts[1]}" + (f" #{i + 1}" if count > 1 else ""))
                xdo("key", "--clearmodifiers", parts[1])
                time.sleep(pause)
        elif parts[0] == "type":
            text = ":".join(parts[1:])
            step(f"type {text!r}")
            xdo("type", "--delay", "150", text)
            time.sleep(2.0)
        elif parts[0] == "mark":
            step("== " + ":".join(parts[1:]))
        else:
            raise SystemExit(f"screen_reader.py: unknown step {action!r}")


def spoken_lines(log):
    """Every line Orca speaks, with its time: its debug log's SPEECH OUTPUT entries, a long
    one continued on the lines after it."""
    lines = open(log, errors="replace").read().split("\n")
    said, i = [], 0
    while i < len(lines):
        match = re.match(r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: (.*)", lines[i])
        if match:
            parts = [match.group(2)]
            while not re.search(r"'(\{'|ACSS|\s*$)", parts[-1]) and i + 1 < len(lines) \
                    and lines[i + 1].startswith(" " * 18):
                i += 1
                parts.append(lines[i][18:])
            text = " / ".join(parts)
            text = re.sub(r"(')\s*(\{'|ACSS).*$", r"\1", text)
            said.append((match.group(1), text))
        i += 1
    return said


OWN_PIDS = "VELMORA_SCREEN_READER_OWN_PIDS"


# Where "/" is no mount point (a chroot, as in a fresh root), unshare cannot make the new mount
# namespace's mounts private, and --mount-proc fails; then only /proc is made private, and checked
# to be so, before a /proc of the new PID namespace is mounted on it, so that nothing of it can
# reach the mounts of the system outside.
PRIVATE_PROC = (
    'mount --make-rprivate /proc && '
    '! grep -E "^[^ ]+ [^ ]+ [^ ]+ [^ ]+ /proc .*shared:" /proc/self/mountinfo >/dev/null && '
    'mount -t proc proc /proc && exec "$0" "$@"')


def root_is_mount_point():
    with open("/proc/self/mountinfo") as mounts:
        return any(line.split()[4] == "/" for line in mounts if len(line.split()) > 4)


def in_own_pid_namespace(argv):
    """As root, runs this tool again in a PID namespace of its own, with its own /proc: Orca's
    check for another Orca sees only the processes of this run. Returns only where it cannot."""
    if os.environ.get(OWN_PIDS) == "1" or os.geteuid() != 0:
        return
    unshare = shutil.which("unshare")
    if unshare is None:
        raise SystemExit("screen_reader.py: unshare (util-linux) is needed to run Orca apart")
    os.environ[OWN_PIDS] = "1"
    tool = [sys.executable, os.path.abspath(__file__), *argv]
    if root_is_mount_point():
        os.execv(unshare, [unshare, "--pid", "--fork", "--mount-proc", *tool])
    os.execv(unshare, [unshare, "--pid", "--fork", "--mount", "--propagation", "unchanged",
                       "/bin/sh", "-c", PRIVATE_PROC, *tool])


class OrcaSaidNothing(Exception):
    pass


def listen(session, scenario, program):
    def said_nothing():
        printed = open(os.path.join(session.workdir, "orca.log"), errors="replace").read().strip()
        return OrcaSaidNothing("Orca said nothing. What it printed:\n" + (printed or "(nothing)"))

    start_speech(session)
    log = start_orca(session)
    if session.ended("orca"):
        raise said_nothing()
    session.note_registry()
    steps = []
    run_scenario(session, scenario, program, steps)
    said = spoken_lines(log) if os.path.exists(log) else []
    if not said:
        raise said_nothing()
    launched = next((t for t, s in steps if s == "launch"), None)
    rows = [(t, f"-- {s}") for t, s in steps] + [(t, f"   {s}") for t, s in said]
    first = None
    for t, text in sorted(rows):
        print(t, text)
        if launched and first is None and text.startswith("   ") and t > launched:
            first = t
    if launched and first:
        def seconds(t):
            h, m, s = t.split(":")
            return int(h) * 3600 + int(m) * 60 + float(s)
        print(f"first words {seconds(first) - seconds(launched):.2f} s after the launch")


# ---- covered -----------------------------------------------------------------------------

# Run inside the session with /usr/bin/python3: finds the program on the accessibility bus,
# opens the panel by its button's action, and reports each control under it.
PROBE = r"""
import sys, time
import pyatspi

def find_app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "velmora":
                return app
        time.sleep(0.1)
    sys.exit("no velmora on the accessibility bus")

def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)

# at-spi2-core 2.56 (Debian 13) calls a push button "button".
BUTTON = ("push button", "button")

def role_of(node):
    role = node.getRoleName()
    return "push button" if role in BUTTON else role

def named(app, name, role):
    for node in walk(app):
        if node.name == name and role_of(node) == role:
            return node
    sys.exit(f"no {role} named {name}")

def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) or states.contains(pyatspi.STATE_VISIBLE)

def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            return action.doAction(i)
    return None

def text_of(node):
    text = node.queryText()
    return text.getText(0, -1)

app = find_app()
amount = named(app, "المبلغ المراد معرفة زكاته", "text")
amount.queryEditableText().setTextContents("1000")
time.sleep(0.5)
press(named(app, "حساب النِصاب", "push button"))
time.sleep(2.0)
faults = 0
panel = [n for n in walk(app) if n.getRoleName() == "panel" and n.name == "حساب النِصاب"]
print("panel:", "named حساب النِصاب" if panel else "NOT FOUND by its name")
faults += not panel
for node in walk(app):
    role = role_of(node)
    if role not in ("push button", "text", "label") or not node.name:
        continue
    if node.parent is not None and node.parent.getRoleName() == "panel":
        where = "on the panel"
    else:
        where = "under the panel" if node.name.strip() != "قال تعالى" else "above the panel"
    actions = node.queryAction().nActions if "Action" in pyatspi.listInterfaces(node) else 0
    print(f"{where:15} {role:12} showing={showing(node)!s:5} actions={actions} {node.name}")
    if where == "under the panel" and (showing(node) or actions):
        faults += 1
press(named(app, "حساب جديد", "push button"))
time.sleep(1.0)
left = text_of(amount)
print("after pressing the covered حساب جديد: the amount box holds", repr(left))
faults += left != "1000"
press(named(app, "إغلاق حساب النِصاب", "push button"))
time.sleep(3.0)
back = showing(named(app, "حساب جديد", "push button"))
print("after the panel closes: حساب جديد showing =", back)
faults += not back
print("faults:", faults)
sys.exit(1 if faults else 0)
"""


def covered(session, program):
    session.spawn("program", [program], env=session.app_env())
    time.sleep(4.0)
    session.note_registry()
    probe = subprocess.run(["/usr/bin/python3", "-c", PROBE], env=session.env)
    return probe.returncode


def main():
    args = sys.argv[1:]
    if not args or args[0] not in ("listen", "covered"):
        print(__doc__)
        return 2
    command, args = args[0], args[1:]
    options = {"--program": DEFAULT_PROGRAM, "--display": "205", "--lang": "ar_SA.UTF-8",
               "--keep": None}
    window_manager, rest = True, []
    while args:
        arg = args.pop(0)
        if arg in options:
            options[arg] = args.pop(0)
        elif arg == "--no-wm":
            window_manager = False
        else:
            rest.append(arg)
    if command == "listen":
        in_own_pid_namespace(sys.argv[1:])
    scenario = rest[0] if rest else DEFAULT_SCENARIO
    if scenario.startswith("@"):
        scenario = open(scenario[1:]).read().replace("\n", " ")
    program = os.path.abspath(options["--program"])
    workdir = options["--keep"] or tempfile.mkdtemp(prefix="velmora-screen-reader-")
    os.makedirs(workdir, exist_ok=True)
    session = Session(workdir, int(options["--display"]), options["--lang"], window_manager)
    try:
        if command == "listen":
            listen(session, scenario, program)
            return 0
        return covered(session, program)
    except OrcaSaidNothing as fault:
        print(f"screen_reader.py: {fault}", file=sys.stderr)
        return 1
    finally:
        session.stop()
        if not options["--keep"]:
            shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
