"""Frame system: profiles, cantilever and beam brackets, end adapters, holders.

Profiles are square or rectangular hollow sections with wall 2.65 mm (80
series) and 3.55 mm (100 series), fy 355. The same parts appear in the frame
catalogue of pontix_SM1 and in the viewer tables of pontix_SK1.
"""
import sections as S
from sqlwriter import Table, number

STEEL = 7850e-6

# designation, article, B (width), H (height), wall. H runs along z, so Iy
# and Wy are about the strong axis of every profile: the 80/30 stands 80 mm
# high like the 100/160 stands 160 mm high, and a portal level that uses the
# 80/30 flat takes its Iz and Wz.
PROFILES = [("TP T 80", "810001", 80, 80, 2.65), ("TP T 80/30", "810002", 30, 80, 2.65),
            ("TP T 100", "810003", 100, 100, 3.55), ("TP T 100/160", "810004", 100, 160, 3.55)]


def hollow(b, h, t):
    rs = [S.Rect(-b / 2, b / 2, 0, t), S.Rect(-b / 2, b / 2, h - t, h),
          S.Rect(-b / 2, -b / 2 + t, t, h - t), S.Rect(b / 2 - t, b / 2, t, h - t)]
    s = S.to_catalogue(S.rect_section(rs))
    # Closed section: Bredt's formula instead of the open-section sum.
    am = (b - t) * (h - t)
    um = 2 * ((b - t) + (h - t))
    s["It"] = 4 * am ** 2 * t / um / 1e4
    return s


# The profiles are perforated along their whole length, and their section
# values are those of the net section at a row of holes, as the frame
# system's documentation gives them: A, the second moments, the elastic
# moduli and the radii of gyration below. Where only an area and a radius
# are given, I = A * i^2; where no elastic modulus is given, W = I over half
# the depth about that axis (H about y, B about z); a radius not given is
# sqrt(I / A). The 80's radius 3,59 cm and the 80/30's 3,63 cm stand as
# given, though sqrt(I / A) of their own I and A is 3,62 and 3,61 cm.
PERFORATED = {
    "TP T 80": dict(A=4.8549, Iy=63.49, Iz=63.49, Wy=15.87, Wz=15.87, iiy=3.59, iiz=3.59),
    "TP T 80/30": dict(A=2.69, Iy=35.0, Iz=6.74, iiy=3.63),
    "TP T 100": dict(A=7.8, iiy=4.8, iiz=4.8),
    "TP T 100/160": dict(A=14.74, iiy=6.16, iiz=4.36),
}


def net_section(des, b, h):
    """The perforated section's A, I, W and radii (cm-based), completed as said above."""
    v = dict(PERFORATED[des])
    for axis, depth in (("y", h), ("z", b)):
        i, r, w = "I" + axis, "ii" + axis, "W" + axis
        if i not in v:
            v[i] = v["A"] * v[r] ** 2
        if r not in v:
            v[r] = (v[i] / v["A"]) ** 0.5
        if w not in v:
            v[w] = v[i] / (depth / 20)
    return v


def profile_values(des, b, h, t):
    """Catalogue values of a frame profile: the net section's A, I, W and
    radii; the plastic moduli scaled from the unperforated tube by the ratio
    of the elastic moduli about the same axis, and the torsion constant by
    the ratio of the polar second moments (Iy + Iz), so that the holes
    weaken them alike. The weight per metre is the whole tube's: the holes
    lower the section at a hole, not what a metre of profile weighs."""
    gross = hollow(b, h, t)
    net = net_section(des, b, h)
    polar = (net["Iy"] + net["Iz"]) / (gross["Iy"] + gross["Iz"])
    return dict(A=net["A"], G=gross["A"] * 100 * STEEL, Iy=net["Iy"], Iz=net["Iz"], Wy=net["Wy"], Wz=net["Wz"],
                Wply=gross["Wply"] * net["Wy"] / gross["Wy"], Wplz=gross["Wplz"] * net["Wz"] / gross["Wz"],
                iiy=net["iiy"], iiz=net["iiz"], It=gross["It"] * polar, e=h / 20)


def trastel_tptxx():
    cols = [("ID", "I", ""), ("Profil", "T", "designation"), ("Artikelnummer", "T", ""),
            ("Material", "T", ""), ("H", "R", "mm"), ("B", "R", "mm"), ("A", "R", "cm^2"),
            ("Iy", "R", "cm^4"), ("Iz", "R", "cm^4"), ("Wy", "R", "cm^3"), ("Wz", "R", "cm^3"),
            ("fy", "R", "N/mm^2"), ("G", "R", "kg/m"), ("E", "R", "N/mm^2")]
    t = Table("trastel_TPTXX", "frame-system beam profiles", cols, "Pontix frame system (ADOQuery_TPT)")
    for i, (des, art, b, h, w) in enumerate(PROFILES, start=1):
        v = profile_values(des, b, h, w)
        t.add(ID=i, Profil=des, Artikelnummer=art, Material="S355MC", H=h, B=b, A=v["A"], Iy=v["Iy"],
              Iz=v["Iz"], Wy=v["Wy"], Wz=v["Wz"], fy=355, G=v["G"], E=210000)
    return t


# Capacities and stiffnesses of the frame system's cantilever and beam
# brackets, the same for every length: Fn, Fx, Fq kN, Mn kNm, Cn, Cx, Cq
# kN/mm, Cwn kNm. Both catalogue viewers show these figures for every bracket
# and the component check holds a frame cantilever to Fn and Mn, so the
# catalogue rows that Pontix places carry them too.
CANTILEVER_FIGURES = dict(Fn=30, Fx=10, Fq=30, Mn=0.8, Cn=70, Cx=70, Cq=70, Cwn=125)
BEAM_BRACKET_FIGURES = dict(Fn=30, Fx=10, Fq=30, Mn=2.0, Cn=70, Cx=70, Cq=70, Cwn=225)


def bracket(sort, des, art, fig, b, h, s, b1, h1, g, length):
    return (sort, des, art, fig["Fn"], fig["Fx"], b, h, s, b1, h1, g, fig["Cn"], fig["Cwn"], length)


# Sortierung groups: < 10 holders, 10-19 cantilever brackets, 20-29 beam brackets,
# 30/31/32 end adapter plain/A/E, 40 rail adapter, > 60 other parts.
WBD_PARTS = [
    (1, "WBD T 80", "820001", 30, 10, 170, 135, 8, 80, 190, 1.6, 70, 220, 0),
    (2, "WBD T 80-220", "820002", 30, 10, 220, 220, 10, 80, 190, 2.9, 70, 220, 0),
    (3, "WBD T 100", "820003", 30, 10, 260, 320, 10, 100, 220, 4.4, 70, 220, 0),
    (4, "WBD T 80-260", "820004", 30, 10, 260, 175, 10, 80, 190, 3.4, 70, 220, 0),
    (5, "WBD T 100-260", "820005", 30, 10, 260, 220, 12, 100, 220, 4.9, 70, 220, 0),
    (6, "WBD T 80 E", "820006", 30, 10, 160, 100, 8, 80, 190, 1.2, 70, 220, 0),
    (7, "WBD T 80 A", "820007", 30, 10, 160, 100, 8, 80, 190, 1.3, 70, 220, 0),
    bracket(11, "AK T 80-400", "820011", CANTILEVER_FIGURES, 80, 80, 3, 80, 190, 3.6, 400),
    bracket(12, "AK T 80-800", "820012", CANTILEVER_FIGURES, 80, 80, 3, 80, 190, 5.9, 800),
    bracket(21, "TKO T 80-300", "820021", BEAM_BRACKET_FIGURES, 160, 50, 8, 80, 190, 2.1, 300),
    bracket(22, "TKO T 80-500", "820022", BEAM_BRACKET_FIGURES, 170, 135, 8, 80, 190, 3.4, 500),
    (30, "STA T 80", "820030", 30, 10, 160, 50, 8, 80, 80, 0.9, 70, 125, 0),
    (31, "STA T 80-A", "820031", 30, 10, 180, 62, 8, 80, 80, 1.1, 70, 125, 0),
    (32, "STA T 80-E", "820032", 30, 10, 60, 50, 8, 80, 80, 0.7, 70, 125, 0),
    (40, "SA T 80-41", "820040", 13.6, 6.2, 150, 50, 6, 80, 41, 0.8, 70, 125, 0),
    (61, "VB T 80", "820061", 13.9, 6.2, 80, 80, 8, 80, 80, 0.6, 70, 125, 0),
    (62, "VB T 100", "820062", 26.3, 12.3, 100, 100, 10, 100, 100, 1.0, 70, 125, 0),
    (63, "STA T 100", "820063", 30, 10, 180, 62, 10, 100, 100, 1.3, 70, 125, 0),
    # The portal's connection parts: end variant of the 100 connector, the
    # reducing connector 100 to 80 and its end variant, the end connector of
    # the 80/30 profile, the plate connector of the 100 series and the
    # ceiling and floor plate of the 100/160 posts.
    (64, "STA T 100-E", "820064", 30, 10, 60, 62, 10, 100, 100, 0.8, 70, 125, 0),
    (65, "STA T 100-80", "820065", 30, 10, 180, 62, 10, 100, 80, 1.2, 70, 125, 0),
    (66, "STA T 100-80-E", "820066", 30, 10, 60, 62, 10, 100, 80, 0.8, 70, 125, 0),
    (67, "STA T 80/30-E", "820067", 13.6, 6.2, 60, 50, 8, 80, 30, 0.5, 70, 125, 0),
    (68, "WDP T 100-140", "820068", 30, 10, 160, 140, 12, 100, 160, 1.9, 70, 220, 0),
    (69, "WBD T 100/160", "820069", 30, 10, 280, 220, 12, 160, 220, 5.8, 70, 220, 0),
]


def trastel_wbd():
    cols = [("ID", "I", ""), ("Sortierung", "I", "group: <10 holders, 10-19 cantilevers, 20-29 beam "
                                                    "brackets, 30/31/32 end adapters, 40 rail adapter, >60 other"),
            ("Profil", "T", "designation"), ("Artikelnummer", "T", ""), ("Material", "T", ""),
            ("Fn", "R", "kN"), ("Fx", "R", "kN"), ("B", "R", "mm"), ("H", "R", "mm"), ("S", "R", "mm"),
            ("B1", "R", "mm"), ("H1", "R", "mm"), ("G", "R", "kg"), ("Cn", "R", "kN/mm"),
            ("Cwn", "R", "kNm"), ("L", "R", "mm")]
    t = Table("trastel_wbd", "frame-system parts", cols, "Pontix frame system (ADOQuery_SM)")
    for i, p in enumerate(WBD_PARTS, start=1):
        t.add(ID=i, Sortierung=p[0], Profil=p[1], Artikelnummer=p[2], Material="S235JR, feuerverzinkt",
              Fn=p[3], Fx=p[4], B=p[5], H=p[6], S=p[7], B1=p[8], H1=p[9], G=p[10], Cn=p[11], Cwn=p[12],
              L=p[13])
    return t


def trastel_tpt():
    cols = [("ID", "I", "row 1 is a placeholder the viewer never shows"), ("Profil", "T", ""),
            ("Artikelnr", "T", ""), ("Material", "T", ""), ("B", "R", "mm"), ("H", "R", "mm"),
            ("A", "R", "cm^2"), ("e", "R", "cm"), ("fy", "R", "N/mm^2"), ("G", "R", "kg/m"),
            ("Wy", "R", "cm^3"), ("Wz", "R", "cm^3"), ("Iy", "R", "cm^4"), ("Iz", "R", "cm^4"),
            ("Wply", "R", "cm^3"), ("Wplz", "R", "cm^3"), ("iiy", "R", "cm"), ("iiz", "R", "cm"),
            ("It", "R", "cm^4"), ("EM", "R", "N/mm^2")]
    t = Table("trastel_tpt", "frame-system profiles for the catalogue viewer", cols, "Lumdo2022")
    t.add(ID=1, Profil="-", Artikelnr="", Material="")
    for i, (des, art, b, h, w) in enumerate(PROFILES, start=2):
        t.add(ID=i, Profil=des, Artikelnr=art, Material="S355MC", B=b, H=h, fy=355, EM=210000,
              **profile_values(des, b, h, w))
    return t


def small_parts(name, purpose, rows, placeholder, read_by="Lumdo2022"):
    cols = [("ID", "I", ""), ("Profil", "T", ""), ("Artikelnr", "T", ""), ("Grundplatte", "T", ""),
            ("B", "R", "mm"), ("H", "R", "mm"), ("L", "R", "mm"), ("G", "R", "kg")]
    t = Table(name, purpose, cols, read_by)
    if placeholder:
        t.add(ID=1, Profil="-", Artikelnr="", Grundplatte="")
    start = 2 if placeholder else 1
    for i, r in enumerate(rows, start=start):
        t.add(ID=i, Profil=r[0], Artikelnr=r[1], Grundplatte=r[2], B=r[3], H=r[4], L=r[5], G=r[6])
    return t


def tables_sk1():
    return [
        trastel_tpt(),
        small_parts("trastel_akt", "frame cantilever brackets", [
            ("AK T 80-400", "820011", "80 x 190", 80, 80, 400, 3.6),
            ("AK T 80-800", "820012", "80 x 190", 80, 80, 800, 5.9)], True),
        small_parts("trastel_tkot", "frame beam brackets", [
            ("TKO T 80-300", "820021", "160 x 50", 160, 50, 300, 2.1),
            ("TKO T 80-500", "820022", "170 x 135", 170, 135, 500, 3.4)], False),
        small_parts("trastel_stat", "frame end adapters", [
            ("STA T 80", "820030", "160 x 50", 160, 50, 0, 0.9),
            ("STA T 80-E", "820032", "60 x 50", 60, 50, 0, 0.7),
            ("STA T 100", "820063", "180 x 62", 180, 62, 0, 1.3),
            ("STA T 100-E", "820064", "60 x 62", 60, 62, 0, 0.8),
            ("STA T 80-A", "820031", "180 x 62", 180, 62, 0, 1.1)], False,
            "Lumdo2022, which shows the dimensions and hole patterns of the\n"
            "-- first four rows by their place in the order of ID (80, 80-E, 100, 100-E):\n"
            "-- a row added later goes after them."),
    ]


def tables_sm1():
    return [trastel_wbd(), trastel_tptxx()]


def section_table_header():
    """The statics' table of the profiles' net sections, as a C++ header: the
    checks that take a frame profile's values without reading a catalogue
    row hold the very numbers the databases hold."""
    lines = ["// Generated by tools/catalogue/generate.py: do not edit by hand.",
             "// The frame profiles' net (perforated) section values, the same numbers",
             "// as the catalogue's profile tables: designation, A cm^2, Iy Iz cm^4,",
             "// Wy Wz cm^3, iy iz cm; y the strong axis.",
             "inline constexpr FrameSection kFrameSections[] = {"]
    for des, art, b, h, w in PROFILES:
        v = profile_values(des, b, h, w)
        values = ", ".join(number(v[k]) for k in ("A", "Iy", "Iz", "Wy", "Wz", "iiy", "iiz"))
        lines.append(f'    {{"{des}", {values}}},')
    lines.append("};")
    return "\n".join(lines) + "\n"
