"""Mounting rails: NC_21 (current and 2009 archive), NC_10, NC05_10, NC03_10, AK03_10."""
import keys as K
import sections as S
from sqlwriter import Table

STEEL = 7850e-6   # kg per mm^2 and m
ALU = 2700e-6
FINISH = K.FINISH   # short name of the high-corrosion-protection finish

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


EXCLUDED_ARTICLE = K.EXCLUDED_RAIL   # the unperforated rail: no rods can pass it
SPECIAL_ARTICLES = K.SPECIAL_RAILS

COLD_WORKED = {"41/41/2,5", "41/62/2,5", "41/41/2,5 D", "41/62/2,5 D", "41/52/2,5"}


def fire_class(rail):
    if rail.alu:
        return "-"
    if rail.width == 27:
        return "HBN"
    if rail.t == 1.5:
        return "HBS"
    return "HB"


# The section picture of a rail ("Grafik"), as the older catalogue viewer
# numbers its pictures: five rails have a picture of their own, the others
# share one per outer shape (series, channel height, single or double).
OWN_PICTURES = {"27/42 ALU": 200, "41/31/2,0 ALU": 201, "41/41/1,5": 4, "41/62/3,0": 134, "41/62/3,0 D": 135}
SHAPE_PICTURES = {
    ("27", 15, False): 2, ("27", 18, False): 5, ("27", 30, False): 6,
    ("41", 21, False): 8, ("41", 31, False): 10, ("41", 41, False): 11, ("41", 21, True): 13,
    ("41", 52, False): 14, ("41", 62, False): 15, ("41", 72, False): 17, ("41", 82, False): 18,
    ("41", 41, True): 20, ("41", 62, True): 22, ("41", 72, True): 23, ("41", 82, True): 25,
    ("41-75", 65, False): 26, ("41-75", 75, False): 28, ("41-75", 100, False): 29,
    ("41-75", 65, True): 31, ("41-75", 75, True): 32, ("41-75", 100, True): 34,
}


def section_picture(rail):
    designation = rail.designation()
    if designation in OWN_PICTURES:
        return OWN_PICTURES[designation]
    series = "41-75" if rail.wide else str(rail.width)
    return SHAPE_PICTURES[(series, rail.h, rail.double)]


def hole_picture(rail):
    if rail.width == 27:
        return 5
    return {1.5: 1, 2.0: 3, 2.5: 3, 3.0: 7}.get(rail.t, 9)


# Wall thickness of the narrow rails, whose designation leaves it out.
NARROW_WALL = {15: 1.25, 18: 1.25, 30: 1.5, 42: 2.0}


def rail_from(designation):
    """The rail a designation names: '27/H', 'W/H/t', '41-75/H/t', each with an
    optional suffix 'D', 'ALU' or 'ungelocht'."""
    size, _, suffix = designation.partition(" ")
    parts = size.split("/")
    wide = parts[0] == "41-75"
    width = 41 if wide else int(parts[0])
    h = int(parts[1])
    t = float(parts[2].replace(",", ".")) if len(parts) > 2 else NARROW_WALL[h]
    rail = Rail(width, h, t, suffix, wide=wide, alu=suffix == "ALU")
    assert rail.designation() == designation, designation
    return rail


# A rail of the 2009 programme, withdrawn but kept for old constructions, is
# made like a current rail from its own designation: its section from its
# width, height and wall, its material and modulus from its family. It has
# no section picture (Grafik 0), is never a duct traverse and keeps the plain
# yield strength 235 where its current successor is cold-worked.
ARCHIVE = "2009"

# The catalogue in grid order: the row number is the ID. (designation, Auswahl,
# Archiv, Artikelnr). Rows of equal outer size (B, H) form one group of the rail
# form's grid; inside a group the archive and extra rows come first, then the
# current rails by wall thickness, strip-galvanised before the finish and
# stainless. The form draws its separators under fixed IDs (SEPARATORS), so a
# row added or moved here must keep every group ending on a listed ID.
LAYOUT = [
    # 27/15, 27/18, 27/30: the narrow rails come in the finish and in stainless only.
    ("27/15", "NCS", ARCHIVE, "200001"),
    ("27/15", "NCT", "0", "210041"),
    ("27/15", "NCE", "0", "210042"),
    ("27/18", "NCT", "0", "210043"),
    ("27/30", "NCT", "0", "210044"),
    ("27/30", "NCE", "0", "210045"),
    # 41/21
    ("41/21/2,0", "NCS", ARCHIVE, "200002"),
    ("41/21/2,5", "NCS", ARCHIVE, "200003"),
    ("41/21/1,5", "NCS", "0", "210004"),
    ("41/21/2,0", "NCS", "0", "210006"),
    ("41/21/2,0", "NCT", "0", "210025"),
    ("41/21/2,0", "NCE", "0", "210032"),
    ("41/21/2,5", "NCS", "0", "210010"),
    # 41/31
    ("41/31/1,5", "NCS", "0", "210046"),
    ("41/31/2,0", "NCS", "0", "210047"),
    ("41/31/2,0", "NCT", "0", "210048"),
    # 41/41
    ("41/41/2,0", "NCS", ARCHIVE, "200004"),
    ("41/41/1,5", "NCS", "0", "210005"),
    ("41/41/2,0", "NCS", "0", "210007"),
    ("41/41/2,0 ungelocht", "NCS", "0", EXCLUDED_ARTICLE),
    ("41/41/2,0", "NCT", "0", "210026"),
    ("41/41/2,0", "NCE", "0", "210033"),
    ("41/41/2,5", "NCS", "0", "210011"),
    ("41/41/2,5", "NCE", "0", "210035"),
    # 41/21 D (H 42)
    ("41/21/2,0 D", "NCS", "0", "210016"),
    ("41/21/2,5 D", "NCS", "0", "210019"),
    # 41/52
    ("41/52/3,0", "NCP", "0", SPECIAL_ARTICLES[0]),
    ("41/52/2,0", "NCS", "0", "210049"),
    ("41/52/2,5", "NCS", "0", "210012"),
    # 41/62
    ("41/62/2,5", "NCS", ARCHIVE, "200005"),
    ("41/62/2,0", "NCS", "0", "210009"),
    ("41/62/2,0", "NCT", "0", "210050"),
    ("41/62/2,5", "NCS", "0", "210013"),
    ("41/62/2,5", "NCE", "0", "210036"),
    ("41/62/3,0", "NCS", "0", "210014"),
    ("41/62/3,0", "NCT", "0", "210029"),
    # 41/72
    ("41/72/3,0", "NCS", "0", "210051"),
    # H 82: 41/82 and 41/41 D
    ("41/82/3,0", "NCP", "0", SPECIAL_ARTICLES[1]),
    ("41/41/2,0 D", "NCS", "0", "210017"),
    ("41/41/2,5 D", "NCS", "0", "210020"),
    ("41/41/2,5 D", "NCE", "0", "210037"),
    # 41/62 D (H 124)
    ("41/62/2,5 D", "NCS", ARCHIVE, "200006"),
    ("41/62/2,0 D", "NCS", "0", "210018"),
    ("41/62/2,5 D", "NCS", "0", "210021"),
    ("41/62/2,5 D", "NCE", "0", "210038"),
    ("41/62/3,0 D", "NCS", "0", "210022"),
    ("41/62/3,0 D", "NCT", "0", "210052"),
    # 41/72 D, 41/82 D
    ("41/72/3,0 D", "NCS", "0", "210053"),
    ("41/82/3,0 D", "NCS", "0", "210054"),
    # Wide series 41-75: 65, 75, 100, then their doubles
    ("41-75/65/2,5", "NCS", "0", "210055"),
    ("41-75/65/3,0", "NCS", "0", "210015"),
    ("41-75/75/2,5", "NCS", "0", "210056"),
    ("41-75/75/3,0", "NCS", "0", "210057"),
    ("41-75/75/3,0", "NCE", "0", "210058"),
    ("41-75/100/2,5", "NCS", "0", "210059"),
    ("41-75/100/3,0", "NCS", "0", "210060"),
    ("41-75/65/3,0 D", "NCS", "0", "210023"),
    ("41-75/75/2,5 D", "NCS", "0", "210061"),
    ("41-75/75/3,0 D", "NCS", "0", "210024"),
    ("41-75/100/2,5 D", "NCS", "0", "210062"),
    ("41-75/100/2,5 D", "NCT", "0", "210063"),
    ("41-75/100/2,5 D", "NCE", "0", "210064"),
    ("41-75/100/3,0 D", "NCS", "0", "210065"),
    # Aluminium, one size each
    ("27/42 ALU", "NCA", "0", "210039"),
    ("41/21/2,0 ALU", "NCA", "0", "210066"),
    ("41/31/2,0 ALU", "NCA", "0", "210040"),
    ("41/41/2,0 ALU", "NCA", "0", "210067"),
]

# The rail form's separator lists: under these IDs when "Alle" (every current
# rail but the extra ones) or "Bandverz." (current strip-galvanised) is down.
SEPARATORS = {
    "all": (3, 4, 6, 13, 16, 24, 26, 29, 36, 37, 41, 47, 48, 49, 51, 54, 56, 57, 59, 63, 64, 65, 66, 67),
    "strip_galvanised": (13, 15, 23, 26, 29, 32, 35, 37, 40, 46, 48, 49, 51, 53, 56, 57, 59, 63),
}
# Row 32 is a ZnMg rail: the strip-galvanised list names it, but that filter
# never shows it, so no line is drawn there. (No single grouping can end a
# group at 32 under "Bandverz." while "Alle" runs from 30 to 36 unbroken.)


def shown_by(filter_name, auswahl, archiv):
    if archiv != "0":
        return False
    return auswahl != "NCP" if filter_name == "all" else auswahl == "NCS"


FAMILY = {
    "NCS": ("S235JR, bandverzinkt", "bandverzinkt", 210000),
    "NCT": (f"S235JR, {FINISH}", FINISH, 210000),
    "NCE": ("Edelstahl V4A", "V4A", 170000),
    "NCA": ("Aluminium", "blank", 70000),
    "NCP": ("S235JR, bandverzinkt", "bandverzinkt", 210000),
}


def yield_text(rail, auswahl, archiv):
    if auswahl == "NCE":
        return "240"
    if auswahl == "NCA":
        return "160"
    if archiv == "0" and auswahl in ("NCS", "NCT") and rail.designation() in COLD_WORKED:
        return "275*"
    return "235"


def group_key(row):
    """Rows of equal outer size are one group of the rail form's grid."""
    return (row["B"], row["H"])


def group_ends(rows, filter_name):
    """IDs after which the key changes among the rows a filter shows, in grid order."""
    shown = [r for r in rows if shown_by(filter_name, r["Auswahl"], r["Archiv"])]
    return [r["ID"] for i, r in enumerate(shown)
            if i + 1 == len(shown) or group_key(shown[i + 1]) != group_key(r)]


def check_separators(rows):
    for name, listed in SEPARATORS.items():
        ends = group_ends(rows, name)
        shown = {r["ID"] for r in rows if shown_by(name, r["Auswahl"], r["Archiv"])}
        drawn = [i for i in listed if i in shown]
        if ends != drawn:
            raise AssertionError(f"NC_21 groups under '{name}' end at {ends}, the form draws under {drawn}")


def steel_designations():
    """Designations of the current steel rails (extra rails aside), in grid order, once each."""
    out = []
    for designation, auswahl, archiv, _ in LAYOUT:
        if archiv == "0" and auswahl not in ("NCA", "NCP") and designation not in out:
            out.append(designation)
    return out


def nc_21():
    t = Table("NC_21", "mounting rails, current ('0') and archive ('2009') programme", RAIL_COLUMNS,
              "Pontix rail form, duct, ceiling suspension, statics; Lumdo2022; Lumdo2014")
    traverse = 0
    for i, (designation, auswahl, archiv, article) in enumerate(LAYOUT, start=1):
        rail = rail_from(designation)
        material, finish, em = FAMILY[auswahl]
        current = archiv == "0"
        is_traverse = current and auswahl in ("NCS", "NCT") and rail.width == 41 and rail.t >= 2.0 \
            and rail.h >= 41 and rail.suffix in ("", "D")
        if is_traverse:
            traverse += 1
        t.add(ID=i, Sort=i * 10, Auswahl=auswahl, Archiv=archiv, HBemessung=fire_class(rail),
              Traverse=traverse if is_traverse else 0, Artikelnr=article, Oberfl=finish,
              Material=material, L="3" if rail.width == 27 else "6",
              Fy=yield_text(rail, auswahl, archiv), EM=em,
              Grafik=section_picture(rail) if current else 0, Lochbild=hole_picture(rail), **rail.values())
    check_separators(t.rows)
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
    # The load model reads Iy, Wy and Gewicht; the buckling check of a vertical
    # rail of this programme reads the area and the radii of gyration, which
    # the current catalogue has in NC_21 (the weaker axis governs). All come
    # from the same cross-section, so weight = A * 7.85 kg/dm^3 and i = sqrt(I/A).
    t = Table("NC03_10", "rail section values of the earlier programme", [
        ("ID", "I", ""), ("Montageschiene", "T", ""), ("Iy", "R", "cm^4"), ("Wy", "R", "cm^3"),
        ("Gewicht", "R", "kg/m"), ("A", "R", "cm^2"), ("Iz", "R", "cm^4"), ("Wz", "R", "cm^3"),
        ("Yi", "R", "radius of gyration about y, cm"), ("Zi", "R", "radius of gyration about z, cm"),
    ], "Pontix statics (old rail rows, buckling of a vertical rail)")
    for i, (d, w, h, th, double) in enumerate(legacy_rails(), start=1):
        s = legacy_values(w, h, th, double)
        t.add(ID=i, Montageschiene=d, Iy=s["Iy"], Wy=s["Wy"], Gewicht=s["A"] * 100 * STEEL,
              A=s["A"], Iz=s["Iz"], Wz=s["Wz"], Yi=s["i_y"], Zi=s["i_z"])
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
