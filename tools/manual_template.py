#!/usr/bin/env python3
"""The user manual's report template and its pictures.

Writes into data/install/Data:
  pontix_HB.xml        the manual template: a hidden first page, then the
                       pages P01 to P40 by their number (P15C and P21C take
                       the places 15 and 21), so that the edition rules of the
                       help command address a page by its number;
  S1_*.qxr             the screen pictures the manual copies into the
                       user's data folder (PNG data);
  HB_*.png             the template's fixed pictures (banner, title, the
                       installation steps and the screen overview).

The pictures are simple drawn window sketches of our own: a title bar, tool
rows, panels and a drawing area, coloured per picture so each one differs.

    python3 tools/manual_template.py
"""
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "install", "Data")

PALETTE = [
    (255, 255, 255), (236, 236, 236), (200, 200, 200), (120, 120, 120), (32, 32, 32),
    (0, 84, 150), (220, 232, 245), (255, 243, 191), (0, 150, 70), (200, 40, 40),
    (250, 180, 40), (140, 180, 220),
]


def png(width, height, pixels):
    """8-bit palette PNG of rows of palette indices."""
    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)
    plte = b"".join(bytes(c) for c in PALETTE)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0))
            + chunk(b"PLTE", plte)
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


class Canvas:
    def __init__(self, w, h, fill=0):
        self.w, self.h = w, h
        self.p = [[fill] * w for _ in range(h)]

    def rect(self, x, y, w, h, fill=None, edge=None):
        x2, y2 = min(self.w, x + w), min(self.h, y + h)
        x, y = max(0, x), max(0, y)
        if fill is not None:
            for yy in range(y, y2):
                row = self.p[yy]
                for xx in range(x, x2):
                    row[xx] = fill
        if edge is not None:
            for xx in range(x, x2):
                self.p[y][xx] = edge
                self.p[y2 - 1][xx] = edge
            for yy in range(y, y2):
                self.p[yy][x] = edge
                self.p[yy][x2 - 1] = edge

    def hline(self, x, y, w, colour):
        self.rect(x, y, w, 1, fill=colour)

    def vline(self, x, y, h, colour):
        self.rect(x, y, 1, h, fill=colour)

    def data(self):
        return png(self.w, self.h, self.p)


def window_sketch(name, w=480, h=300):
    """A program window: title bar, tool row, a side panel and a drawing with
    a rail, supports and loads, varied by the picture's name."""
    rnd = random.Random(name)
    c = Canvas(w, h, 1)
    c.rect(0, 0, w, h, edge=4)
    c.rect(1, 1, w - 2, 18, fill=5)
    for i in range(3):
        c.rect(w - 18 - i * 16, 5, 10, 10, fill=0)
    x = 6
    for _ in range(rnd.randint(6, 14)):
        c.rect(x, 24, 18, 18, fill=rnd.choice([2, 6, 11, 7]), edge=3)
        x += 22
    side = rnd.randint(90, 150)
    c.rect(4, 48, side, h - 56, fill=0, edge=3)
    for i in range(rnd.randint(4, 9)):
        c.hline(10, 60 + i * 18, side - 14, 2)
        c.rect(10, 54 + i * 18, rnd.randint(20, side - 20), 4, fill=3)
    dx = side + 10
    c.rect(dx, 48, w - dx - 4, h - 56, fill=0, edge=3)
    for gx in range(dx + 20, w - 8, 20):
        c.vline(gx, 50, h - 60, 6)
    for gy in range(60, h - 10, 20):
        c.hline(dx + 2, gy, w - dx - 8, 6)
    wall = dx + 20
    c.rect(wall, 60, 8, h - 80, fill=3)
    rail_y = rnd.randint(110, h - 90)
    c.rect(wall + 8, rail_y, w - wall - 40, 6, fill=5)
    for _ in range(rnd.randint(1, 4)):
        sx = rnd.randint(wall + 40, w - 50)
        c.rect(sx, 60, 4, rail_y - 60, fill=4)
        c.rect(sx - 6, rail_y + 6, 16, 10, fill=8)
    for _ in range(rnd.randint(1, 3)):
        lx = rnd.randint(wall + 30, w - 50)
        c.rect(lx, rail_y - 40, 3, 34, fill=9)
        c.rect(lx - 4, rail_y - 10, 11, 4, fill=9)
    return c.data()


def banner():
    c = Canvas(1200, 120, 5)
    for i in range(0, 1200, 40):
        c.rect(i, 100, 20, 20, fill=11)
    c.rect(0, 0, 1200, 8, fill=10)
    return c.data()


def title_picture():
    c = Canvas(300, 300, 0)
    c.rect(0, 0, 300, 300, edge=3)
    c.rect(30, 40, 16, 220, fill=3)
    c.rect(46, 120, 220, 14, fill=5)
    c.rect(46, 200, 220, 14, fill=5)
    for x in (100, 200):
        c.rect(x, 40, 6, 80, fill=4)
        c.rect(x, 134, 6, 66, fill=4)
    for x in (80, 140, 220):
        c.rect(x, 100, 30, 20, fill=11, edge=5)
        c.rect(x, 180, 30, 20, fill=7, edge=3)
    return c.data()


# ---- the template

def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def text(x, y, w, h, body, size=10, bold=False, align=None, stretch=True):
    a = f' x="{x}" y="{y}" width="{w}" height="{h}" size="{size}"'
    if bold:
        a += ' bold="true"'
    if align:
        a += f' align="{align}"'
    if stretch:
        a += ' stretch="true"'
    return f"      <text{a}>{esc(body)}</text>"


def picture(x, y, w, h, file):
    return f'      <picture x="{x}" y="{y}" width="{w}" height="{h}" file="{esc(file)}" keep-aspect="true" center="true"/>'


def band(height, objects):
    return "    <band height=\"%s\">\n%s\n    </band>" % (height, "\n".join(objects))


HEADER = """    <page-header height="12">
      <text x="0" y="0" width="140" height="6" size="9">[k_zeile]</text>
      <text x="140" y="0" width="50" height="6" size="9" align="right">[Date]</text>
      <line x1="0" y1="8" x2="190" y2="8" width="0.3"/>
    </page-header>
    <page-footer height="10">
      <line x1="0" y1="1" x2="190" y2="1" width="0.2"/>
      <text x="0" y="3" width="120" height="6" size="8">[f_zeile]</text>
      <text x="120" y="3" width="70" height="6" size="8" align="right">[seite] [Page] / [TotalPages#]</text>
    </page-footer>"""


def page(name, bands, header=True, visible=True):
    v = "" if visible else ' visible="false"'
    parts = [f'  <page name="{name}"{v}>']
    if header:
        parts.append(HEADER)
    parts += bands
    parts.append("  </page>")
    return "\n".join(parts)


def heading(var):
    return band(14, [text(0, 2, 190, 9, f"[{var}]", size=15, bold=True)])


def para(var, size=10, height=8):
    return band(height + 2, [text(0, 1, 190, height, f"[{var}]", size=size)])


def pic(file, height=70):
    return band(height + 4, [picture(20, 2, 150, height, file)])


def beside(left, right, split=60, size=10, height=8):
    return band(height + 2, [text(0, 1, split - 2, height, f"[{left}]", size=size),
                             text(split, 1, 190 - split, height, f"[{right}]", size=size)])


def columns(vars_, size=10, height=8):
    w = 190 / len(vars_)
    return band(height + 2, [text(round(i * w, 1), 1, round(w - 2, 1), height, f"[{v}]", size=size)
                             for i, v in enumerate(vars_)])


def labelled(pairs):
    """A caption in bold above each explanation."""
    out = []
    for caption, body in pairs:
        out.append(band(7, [text(0, 1, 190, 5, f"[{caption}]", size=10, bold=True)]))
        out.append(para(body))
    return out


def manual_pages():
    pages = [page("Daten", [], header=False, visible=False)]
    pages.append(page("P01", [
        band(250, [
            picture(0, 0, 190, 20, "HB_banner.png"),
            text(0, 28, 190, 10, "[handbuch]", size=16, bold=True, align="right", stretch=False),
            picture(0, 60, 90, 90, "HB_titel.png"),
            text(95, 80, 95, 20, "[kv]", size=36, bold=True, stretch=False),
            text(95, 104, 95, 8, "[ausgabe]", size=12, stretch=False),
            text(100, 230, 90, 6, "Zelmor Befestigungstechnik GmbH", size=9, align="right", stretch=False),
            text(100, 236, 90, 6, "[inhaber]", size=9, align="right", stretch=False),
        ])], header=False))
    pages.append(page("P02", [heading("inhalt"), para("verzeichnis", size=11)]))
    pages.append(page("P03", [
        heading("u001"), para("text001"),
        heading("u002"), para("text002"),
        beside("text003", "text004", split=40),
        heading("u003"), para("text006"), para("text007"),
        beside("text008", "text009", split=120),
    ]))
    pages.append(page("P04", [heading("u004"), para("text010", size=9)]))
    pages.append(page("P05", [heading("u005"), para("text011"), para("text012"), pic("HB_setup_1.png")]))
    pages.append(page("P06", [para("text013"), pic("HB_setup_2.png")]))
    pages.append(page("P07", [para("text014"), pic("HB_setup_3.png", 60), para("text015"), pic("HB_setup_4.png", 60)]))
    pages.append(page("P08", [para("text016"), pic("HB_setup_5.png")]))
    # The installed folders, continued from the page before.
    pages.append(page("P09", [pic("HB_setup_6.png", 120)]))
    pages.append(page("P10", [
        heading("u007"), para("text020"),
        beside("text021", "text022", split=120),
        para("text023"),
        columns(["text024", "text025", "text026"]),
    ]))
    pages.append(page("P11", [
        heading("u008"), para("text027"),
        pic("HB_screen.png", 90),
        columns(["text028", "text029", "text030", "text031"]),
        columns(["text032", "text033", "text034", "text035"]),
    ]))
    pages.append(page("P12", [
        band(8, [text(0, 1, 190, 6, "[text037]", size=12, bold=True)]),
        para("text038"), pic("[image140301]", 80), para("text039"),
        columns(["text043", "text044"]), columns(["text045", "text046"]),
        columns(["text047", "text048"]), columns(["text049", "text050"]),
    ]))
    pages.append(page("P13", [pic("HB_planes.png", 110), pic("HB_bearings.png", 110)]))
    pages.append(page("P14", [pic("HB_components.png", 110), pic("HB_catalogue.png", 110)]))
    pages.append(page("P15C", [
        para("text040"), para("text041"), para("text042"),
        band(84, [picture(0, 2, 92, 80, "[image01307]"), picture(98, 2, 92, 80, "[image01308]")]),
    ]))
    pages.append(page("P16", [para("text040"), para("text041"), para("text042"), pic("HB_planes.png", 90)]))
    pages.append(page("P17", [
        band(200, [picture((i % 3) * 64, (i // 3) * 66, 62, 62, f"[image013{i + 1:02d}]") for i in range(9)]),
        para("text051"), para("text052"),
    ]))
    pages.append(page("P18", [
        band(130, [picture((i % 3) * 64, (i // 3) * 66, 62, 62, f"[image014{i + 1:02d}]") for i in range(6)]),
        para("text053"), para("text054"),
    ]))
    pages.append(page("P19", [
        band(200, [picture((i % 4) * 48, (i // 4) * 50, 46, 46, f"[image015{i + 1:02d}]") for i in range(11)]),
        para("text055"), para("text056"), para("text057"),
    ]))
    pages.append(page("P20", [para("text058"), para("text059"), para("text060")]))
    pages.append(page("P21C", [
        para("text061"), para("text062"), para("text063"), para("text065"),
        para("text066"), para("text067"), para("text068"),
    ]))
    pages.append(page("P22", [
        para("text061"), para("text062"), para("text063"), para("text064"), para("text065"),
        para("text066"), para("text067"), para("text068"),
    ]))
    pages.append(page("P23", [heading("u009")] + labelled([
        ("text078", "text069"), ("text069", "text070"), ("text071", "text072"), ("text073", "text074"),
        ("text075", "text076"), ("text077", "text018_1")]) + [columns(["text079", "text080"])]))
    pages.append(page("P24", labelled([
        ("text081", "text082"), ("text083", "text084"), ("text085", "text086"), ("text087", "text088"),
        ("text089", "text090")])))
    pages.append(page("P25", labelled([("text091", "text092"), ("text092", "text093"), ("text094", "text095")])
                 + [beside("text096", "text097", split=90), columns(["text098", "text099"])]))
    pages.append(page("P26", [beside("text100", "text101", split=90)] + labelled([
        ("text102", "text103"), ("text104", "text105"), ("text106", "text107")])))
    pages.append(page("P27", labelled([("text108", "text109")])
                 + [para(f"text{n}") for n in range(110, 117)]))
    pages.append(page("P28", labelled([("text117", "text118")])
                 + [para(f"text{n}") for n in range(119, 126)]))
    pages.append(page("P29", labelled([("text126", "text127"), ("text128", "text129")])))
    pages.append(page("P30", [heading("u010"), para("text130", size=12), para("text131"), pic("HB_example_1.png")]))
    pages.append(page("P31", [para("text132", size=12), para("text133"), para("text134", size=12),
                              para("text135"), para("text136"), pic("HB_example_2.png")]))
    pages.append(page("P32", [para("text137", size=12), para("text138"), pic("HB_example_3.png"), para("text139")]))
    pages.append(page("P33", [para("text140", size=12), para("text141"), pic("HB_example_4.png"), para("text142")]))
    pages.append(page("P34", [para("text143", size=12), para("text144"), pic("HB_example_5.png"), para("text145")]))
    pages.append(page("P35", [para("text146", size=12), pic("HB_example_6.png")]))

    def module_page(name, heading_var, title_var, kinds, standards):
        bands = [heading(heading_var)] if heading_var else []
        if name == "P36":
            bands.append(para("text147"))
        bands.append(band(10, [text(0, 1, 60, 8, f"[{title_var}]", size=12, bold=True)]))
        bands.append(band(10, [text(60, 1, 60, 8, f"[{kinds}]", size=10),
                               text(120, 1, 70, 8, f"[{standards}]", size=10)]))
        return page(name, bands)

    pages.append(module_page("P36", "u011", "text148", "text149", "text150"))
    pages.append(module_page("P37", None, "text151", "text149", "text150"))
    pages.append(module_page("P38", None, "text152", "text153", "text154"))
    pages.append(module_page("P39", None, "text155", "text156", "text157"))
    pages.append(page("P40", [heading("u012"), pic("HB_catalogue.png", 120)]))
    return pages


def main():
    pages = manual_pages()
    assert len(pages) == 41, len(pages)
    xml = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<!-- The user manual. The first page is a hidden placeholder so that page n of the\n'
           '     manual is template page n: the help command shows and hides pages by that number.\n'
           '     Made by tools/manual_template.py. -->\n'
           "<report>\n" + "\n".join(pages) + "\n</report>\n")
    with open(os.path.join(OUT, "pontix_HB.xml"), "w", encoding="utf-8") as f:
        f.write(xml)
    names = ["S1_11_01", "S1_11_01C"]
    names += [f"S1_13_{i:02d}" for i in range(1, 10)]
    names += [f"S1_14_{i:02d}" for i in range(1, 7)]
    names += [f"S1_15_{i:02d}" for i in range(1, 12)]
    for n in names:
        with open(os.path.join(OUT, n + ".qxr"), "wb") as f:
            f.write(window_sketch(n))
    fixed = ["HB_setup_%d" % i for i in range(1, 7)] + ["HB_example_%d" % i for i in range(1, 7)]
    fixed += ["HB_screen", "HB_planes", "HB_bearings", "HB_components", "HB_catalogue"]
    for n in fixed:
        with open(os.path.join(OUT, n + ".png"), "wb") as f:
            f.write(window_sketch(n))
    with open(os.path.join(OUT, "HB_banner.png"), "wb") as f:
        f.write(banner())
    with open(os.path.join(OUT, "HB_titel.png"), "wb") as f:
        f.write(title_picture())


if __name__ == "__main__":
    main()
