#!/usr/bin/env python3
"""Product, category and tool-bar pictures of the catalogue viewer Lumdo2022.

Draws every picture the viewer names (rail hole patterns and cross-sections,
angle brackets with their dimension drawings, frame profiles, brackets and
end adapters, the category pictures) as a small palette PNG into
catalogue2022/pictures/, and writes pictures.qrc beside them. Rail
cross-sections come from the same geometry as the catalogue's section values
(tools/rail_pictures.py). The background is white: the viewer shows it
transparent.

    python3 tools/catalogue_pictures.py
"""
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "catalogue"))

import rail_pictures as RP  # noqa: E402
import frames as F  # noqa: E402
import rails as R  # noqa: E402

OUT = os.path.join(HERE, "..", "catalogue2022", "pictures")
W, H = 350, 250

WHITE, STEEL, EDGE, AXIS, DIM, DARK, LIGHT, HOLE = range(8)
PALETTE = [(255, 255, 255), (184, 196, 208), (32, 32, 32), (96, 96, 176), (200, 40, 40), (120, 132, 148),
           (225, 230, 236), (70, 70, 70)]


class Image:
    def __init__(self, w=W, h=H):
        self.w, self.h = w, h
        self.px = bytearray(w * h)

    def set(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = c

    def rect(self, x0, y0, x1, y1, fill=STEEL, edge=EDGE):
        x0, x1 = sorted((round(x0), round(x1)))
        y0, y1 = sorted((round(y0), round(y1)))
        for y in range(max(0, y0), min(self.h, y1 + 1)):
            row = y * self.w
            for x in range(max(0, x0), min(self.w, x1 + 1)):
                on_edge = x in (x0, x1) or y in (y0, y1)
                if on_edge and edge is not None:
                    self.px[row + x] = edge
                elif fill is not None:
                    self.px[row + x] = fill

    def line(self, x0, y0, x1, y1, c=EDGE, width=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        r = width // 2
        for i in range(n + 1):
            x = round(x0 + (x1 - x0) * i / n)
            y = round(y0 + (y1 - y0) * i / n)
            for dy in range(-r, width - r):
                for dx in range(-r, width - r):
                    self.set(x + dx, y + dy, c)

    def polygon(self, pts, fill=STEEL, edge=EDGE):
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            xs = []
            for i in range(len(pts)):
                (ax, ay), (bx, by) = pts[i], pts[(i + 1) % len(pts)]
                if (ay <= y < by) or (by <= y < ay):
                    xs.append(ax + (y - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(round(a), round(b) + 1):
                    self.set(x, y, fill)
        if edge is not None:
            for i in range(len(pts)):
                (ax, ay), (bx, by) = pts[i], pts[(i + 1) % len(pts)]
                self.line(ax, ay, bx, by, edge)

    def circle(self, cx, cy, r, fill=WHITE, edge=EDGE):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if d <= r - 1 and fill is not None:
                    self.set(x, y, fill)
                elif d <= r + 0.5 and edge is not None and d > r - 1:
                    self.set(x, y, edge)

    def slot(self, cx, cy, length, width, vertical=False):
        """An elongated hole."""
        if vertical:
            self.rect(cx - width / 2, cy - length / 2 + width / 2, cx + width / 2, cy + length / 2 - width / 2,
                      fill=WHITE, edge=None)
            self.circle(cx, cy - length / 2 + width / 2, width / 2, fill=WHITE, edge=None)
            self.circle(cx, cy + length / 2 - width / 2, width / 2, fill=WHITE, edge=None)
        else:
            self.rect(cx - length / 2 + width / 2, cy - width / 2, cx + length / 2 - width / 2, cy + width / 2,
                      fill=WHITE, edge=None)
            self.circle(cx - length / 2 + width / 2, cy, width / 2, fill=WHITE, edge=None)
            self.circle(cx + length / 2 - width / 2, cy, width / 2, fill=WHITE, edge=None)

    def blit(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                c = other.px[y * other.w + x]
                if c != WHITE:
                    self.set(ox + x, oy + y, c)

    def png(self):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            raw += self.px[y * self.w:(y + 1) * self.w]

        def chunk(kind, data):
            c = struct.pack(">I", len(data)) + kind + data
            return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        return (b"\x89PNG\r\n\x1a\n"
                + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 3, 0, 0, 0))
                + chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE))
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


# A small digit font (3 x 5 cells), for the sizes on dimension drawings.
DIGITS = {
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
    "x": ["000", "101", "010", "101", "000"], "M": ["101", "111", "111", "101", "101"],
    "/": ["001", "001", "010", "100", "100"], "-": ["000", "000", "111", "000", "000"],
    "F": ["111", "100", "110", "100", "100"], "E": ["111", "100", "110", "100", "111"],
    "A": ["010", "101", "111", "101", "101"],
}


def text(img, x, y, s, c=DIM, scale=2):
    for ch in s:
        glyph = DIGITS.get(ch)
        if glyph:
            for gy, row in enumerate(glyph):
                for gx, bit in enumerate(row):
                    if bit == "1":
                        for sy in range(scale):
                            for sx in range(scale):
                                img.set(x + gx * scale + sx, y + gy * scale + sy, c)
        x += 4 * scale


def text_width(s, scale=2):
    return len(s) * 4 * scale - scale


def arrow_h(img, x0, x1, y, label=""):
    """A horizontal dimension line with arrow heads and its size above."""
    img.line(x0, y, x1, y, DIM)
    for x, d in ((x0, 1), (x1, -1)):
        img.line(x, y, x + 6 * d, y - 3, DIM)
        img.line(x, y, x + 6 * d, y + 3, DIM)
        img.line(x, y - 6, x, y + 6, DIM)
    if label:
        text(img, round((x0 + x1) / 2 - text_width(label) / 2), y - 14, label)


def arrow_v(img, x, y0, y1, label=""):
    img.line(x, y0, x, y1, DIM)
    for y, d in ((y0, 1), (y1, -1)):
        img.line(x, y, x - 3, y + 6 * d, DIM)
        img.line(x, y, x + 3, y + 6 * d, DIM)
        img.line(x - 6, y, x + 6, y, DIM)
    if label:
        text(img, x + 6, round((y0 + y1) / 2 - 5), label)


def force(img, x, y, dx, dy, length=40):
    """A load arrow ending at (x, y), pointing along (dx, dy)."""
    sx, sy = x - dx * length, y - dy * length
    img.line(sx, sy, x, y, DIM, 3)
    px, py = -dy, dx
    img.polygon([(x, y), (x - dx * 10 + px * 5, y - dy * 10 + py * 5),
                 (x - dx * 10 - px * 5, y - dy * 10 - py * 5)], fill=DIM, edge=DIM)


# --------------------------------------------------------------- rails

def rail_section(designation, alu27=False):
    """The rail's cross-section, centred, with its centre lines."""
    size, _, suffix = designation.partition(" ")
    rail = R.rail_from(size + (" D" if suffix == "D" else ""))
    if alu27:
        rail = R.Rail(27, rail.h, 1.5)
    RP.SIZE = 240
    pic = RP.draw(rail)
    img = Image()
    ox = (W - 240) // 2
    for y in range(240):
        for x in range(240):
            c = pic[y][x]
            if c:
                img.set(ox + x, 5 + y, {1: STEEL, 2: EDGE, 3: AXIS}[c])
    return img


def hole_pattern(n):
    """The back of a rail seen from behind: slots by hole pattern n."""
    img = Image()
    img.rect(20, 85, 330, 165, fill=STEEL)
    step = {1: 50, 2: 50, 3: 50, 4: 100, 5: 25}[n]
    x = 45
    while x < 320:
        if n == 5:
            img.slot(x, 125, 14, 7)
        elif n == 1:
            img.circle(x, 125, 6)
        else:
            img.slot(x, 125, 30, 11)
            if n in (3, 4):
                img.circle(x + step / 2, 125, 5)
        x += step
    arrow_h(img, 45, 45 + step, 70, str(step))
    return img


def rail_names():
    """Hole patterns and cross-section names of the rails with pictures."""
    out = {}
    designations = [
        "27/15", "27/18", "27/30", "41/21/1,5", "41/41/1,5", "41/21/2,0", "41/41/2,0", "41/62/2,0",
        "41/21/2,5", "41/41/2,5", "41/52/2,5", "41/62/2,5", "41/62/3,0", "41-75/75/3,0",
        "41/21/2,0 D", "41/21/2,5 D", "41/41/2,0 D", "41/41/2,5 D", "41/62/2,0 D", "41/62/2,5 D",
        "41/62/3,0 D", "41-75/75/3,0 D", "41-75/100/2,5 D",
    ]
    for d in designations:
        size, _, suffix = d.partition(" ")
        parts = size.split("/")
        if parts[0] == "27":
            key = f"NC_27_{parts[1]}"
        elif parts[0] == "41-75":
            key = f"NC_41_75{parts[1]}"
        else:
            key = f"NC_41_{parts[1]}{parts[2].replace(',', '')}"
        out[key + ("D" if suffix == "D" else "")] = (d, False)
    out["NC_27_42AL"] = ("27/42", True)
    # Cross-sections of rails the table has no row for.
    out["NC_27_42"] = ("27/42", False)
    out["NC_27_15AL"] = ("27/15", True)
    out["NC_41_3120D"] = ("41/31/2,0 D", False)
    out["NC_41_7565"] = ("41-75/65/3,0", False)
    return out


# ------------------------------------------------------ angle brackets

WK_SIZES = [(100, 100), (150, 150), (200, 200), (300, 200), (200, 300), (550, 350), (725, 400), (880, 450)]


def angle_bracket(a, b, dims=False):
    img = Image()
    k = min(250 / a, 190 / b)
    x0, y0 = 60, 30
    t = 12
    img.rect(x0, y0, x0 + t, y0 + b * k, fill=STEEL)                 # wall leg
    img.rect(x0 + t, y0, x0 + a * k, y0 + t, fill=STEEL)             # arm
    img.polygon([(x0 + t, y0 + t), (x0 + t + 0.6 * a * k, y0 + t), (x0 + t, y0 + 0.6 * b * k)], fill=LIGHT)
    for i in range(3):
        img.slot(x0 + t + (i + 0.5) * (a * k - t) / 3, y0 + t / 2, 14, 6)
    img.circle(x0 + t / 2, y0 + b * k * 0.4, 4)
    img.circle(x0 + t / 2, y0 + b * k * 0.8, 4)
    if dims:
        arrow_h(img, x0, x0 + a * k, y0 + b * k + 18, str(a))
        arrow_v(img, x0 - 25, y0, y0 + b * k, "")
        text(img, 6, round(y0 + b * k / 2 - 5), str(b))
    return img


# ------------------------------------------------------- frame system

def frame_profile(w, h):
    img = Image()
    k = 170 / max(w, h)
    bw, bh = w * k, h * k
    x0, y0 = (W - bw) / 2, (H - bh) / 2
    img.rect(x0, y0, x0 + bw, y0 + bh, fill=STEEL)
    t = max(6, 3 * k)
    img.rect(x0 + t, y0 + t, x0 + bw - t, y0 + bh - t, fill=WHITE)
    gap = min(bw, bh) * 0.3
    for side in range(4):
        cx, cy = x0 + bw / 2, y0 + bh / 2
        if side == 0:
            img.rect(cx - gap / 2, y0, cx + gap / 2, y0 + t, fill=WHITE, edge=None)
        elif side == 1:
            img.rect(cx - gap / 2, y0 + bh - t, cx + gap / 2, y0 + bh, fill=WHITE, edge=None)
        elif side == 2:
            img.rect(x0, cy - gap / 2, x0 + t, cy + gap / 2, fill=WHITE, edge=None)
        else:
            img.rect(x0 + bw - t, cy - gap / 2, x0 + bw, cy + gap / 2, fill=WHITE, edge=None)
    img.line(x0 - 15, y0 + bh / 2, x0 + bw + 15, y0 + bh / 2, AXIS)
    img.line(x0 + bw / 2, y0 - 15, x0 + bw / 2, y0 + bh + 15, AXIS)
    return img


def bracket_view(beam):
    img = Image()
    img.rect(40, 30, 70, 220, fill=STEEL)                           # base plate
    if beam:
        img.polygon([(70, 60), (300, 105), (300, 145), (70, 190)], fill=STEEL)
    else:
        img.rect(70, 100, 310, 150, fill=STEEL)                      # profile arm
        img.rect(80, 110, 300, 140, fill=LIGHT)
    for y in (50, 200):
        img.circle(55, y, 6)
    return img


def base_plate(width, height, holes, label):
    img = Image()
    k = 150 / max(width, height)
    bw, bh = width * k, height * k
    x0, y0 = (W - bw) / 2, (H - bh) / 2 + 10
    img.rect(x0, y0, x0 + bw, y0 + bh, fill=STEEL)
    for fx, fy in holes:
        img.circle(x0 + fx * bw, y0 + fy * bh, 7)
    arrow_h(img, x0, x0 + bw, y0 - 18, str(width))
    arrow_v(img, x0 + bw + 20, y0, y0 + bh, str(height))
    text(img, 10, 228, label)
    return img


def load_diagram(beam):
    img = bracket_view(beam)
    force(img, 290, 95, 0, 1, 50)
    force(img, 255, 125, 1, 0, 45)
    img.line(150, 230, 190, 230, DIM, 2)
    text(img, 10, 228, "F")
    return img


def end_adapter(variant):
    img = Image()
    img.rect(60, 40, 90, 210, fill=STEEL)
    img.rect(90, 95, 290, 155, fill=STEEL)
    img.rect(100, 105, 280, 145, fill=LIGHT)
    if variant == 1:
        img.rect(290, 80, 305, 170, fill=STEEL)          # end plate
    if variant == 2:
        img.rect(150, 155, 230, 175, fill=DARK)          # adapter lug
    for y in (60, 190):
        img.circle(75, y, 6)
    text(img, 10, 228, ["", "E", "A"][variant])
    return img


# -------------------------------------------------- category pictures

def cantilever(dims=False):
    img = Image()
    img.rect(30, 20, 60, 230, fill=STEEL)
    img.rect(60, 95, 320, 135, fill=STEEL)
    img.rect(70, 103, 315, 127, fill=LIGHT)
    for y in (45, 205):
        img.circle(45, y, 7)
    for x in range(95, 320, 45):
        img.slot(x, 115, 18, 7)
    if dims:
        arrow_h(img, 60, 320, 165, "300")
        arrow_v(img, 335, 95, 135, "")
        arrow_v(img, 15, 20, 230, "")
    return img


def support():
    img = Image()
    img.rect(160, 20, 190, 200, fill=STEEL)
    img.rect(168, 28, 182, 192, fill=LIGHT)
    img.rect(120, 200, 230, 215, fill=STEEL)
    for x in (135, 215):
        img.circle(x, 207, 4)
    return img


def mounting_angle():
    img = Image()
    img.polygon([(90, 60), (110, 60), (110, 170), (260, 170), (260, 190), (90, 190)], fill=STEEL)
    img.circle(100, 110, 6)
    img.circle(200, 180, 6)
    return img


def support_bracket():
    img = Image()
    img.rect(40, 40, 60, 210, fill=STEEL)
    img.rect(60, 190, 300, 210, fill=STEEL)
    img.polygon([(60, 60), (75, 60), (300, 185), (300, 190), (280, 190)], fill=DARK)
    return img


def support_element(dims=False):
    img = Image()
    img.rect(120, 190, 230, 210, fill=STEEL)
    img.polygon([(140, 190), (210, 190), (190, 60), (160, 60)], fill=STEEL)
    img.rect(150, 40, 200, 60, fill=DARK)
    if dims:
        arrow_v(img, 250, 40, 210, "")
        arrow_h(img, 120, 230, 228, "")
    return img


def strut():
    img = Image()
    img.line(70, 200, 280, 60, EDGE, 12)
    img.line(70, 200, 280, 60, STEEL, 8)
    img.rect(40, 190, 90, 215, fill=STEEL)
    img.rect(260, 40, 310, 65, fill=STEEL)
    img.circle(65, 202, 5)
    img.circle(285, 52, 5)
    return img


def joint():
    img = Image()
    img.rect(80, 150, 270, 170, fill=STEEL)
    img.polygon([(150, 150), (200, 150), (190, 80), (160, 80)], fill=STEEL)
    img.circle(175, 90, 18, fill=STEEL)
    img.circle(175, 90, 7, fill=DARK)
    return img


def holder(dims=False):
    img = Image()
    img.rect(60, 180, 290, 200, fill=STEEL)        # base plate on the ceiling side
    img.rect(130, 60, 145, 180, fill=STEEL)        # flanks
    img.rect(205, 60, 220, 180, fill=STEEL)
    for x in (90, 260):
        img.circle(x, 190, 6)
    img.circle(175, 100, 7)
    if dims:
        arrow_h(img, 60, 290, 225, "")
        arrow_v(img, 310, 60, 200, "")
    return img


def threaded_rod():
    img = Image(56, 26)
    img.rect(4, 9, 52, 17, fill=STEEL)
    for x in range(6, 52, 4):
        img.line(x, 9, x + 3, 17, EDGE)
    return img


def small(picture, w=56, h=26):
    """A picture shrunk to a tool-bar button by sampling."""
    out = Image(w, h)
    k = max(picture.w / w, picture.h / h)
    for y in range(h):
        for x in range(w):
            sx, sy = int((x + 0.5) * k + (picture.w - w * k) / 2), int((y + 0.5) * k + (picture.h - h * k) / 2)
            if 0 <= sx < picture.w and 0 <= sy < picture.h:
                out.px[y * w + x] = picture.px[sy * picture.w + sx]
    return out


def pictures():
    p = {}
    for n in range(1, 6):
        p[f"NC_Loch_0{n}"] = hole_pattern(n)
    for name, (d, alu27) in rail_names().items():
        p[name] = rail_section(d, alu27)
    for a, b in WK_SIZES:
        p[f"WK_{a}_{b}"] = angle_bracket(a, b)
        p[f"WK_{a}_{b}_bm"] = angle_bracket(a, b, dims=True)
    # Named by the designation's sizes, drawn as the catalogue row stands:
    # B across, H up (the 80/30 upright about its strong axis).
    for des, art, b, h, wall in F.PROFILES:
        sizes = des.split()[-1].split("/")
        p[f"TPT_{sizes[0]}_{sizes[-1]}"] = frame_profile(b, h)
    p["AKT_01"] = bracket_view(False)
    p["AKT_02"] = base_plate(80, 190, [(0.5, 0.12), (0.5, 0.88)], "M10")
    p["AKT_03"] = load_diagram(False)
    p["TKOT_01"] = bracket_view(True)
    p["TKOT_02"] = base_plate(170, 135, [(0.15, 0.2), (0.85, 0.2), (0.15, 0.8), (0.85, 0.8)], "M12")
    p["TKOT_03"] = load_diagram(True)
    for i in range(3):
        p[f"STAT_0{i + 1}"] = end_adapter(i)
    p["STAT_04"] = base_plate(160, 50, [(0.15, 0.5), (0.85, 0.5)], "M10")
    p["STAT_05"] = base_plate(60, 50, [(0.5, 0.5)], "M10")
    p["STAT_06"] = base_plate(180, 62, [(0.12, 0.5), (0.88, 0.5)], "M12")
    p["AK_01"] = cantilever()
    p["AK_02"] = cantilever(dims=True)
    p["FDS_01"] = support()
    p["MWinkel"] = mounting_angle()
    p["SK_01"] = support_bracket()
    p["SMD_01"] = support_element()
    p["SMD_02"] = support_element(dims=True)
    p["SStrebe"] = strut()
    p["UG"] = joint()
    p["WBD_01"] = holder()
    p["WBD_02"] = holder(dims=True)
    p["TB_GW"] = threaded_rod()
    p["TB_MS"] = small(rail_section("41/41/2,0"))
    p["TB_WK"] = small(angle_bracket(200, 200))
    return p


def main():
    os.makedirs(OUT, exist_ok=True)
    for f in os.listdir(OUT):
        if f.endswith(".png"):
            os.remove(os.path.join(OUT, f))
    names = []
    for name, img in sorted(pictures().items()):
        # Stored in upper case; the viewer finds them in any case.
        file = name.upper() + ".png"
        with open(os.path.join(OUT, file), "wb") as f:
            f.write(img.png())
        names.append(file)
    with open(os.path.join(OUT, "pictures.qrc"), "w", encoding="utf-8", newline="\n") as f:
        f.write("<!-- Written by tools/catalogue_pictures.py. -->\n<RCC>\n  <qresource prefix=\"/catalogue\">\n")
        for n in names:
            f.write(f"    <file>{n}</file>\n")
        f.write("  </qresource>\n</RCC>\n")
    total = sum(os.path.getsize(os.path.join(OUT, n)) for n in names)
    print(f"{len(names)} pictures, {total // 1024} KB, in {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
