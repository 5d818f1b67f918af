"""The frame-system text catalogues and part pictures of the older catalogue viewer.

Seven catalogues in DBLumdo_3: the six of the older viewer
("trastel_tptXX1.qxrdb" ...) and the planning program's frame-profile
catalogue "trastel_tptXX.qxrdb" in the layout of the first. Line 0 holds in
field 1 the number of lines that follow; line 1 the column titles; then one
part per line; every field ends with ";". Values stand as the viewer shows
them (decimal comma). Designations, article numbers and values come from the
frame-system tables of frames.py, so the catalogue files and the databases
agree. Beside them the twelve part pictures image_*.bmp (350 x 300,
run-length-encoded 8-bit bitmaps).
"""
import os
import struct

import frames

# The frame system's smallest profile: its German designation is shown in the
# user's language by the viewer.
SMALLEST = "TP T 80"
SMALLEST_GERMAN = "Tr\u00e4gerprofil " + SMALLEST



def comma(value, decimals=2):
    return f"{value:.{decimals}f}".replace(".", ",")


def line(fields):
    return "".join(f"{f};" for f in fields)


def catalogue(name, titles, parts):
    """The lines of one catalogue; field 0 of every table line is a running number."""
    lines = [line([name, len(parts) + 1])]
    lines.append(line(["0"] + titles))
    for i, p in enumerate(parts, start=1):
        lines.append(line([str(i)] + p))
    return lines


def rows_of(table_name):
    for t in frames.tables_sk1():
        if t.name == table_name:
            return [r for r in t.rows if r.get("Profil") not in (None, "-")]
    raise KeyError(table_name)


def profiles(name="trastel_tptXX1", german_smallest=True):
    titles = ["Profil", "Artikelnummer", "B [mm]", "H [mm]", "A [cm^2]", "S [mm]", "e [cm]", "fy [N/mm^2]",
              "G [kg/m]", "Wy [cm^3]", "Wz [cm^3]", "Iy [cm^4]", "Iz [cm^4]", "Wply [cm^3]", "Wplz [cm^3]",
              "iy [cm]", "iz [cm]", "It [cm^4]", "E [N/mm^2]", "Bemerkung"]
    parts = []
    for des, art, b, h, wall in frames.PROFILES:
        v = frames.profile_values(des, b, h, wall)
        shown = SMALLEST_GERMAN if german_smallest and des == SMALLEST else des
        parts.append([shown, art, str(b), str(h), comma(v["A"]), comma(wall), comma(v["e"]), "355",
                      comma(v["G"]), comma(v["Wy"]), comma(v["Wz"]), comma(v["Iy"]), comma(v["Iz"]),
                      comma(v["Wply"]), comma(v["Wplz"]), comma(v["iiy"]), comma(v["iiz"]), comma(v["It"]),
                      "210000", "Werte mit Lochung"])
    return catalogue(name, titles, parts)


def brackets(name, table, remark):
    titles = ["Profil", "Artikelnummer", "B [mm]", "A [mm]", "L [mm]", "D [mm]", "Grundplatte", "Profil",
              "-", "G [kg]", "Fn", "Fx", "Fq", "Mn", "Cn", "Cx", "Cq", "Cwn", "Material", "Oberfl\u00e4che"]
    if remark:
        titles.append("Bemerkung")
    fig = frames.CANTILEVER_FIGURES if remark else frames.BEAM_BRACKET_FIGURES
    loads = [str(fig["Fn"]), str(fig["Fx"]), str(fig["Fq"]), comma(fig["Mn"], 1), str(fig["Cn"]), str(fig["Cx"]),
             str(fig["Cq"]), str(fig["Cwn"])]
    parts = []
    for r in rows_of(table):
        p = [r["Profil"], r["Artikelnr"], str(r["B"]), str(r["H"]), str(r["L"]), "-", r["Grundplatte"], SMALLEST,
             "-", comma(r["G"])] + loads + ["S235JR", "feuerverzinkt"]
        if remark:
            p.append(f"Auskragl\u00e4nge {r['L']} mm")
        parts.append(p)
    return catalogue(name, titles, parts)


def end_adapters():
    titles = ["Profil", "Artikelnummer", "B [mm]", "A [mm]", "-", "D [mm]", "Grundplatte", "-", "-", "G [kg]",
              "Material", "Oberfl\u00e4che", "", "", "", "", "", "", "", ""]
    rows = rows_of("trastel_stat")
    # The viewer gives the dimensions by row: plain, end and angled adapter of
    # the 80 series, then plain and end adapter of the 100 series.
    order = ["STA T 80", "STA T 80-E", "STA T 80-A", "STA T 100", "STA T 100-E"]
    rows.sort(key=lambda r: order.index(r["Profil"]))
    parts = [[r["Profil"], r["Artikelnr"], "", "", "", "", r["Grundplatte"], "", "", comma(r["G"]), "S235JR",
              "feuerverzinkt", "", "", "", "", "", "", "", ""] for r in rows]
    return catalogue("trastel_statXX", titles, parts)


def holders():
    titles = ["Profil", "Artikelnummer", "B [mm]", "A [mm]", "D [mm]", "A [cm^2]", "A1 [mm]", "B1 [mm]", "-",
              "G [kg]", "Fn", "Fx", "Mn", "Cn", "Cx", "Cwn", "Material", "Oberfl\u00e4che", "", ""]
    parts = []
    for p in frames.WBD_PARTS:
        if p[0] < 10:
            parts.append([p[1], p[2], "", "", "", comma(p[5] * p[6] / 100, 1), "", "", "", comma(p[10]),
                          "", "", "", "", "", "", "S235JR", "feuerverzinkt", "", ""])
    return catalogue("trastel_wbdtXX", titles, parts)


def rail_adapters():
    titles = ["Profil", "Artikelnummer", "B [mm]", "A [mm]", "D [mm]", "-", "-", "-", "G [kg]", "Fn", "Fx",
              "Cn", "Cwn", "Material", "Oberfl\u00e4che", "", "", "", ""]
    parts = [[p[1], p[2], "", "", "", "", "", "", comma(p[10]), comma(p[3], 1), comma(p[4], 1), str(p[11]),
              str(p[12]), "S235JR", "feuerverzinkt", "", "", "", ""] for p in frames.WBD_PARTS if p[0] == 40]
    return catalogue("trastel_satXX", titles, parts)


def catalogues():
    return {
        # The planning program's frame-profile catalogue: the layout of the
        # viewer's profile catalogue, every profile under its designation.
        "trastel_tptXX.qxrdb": profiles("trastel_tptXX", german_smallest=False),
        "trastel_tptXX1.qxrdb": profiles(),
        "trastel_aktXX.qxrdb": brackets("trastel_aktXX", "trastel_akt", True),
        "trastel_tkotXX.qxrdb": brackets("trastel_tkotXX", "trastel_tkot", False),
        "trastel_statXX.qxrdb": end_adapters(),
        "trastel_wbdtXX.qxrdb": holders(),
        "trastel_satXX.qxrdb": rail_adapters(),
    }


# ------------------------------------------------------------------ pictures

W, H = 350, 300
WHITE, STEEL, EDGE = 0, 1, 2
PALETTE = [(255, 255, 255), (184, 196, 208), (32, 32, 32)]


def blank():
    return [[WHITE] * W for _ in range(H)]


def box(img, x0, y0, x1, y1, hollow=0):
    """A filled rectangle with a dark outline; `hollow` leaves an inner opening."""
    for y in range(max(0, y0), min(H, y1)):
        for x in range(max(0, x0), min(W, x1)):
            edge = x in (x0, x1 - 1) or y in (y0, y1 - 1)
            inner = hollow and x0 + hollow <= x < x1 - hollow and y0 + hollow <= y < y1 - hollow
            if inner:
                img[y][x] = EDGE if x in (x0 + hollow, x1 - hollow - 1) or y in (y0 + hollow, y1 - hollow - 1) \
                    else WHITE
            else:
                img[y][x] = EDGE if edge else STEEL


def profile_picture(b, h):
    img = blank()
    k = 200 / max(b, h)
    w, t = round(b * k), round(h * k)
    x0, y0 = (W - w) // 2, (H - t) // 2
    box(img, x0, y0, x0 + w, y0 + t, hollow=max(4, round(3 * k)))
    return img


def part_picture(kind):
    img = blank()
    if kind == "akt":
        box(img, 40, 60, 70, 240)
        box(img, 70, 120, 310, 170, hollow=6)
    elif kind == "tkot":
        box(img, 40, 200, 310, 230)
        box(img, 140, 80, 210, 200, hollow=6)
    elif kind.startswith("stat"):
        box(img, 120, 40, 230, 200, hollow=6)
        width = {"stat_1": 160, "stat_2": 60, "stat_3": 200}[kind]
        box(img, 175 - width // 2, 200, 175 + width // 2, 220)
    elif kind.startswith("wbdt"):
        box(img, 60, 40, 290, 60)
        box(img, 140, 60, 210, 240 if kind == "wbdt_1" else 160, hollow=6)
    else:
        box(img, 100, 120, 250, 150)
        box(img, 140, 150, 210, 260, hollow=6)
    return img


def rle8(img):
    data = bytearray()
    for row in reversed(img):
        i = 0
        while i < len(row):
            n = 1
            while i + n < len(row) and n < 255 and row[i + n] == row[i]:
                n += 1
            data += bytes((n, row[i]))
            i += n
        data += b"\x00\x00"
    data[-2:] = b"\x00\x01"
    palette = b"".join(bytes((b, g, r, 0)) for (r, g, b) in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 8, 1, len(data), 3780, 3780, len(PALETTE), len(PALETTE))
    return header + info + palette + bytes(data)


def pictures():
    out = {}
    # Each cross-section as its catalogue row gives it: B across, H up.
    files = {"810001": "image_tpt80.bmp", "810002": "image_tpt8030.bmp", "810003": "image_tpt100.bmp",
             "810004": "image_tpt100160.bmp"}
    for des, art, b, h, wall in frames.PROFILES:
        out[files[art]] = profile_picture(b, h)
    for name, kind in {"image_aktXX.bmp": "akt", "image_tkotXX.bmp": "tkot", "image_statXX_1.bmp": "stat_1",
                       "image_statXX_2.bmp": "stat_2", "image_statXX_3.bmp": "stat_3",
                       "image_wbdtXX_1.bmp": "wbdt_1", "image_wbdtXX_3.bmp": "wbdt_3",
                       "image_satXX.bmp": "sat"}.items():
        out[name] = part_picture(kind)
    return out


def write(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for name, lines in catalogues().items():
        # UTF-8 with byte-order mark and CR LF, as the program's text files.
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(b"\xef\xbb\xbf" + "".join(l + "\r\n" for l in lines).encode("utf-8"))
    for name, img in pictures().items():
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(rle8(img))
    print(f"{out_dir}: {len(catalogues())} frame catalogues, 12 pictures")
