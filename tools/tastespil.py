#!/usr/bin/python3
"""Plays a whole game of Kvint by keys alone, following the coach at every throw.

Runs on a virtual desktop with a window manager, with the program started beside it:

    Xvfb :1NN -screen 0 1280x900x24 &  DISPLAY=:1NN openbox &
    DISPLAY=:1NN dbus-run-session -- bash -c '/usr/libexec/at-spi-bus-launcher \
        --launch-immediately & sleep 1; QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 build/app/kvint & \
        sleep 4; /usr/bin/python3 tools/tastespil.py'

The status bar is read through the accessibility bus; keys go in through xdotool. At every
throw Ctrl+R asks the coach: a hold is made with Ctrl+1..Ctrl+5 on the dice the coach marked
(found by the pixels that change) and checked by asking again ("Dit hold er lige så godt."); an
entry is marked with Up and Down until the status names the coach's category, and entered with
Space. Prints one line per decision and exits 0 when every decision followed the coach.
"""
import subprocess
import sys
import time

import pyatspi


def xdo(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()


def key(k):
    xdo("key", "--clearmodifiers", k)
    time.sleep(0.15)


def find(node, role):
    if node is None:
        return None
    if node.getRoleName() == role:
        return node
    for i in range(node.childCount):
        hit = find(node.getChildAtIndex(i), role)
        if hit:
            return hit
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app and app.name.lower().startswith("kvint"):
            return app
    return None


class Window:
    def __init__(self):
        self.app = application()
        if not self.app:
            sys.exit("no Kvint on the accessibility bus")
        self.bar = find(self.app, "status bar")
        if not self.bar:
            sys.exit("no status bar")
        wid = xdo("search", "--onlyvisible", "--name", "^Kvint$").split()[0]
        self.wid = wid
        xdo("windowactivate", "--sync", wid)
        geo = xdo("getwindowgeometry", wid)
        x, y = geo.split("Position: ")[1].split(" ")[0].split(",")
        self.x, self.y = int(x), int(y)

    def status(self):
        try:
            t = self.bar.queryText()
            return t.getText(0, -1)
        except Exception:
            return self.bar.name

    def dice(self):
        """The dice panel's pixels, one bytes object per die."""
        # The dice panel lies at (4, 137) in the window's panels, below the menu bar.
        w, h = 305, 66
        raw = subprocess.run(
            ["import", "-window", "root", "-crop", f"{w}x{h}+{self.x + 4}+{self.y + self.menu + 137}",
             "-depth", "8", "rgb:-"], capture_output=True).stdout
        per = w // 5
        out = []
        for d in range(5):
            cols = bytearray()
            for row in range(h):
                start = (row * w + d * per) * 3
                cols += raw[start:start + per * 3]
            out.append(bytes(cols))
        return out


def wait_for(win, test, timeout=60):
    end = time.time() + timeout
    while time.time() < end:
        s = win.status()
        if test(s):
            return s
        time.sleep(0.2)
    return None


def main():
    win = Window()
    win.menu = int(sys.argv[1]) if len(sys.argv) > 1 else 0
    if not win.menu:
        # The menu bar's height: the first row from the top where the panels begin is found by
        # the accessible menu bar.
        mb = find(win.app, "menu bar")
        win.menu = mb.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).height if mb else 22
    decisions, followed = 0, 0
    for runde in range(1, 17):
        if not wait_for(win, lambda s: s == "Kast 1", 120):
            print(f"round {runde}: the person's turn did not come ({win.status()!r})")
            return 1
        key("Return")
        for kast in range(1, 4):
            key("d")
            before = win.dice()
            key("ctrl+r")
            raad = wait_for(win, lambda s: s.startswith("Perfekt spil") or s.startswith("Ingen kast"), 30)
            if raad is None:
                print(f"round {runde} throw {kast}: no advice ({win.status()!r})")
                return 1
            decisions += 1
            if ": meld " in raad:
                name = raad.split(": meld ", 1)[1].rstrip(".")
                key("Down")
                found = False
                for direction in ["Down"] * 16 + ["Up"] * 32:
                    if win.status().startswith(name + ":"):
                        found = True
                        break
                    key(direction)
                if not found:
                    print(f"round {runde}: could not mark {name!r}")
                    return 1
                key("space")
                followed += 1
                print(f"round {runde} throw {kast}: {raad} -> entered {name}")
                break
            after = win.dice()
            marked = [d for d in range(5) if before[d] != after[d]]
            for d in marked:
                key(f"ctrl+{d + 1}")
            key("ctrl+r")
            check = wait_for(win, lambda s: "Dit hold" in s, 10) or win.status()
            ok = "lige så godt" in check
            followed += ok
            print(f"round {runde} throw {kast}: {raad} -> held dice {[d + 1 for d in marked]}"
                  f" {'(coach agrees)' if ok else '(NOT followed: ' + check + ')'}")
            key("Return")
    print(f"{followed} of {decisions} decisions followed the coach")
    return 0 if followed == decisions else 1


if __name__ == "__main__":
    sys.exit(main())
