#!/usr/bin/env python3
"""Pages of the fire-protection guide that the statics report shows in the
fire case and the guide documents are made of: eleven chapters in seven
languages, 77 pictures.

Each page is our own plain sheet: a title band with the guide's name, the
chapter number, the language code, the chapter's title and a simple sketch
(a table, a curve or a rail on its hangers). They are written as PNG data
under the shipped names "BSLF_<c>_<p>_<LL>.bslf" into data/install/Data.
The pictures use a palette of four colours and a 5 x 7 bitmap font of our
own, so the files stay small and every run writes the same bytes.

    python3 tools/guide_pages.py            # writes the 77 pages
    python3 tools/guide_pages.py --list     # prints file name and title only
"""
import os
import struct
import sys
import unicodedata
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "install", "Data")

WIDTH, HEIGHT = 420, 594            # portrait, the proportions of A4
WHITE, INK, FIRE, GREY = 0, 1, 2, 3
PALETTE = [(255, 255, 255), (24, 24, 24), (176, 32, 24), (200, 200, 200)]

LANGUAGES = ["DE", "EN", "FR", "CZ", "ES", "PL", "HU"]

GUIDE = {
    "DE": ("Brandschutzleitfaden", "Kapitel"),
    "EN": ("Fire protection guide", "Chapter"),
    "FR": ("Guide de protection incendie", "Chapitre"),
    "CZ": ("Příručka požární ochrany", "Kapitola"),
    "ES": ("Guía de protección contra incendios", "Capítulo"),
    "PL": ("Poradnik ochrony przeciwpożarowej", "Rozdział"),
    "HU": ("Tűzvédelmi útmutató", "Fejezet"),
}

# (chapter, page, sketch) and the chapter's title per language.
CHAPTERS = [
    ((2, 3, "table"), {
        "DE": "Übersicht und Hinweise zu Normänderungen",
        "EN": "Overview and notes on changes of standards",
        "FR": "Aperçu et remarques sur les modifications des normes",
        "CZ": "Přehled a poznámky ke změnám norem",
        "ES": "Resumen y notas sobre cambios de normas",
        "PL": "Przegląd i uwagi do zmian norm",
        "HU": "Áttekintés és megjegyzések a szabványváltozásokhoz"}),
    ((4, 1, "curve"), {
        "DE": "Brandverhalten von Baustahl / Abminderungsfaktoren",
        "EN": "Fire behaviour of structural steel / reduction factors",
        "FR": "Comportement au feu de l'acier / facteurs de réduction",
        "CZ": "Chování konstrukční oceli při požáru / redukční součinitele",
        "ES": "Comportamiento al fuego del acero / factores de reducción",
        "PL": "Zachowanie stali w pożarze / współczynniki redukcyjne",
        "HU": "Szerkezeti acél viselkedése tűzben / csökkentő tényezők"}),
    ((6, 2, "table"), {
        "DE": "Gebrauchslasten und max. Zuglast im Brandfall (1)",
        "EN": "Service loads and max. tensile load in fire (1)",
        "FR": "Charges de service et traction max. en cas d'incendie (1)",
        "CZ": "Provozní zatížení a max. tahové zatížení při požáru (1)",
        "ES": "Cargas de servicio y tracción máx. en caso de incendio (1)",
        "PL": "Obciążenia użytkowe i maks. rozciąganie w pożarze (1)",
        "HU": "Üzemi terhek és max. húzóterhelés tűzesetben (1)"}),
    ((6, 3, "table"), {
        "DE": "Gebrauchslasten und max. Zuglast im Brandfall (2)",
        "EN": "Service loads and max. tensile load in fire (2)",
        "FR": "Charges de service et traction max. en cas d'incendie (2)",
        "CZ": "Provozní zatížení a max. tahové zatížení při požáru (2)",
        "ES": "Cargas de servicio y tracción máx. en caso de incendio (2)",
        "PL": "Obciążenia użytkowe i maks. rozciąganie w pożarze (2)",
        "HU": "Üzemi terhek és max. húzóterhelés tűzesetben (2)"}),
    ((7, 1, "beam"), {
        "DE": "Profile / Herleitung der Randbedingungen",
        "EN": "Profiles / derivation of the boundary conditions",
        "FR": "Profilés / dérivation des conditions aux limites",
        "CZ": "Profily / odvození okrajových podmínek",
        "ES": "Perfiles / derivación de las condiciones de contorno",
        "PL": "Profile / wyprowadzenie warunków brzegowych",
        "HU": "Profilok / a peremfeltételek levezetése"}),
    ((7, 2, "table"), {
        "DE": "Profile / Tabelle für freie Längen Lf im Brandfall",
        "EN": "Profiles / table of free lengths Lf in fire",
        "FR": "Profilés / tableau des longueurs libres Lf en cas d'incendie",
        "CZ": "Profily / tabulka volných délek Lf při požáru",
        "ES": "Perfiles / tabla de longitudes libres Lf en caso de incendio",
        "PL": "Profile / tabela długości swobodnych Lf w pożarze",
        "HU": "Profilok / Lf szabad hosszak táblázata tűzesetben"}),
    ((8, 1, "curve"), {
        "DE": "Grundlagen für Berechnungen zum Brandverhalten / Historie",
        "EN": "Basis of fire behaviour calculations / history",
        "FR": "Bases des calculs du comportement au feu / historique",
        "CZ": "Základy výpočtů chování při požáru / historie",
        "ES": "Fundamentos del cálculo del comportamiento al fuego / historia",
        "PL": "Podstawy obliczeń zachowania w pożarze / historia",
        "HU": "A tűzben való viselkedés számításának alapjai / előzmények"}),
    ((9, 2, "hanger"), {
        "DE": "Deckenverankerung von Montageschienen",
        "EN": "Ceiling anchoring of mounting rails",
        "FR": "Ancrage au plafond des rails de montage",
        "CZ": "Kotvení montážních lišt do stropu",
        "ES": "Anclaje al techo de carriles de montaje",
        "PL": "Kotwienie szyn montażowych do stropu",
        "HU": "Szerelősínek födémrögzítése"}),
    ((9, 3, "hanger"), {
        "DE": "Rohrtraversen für TGA - Trassen",
        "EN": "Pipe cross-beams for building services routes",
        "FR": "Traverses de tuyauterie pour réseaux techniques",
        "CZ": "Trubkové traverzy pro trasy TZB",
        "ES": "Travesaños de tuberías para trazados de instalaciones",
        "PL": "Trawersy rurowe dla tras instalacji",
        "HU": "Csőtraverzek épületgépészeti nyomvonalakhoz"}),
    ((9, 5, "wall"), {
        "DE": "Wandbefestigung von Montageschienen",
        "EN": "Wall fixing of mounting rails",
        "FR": "Fixation murale des rails de montage",
        "CZ": "Upevnění montážních lišt na stěnu",
        "ES": "Fijación mural de carriles de montaje",
        "PL": "Mocowanie szyn montażowych do ściany",
        "HU": "Szerelősínek falrögzítése"}),
    ((9, 9, "wall"), {
        "DE": "Brandschutzgerechte Wanddurchführungen",
        "EN": "Fire-rated wall penetrations",
        "FR": "Traversées de paroi conformes à la protection incendie",
        "CZ": "Požárně bezpečné prostupy stěnou",
        "ES": "Pasos de muro conformes a la protección contra incendios",
        "PL": "Przejścia przez ściany zgodne z ochroną przeciwpożarową",
        "HU": "Tűzvédelmi falátvezetések"}),
]

# 5 x 7 glyphs, one string of five cells per row, "#" inked.
FONT_ROWS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "J": ["..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
    "-": [".....", ".....", ".....", "#####", ".....", ".....", "....."],
    ".": [".....", ".....", ".....", ".....", ".....", ".##..", ".##.."],
    ",": [".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."],
    "/": ["....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."],
    "(": ["...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."],
    ")": [".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."],
    "'": ["..#..", "..#..", ".#...", ".....", ".....", ".....", "....."],
    ":": [".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."],
}

SPECIAL_LETTERS = {"ß": "SS", "Ł": "L", "ł": "L"}


def plain(text):
    """The text in the font's letters: capitals without accents."""
    out = []
    for ch in text:
        ch = SPECIAL_LETTERS.get(ch, ch)
        base = unicodedata.normalize("NFKD", ch)
        base = "".join(c for c in base if not unicodedata.combining(c))
        out.append(base.upper())
    return "".join(out)


class Page:
    def __init__(self):
        self.px = bytearray(WIDTH * HEIGHT)

    def fill(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(HEIGHT, y1)):
            row = y * WIDTH
            self.px[row + max(0, x0):row + min(WIDTH, x1)] = bytes([colour]) * (min(WIDTH, x1) - max(0, x0))

    def line(self, x0, y0, x1, y1, colour, width=1):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.fill(x0, y0, x0 + width, y0 + width, colour)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def box(self, x0, y0, x1, y1, colour, width=1):
        self.fill(x0, y0, x1, y0 + width, colour)
        self.fill(x0, y1 - width, x1, y1, colour)
        self.fill(x0, y0, x0 + width, y1, colour)
        self.fill(x1 - width, y0, x1, y1, colour)

    def text(self, x, y, text, colour, scale=2):
        for ch in plain(text):
            rows = FONT_ROWS.get(ch, FONT_ROWS[" "])
            for r, cells in enumerate(rows):
                for c, cell in enumerate(cells):
                    if cell == "#":
                        self.fill(x + c * scale, y + r * scale, x + (c + 1) * scale, y + (r + 1) * scale, colour)
            x += 6 * scale
        return x

    def png(self):
        raw = bytearray()
        for y in range(HEIGHT):
            raw.append(0)
            row = self.px[y * WIDTH:(y + 1) * WIDTH]
            for i in range(0, WIDTH, 4):
                quad = list(row[i:i + 4]) + [0] * (4 - len(row[i:i + 4]))
                raw.append(quad[0] << 6 | quad[1] << 4 | quad[2] << 2 | quad[3])

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 2, 3, 0, 0, 0)
        palette = b"".join(bytes(c) for c in PALETTE)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette)
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def wrap(text, width):
    lines, current = [], ""
    for word in text.split():
        candidate = (current + " " + word).strip()
        if len(candidate) > width and current:
            lines.append(current)
            current = word
        else:
            current = candidate
    if current:
        lines.append(current)
    return lines


def sketch(page, kind, chapter, number):
    top, bottom, left, right = 300, 540, 40, WIDTH - 40
    if kind == "table":
        rows = 5 + number
        page.box(left, top, right, bottom, INK, 2)
        page.fill(left, top, right, top + 24, GREY)
        step = (bottom - top - 24) // rows
        for r in range(rows):
            page.line(left, top + 24 + r * step, right - 1, top + 24 + r * step, INK)
        for c in (140, 230, 310):
            page.line(c, top, c, bottom - 1, INK)
    elif kind == "curve":
        page.line(left, bottom, right, bottom, INK, 2)
        page.line(left, top, left, bottom, INK, 2)
        for i in range(1, 6):
            x = left + i * (right - left) // 6
            page.line(x, bottom - 4, x, bottom + 4, INK)
        points = [(0, 0.0), (0.3, 0.0), (0.45, 0.22), (0.6, 0.55), (0.75, 0.85), (1.0, 0.97)]
        if chapter == 8:
            points = [(0, 0.9), (0.2, 0.75), (0.4, 0.6), (0.6, 0.45), (0.8, 0.35), (1.0, 0.3)]
        prev = None
        for u, v in points:
            p = (left + int(u * (right - left)), top + int(v * (bottom - top)))
            if prev:
                page.line(prev[0], prev[1], p[0], p[1], FIRE, 3)
            prev = p
    elif kind == "beam":
        y = (top + bottom) // 2
        page.fill(left + 20, y - 8, right - 20, y + 8, GREY)
        page.box(left + 20, y - 8, right - 20, y + 8, INK, 2)
        for x in (left + 20, right - 20):
            page.line(x - 14, y + 30, x, y + 8, INK, 2)
            page.line(x + 14, y + 30, x, y + 8, INK, 2)
            page.line(x - 18, y + 30, x + 18, y + 30, INK, 2)
        page.line(left + 20, y + 60, right - 20, y + 60, FIRE, 2)
        page.text(left + 150, y + 70, "LF", INK, 3)
    elif kind == "hanger":
        page.fill(left, top, right, top + 14, GREY)
        for x in range(left, right, 16):
            page.line(x, top + 14, x + 12, top, INK)
        rail = top + 150 - 20 * (number % 3)
        for x in (left + 50, right - 50):
            page.line(x, top + 14, x, rail, INK, 3)
        page.fill(left + 20, rail, right - 20, rail + 14, GREY)
        page.box(left + 20, rail, right - 20, rail + 14, INK, 2)
        for i in range(number):
            cx = left + 70 + i * 50
            page.box(cx, rail - 30, cx + 30, rail, FIRE, 2)
    else:  # wall
        page.fill(left, top, left + 24, bottom, GREY)
        for y in range(top, bottom, 16):
            page.line(left + 24, y, left, y + 12, INK)
        y = top + 60
        page.fill(left + 24, y, right - 40, y + 14, GREY)
        page.box(left + 24, y, right - 40, y + 14, INK, 2)
        page.line(left + 24, y + 14, left + 140, y + 120, INK, 3)
        if number == 9:
            page.box(left + 60, top + 150, right - 60, bottom - 20, FIRE, 3)
            page.line(left + 60, (top + bottom) // 2 + 60, right - 60, (top + bottom) // 2 + 60, INK, 2)


def draw(chapter, number, kind, language, title):
    guide, word = GUIDE[language]
    page = Page()
    page.fill(0, 0, WIDTH, 60, FIRE)
    for i, line in enumerate(wrap(guide, 31)[:2]):
        page.text(20, 10 + 22 * i, line, WHITE, 2)
    page.text(WIDTH - 56, 48, "Pontix", WHITE, 1)
    page.box(WIDTH - 74, 70, WIDTH - 20, 110, INK, 2)
    page.text(WIDTH - 64, 80, language, INK, 3)
    page.text(20, 76, word, INK, 2)
    page.text(20, 100, "%d.%d" % (chapter, number), FIRE, 8)
    y = 180
    for line in wrap(title, 32):
        page.text(20, y, line, INK, 2)
        y += 22
    page.line(20, 280, WIDTH - 20, 280, INK, 2)
    sketch(page, kind, chapter, number)
    page.line(20, HEIGHT - 30, WIDTH - 20, HEIGHT - 30, GREY, 1)
    page.text(20, HEIGHT - 22, "%s %d.%d - %s" % (word, chapter, number, language), INK, 1)
    return page.png()


def main():
    listing = "--list" in sys.argv
    for (chapter, number, kind), titles in CHAPTERS:
        for language in LANGUAGES:
            name = "BSLF_%d_%d_%s.bslf" % (chapter, number, language)
            if listing:
                print(name, titles[language])
                continue
            with open(os.path.join(OUT, name), "wb") as f:
                f.write(draw(chapter, number, kind, language, titles[language]))


if __name__ == "__main__":
    main()
