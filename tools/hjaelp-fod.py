#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the row of links at the foot of every help page anew, in the order of data.txt, with the
# page itself in bold. A new page gets its short name in KORT and its line in data.txt first.
import pathlib
import re
import sys

MAPPE = pathlib.Path(__file__).resolve().parent.parent / 'resources' / 'Struktur' / 'Kvint'
KORT = {
    'Velkommen': 'Velkommen', 'Regler': 'Regler', 'Tur': 'En tur',
    'Hovedvinduet': 'Hovedvinduet', 'Taster': 'Menuer og taster',
    'Tilgaengelighed': 'Tilgængelighed', 'Deltagere': 'Vælg deltagere',
    'Billede': 'Vælg billede', 'Egenskaber': 'Spilleregenskaber', 'Perfekt': 'Perfekt spil',
    'Sejr': 'Spil for sejr', 'Testresultater': 'Testresultater', 'GemHent': 'Gem og hent',
    'Traeneren': 'Træneren', 'Spilanalyse': 'Spilanalyse', 'Udvikling': 'Din udvikling',
    'Serier': 'Serier', 'Pointfordeling': 'Pointfordeling', 'Rekorder': 'Rekorder',
    'Indstillinger': 'Indstillinger',
    'Hjaelpen': 'Hjælpen',
}
FOD = re.compile(r'^<hr><p>.*</p>$', re.M)

sider = [l[1:].strip() for l in (MAPPE / 'data.txt').read_text().splitlines() if l.strip()]
fejl = 0
for side in sider:
    fil = MAPPE / 'tekstfiler' / (side + '.html')
    tekst = fil.read_text(encoding='utf-8')
    dele = ['<b>%s</b>' % KORT[s] if s == side else '<a href="%s.html">%s</a>' % (s, KORT[s])
            for s in sider]
    fod = '<hr><p>' + ' · '.join(dele) + '</p>'
    if FOD.search(tekst):
        tekst = FOD.sub(lambda _: fod, tekst, count=1)
    elif '</body>' in tekst:
        tekst = tekst.replace('</body>', fod + '\n</body>', 1)
    else:
        print('%s: no </body>' % fil, file=sys.stderr)
        fejl = 1
        continue
    fil.write_text(tekst, encoding='utf-8')
sys.exit(fejl)
