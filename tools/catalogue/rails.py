"""Mounting rails: NC_21 (current and 2009 archive), NC_10, NC05_10, NC03_10, AK03_10."""
import sections as S
from sqlwriter import Table

STEEL = 7850e-6   # kg per mm^2 and m
ALU = 2700e-6
FINISH = "ZnMg"   # short name of the high-corrosion-protection finish

RAIL_COLUMNS = [
    ("ID", "I", "group order; the rail form draws separators under fixed IDs"),
    ("Sort", "I", "list order of the catalogue programs"),
    ("Montageschiene", "T", "designation width/height[/wall] [D|ALU|ungelocht]"),
    ("Auswahl", "T", "NCS strip-galvanised, NCT high-corrosion finish, NCE stainless, NCA aluminium, NCP extra"),
    ("Archiv", "T", "'0' current, '2009' archive (text: the statements compare with '0')"),
    ("HBemessung", "T", "fire design class HB, HBN, HBS; '-' none"),
    ("Traverse", "I", "> 0: usable as duct traverse, value = order"),
    ("Artikelnr", "T", "six digits"),
    ("Oberfl", "T", "finish"),
    ("Material", "T", ""),
    ("L", "T", "stock length in m (text, compared with L > 2)"),
    ("Fy", "T", "yield strength N/mm^2, three digits, '*' = raised by cold working"),
    ("EM", "R", "modulus of elasticity N/mm^2"),
    ("B", "R", "section width mm"),
    ("H", "R", "section height mm (double rails: both)"),
    ("A", "R", "area cm^2"),
    ("E", "R", "centroid distance from the back cm"),
    ("G", "R", "weight kg/m"),
    ("Iy", "R", "cm^4"), ("Wy", "R", "cm^3"), ("Wply", "R", "cm^3"),
    ("Iz", "R", "cm^4"), ("Wz", "R", "cm^3"), ("Wplz", "R", "cm^3"),
    ("It", "R", "torsion constant sum(b t^3 / 3), cm^4"),
    ("Yi", "R", "radius of gyration about y, cm"),
    ("Zi", "R", "radius of gyration about z, cm"),
    ("Fmax", "R", "permissible point load on the lips kN"),
    ("Mq", "R", "permissible lip bending moment Nm"),
    ("Grafik", "I", "picture number (cross-section)"),
    ("Lochbild", "I", "picture number (hole pattern)"),
]

# Lip capacity by wall thickness: point load kN and lip moment Nm.
LIP = {1.25: (1.5, 12), 1.5: (2.5, 18), 2.0: (4.5, 32), 2.5: (6.0, 45), 3.0: (8.0, 62)}


def wall_text(t):
    return f"{t:.1f}".replace(".", ",")


class Rail:
    def __init__(self, width, h, t, suffix="", wide=False, alu=False):
        self.width, self.h, self.t, self.suffix, self.wide, self.alu = width, h, t, suffix, wide, alu

    @property
    def double(self):
        return self.suffix == "D"

    def designation(self):
        if self.wide:
            base = f"41-75/{self.h}/{wall_text(self.t)}"
        elif self.width == 27:
            base = f"27/{self.h}"
        else:
            base = f"41/{self.h}/{wall_text(self.t)}"
        return f"{base} {self.suffix}" if self.suffix else base

    def b(self):
        return 75 if self.wide else self.width

    def section(self):
        opening = 12 if self.width == 27 else 22
        lip = 4 if self.width == 27 else 7
        single = S.rect_section(S.channel_rects(self.b(), self.h, self.t, opening, lip))
        s = S.double_section(single, self.h) if self.double else single
        return S.to_catalogue(s)

    def values(self):
        s = self.section()
        fmax, mq = LIP[self.t]
        if self.alu:
            fmax, mq = fmax / 2, mq / 2
        return {
            "Montageschiene": self.designation(),
            "B": self.b(), "H": self.h * (2 if self.double else 1),
            "A": s["A"], "E": s["e"], "G": s["A"] * 100 * (ALU if self.alu else STEEL),
            "Iy": s["Iy"], "Wy": s["Wy"], "Wply": s["Wply"],
            "Iz": s["Iz"], "Wz": s["Wz"], "Wplz": s["Wplz"],
            "It": s["It"], "Yi": s["i_y"], "Zi": s["i_z"],
            "Fmax": fmax, "Mq": mq,
        }


# Current programme, in list order. (rail, Auswahl)
NARROW = [Rail(27, 15, 1.25), Rail(27, 18, 1.25), Rail(27, 30, 1.5)]
SERIES_41 = [Rail(41, 21, 1.5), Rail(41, 41, 1.5),
             Rail(41, 21, 2.0), Rail(41, 41, 2.0), Rail(41, 41, 2.0, "ungelocht"), Rail(41, 62, 2.0),
             Rail(41, 21, 2.5), Rail(41, 41, 2.5), Rail(41, 52, 2.5), Rail(41, 62, 2.5),
             Rail(41, 62, 3.0)]
WIDE = [Rail(41, 65, 3.0, wide=True)]
DOUBLES = [Rail(41, 21, 2.0, "D"), Rail(41, 41, 2.0, "D"), Rail(41, 62, 2.0, "D"),
           Rail(41, 21, 2.5, "D"), Rail(41, 41, 2.5, "D"), Rail(41, 62, 2.5, "D"),
           Rail(41, 62, 3.0, "D"),
           Rail(41, 65, 3.0, "D", wide=True), Rail(41, 75, 3.0, "D", wide=True)]
ALUMINIUM = [Rail(27, 42, 2.0, "ALU", alu=True), Rail(41, 31, 2.0, "ALU", alu=True)]
STAINLESS = [Rail(41, 21, 2.0), Rail(41, 41, 2.0), Rail(41, 21, 2.5), Rail(41, 41, 2.5),
             Rail(41, 62, 2.5), Rail(41, 41, 2.5, "D"), Rail(41, 62, 2.5, "D")]
FINISHED = [Rail(41, 21, 2.0), Rail(41, 41, 2.0), Rail(41, 41, 2.5), Rail(41, 62, 2.5),
            Rail(41, 62, 3.0), Rail(41, 41, 2.5, "D"), Rail(41, 62, 2.5, "D")]
EXTRA = [Rail(41, 52, 3.0), Rail(41, 82, 3.0)]

EXCLUDED_ARTICLE = "210105"   # the unperforated rail: no rods can pass it
SPECIAL_ARTICLES = ("219001", "219002")

COLD_WORKED = {"41/41/2,5", "41/62/2,5", "41/41/2,5 D", "41/62/2,5 D", "41/52/2,5"}


def fire_class(rail):
    if rail.alu:
        return "-"
    if rail.width == 27:
        return "HBN"
    if rail.t == 1.5:
        return "HBS"
    return "HB"


def hole_picture(rail):
    if rail.width == 27:
        return 5
    return {1.5: 1, 2.0: 3, 2.5: 3, 3.0: 7}.get(rail.t, 9)


def current_rails():
    """(rail, Auswahl, Artikelnr, Material, Oberfl, Fy, EM) in list order."""
    rows = []
    n = 0

    def add(rail, auswahl, material, finish, fy, em, article=None):
        nonlocal n
        n += 1
        art = article or f"21{n:04d}"
        rows.append((rail, auswahl, art, material, finish, fy, em))

    for r in NARROW + SERIES_41 + WIDE + DOUBLES:
        fy = "275*" if r.designation() in COLD_WORKED else "235"
        add(r, "NCS", "S235JR, bandverzinkt", "bandverzinkt", fy, 210000)
    for r in FINISHED:
        fy = "275*" if r.designation() in COLD_WORKED else "235"
        add(r, "NCT", f"S235JR, {FINISH}", FINISH, fy, 210000)
    for r in STAINLESS:
        add(r, "NCE", "Edelstahl V4A", "V4A", "240", 170000)
    for r in ALUMINIUM:
        add(r, "NCA", "Aluminium", "blank", "160", 70000)
    for r, art in zip(EXTRA, SPECIAL_ARTICLES):
        add(r, "NCP", "S235JR, bandverzinkt", "bandverzinkt", "235", 210000, art)
    return rows


ARCHIVE_2009 = [Rail(41, 21, 2.0), Rail(41, 41, 2.0), Rail(41, 41, 2.5), Rail(41, 62, 2.5),
                Rail(41, 41, 2.5, "D"), Rail(27, 18, 1.25)]


def nc_21():
    t = Table("NC_21", "mounting rails, current ('0') and archive ('2009') programme", RAIL_COLUMNS,
              "Pontix rail form, duct, ceiling suspension, statics; Lumdo2022; Lumdo2014")
    rows = current_rails()
    # The excluded article is the unperforated rail.
    for i, row in enumerate(rows):
        if row[0].suffix == "ungelocht" and row[1] == "NCS":
            rows[i] = row[:2] + (EXCLUDED_ARTICLE,) + row[3:]
    traverse = 0
    for i, (rail, auswahl, art, material, finish, fy, em) in enumerate(rows, start=1):
        v = rail.values()
        is_traverse = auswahl in ("NCS", "NCT") and rail.width == 41 and rail.t >= 2.0 \
            and rail.h >= 41 and rail.suffix in ("", "D")
        if is_traverse:
            traverse += 1
        t.add(ID=i, Sort=i * 10, Auswahl=auswahl, Archiv="0", HBemessung=fire_class(rail),
              Traverse=traverse if is_traverse else 0, Artikelnr=art, Oberfl=finish,
              Material=material, L="3" if rail.width == 27 else "6", Fy=fy, EM=em,
              Grafik=100 + i, Lochbild=hole_picture(rail), **v)
    base = len(rows)
    for j, rail in enumerate(ARCHIVE_2009, start=1):
        v = rail.values()
        t.add(ID=base + j, Sort=(base + j) * 10, Auswahl="NCS", Archiv="2009",
              HBemessung="HB" if rail.width == 41 else "HBN", Traverse=0,
              Artikelnr=f"20{j:04d}", Oberfl="bandverzinkt", Material="S235JR, bandverzinkt",
              L="6", Fy="235", EM=210000, Grafik=0, Lochbild=hole_picture(rail), **v)
    return t


def nc_10():
    """The older rail table: same layout, current rows only."""
    t = Table("NC_10", "mounting rails of the earlier catalogue layout (window-definition statements)",
              RAIL_COLUMNS, "Pontix design-time queries ADOQuery_SK_NC, ADOQuery_SK_FDS")
    src = nc_21()
    for row in src.rows:
        if row["Archiv"] == "0" and row["Auswahl"] != "NCP":
            t.add(**row)
    return t


def nc05_10():
    t = Table("NC05_10", "mounting rails as placed by the rail element form (MS)", [
        ("ID", "I", ""), ("Montageschiene", "T", "designation; profile dimension in characters 4-5 or 7-8"),
        ("Material", "T", "S235JR, bandverzinkt / S235JR, tauchverzinkt / Edelstahl V4A"),
        ("Materialalt", "I", "material code 0, 1, 2"),
        ("L", "T", "stock length m"), ("Artikelnr", "T", ""),
        ("Wy", "R", "cm^3"), ("Wz", "R", "cm^3"), ("Iy", "R", "cm^4"), ("Iz", "R", "cm^4"),
        ("G", "R", "kg/m"), ("A", "R", "cm^2"), ("Yi", "R", "cm"), ("Zi", "R", "cm"),
        ("EM", "R", "N/mm^2"), ("Fy", "T", "N/mm^2"), ("Wply", "R", "cm^3"), ("Wplz", "R", "cm^3"),
    ], "Pontix rail placement, fixed points")
    mats = [("S235JR, bandverzinkt", 0, 210000, "235"), ("S235JR, tauchverzinkt", 1, 210000, "235"),
            ("Edelstahl V4A", 2, 170000, "240")]
    n = 0
    for material, code, em, fy in mats:
        for r in [Rail(41, 21, 2.0), Rail(41, 41, 2.5), Rail(41, 62, 2.5), Rail(41, 41, 2.5, "D")]:
            n += 1
            v = r.values()
            t.add(ID=n, Montageschiene=v["Montageschiene"], Material=material, Materialalt=code,
                  L="6", Artikelnr=f"22{n:04d}", Wy=v["Wy"], Wz=v["Wz"], Iy=v["Iy"], Iz=v["Iz"],
                  G=v["G"], A=v["A"], Yi=v["Yi"], Zi=v["Zi"], EM=em, Fy=fy,
                  Wply=v["Wply"], Wplz=v["Wplz"])
    return t


# Older programme: designations width/height/wall with a point, as the duct and
# the element forms of the first releases wrote them.
LEGACY = [(27, 15, 1.25), (27, 18, 1.25), (27, 30, 1.50), (40, 22, 1.70), (40, 38, 2.00),
          (40, 45, 2.25), (40, 45, 3.00), (50, 40, 3.00), (40, 62, 3.00), (75, 65, 3.00),
          (75, 75, 3.00)]


def legacy_rails():
    out = []
    for w, h, t in LEGACY:
        out.append((f"{w}/{h}/{t:.2f}".replace(".", ","), w, h, t, False))
    for w, h, t in LEGACY[1:]:
        out.append((f"{w}/{h}/{t:.2f} D".replace(".", ","), w, h, t, True))
    return out


def legacy_values(w, h, t, double):
    opening = 12 if w == 27 else 22
    single = S.rect_section(S.channel_rects(w, h, t, opening, 4 if w == 27 else 7))
    s = S.to_catalogue(S.double_section(single, h) if double else single)
    return s


def nc03_10():
    t = Table("NC03_10", "rail section values of the earlier programme", [
        ("ID", "I", ""), ("Montageschiene", "T", ""), ("Iy", "R", "cm^4"), ("Wy", "R", "cm^3"),
        ("Gewicht", "R", "kg/m"),
    ], "Pontix statics (old rail rows)")
    for i, (d, w, h, th, double) in enumerate(legacy_rails(), start=1):
        s = legacy_values(w, h, th, double)
        t.add(ID=i, Montageschiene=d, Iy=s["Iy"], Wy=s["Wy"], Gewicht=s["A"] * 100 * STEEL)
    return t


def ak03_10():
    t = Table("AK03_10", "special-beam rails of the earlier programme (mode 500 placement)", [
        ("ID", "I", ""), ("Montageschiene", "T", "designation width/height/wall[ D]"),
        ("Artikelnr", "T", ""), ("H", "R", "mm"), ("B", "R", "mm"),
        ("Iy", "R", "cm^4"), ("Wy", "R", "cm^3"), ("Iz", "R", "cm^4"), ("Wz", "R", "cm^3"),
        ("A", "R", "cm^2"), ("G", "R", "kg/m"),
    ], "Pontix ADOQuery_SK_DM as created")
    for i, (d, w, h, th, double) in enumerate(legacy_rails(), start=1):
        s = legacy_values(w, h, th, double)
        t.add(ID=i, Montageschiene=d, Artikelnr=f"23{i:04d}", H=h * (2 if double else 1), B=w,
              Iy=s["Iy"], Wy=s["Wy"], Iz=s["Iz"], Wz=s["Wz"], A=s["A"], G=s["A"] * 100 * STEEL)
    return t


def tables():
    return [nc_21(), nc_10(), nc05_10(), nc03_10(), ak03_10()]
