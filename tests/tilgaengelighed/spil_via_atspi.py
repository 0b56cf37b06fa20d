#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game of Kvint through the accessibility bus alone, as a screen reader's user
would. First the panel is made in the gallery by keys alone (Ctrl+D, Tab, the arrows, Enter and
Space), following the focus as a reader does: a person and one computer player. Then the game:
throws by the throw buttons' action, holds by the dice's toggle action, entries through a sheet
cell's action, and at the end every participant's column is read and each "Sum" checked against
the entries and the bonus as read. It also listens to the status line's name changes and to what the program says through its
notification.

Usage: spil_via_atspi.py PID  (the process id of a running kvint)
"""
import re
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

KONTEKST = GLib.MainContext.default()


class Fejl(Exception):
    pass


def pump(sekunder=0.05):
    slut = time.monotonic() + sekunder
    while True:
        while KONTEKST.iteration(False):
            pass
        if time.monotonic() >= slut:
            return
        time.sleep(0.01)


def vent(betingelse, sekunder, hvad):
    """Polls the bus until betingelse() gives something true."""
    slut = time.monotonic() + sekunder
    while time.monotonic() < slut:
        pump(0.05)
        try:
            svar = betingelse()
        except GLib.Error:
            svar = None  # the program is busy; ask again
        if svar:
            return svar
    raise Fejl("gave up waiting for " + hvad)


def frisk(acc):
    # Names and states are read from the program, not from a cache of earlier answers.
    try:
        acc.clear_cache()
    except (AttributeError, GLib.Error):
        pass
    return acc


def navn(acc):
    return frisk(acc).name or ""


def har(acc, tilstand):
    return frisk(acc).getState().contains(tilstand)


def boern(acc):
    try:
        return [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except GLib.Error:
        return []


def find_alle(rod, passer, ud=None):
    ud = [] if ud is None else ud
    for barn in boern(rod):
        if barn is None:
            continue
        if passer(barn):
            ud.append(barn)
        find_alle(barn, passer, ud)
    return ud


def find(rod, passer, hvad):
    fundet = find_alle(rod, passer)
    if not fundet:
        raise Fejl("not found: " + hvad)
    return fundet[0]


LANG_VENT = 300000  # ms: an entry may run the computer players' whole turns before it answers


def handling(acc, oensket, svar=True):
    """Runs the named action. The program may answer before the action has run to its end, so
    the caller waits for the action's last visible effect before it asks for the next one. With
    svar False even the answer may wait for a question the action opens, so it is not waited
    for."""
    a = acc.queryAction()
    navne = [a.getName(i) for i in range(a.nActions)]
    if oensket not in navne:
        raise Fejl("%r has no action %s, only %s" % (navn(acc), oensket, navne))
    if svar:
        a.doAction(navne.index(oensket))
        return
    Atspi.set_timeout(2000, LANG_VENT)
    try:
        a.doAction(navne.index(oensket))
    except GLib.Error as e:
        if "imeout" not in str(e) and "NoReply" not in str(e):
            raise
    finally:
        Atspi.set_timeout(LANG_VENT, LANG_VENT)


TAB, RET, MELLEMRUM, HOEJRE, HJEM, SLUT = 0xff09, 0xff0d, 0x20, 0xff53, 0xff50, 0xff57
CTRL = 1 << 2


def tast(sym, ctrl=False):
    """A key as the keyboard gives it, to whatever window has the focus."""
    if ctrl:
        Atspi.generate_keyboard_event(CTRL, None, Atspi.KeySynthType.LOCKMODIFIERS)
    Atspi.generate_keyboard_event(sym, None, Atspi.KeySynthType.SYM)
    if ctrl:
        Atspi.generate_keyboard_event(CTRL, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
    pump(0.2)


def fokus(vindue):
    """What a reader would name as focused: the deepest focused object, page tabs aside (Qt
    marks the current tab of every tab bar as focused)."""
    fundet = find_alle(vindue, lambda a: har(a, pyatspi.STATE_FOCUSED)
                       and a.getRole() != pyatspi.ROLE_PAGE_TAB)
    return fundet[-1] if fundet else None


def tab_til(vindue, passer, hvad, gange=40):
    """Tab until the focus is on what passer() accepts, as a reader's user listens for it."""
    for _ in range(gange):
        f = fokus(vindue)
        if f is not None and passer(f):
            return f
        tast(TAB)
    raise Fejl("Tab never reached " + hvad)


def find_program(pid):
    def led():
        skrivebord = pyatspi.Registry.getDesktop(0)
        for app in boern(skrivebord):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except GLib.Error:
                pass
        return None

    return vent(led, 30, "the program on the accessibility bus")


KATEGORIER_OEVRE = ["Enere", "Toere", "Treere", "Firere", "Femmere", "Seksere"]
# The message area's words for an entry: "Bente: 3 Ens 15 point".
MELDING = re.compile(r"^[^:]+: .+ -?\d+ point$")
# The status line on a throw: the throw just made ("Kast: 2") or the one that comes ("Kast 3").
# Said by the program's notification after a throw: "Mette, kast 2: 3 5 5 6 1." and maybe more.
KAST_OPLAEST = re.compile(r"^[^,]+, kast [123]: [1-6]( [1-6]){4}\.")
KAST_STATUS = re.compile(r"^Kast:? [123]$")
CELLE = re.compile(r"^(?P<hvem>[^,]*), (?P<hvad>[^:]+)(: (?P<vaerdi>.*))?$")


def laes_celle(tabel, r, c):
    cel = tabel.queryTable().getAccessibleAt(r, c)
    m = CELLE.match(navn(cel))
    if not m:
        raise Fejl("cell %d,%d reads %r" % (r, c, navn(cel)))
    return cel, m.group("hvem"), m.group("hvad"), m.group("vaerdi") or ""


def point(vaerdi, hvor):
    m = re.fullmatch(r"(-?\d+) point", vaerdi)
    if not m:
        raise Fejl("%s reads %r, not points" % (hvor, vaerdi))
    return int(m.group(1))


class Del:
    """A part of the one score sheet, its rows counted from where it starts."""

    def __init__(self, tabel, start):
        self.tabel, self.start = tabel.queryTable(), start

    def queryTable(self):
        return self

    def getAccessibleAt(self, r, c):
        return self.tabel.getAccessibleAt(self.start + r, c)


class Spil:
    def __init__(self, pid):
        self.app = find_program(pid)
        self.status = []
        self.meldinger = []
        self.oplaest = []
        self.uden_punkt = []  # notifications whose text braille would not show
        self.terningnavne = []
        pyatspi.Registry.registerEventListener(self.navneskift,
                                               "object:property-change:accessible-name")
        pyatspi.Registry.registerEventListener(self.vist, "object:state-changed:showing")
        hoved = vent(lambda: find_alle(self.app, lambda a: a.getRole() == pyatspi.ROLE_FRAME
                                       and navn(a).startswith("Kvint")),
                     30, "the main window")[0]
        self.hoved = hoved
        self.kast = {k: find(hoved, lambda a, k=k: a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                             and navn(a) == "Kast %d" % k, "Kast %d" % k) for k in (1, 2, 3)}
        self.terninger = find(hoved, lambda a: navn(a) == "Terninger" and a.childCount == 5,
                              "the dice")
        ark = find(hoved, lambda a: a.getRole() == pyatspi.ROLE_TABLE
                   and navn(a) == "Pointskema", "the score sheet")
        self.skema = {n: Del(ark, start) for n, start in (
            ("Enere til Seksere", 0), ("Sum og Bonus", 7), ("1 Par til Kvint", 9), ("Sum", 19))}
        self.ark = ark
        self.summer = {}
        self.statuslinje = find(hoved, lambda a: a.getRole() == pyatspi.ROLE_STATUS_BAR,
                                "the status line")

    def navneskift(self, e):
        try:
            rolle = e.source.getRole()
            nyt = e.any_data if isinstance(e.any_data, str) else e.source.name
        except GLib.Error:
            return
        if rolle == pyatspi.ROLE_STATUS_BAR:
            self.status.append(nyt)
        elif rolle == pyatspi.ROLE_LABEL and MELDING.match(nyt or ""):
            self.meldinger.append(nyt)
        elif (nyt or "").startswith("Terning "):
            self.terningnavne.append(nyt)

    def vist(self, e):
        # A reader speaks a notification when it is shown; braille shows its labels that are
        # showing and have no relations, leaving out one whose text the name already holds.
        try:
            if e.detail1 and e.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                navnet = e.source.name or ""
                linjer = [b.name or "" for b in boern(e.source)
                          if b.getRole() == pyatspi.ROLE_LABEL
                          and b.getState().contains(pyatspi.STATE_SHOWING)
                          and not b.getRelationSet() and (b.name or "") not in navnet]
                if len(linjer) == 1:
                    self.oplaest.append(linjer[0])
                else:
                    self.uden_punkt.append((navnet, linjer))
        except GLib.Error:
            pass

    def saet_pausetid(self):
        # The computer players' pause, through the slider's value: the game runs faster.
        skyder = find(self.hoved, lambda a: a.getRole() == pyatspi.ROLE_SLIDER
                      and navn(a) == "Pausetid for computerspillere", "the pause slider")
        v = skyder.queryValue()
        v.currentValue = v.minimumValue
        vent(lambda: skyder.queryValue().currentValue == v.minimumValue, 5, "the pause set")

    def terning_vaerdier(self):
        ud = []
        for i, t in enumerate(boern(self.terninger)):
            m = re.fullmatch(r"Terning (\d): (\d)(, holdt)?", navn(t))
            if not m or int(m.group(1)) != i + 1:
                return None
            ud.append((int(m.group(2)), bool(m.group(3)), t))
        return ud if len(ud) == 5 else None

    def kast_nu(self, k):
        knap = self.kast[k]
        vent(lambda: har(knap, pyatspi.STATE_SENSITIVE), 120, "Kast %d enabled" % k)
        handling(knap, "Press")
        # The throw has run to its end when the buttons show what comes next.
        if k < 3:
            vent(lambda: har(self.kast[k + 1], pyatspi.STATE_SENSITIVE), 30,
                 "Kast %d after Kast %d" % (k + 1, k))
        else:
            vent(lambda: not har(knap, pyatspi.STATE_SENSITIVE), 30, "Kast 3 done")
        return vent(self.terning_vaerdier, 10, "the dice read after Kast %d" % k)

    def hold(self, terninger):
        tal = [v for v, _, _ in terninger]
        maal = max(set(tal), key=lambda v: (tal.count(v), v))
        for i, (v, holdt, t) in enumerate(terninger):
            if (v == maal) != holdt:
                if not har(t, pyatspi.STATE_SENSITIVE):
                    raise Fejl("die %d cannot be pressed during a person's turn" % (i + 1))
                handling(t, "Toggle")
                vent(lambda t=t, v=v: navn(t).endswith(", holdt") == (v == maal), 10,
                     "die %d held or released" % (i + 1))
        return maal

    def ledige(self):
        ud = []
        for skema, raekker in (("Enere til Seksere", range(1, 7)), ("1 Par til Kvint", range(10))):
            tabel = self.skema[skema]
            for r in raekker:
                cel, hvem, hvad, vaerdi = laes_celle(tabel, r, 1)
                if vaerdi == "ledig":
                    ud.append((hvad, cel))
        return ud

    def meld(self, maal, sidste):
        ledige = self.ledige()
        if not ledige:
            raise Fejl("no free category in the person's column")
        oensket = KATEGORIER_OEVRE[maal - 1]
        hvad, cel = next(((h, c) for h, c in ledige if h == oensket), ledige[0])
        # The last entry ends the game with a message that waits for its OK.
        handling(cel, "Press", svar=not sidste)
        vent(lambda: not navn(cel).endswith(": ledig"), 30, "the entry in " + hvad)
        return hvad

    def runde(self, nr):
        t = self.kast_nu(1)
        maal = self.hold(t)
        t = self.kast_nu(2)
        maal = self.hold(t)
        t = self.kast_nu(3)
        hvad = self.meld(maal, nr == 16)
        print("round %2d: %s -> %s" % (nr, " ".join(str(v) for v, _, _ in t), hvad), flush=True)

    def luk_slutbesked(self):
        def besked():
            for vindue in boern(self.app):
                if vindue is None or navn(vindue).startswith("Kvint"):
                    continue
                tekst = " ".join(navn(a) for a in find_alle(vindue, lambda a: True))
                if "er forbi" in tekst:
                    return vindue
            return None

        vindue = vent(besked, 120, "the message that the game is over")
        ok = find(vindue, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and navn(a) == "OK",
                  "OK")
        handling(ok, "Press")
        vent(lambda: not har(vindue, pyatspi.STATE_SHOWING), 10, "the message closed")

    def tjek_summer(self):
        oevre, sumbonus = self.skema["Enere til Seksere"], self.skema["Sum og Bonus"]
        nedre, total = self.skema["1 Par til Kvint"], self.skema["Sum"]
        deltagere = 0
        # The table has a column for each participant, and no more.
        for c in range(1, self.ark.queryTable().nColumns):
            hoved = navn(oevre.queryTable().getAccessibleAt(0, c))
            if not hoved or hoved.startswith("Nr "):
                continue
            deltagere += 1
            oe = [point(laes_celle(oevre, r, c)[3], "%s %d" % (hoved, r)) for r in range(1, 7)]
            ne = [point(laes_celle(nedre, r, c)[3], "%s %d" % (hoved, r)) for r in range(10)]
            _, hvem, hvad, v = laes_celle(sumbonus, 0, c)
            if hvem != hoved or hvad != "Sum":
                raise Fejl("the upper sum's cell reads %r, %r" % (hvem, hvad))
            sum6 = point(v, hoved + " Sum")
            bonus = point(laes_celle(sumbonus, 1, c)[3], hoved + " Bonus")
            i_alt = point(laes_celle(total, 0, c)[3], hoved + " Sum")
            self.summer[hoved] = i_alt
            print("%s: upper %s = %d, bonus %d, lower %s, total %d"
                  % (hoved, oe, sum6, bonus, ne, i_alt), flush=True)
            if sum6 != sum(oe):
                raise Fejl("%s: the upper Sum %d is not %d" % (hoved, sum6, sum(oe)))
            if i_alt != sum(oe) + bonus + sum(ne):
                raise Fejl("%s: the Sum %d is not %d" % (hoved, i_alt, sum(oe) + bonus + sum(ne)))
        if deltagere == 0:
            raise Fejl("no participant's column read")
        return deltagere

    def vindue_med(self, passer, hvad):
        def fundet():
            for v in boern(self.app):
                if v is not None and har(v, pyatspi.STATE_ACTIVE) and passer(v):
                    return v
            return None

        return vent(fundet, 30, hvad)

    def panel_med_taster(self):
        """A new panel of a person and a computer player, made in the gallery by keys."""
        tast(ord("d"), ctrl=True)
        galleri = self.vindue_med(lambda v: v.getRole() == pyatspi.ROLE_DIALOG
                                  and find_alle(v, lambda a: navn(a) == "Bevar og luk"),
                                  "the gallery")
        knap = lambda tekst: lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and navn(a) == tekst
        tab_til(galleri, knap("Nyt panel"), "Nyt panel")
        tast(MELLEMRUM)
        panel = find(galleri, lambda a: a.getRole() == pyatspi.ROLE_LIST
                     and navn(a).startswith("De aktive spillere"), "the active panel")
        vent(lambda: frisk(panel).childCount == 0, 10, "the panel emptied")
        tab_til(galleri, lambda a: a.getRole() == pyatspi.ROLE_LIST_ITEM
                and navn(a).startswith("Person, billede"), "the persons' pictures")
        tast(RET)
        vent(lambda: frisk(panel).childCount == 1, 10, "the person in the panel")
        # The page tabs: the computer players are on the next page.
        tab_til(galleri, lambda a: a.getRole() == pyatspi.ROLE_PAGE_TAB_LIST, "the page tabs")
        tast(HOEJRE)
        valgt = tab_til(galleri, lambda a: a.getRole() == pyatspi.ROLE_LIST_ITEM
                        and navn(a).endswith(", computerspiller"), "the computer players")
        tast(HOEJRE)
        tast(HOEJRE)
        valgt = vent(lambda: (lambda f: f if f is not None and f.getRole() == pyatspi.ROLE_LIST_ITEM
                              and f != valgt else None)(fokus(galleri)), 10,
                     "the arrows moving over the computer players")
        computer = navn(valgt)
        tast(RET)
        vent(lambda: frisk(panel).childCount == 2, 10, "the computer player in the panel")
        if navn(panel.getChildAtIndex(1)) != computer:
            raise Fejl("the panel has %r, not %r" % (navn(panel.getChildAtIndex(1)), computer))
        tab_til(galleri, knap("Bevar og luk"), "Bevar og luk")
        tast(MELLEMRUM)
        # A game has begun at start: the program asks whether a new one begins now.
        sporg = self.vindue_med(lambda v: v is not galleri and not navn(v).startswith("Kvint")
                                and find_alle(v, knap("Ja")), "the question of a new game")
        tab_til(sporg, knap("Ja"), "Ja")
        tast(MELLEMRUM)
        billeder = find(self.hoved, lambda a: a.getRole() == pyatspi.ROLE_LIST
                        and navn(a) == "Deltagere", "the picture panel")
        vent(lambda: frisk(billeder).childCount == 2, 10, "a game of two")
        navne = [navn(b) for b in boern(billeder)]
        print("panel by keys: %s" % navne, flush=True)
        if computer.split(",")[0] not in navne:
            raise Fejl("the new game has %r, not %r" % (navne, computer))
        self.computer = computer.split(",")[0]

    def sum_med_pile(self):
        """Another participant's total, read as a reader's user does: Tab to the sheet, then
        Ctrl+End, Home and the arrows to the computer player's column of the last row."""
        def i_arket(a):
            if a.getRole() == pyatspi.ROLE_TABLE:
                return navn(a) == "Pointskema"
            return a.getRole() == pyatspi.ROLE_TABLE_CELL and navn(a.parent) == "Pointskema"

        tab_til(self.hoved, i_arket, "the score sheet")
        tast(SLUT, ctrl=True)
        tast(HJEM)
        for _ in range(2):
            tast(HOEJRE)
        celle = vent(lambda: (lambda f: f if f is not None and f.getRole() == pyatspi.ROLE_TABLE_CELL
                              else None)(fokus(self.hoved)), 10, "a cell of the sheet focused")
        laest = navn(celle)
        print("read by the arrows: %r" % laest, flush=True)
        m = CELLE.match(laest)
        if not m or m.group("hvem") != self.computer or m.group("hvad") != "Sum":
            raise Fejl("the arrows reached %r, not %s's Sum" % (laest, self.computer))
        if point(m.group("vaerdi") or "", laest) != self.summer.get(self.computer):
            raise Fejl("%r is not the total %r read from the table"
                       % (laest, self.summer.get(self.computer)))

    def spil(self):
        self.panel_med_taster()
        self.saet_pausetid()
        for nr in range(1, 17):
            self.runde(nr)
        self.luk_slutbesked()
        n = self.tjek_summer()
        self.sum_med_pile()
        pump(0.5)
        # Qt's name-change event carries the object, not its new name, so a reader reads the
        # name when it gets to the event: a text replaced within the same step is never heard,
        # by a reader or an eye. What stays is what must be heard.
        if not any(KAST_STATUS.match(s or "") for s in self.status):
            raise Fejl("no name change of the status line told of a throw: %r" % self.status[:10])
        if not self.meldinger:
            raise Fejl("no name change of the message area told of an entry")
        if not any(KAST_OPLAEST.match(s or "") for s in self.oplaest):
            raise Fejl("no throw said by the notification: %r" % self.oplaest[:10])
        if self.uden_punkt:
            raise Fejl("notifications without their text where braille reads it: %r"
                       % self.uden_punkt[:5])
        if not self.terningnavne:
            raise Fejl("no die told of its new face")
        # A computer's turn is one message at its end, not a message for each throw.
        hel = re.compile(r"^%s: [1-6]( [1-6]){4}.*; meldte .+ -?\d+ point\." % self.computer)
        enkelt = [t for t in self.oplaest if t.startswith(self.computer + ", kast")]
        if enkelt:
            raise Fejl("a computer's throw said on its own: %r" % enkelt[:3])
        if not any(hel.match(t) for t in self.oplaest):
            raise Fejl("no computer's turn said as one message: %r" % self.oplaest[-6:])
        print("ok: %d columns checked, %d status line, %d entry, %d dice changes and %d "
              "notifications heard" % (n, len(self.status), len(self.meldinger),
                                       len(self.terningnavne), len(self.oplaest)), flush=True)


def main():
    Atspi.set_timeout(LANG_VENT, LANG_VENT)
    spil = None
    try:
        spil = Spil(int(sys.argv[1]))
        spil.spil()
    except Fejl as e:
        print("FAIL:", e, flush=True)
        if spil is not None:
            print("status line now: %r; last heard: %r" % (navn(spil.statuslinje), spil.status[-5:]))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
