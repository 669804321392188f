#!/usr/bin/python3
"""Reads the organizer's main window as a screen reader does: over the
desktop's accessibility bus (AT-SPI, through pyatspi), from a program started
in English on a profile that has one note today.

It checks the month calendar's table of days, today's panel, the clock, the
names of the controls, and the year view (its twelve months, the day under a
point, what a click on a day and the arrow keys tell the reader, the months
that a zoom moves out of sight). It prints what it read; the exit status is 0 when all holds,
1 with the faults listed, and 77 when the day changed while it read (the
dates it expects are then of two days). Run by the test CzytnikEkranu in
gui_tests, which starts the servers and the program."""

import datetime
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DNI = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
MIESIACE = ["January", "February", "March", "April", "May", "June", "July", "August",
            "September", "October", "November", "December"]
# Controls a user works with: each needs a name.
ROLE_KONTROLEK = {"push button", "toggle button", "check box", "radio button", "spin button",
                  "combo box", "slider", "scroll bar", "table", "list", "text", "entry",
                  "page tab", "menu item", "password text", "tree", "tree table"}

bledy = []


def sprawdz(warunek, opis):
    if not warunek:
        bledy.append(opis)
        print("FAULT: " + opis)
    return warunek


def data(d):
    return "%s, %d %s %d" % (DNI[d.weekday()], d.day, MIESIACE[d.month - 1], d.year)


def stan(o, nazwa):
    return o.getState().contains(getattr(pyatspi, "STATE_" + nazwa))


def czekaj(warunek, sekundy=60.0):
    koniec = time.monotonic() + sekundy
    while True:
        try:
            wynik = warunek()
        except Exception:  # an object that went while it was read
            wynik = None
        if wynik or time.monotonic() > koniec:
            return wynik
        time.sleep(0.05)


def potomkowie(o, w_tabele=False):
    """Every object under o; the cells of tables and the items of lists only
    with w_tabele."""
    for i in range(o.childCount):
        d = o.getChildAtIndex(i)
        if d is None:
            continue
        yield d
        if w_tabele or d.getRoleName() not in ("table", "list"):
            yield from potomkowie(d, w_tabele)


def znajdz(o, rola, nazwa=None, wzor=None):
    for d in potomkowie(o):
        if d.getRoleName() == rola and (nazwa is None or d.name == nazwa) and \
                (wzor is None or re.fullmatch(wzor, d.name)):
            return d
    return None


def opis(o, wciecie=""):
    tekst = "%s%s %r" % (wciecie, o.getRoleName(), o.name)
    if o.description:
        tekst += " description=%r" % o.description
    try:
        tekst += " value=%g" % o.queryValue().currentValue
    except NotImplementedError:
        pass
    stany = [s for s in ("SHOWING", "SELECTED", "FOCUSED") if stan(o, s)]
    return tekst + (" [%s]" % ",".join(s.lower() for s in stany) if stany else "")


def okno_programu():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "velmars-organizer":
            for okno in a:
                if okno is not None and okno.getRoleName() == "frame" and stan(okno, "SHOWING"):
                    return okno
    return None


def wybrana(tabela):
    for i in range(tabela.childCount):
        k = tabela.getChildAtIndex(i)
        if k is not None and stan(k, "SELECTED"):
            return k
    return None


def srodek(o):
    e = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2


def w_petli(dzialanie, potem, gotowe, sekundy=60.0):
    """Runs dzialanie in the reader's event loop, then potem again and again,
    still in the loop (where the reader's library keeps what it read until
    told of a change), until gotowe(what the reader was told, potem's result)
    holds or sekundy pass (a bound only a failing run reaches); gives what
    the reader was told with potem's last result."""
    zdarzenia = []
    wynik = [None]

    def odbierz(z):
        zdarzenia.append((z.type, z.source.name if z.source else "", z.detail1))

    typy = ("object:state-changed:selected", "object:state-changed:focused",
            "object:state-changed:showing", "object:state-changed:visible", "focus:",
            "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(odbierz, *typy)
    koniec = time.monotonic() + sekundy

    def sprawdzaj():
        try:
            wynik[0] = potem()
        except Exception:  # an object that went while it was read
            wynik[0] = None
        if gotowe(zdarzenia, wynik[0]) or time.monotonic() > koniec:
            pyatspi.Registry.stop()
            return False
        return True

    def zacznij():
        dzialanie()
        GLib.timeout_add(100, sprawdzaj)
        return False

    # The program learns of the listener through the registry first.
    GLib.timeout_add(300, zacznij)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(odbierz, *typy)
    for z in zdarzenia:
        print("    told: %s %r %d" % z)
    return zdarzenia, wynik[0]


def kliknij(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=False)


def klawisz(nazwa):
    subprocess.run(["xdotool", "key", nazwa], check=False)


def main():
    dzis = datetime.date.today()
    okno = czekaj(okno_programu, 60)
    if not sprawdz(okno is not None, "the organizer's window is on the accessibility bus"):
        return 1
    print(opis(okno))

    # The month calendar: a table of days named by their dates, today
    # selected, with what is marked on it.
    kalendarz = znajdz(okno, "table", wzor=r"Month calendar, .*")
    if not sprawdz(kalendarz is not None, "the month calendar is a table"):
        return 1
    panel = kalendarz.parent
    for d in potomkowie(panel):
        if d.getRoleName() != "table cell":
            print(opis(d, "  "))
    t = kalendarz.queryTable()
    sprawdz(kalendarz.name == "Month calendar, %s %d" % (MIESIACE[dzis.month - 1], dzis.year),
            "the calendar's name says its month: " + kalendarz.name)
    sprawdz((t.nRows, t.nColumns, kalendarz.childCount) == (6, 7, 42),
            "the calendar has 6 weeks of 7 days: %d x %d, %d cells" %
            (t.nRows, t.nColumns, kalendarz.childCount))
    dzien = wybrana(kalendarz)
    if sprawdz(dzien is not None, "a day of the calendar is selected"):
        print(opis(dzien, "    "))
        sprawdz(dzien.name == data(dzis), "the selected day is today: " + dzien.name)
        sprawdz(dzien.description == "today, notes: 1",
                "today's cell says what falls on it: " + dzien.description)
    print(opis(t.getAccessibleAt(0, 0), "    "))

    # Today's panel and the clock.
    dzisiaj = znajdz(okno, "label", "Today")
    if sprawdz(dzisiaj is not None, "today's panel reads as a label"):
        print(opis(dzisiaj, "  "))
        sprawdz(dzisiaj.description.startswith(data(dzis) + ", %d" % dzis.timetuple().tm_yday),
                "today's panel says today's date: " + dzisiaj.description)
        for d in potomkowie(dzisiaj.parent):
            if d is not dzisiaj and d.getRoleName() != "label":
                print(opis(d, "  "))
    zegar = znajdz(okno, "unknown", "Clock")
    if sprawdz(zegar is not None, "the clock has a name"):
        sprawdz(re.fullmatch(r"\d{1,2}:\d\d:\d\d", zegar.description) is not None,
                "the clock says its time: " + zegar.description)

    # The year view, through its button.
    guzik = znajdz(panel, "push button", "Whole year")
    if not sprawdz(guzik is not None, "the calendar has its whole-year button"):
        return 1
    # Its months, read while it was hidden, come into sight with it, and the
    # focus that comes to it is on its selected day.
    w_widoku = ("object:state-changed:showing", "January %d" % dzis.year, 1)
    skupiony = ("object:state-changed:focused", data(dzis), 1)
    zdarzenia, _ = w_petli(lambda: guzik.queryAction().doAction(0), lambda: None,
                           lambda z, _: w_widoku in z and skupiony in z)
    sprawdz(w_widoku in zdarzenia, "the reader is told the year view's months come into sight")
    sprawdz(skupiony in zdarzenia, "the focus that comes to the year view is on its selected day")
    rok = czekaj(lambda: next((d for d in potomkowie(okno) if d.getRoleName() == "panel" and
                               d.name == "Whole year" and stan(d, "SHOWING")), None))
    if not sprawdz(rok is not None, "the year view is shown"):
        return 1
    strona = rok.parent
    for d in potomkowie(strona):
        if d.getRoleName() not in ("table", "table cell"):
            print(opis(d, "  "))
    miesiace = [rok.getChildAtIndex(i) for i in range(rok.childCount)]
    sprawdz([m.name for m in miesiace] == ["%s %d" % (n, dzis.year) for n in MIESIACE],
            "the year view's tables are its twelve months: %s" % [m.name for m in miesiace])
    if len(miesiace) != 12:
        return 1
    for m in miesiace[:2]:
        print(opis(m, "    ") + " %dx%d" % (m.queryTable().nRows, m.queryTable().nColumns))
    miesiac = miesiace[dzis.month - 1]
    dzien = wybrana(miesiac)
    if sprawdz(dzien is not None, "today is selected in its month of the year view"):
        print(opis(dzien, "      "))
        sprawdz(dzien.name == data(dzis), "the year view's selected day is today: " + dzien.name)
        x, y = srodek(dzien)
        pod = rok.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
        sprawdz(pod is not None and pod.name == dzien.name,
                "the day under a point is found: %s" % (pod.name if pod else None))

    # A click on the first day of another month selects it and says so;
    # the day selected before is no more, and the main calendar's days
    # now have that month's names.
    inny = dzis.month % 12 + 1
    cel = datetime.date(dzis.year, inny, 1)
    komorka = next((miesiace[inny - 1].getChildAtIndex(i)
                    for i in range(miesiace[inny - 1].childCount)
                    if miesiace[inny - 1].getChildAtIndex(i).name == data(cel)), None)
    if sprawdz(komorka is not None, "the year view has a cell of " + data(cel)) and dzien:
        przed = dzien
        wybrany = ("object:state-changed:selected", data(cel), 1)
        skupiony = ("object:state-changed:focused", data(cel), 1)
        odznaczony = ("object:state-changed:selected", data(dzis), 0)
        oczekiwane = (True, False, "Month calendar, %s %d" % (MIESIACE[inny - 1], dzis.year),
                      data(cel))

        def dni_miesiaca(nazwy):  # 42 days one after another, the new month's first among them
            if data(cel) not in nazwy:
                return False
            poczatek = cel - datetime.timedelta(days=nazwy.index(data(cel)))
            return nazwy == [data(poczatek + datetime.timedelta(days=i)) for i in range(42)]

        zdarzenia, po = w_petli(lambda: kliknij(*srodek(komorka)), lambda: (
            stan(komorka, "SELECTED"), stan(przed, "SELECTED"), kalendarz.name,
            wybrana(kalendarz).name if wybrana(kalendarz) else None,
            [kalendarz.getChildAtIndex(i).name for i in range(kalendarz.childCount)]),
            lambda z, po: all(e in z for e in (wybrany, skupiony, odznaczony)) and
            po is not None and po[:4] == oczekiwane and dni_miesiaca(po[4]))
        nazwy = po[4] if po else []
        po = po[:4] if po else None
        sprawdz(dni_miesiaca(nazwy),
                "the reader has the main calendar's days of the new month: %s … %s" %
                (nazwy[:1], nazwy[-1:]))
        sprawdz(wybrany in zdarzenia, "a click on a day tells the reader it is selected")
        sprawdz(skupiony in zdarzenia, "a click on a day tells the reader it has the focus")
        sprawdz(odznaczony in zdarzenia, "the reader is told the day selected before is no more")
        # The lists the click refreshes out of sight take no focus.
        obce = [z for z in zdarzenia if z[1] != data(cel) and (
            z[0] == "focus:" or z[0] == "object:state-changed:focused" and z[2] == 1)]
        sprawdz(not obce, "after the click the focus is told to be on no other object: %s" % obce)
        sprawdz(po == oczekiwane,
                "the reader has the clicked day selected, in the main calendar too: %s" % (po,))

        # The arrow keys move the selected day, and the reader follows as
        # it does a click.
        nastepny = cel + datetime.timedelta(days=7)
        zaznaczony = ("object:state-changed:selected", data(nastepny), 1)
        odznaczony = ("object:state-changed:selected", data(cel), 0)
        skupiony = ("object:state-changed:focused", data(nastepny), 1)
        po_klawiszu, wybrany = w_petli(lambda: klawisz("Down"), lambda: (
            wybrana(miesiace[nastepny.month - 1]).name
            if wybrana(miesiace[nastepny.month - 1]) else None),
            lambda z, w: w == data(nastepny) and all(
                e in z for e in (zaznaczony, odznaczony, skupiony)))
        sprawdz(wybrany == data(nastepny), "the Down key selects the day a week on: %s" % wybrany)
        sprawdz(zaznaczony in po_klawiszu and odznaczony in po_klawiszu,
                "the reader is told of the day the key selected and the one before")
        sprawdz(skupiony in po_klawiszu, "the reader's focus follows the key to " + data(nastepny))
        obce = [z for z in po_klawiszu if z[1] != data(nastepny) and (
            z[0] == "focus:" or z[0] == "object:state-changed:focused" and z[2] == 1)]
        sprawdz(not obce, "after the key the focus is told to be on no other object: %s" % obce)

    # Zoomed in, the last months are out of sight, the first ones in it.
    suwak = znajdz(strona, "slider", "Zoom:")
    if sprawdz(suwak is not None, "the zoom is a named slider"):
        grudzien = miesiace[11].getChildAtIndex(15)
        styczen = miesiace[0].getChildAtIndex(15)
        for o in (miesiace[11], grudzien, styczen):
            stan(o, "SHOWING")  # read once, as a reader that looked at them

        def zoom():
            suwak.queryValue().currentValue = 400
        zdarzenia, po = w_petli(zoom, lambda: [stan(o, "SHOWING") for o in
                                                (miesiace[11], grudzien, miesiace[0], styczen)],
                                lambda _, po: po == [False, False, True, True])
        sprawdz(po == [False, False, True, True],
                "at 400 %% December and its days are out of sight, January and its in it: %s" % po)
        print(opis(miesiace[11], "    ") + " (at 400 %)")
        print(opis(grudzien, "      "))
        suwak.queryValue().currentValue = 100

    # Every control in sight (the year view shown) has a name.
    bez_nazwy = []
    for d in potomkowie(okno):
        if d.getRoleName() in ROLE_KONTROLEK and not d.name and stan(d, "SHOWING"):
            bez_nazwy.append(d)
    for d in bez_nazwy:
        sciezka = []
        o = d.parent
        while o is not None and o is not okno:
            if o.name:
                sciezka.append(o.name)
            o = o.parent
        sprawdz(False, "a %s under %s has a name" %
                (d.getRoleName(), " / ".join(reversed(sciezka)) or "the window"))
    print("%d faults" % len(bledy))
    if datetime.date.today() != dzis:
        return 77
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main())
