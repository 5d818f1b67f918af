"""Brackets, cantilevers, rods, supports, joints, holders, clamps, beams of the bracket system."""
import math

import keys as K
import rails
import sections as S
from sqlwriter import Table

STEEL = 7850e-6
GALV = "Stahl galv. verzinkt"
HOT = "Stahl, feuerverzinkt"
TZN = "Stahl, tZn"
VA = "Edelstahl"


def _rail(designation):
    return rails.rail_from(designation).values()


# Cantilever brackets: length mm, rail, base plate (A x C x S).
AK_LENGTHS = [(300, "41/41/2,5"), (450, "41/41/2,5"), (600, "41/41/2,5"),
              (750, "41/62/2,5"), (900, "41/62/2,5"), (1000, "41/62/2,5")]
AK_FAMILIES = [("AKS", "", GALV, 235), ("AKF", " F", HOT, 235), ("AKE", " A4", VA, 240)]

# The capacities the component load list checks a cantilever bracket
# against, by arm length: the moment about the back plate (kNm) and the sum
# of the vertical loads on the arm (kN). The check compares with these and
# names the catalogue's Mn and Fn beside them, so the two must be the same
# numbers. 250 is the withdrawn bracket. The 450 and 600 mm brackets have no
# force limit in that check; their Fn, which the statics takes as the
# permissible support force of a bracket that is the member itself, stays
# the load at the arm's end that the rail's section carries.
AK_CAPACITIES = {300: (0.126, 6), 450: (0.09, None), 600: (0.09, None),
                 750: (0.3, 10), 900: (0.5, 12), 1000: (0.592, 12), 250: (0.126, 6)}


def cantilever_capacity(length, rail, fy):
    mn, fn = AK_CAPACITIES[length]
    if fn is None:
        v = _rail(rail)
        # The moment the rail takes at the base (fy / 1.5), limited by the plate screws.
        section = min(v["Wy"] * fy / 1.5 / 1000, 1.2 if v["H"] < 50 else 2.0)
        fn = round(round(section, 3) / (length / 1000), 2)
    return mn, fn


def cantilever_row(key, suffix, material, fy, length, rail, index):
    """One cantilever bracket of the family, its values from its arm length and rail."""
    v = _rail(rail)
    # Back plate: 50 mm above and below the arm; two anchor rows
    # 30 mm in from its ends.
    plate = int(v["H"]) + 100
    mn, fn = cantilever_capacity(length, rail, fy)
    return dict(
        Auswahl=key, Archiv=0, Index=index, Akonsole=f"AK 41-{length}{suffix}",
        Artikelnr=f"31{index:04d}", A=plate, B=plate - 60, C=60, S=5 if length > 600 else 4,
        D1=11, D2=13, Material=material,
        G=round(v["G"] * length / 1000 + (0.8 if length > 600 else 0.55), 2),
        Wy=v["Wy"], Iy=v["Iy"], Fn=fn, Fx=2.0 if length <= 600 else 3.0,
        # The arm as a cantilever clamped at the back plate: 3 E I / L^3.
        Mn=mn, Cn=round(3 * 210000 * v["Iy"] * 1e4 / length ** 3 / 1000, 3),
        Cx=round(0.25 * length / 100, 2), Cwn=round(60 + length / 10, 1),
        Lang=length, Hoch=int(v["H"]))


def cantilever_rows():
    rows = []
    index = 0
    for key, suffix, material, fy in AK_FAMILIES:
        lengths = AK_LENGTHS if key != "AKE" else AK_LENGTHS[:4]
        for length, rail in lengths:
            index += 1
            rows.append(cantilever_row(key, suffix, material, fy, length, rail, index))
    return rows


AK_COLUMNS = [
    ("ID", "I", ""), ("Auswahl", "T", "AKS galvanised, AKF hot-dip, AKE stainless"),
    ("Archiv", "I", "0 current, 1 withdrawn (numeric: compared with Archiv=0)"), ("Index", "I", "list order"),
    ("Akonsole", "T", "designation 'AK 41-<length>'"), ("Artikelnr", "T", ""),
    ("A", "R", "back plate height mm"), ("B", "R", "distance of the anchor rows mm (0: one row)"),
    ("C", "R", "back plate width mm"),
    ("S", "R", "plate thickness mm"), ("D1", "R", "hole mm"), ("D2", "R", "hole mm"),
    ("Material", "T", ""), ("G", "R", "kg"), ("Wy", "R", "cm^3"), ("Iy", "R", "cm^4"),
    ("Fn", "R", "kN, the sum of the vertical loads on the arm"), ("Fx", "R", "kN"), ("Mn", "R", "kNm"), ("Cn", "R", "kN/mm"),
    ("Cx", "R", "kNm"), ("Cwn", "R", "kNm"), ("Lang", "R", "arm length mm"), ("Hoch", "R", "rail height mm"),
]


def ak08_10():
    t = Table("AK08_10", "cantilever brackets (current)", AK_COLUMNS,
              "Pontix cantilever placement, statics, drawing; Lumdo2022; Lumdo2014")
    rows = cantilever_rows()
    for i, r in enumerate(rows, start=1):
        t.add(ID=i, **r)
    # The withdrawn 250 mm bracket stays for old constructions but is not
    # offered (Archiv 1). It is made like a current row of the galvanised
    # family, by the same rules from its own arm length and the 300 mm
    # bracket's rail 41/41/2,5: stiffness, weight, capacities and the rest
    # follow from 250 mm. Only the list place (99, after every current row)
    # and its own article number are its own.
    key, suffix, material, fy = AK_FAMILIES[0]
    old = dict(cantilever_row(key, suffix, material, fy, 250, AK_LENGTHS[0][1], 99), Archiv=1,
               Artikelnr="319901")
    t.add(ID=len(rows) + 1, **old)
    return t


def ak07_10():
    # The previous catalogue's brackets are the current rows as they are made
    # above, under their old article numbers (30xxxx for 31xxxx); the
    # withdrawn 250 mm bracket is not among them.
    cols = [c for c in AK_COLUMNS if c[0] != "Index"]
    t = Table("AK07_10", "cantilever brackets of the previous catalogue (archive)", cols,
              "Pontix archive selection, statics")
    for i, r in enumerate(cantilever_rows(), start=1):
        r = dict(r)
        del r["Index"]
        r["Artikelnr"] = "30" + r["Artikelnr"][2:]
        t.add(ID=i, **r)
    return t


# Angle brackets: (a, b, KOX, mass kg, picture/code pairing)
WK_SIZES = [(100, 100, 1, 0.16), (150, 150, 2, 0.58), (200, 200, 3, 1.22), (300, 200, 4, 2.32),
            (200, 300, 5, 2.32), (550, 350, 6, 4.45), (725, 400, 7, 12.72), (880, 450, 8, 18.43)]
# Loads per size: Fy1, Fy2, Fy3, Fx (kN) and stiffness Cy kN/mm, Cw kNm.
WK_LOADS = {1: (1.5, 1.2, None, 0.8), 2: (2.5, 2.0, None, 1.2), 3: (3.5, 2.8, None, 1.5),
            4: (4.5, 3.6, None, 2.0), 5: (4.5, 3.6, None, 2.0), 6: (6.0, 4.5, None, 2.5),
            7: (9.0, 7.0, None, 3.5), 8: (12.0, 9.5, 7.5, 4.5)}


def wk03_10():
    cols = [("ID", "I", ""), ("WK", "T", "designation 'WK a/b'"), ("Artikelnummer", "T", ""),
            ("Grafik", "I", "size 1..8"), ("KOX", "R", "projection mm"),
            ("KS1", "R", "distance to attachment 1 mm"), ("KS2", "R", "mm"), ("KSM", "R", "mm, size 8 only"),
            ("Fy1", "R", "kN"), ("Fy2", "R", "kN"), ("Fy3", "R", "kN"), ("Fx", "R", "kN"),
            ("Cy1", "R", "kN/mm"), ("Cy2", "R", "kN/mm"), ("Cy3", "R", "kN/mm"),
            ("Cw1", "R", "kNm"), ("Cw2", "R", "kNm"), ("Cw3", "R", "kNm"), ("G", "R", "kg")]
    t = Table("WK03_10", "angle brackets as placed by Pontix", cols, "Pontix angle-bracket placement, statics")
    for a, b, size, mass in WK_SIZES:
        f1, f2, f3, fx = WK_LOADS[size]
        t.add(ID=size, WK=f"WK {a}/{b}", Artikelnummer=f"32{size:04d}", Grafik=size, KOX=a,
              KS1=round(a * 0.25), KS2=round(a * 0.75), KSM=round(a * 0.5) if size == 8 else None,
              Fy1=f1, Fy2=f2, Fy3=f3, Fx=fx, Cy1=round(f1 * 2, 2), Cy2=round(f2 * 2, 2),
              Cy3=round(f3 * 2, 2) if f3 else None, Cw1=round(a / 2, 1), Cw2=round(a / 2.5, 1),
              Cw3=round(a / 3, 1) if f3 else None, G=mass)
    return t


def wk05_10():
    cols = [("ID", "I", ""), ("Index", "I", "<8 galvanised, 8 Alle only, 9-10 finish, 11/20 stainless"),
            ("Auswahl", "T", "WKF hot-dip, WKT tZn, WKV stainless"), ("Wkonsole", "T", "'WK a/b'"),
            ("Artikelnr", "T", ""), ("X", "R", "mm"), ("Y", "R", "mm"), ("D", "R", "mm"),
            ("S1", "R", "mm"), ("S2", "R", "mm"), ("S3", "R", "mm, size 8 only"),
            ("Y1", "R", "mm"), ("Y2", "R", "mm"), ("Material", "T", ""), ("Grafik1", "I", "36..43"),
            ("G", "R", "kg"), ("Fy1", "R", "kN"), ("Fy2", "R", "kN"), ("Fy3", "R", "kN"), ("Fx", "R", "kN"),
            ("Cy1", "R", "kN/mm"), ("Cy2", "R", "kN/mm"), ("Cy3", "R", "kN/mm"),
            ("ML1", "R", "kNm"), ("ML2", "R", "kNm"), ("ML3", "R", "kNm"),
            ("Cw1", "R", "kNm"), ("Cw2", "R", "kNm"), ("Cw3", "R", "kNm")]
    t = Table("wk05_10", "angle brackets of the catalogue viewers", cols, "Lumdo2022; Lumdo2014")
    plan = [(i, s, "WKF", HOT) for i, s in enumerate(range(1, 9))]          # Index 0..7
    plan += [(8, 8, "WKF", HOT + " (Sonderlänge)")]                         # Index 8
    plan += [(9, 2, "WKT", TZN), (10, 3, "WKT", TZN)]
    plan += [(11, 2, "WKV", VA), (20, 3, "WKV", VA)]
    plan += [(12, 1, "WKF", HOT + " (Muster)")]                             # never listed
    for n, (index, size, key, material) in enumerate(plan, start=1):
        a, b, _, mass = WK_SIZES[size - 1]
        f1, f2, f3, fx = WK_LOADS[size]
        s = 3 if size <= 3 else (5 if size <= 6 else 8)
        t.add(ID=n, Index=index, Auswahl=key, Wkonsole=f"WK {a}/{b}", Artikelnr=f"33{n:04d}",
              X=a, Y=b, D=13, S1=s, S2=s, S3=s if f3 else None, Y1=round(b * 0.3), Y2=round(b * 0.7),
              Material=material, Grafik1=35 + size, G=mass, Fy1=f1, Fy2=f2, Fy3=f3, Fx=fx,
              Cy1=round(f1 * 2, 2), Cy2=round(f2 * 2, 2), Cy3=round(f3 * 2, 2) if f3 else None,
              ML1=round(f1 * a * 0.25 / 1000, 3), ML2=round(f2 * a * 0.75 / 1000, 3),
              ML3=round(f3 * a * 0.5 / 1000, 3) if f3 else None,
              Cw1=round(a / 2, 1), Cw2=round(a / 2.5, 1), Cw3=round(a / 3, 1) if f3 else None)
    return t


# Threaded rods: (designation, nominal d, core d3 mm, stress area mm^2)
RODS = [("GW M8", 8, 6.47, 36.6), ("GW M10", 10, 8.16, 58.0), ("GW M12", 12, 9.85, 84.3),
        ("GW M16", 16, 13.55, 157.0), ("GW M20", 20, 16.93, 245.0)]
# Threaded tubes (designation, D, wall)
TUBES = [('G 1/2"', 21.3, 2.65), ('G 3/4"', 26.9, 2.65), ('G 1"', 33.7, 3.25)]
FIRE_STRESS = {"F30": 9.0, "F60": 9.0, "F90": 7.0, "F120": 6.0}   # N/mm^2 on the stress area


def gw05_10():
    cols = [("ID", "I", ""), ("Gewindestab", "T", "designation"), ("Artikelnr", "T", ""),
            ("Material", "T", ""), ("DIN", "T", "standard number without 'DIN'"),
            ("Auswahl", "T", "GWS rod, GWR tube, GWT set screw, GWF fire-rated rod"),
            ("HBemessung", "T", "HB / HBN fire design class"), ("L", "R", "stock length mm"),
            ("Grafik", "I", ""), ("G", "R", "kg/m"), ("Wy", "R", "cm^3"), ("Iy", "R", "cm^4"),
            ("Fzul", "R", "permissible tension kN"), ("F30", "R", "kN"), ("F60", "R", "kN"),
            ("F90", "R", "kN"), ("F120", "R", "kN")]
    t = Table("GW05_10", "threaded rods, threaded tubes and set screws", cols,
              "Pontix rod placement, pipe clamp, ceiling suspension; Lumdo2022; Lumdo2014")
    n = 0

    def rod(name, d3, area, key, fire_class, material="Stahl 4.6, galv. verzinkt", din="976", length=3000):
        nonlocal n
        n += 1
        i = math.pi * d3 ** 4 / 64
        fire = {k: round(area * s / 1000, 3) for k, s in FIRE_STRESS.items()}
        t.add(ID=n, Gewindestab=name, Artikelnr=f"41{n:04d}", Material=material, DIN=din, Auswahl=key,
              HBemessung=fire_class, L=length, Grafik=1, G=round(area * STEEL * 1.08, 3),
              Wy=i / (d3 / 2) / 1000, Iy=i / 1e4, Fzul=round(area * 240 / 1.5 / 1000, 2), **fire)

    for name, _, d3, area in RODS:
        rod(name, d3, area, "GWS", "HB")
    for name, d, s in TUBES:
        n += 1
        tb = S.tube(d, s)
        t.add(ID=n, Gewindestab=name, Artikelnr=f"41{n:04d}", Material="Stahl, galv. verzinkt",
              DIN="2440", Auswahl="GWR", HBemessung="HB", L=3000, Grafik=2,
              G=round(tb["A_mm2"] * STEEL, 3), Wy=tb["W_mm3"] / 1000, Iy=tb["I_mm4"] / 1e4,
              Fzul=round(tb["A_mm2"] * 0.6 * 235 / 1.5 / 1000, 2),
              **{k: round(tb["A_mm2"] * 0.6 * s / 1000, 3) for k, s in FIRE_STRESS.items()})
    for name, _, d3, area in RODS[1:4]:
        rod(name, d3, area, "GWF", "HBN" if name == "GW M8" else "HB",
            material="Stahl 5.6, feuerverzinkt")
    for name, _, d3, area in RODS[1:4]:
        rod("Gewindestift " + name[3:], d3, area, "GWT", "-", din="913", length=50)
    return t


def smd05_10(name="SMD05_10"):
    cols = [("ID", "I", ""), ("SMD", "T", "designation"), ("Artikelnr", "T", ""),
            ("Auswahl", "I", "numeric; < 4 usable in the fire case"),
            ("D", "R", "mm"), ("L1", "R", "mm"), ("L2", "R", "mm"), ("L3", "R", "mm"),
            ("Anker", "T", ""), ("System", "T", ""), ("Material", "T", ""), ("Grafik", "I", ""),
            ("Grafik1", "I", ""), ("G", "R", "kg"), ("Fn", "R", "kN"), ("Mn", "R", "kNm"),
            ("Cn", "R", "kN/mm"), ("Cwn", "R", "kNm"),
            ("F30", "R", "kN"), ("F60", "R", "kN"), ("F90", "R", "kN"), ("F120", "R", "kN")]
    t = Table(name, "support elements (floor supports with threaded connection)", cols,
              "Pontix support-element placement, statics; Lumdo2022; Lumdo2014")
    data = [("SMD M10", 1, 2.4, 0.11, 71, "M10"), ("SMD M12", 2, 2.4, 0.11, 71, "M12"),
            ("SMD M16", 3, 4.3, 0.20, 65, "M16"), ('SMD G 1/2"', 4, 4.5, 0.21, 60, "M10"),
            ('SMD G 3/4"', 5, 6.5, 0.30, 60, "M12")]
    for i, (des, key, fn, mn, l1, anchor) in enumerate(data, start=1):
        fire = [round(fn * f, 2) for f in (0.5, 0.35, 0.25, 0.2)] if key < 4 else [None] * 4
        t.add(ID=i, SMD=des, Artikelnr=f"51{i:04d}", Auswahl=key, D=80 + 10 * (i // 3), L1=l1,
              L2=120, L3=160, Anker=f"Anker {anchor}", System="41", Material=GALV, Grafik=1,
              Grafik1=2, G=round(0.45 + 0.12 * i, 2), Fn=fn, Mn=mn, Cn=15, Cwn=round(mn * 40, 2),
              F30=fire[0], F60=fire[1], F90=fire[2], F120=fire[3])
    return t


def su05_10():
    cols = [("ID", "I", ""), ("UG", "T", "designation"), ("Artikelnr", "T", ""),
            ("Auswahl", "T", "'UG'"), ("A", "R", "mm"), ("B", "R", "mm"), ("D", "R", "mm"),
            ("L", "R", "mm"), ("Gelenkbolzen", "T", ""), ("Material", "T", ""), ("Grafik", "I", ""),
            ("Grafik1", "I", ""), ("G", "R", "kg"), ("Fstzul", "R", "kN"),
            ("CL", "T", "stiffness kN/mm as text, may be empty")]
    t = Table("SU05_10", "universal joints", cols, "Pontix joint placement; Lumdo2022; Lumdo2014")
    data = [("UG M8", 8, 3.0, "2.5"), ("UG M10", 10, 5.0, "4"), ("UG M12", 12, 8.0, "6"),
            ("UG M16", 16, 13.0, "")]
    for i, (des, d, f, cl) in enumerate(data, start=1):
        t.add(ID=i, UG=des, Artikelnr=f"52{i:04d}", Auswahl="UG", A=40 + 5 * i, B=41, D=d + 1,
              L=60 + 10 * i, Gelenkbolzen=f"M{d} x {40 + 5 * i}", Material=GALV, Grafik=1, Grafik1=2,
              G=round(0.15 + 0.08 * i, 2), Fstzul=f, CL=cl)
    return t


def st05_10():
    cols = [("ID", "I", ""), ("Strebe", "T", "designation"), ("Artikelnr", "T", ""),
            ("A", "R", "mm"), ("B", "R", "mm"), ("D", "R", "mm"), ("Material", "T", ""),
            ("Grafik", "I", ""), ("Grafik1", "I", ""), ("G", "R", "kg"), ("Fstzul", "R", "kN"),
            ("CL", "R", "kN/mm"), ("Schraube", "T", "")]
    t = Table("ST05_10", "struts (diagonal braces)", cols, "Pontix strut placement; Lumdo2022; Lumdo2014")
    for i, length in enumerate([300, 450, 600, 750, 900], start=1):
        t.add(ID=i, Strebe=f"ST 41-{length}", Artikelnr=f"53{i:04d}", A=length, B=41, D=11,
              Material=GALV, Grafik=1, Grafik1=2, G=round(0.4 + length * 0.0016, 2),
              Fstzul=round(4.0 * 300 / length, 2), CL=round(6.0 * 300 / length, 2), Schraube="M10 x 25")
    return t


def sk03_10():
    cols = [("ID", "I", ""), ("Konsole", "T", "designation"), ("Artikelnummer", "T", ""),
            ("Fzul", "R", "kN"), ("Ix", "R", "cm^4"), ("A", "R", "cm^2"), ("C", "R", "kN/mm"),
            ("Grafik", "I", "")]
    t = Table("SK03_10", "support consoles (tubes) as placed by Pontix", cols, "Pontix console placement")
    for i, (d, s, a, ix) in enumerate([(18, 2.6, 1.31, 0.363), (25, 2.8, 1.97, 1.072),
                                       (33.7, 3.0, 2.89, 2.684)], start=1):
        t.add(ID=i, Konsole=f"SK {d:g}".replace(".", ","), Artikelnummer=f"54{i:04d}",
              Fzul=round(a * 100 * 235 / 1.5 / 1000 / 4, 2), Ix=ix, A=a, C=round(ix * 3, 3), Grafik=i)
    return t


def sk05_10():
    cols = [("ID", "I", ""), ("D", "R", "hole mm (viewers list D = 13)"), ("Konsole", "T", ""),
            ("Artikelnr", "T", ""), ("Material", "T", ""), ("Grafik", "I", "1 = 45 deg, 2 = 90 deg"),
            ("Grafik1", "I", ""), ("G", "R", "kg"), ("Ix", "R", "cm^4"), ("Fstzul", "R", "kN"),
            ("CL", "R", "kN/mm")]
    t = Table("SK05_10", "support brackets of the catalogue viewers", cols, "Lumdo2022; Lumdo2014")
    rows = [(13, "SK 45-300", 1, 0.363, 2.2), (13, "SK 45-450", 1, 1.072, 3.0), (13, "SK 90-300", 2, 1.072, 3.5),
            (13, "SK 90-450", 2, 2.684, 4.5), (11, "SK 90-200 M10", 2, 0.363, 1.5)]
    for i, (d, des, graf, ix, f) in enumerate(rows, start=1):
        t.add(ID=i, D=d, Konsole=des, Artikelnr=f"55{i:04d}", Material=GALV, Grafik=graf, Grafik1=graf + 10,
              G=round(0.6 + 0.25 * i, 2), Ix=ix, Fstzul=f, CL=round(f * 1.5, 2))
    return t


def fds_10(finish):
    cols = [("ID", "I", "IDs 1-3 freely defined supports, > 3 mounting angles"),
            ("B", "R", "mm; 48 = freely defined support"), ("FDS", "T", "designation"),
            ("Artikelnr", "T", ""), ("D", "R", "hole mm"), ("S", "R", "thickness mm"),
            ("Material", "T", "exact texts are filters of the viewers"), ("G", "R", "kg"),
            ("Fzul", "R", "kN"), ("Grafik", "T", "'1'..'3' supports, '4'..'6' angles")]
    t = Table("FDS_10", "freely defined supports and mounting angles", cols, "Lumdo2022; Lumdo2014")
    sup = f"Stahl S235 JR, {finish}"
    rows = [(48, "FDS 41-48/300", "1", sup, 13, 4, 0.9, 3.0), (48, "FDS 41-48/500", "2", sup, 13, 4, 1.3, 2.5),
            (48, "FDS 41-48/700", "3", sup, 13, 5, 1.9, 2.0),
            (40, "MW 30/40", "4", "Stahl ,galvanisch verzinkt", 11, 3, 0.12, 1.5),
            (60, "MW 30/60", "5", "Stahl ,galvanisch verzinkt", 13, 4, 0.2, 2.5),
            (60, "MW 60/60", "6", "Stahl ,galvanisch verzinkt", 13, 4, 0.3, 3.5)]
    for i, (b, des, graf, mat, d, s, g, f) in enumerate(rows, start=1):
        t.add(ID=i, B=b, FDS=des, Artikelnr=f"62{i:04d}", D=d, S=s, Material=mat, G=g, Fzul=f, Grafik=graf)
    return t


def trager_10():
    cols = [("ID", "I", ""), ("Auswahl", "I", "1..49 size 100, 50..99 size 120"), ("Akonsole", "T", ""),
            ("Artikelnr", "T", ""), ("Material", "T", ""), ("Lang", "R", "mm"), ("Hoch", "R", "mm"),
            ("A", "R", "mm"), ("B", "R", "mm"), ("C", "R", "mm"), ("S", "R", "mm"), ("D1", "R", "mm"),
            ("D2", "R", "mm"), ("G", "R", "kg"), ("Wy", "R", "cm^3"), ("Wx", "R", "cm^3"),
            ("Iy", "R", "cm^4"), ("Ix", "R", "cm^4"), ("Fn", "R", "kN"), ("Fx", "R", "kN"),
            ("Fq", "R", "kN"), ("Mn", "R", "kNm"), ("Cn", "R", "kN/mm"), ("Cx", "R", "kN/mm"),
            ("Cq", "R", "kN/mm"), ("Cwn", "R", "kNm")]
    t = Table("TRAGER_10", "beam brackets of the beam-bracket system with their beams", cols,
              "Pontix beam brackets, drawing; Lumdo2014")
    n = 0
    for base, size in ((1, 100), (50, 120)):
        beam = S.to_catalogue(S.rect_section(S.channel_rects(60, size, 3.0, 22, 10)))
        items = [("TKO " + str(size), 0, 180 if size == 100 else 200),
                 (f"TKO {size}-300", 300, 0), (f"TKO {size}-500", 500, 0)]
        for k, (des, length, height) in enumerate(items):
            n += 1
            mn = 2.0 if size == 100 else 3.0
            t.add(ID=n, Auswahl=base + k, Akonsole=des, Artikelnr=f"71{n:04d}", Material="S355MC",
                  Lang=length, Hoch=height or size, A=60, B=170 if size == 100 else 190, C=size + 60,
                  S=8, D1=14, D2=18, G=round(1.8 + length * 0.0075, 2), Wy=beam["Wy"], Wx=beam["Wz"],
                  Iy=beam["Iy"], Ix=beam["Iz"], Fn=round(mn / max(length, 250) * 1000, 2), Fx=10,
                  Fq=5, Mn=mn, Cn=70, Cx=70, Cq=70, Cwn=225 if size == 120 else 125)
    return t


def wbd_values(rail_h, double):
    h = rail_h * (2 if double else 1)
    f = 6.0 if h <= 62 else 9.0
    return dict(Fn=f, Fx=f / 2, Mn=round(f * 0.08, 3), Cn=20.0, Cx=10.0, Cwn=round(30 + h / 2, 1))


WBD_FITS = [("27/15", 15, False), ("27/18", 18, False), ("27/30", 30, False),
            ("41/21", 21, False), ("41/41", 41, False), ("41/52", 52, False), ("41/62", 62, False),
            ("41/21 D", 21, True), ("41/41 D", 41, True), ("41/62 D", 62, True),
            ("41-75/65", 65, False), ("41-75/65 D", 65, True)]
WBD_FAMILIES = [(K.HOLDER_GALVANISED, GALV), (K.HOLDER_TZN, TZN), ("WBE", VA), ("WBF", HOT)]


def rails_fitting(key):
    """Rail designations (up to five) that a holder of that size carries."""
    base, _, double = key.partition(" ")
    found = [d for d in rails.steel_designations()
             if d.startswith(base + "/") or d == base]
    if base.startswith("27/"):
        found = [d for d in found if d == base]
    found = [d for d in found if d.endswith(" D") == bool(double)]
    # The wall-holder search of the rail elements looks at MS1 to MS3 only:
    # the unperforated variant goes last so the perforated rails stay within them.
    found.sort(key=lambda d: d.endswith(" ungelocht"))
    return (found + [None] * 5)[:5]


def wbd05_20():
    cols = [("ID", "I", ""), ("Auswahl", "T", "family key WBS, WBT, WBE, WBF"), ("WBD", "T", "designation"),
            ("Artikelnr", "T", "")]
    cols += [(f"MS{i}", "T", "rail designation the holder carries") for i in range(1, 6)]
    cols += [(c, "R", "mm") for c in ("A", "B", "S", "D1", "D2", "L", "L1", "L2", "WBDH")]
    cols += [("Material", "T", ""), ("G", "R", "kg"), ("Grundplatte", "T", ""), ("Flanschbreite", "T", ""),
             ("Lochung", "T", "")]
    for suffix in ("", "q", "v"):
        cols += [("Fn" + suffix, "R", "kN"), ("Fx" + suffix, "R", "kN"), ("Mn" + suffix, "R", "kNm"),
                 ("Cn" + suffix, "R", "kN/mm"), ("Cx" + suffix, "R", "kN/mm"), ("Cwn" + suffix, "R", "kNm")]
    t = Table("WBD05_20", "wall and ceiling holders of the 41 rail system", cols,
              "Pontix holder placement and statics; Lumdo2022")
    n = 0
    for key, material in WBD_FAMILIES:
        for size, rail_h, double in WBD_FITS:
            n += 1
            h = rail_h * (2 if double else 1)
            v = wbd_values(rail_h, double)
            row = dict(ID=n, Auswahl=key, WBD=f"WBD {size}", Artikelnr=f"61{n:04d}",
                       A=h + 40, B=int(size[:2]) + 49 if not size.startswith("41-75") else 124, S=5,
                       D1=11, D2=13, L=h + 20, L1=25, L2=25, WBDH=h + 10, Material=material,
                       G=round(0.35 + h * 0.006, 2), Grundplatte=f"{h + 40} x 90", Flanschbreite="41",
                       Lochung="2 x 11" if h < 62 else "")
            for i, ms in enumerate(rails_fitting(size), start=1):
                row[f"MS{i}"] = ms
            for suffix, factor in (("", 1.0), ("q", 0.5), ("v", 0.35)):
                for k, value in v.items():
                    row[k + suffix] = round(value * factor, 3)
            t.add(**row)
    return t


def wbd05_10():
    cols = [("ID", "I", ""), ("Index", "I", "< 13 steel, > 12 steel tZn"), ("WBD", "T", ""),
            ("Artikelnr", "T", ""), ("A", "R", "mm"), ("B", "R", "mm"), ("S", "R", "mm"), ("D1", "R", "mm"),
            ("D2", "R", "mm"), ("L", "R", "mm"), ("Material", "T", ""), ("Grafik1", "I", ""), ("G", "R", "kg"),
            ("Grundplatte", "T", ""), ("Flanschbreite", "T", ""), ("Lochung", "T", ""),
            ("Fn", "R", "kN"), ("Fx", "R", "kN"), ("Mn", "R", "kNm"), ("Cn", "R", "kN/mm"),
            ("Cx", "R", "kN/mm"), ("Cwn", "R", "kNm")]
    t = Table("wbd05_10", "wall and ceiling holders as listed by the older viewer", cols, "Lumdo2014")
    n = 0
    for family, (key, material) in enumerate([("WBS", "Stahl"), ("WBT", TZN)]):
        for k, (size, rail_h, double) in enumerate(WBD_FITS):
            n += 1
            h = rail_h * (2 if double else 1)
            t.add(ID=n, Index=family * 12 + k + 1, WBD=f"WBD {size}", Artikelnr=f"63{n:04d}", A=h + 40,
                  B=90, S=5, D1=11, D2=13, L=h + 20, Material=material, Grafik1=1 + k % 4,
                  G=round(0.35 + h * 0.006, 2), Grundplatte=f"{h + 40} x 90", Flanschbreite="41",
                  Lochung="2 x 11" if h < 62 else "", **wbd_values(rail_h, double))
    return t


def wbd03_10():
    cols = [("ID", "I", ""), ("WBD", "T", "designation"), ("KPA", "R", "plate width mm"),
            ("KDA", "R", "hole distance mm"), ("KAR", "R", "anchor count")]
    t = Table("WBD03_10", "holders of the earlier rail programme", cols, "Pontix statics (old holders)")
    for i, key in enumerate(["40_22", "40_38", "40_45", "40_62", "50_40", "75_65"], start=1):
        w, h = key.split("_")
        t.add(ID=i, WBD=f"WBD {w}/{h}", KPA=int(w) + 50, KDA=int(h) + 30, KAR=2)
    return t


# Pipe clamps: outside diameters of the pipe series, clamp dimensions (mm).
CLAMP_D = [15, 18, 21.3, 22, 26.9, 28, 33.7, 35, 42, 42.4, 48.3, 54, 57, 60.3, 64, 70, 76.1, 88.9,
           108, 110, 114.3, 125, 133, 139.7, 160, 168.3, 200, 219.1, 250, 273, 315, 323.9, 355.6, 406.4]


def fps_10():
    cols = [("ID", "I", ""), ("D", "R", "pipe outside diameter mm (matched within 1 mm)"),
            ("Artikel", "T", "clamp article"), ("AK1", "R", "mm"), ("AK3", "R", "mm"), ("AK4", "R", "mm"),
            ("BK1", "R", "mm"), ("BK3", "R", "mm"), ("BK4", "R", "mm")]
    t = Table("FPS_10", "pipe clamps for fixed points", cols, "Pontix fixed points (TDataModule2)")
    for i, d in enumerate(CLAMP_D, start=1):
        t.add(ID=i, D=d, Artikel=f"64{i:04d}", AK1=round(d / 2 + 25), AK3=round(d / 2 + 45), AK4=round(d + 60),
              BK1=round(d / 2 + 30), BK3=round(d / 2 + 55), BK4=round(d + 80))
    return t


# Reduction of yield strength and modulus of carbon steel at elevated temperature.
FIRE_FACTORS = [(100, 1.0, 1.0), (200, 1.0, 0.9), (300, 1.0, 0.8), (400, 1.0, 0.7), (500, 0.78, 0.6),
                (600, 0.47, 0.31), (700, 0.23, 0.13), (800, 0.11, 0.09), (900, 0.06, 0.0675),
                (1000, 0.04, 0.045), (1100, 0.02, 0.0225), (1200, 0.0, 0.0)]


def abmindfaktor():
    t = Table("abmindfaktor", "reduction factors of steel in fire, rising temperature in 100 degC steps",
              [("ID", "I", ""), ("Temperatur", "R", "degC"), ("Ky", "R", "yield strength factor"),
               ("Ke", "R", "modulus factor")], "Pontix fire-case statics")
    for i, (temp, ky, ke) in enumerate(FIRE_FACTORS, start=1):
        t.add(ID=i, Temperatur=temp, Ky=ky, Ke=ke)
    return t


def we_10():
    t = Table("WE_10", "steel materials", [
        ("ID", "I", ""), ("Stahlsorte", "T", ""), ("Bezeichnung", "T", "former designation"),
        ("WerkstoffNr", "T", ""), ("Fy", "T", "N/mm^2 as shown"), ("EModul", "T", "N/mm^2"),
        ("G", "T", "shear modulus N/mm^2"), ("Dichte", "R", "g/cm^3")], "Lumdo2014")
    rows = [("S235JR", "St 37-2", "1.0038", "235", "210000", "81000", 7.85),
            ("S235J2", "St 37-3 N", "1.0117", "235", "210000", "81000", 7.85),
            ("S275JR", "St 44-2", "1.0044", "275", "210000", "81000", 7.85),
            ("S355J2", "St 52-3 N", "1.0570", "355", "210000", "81000", 7.85),
            ("S355MC", "QStE 355 TM", "1.0976", "355", "210000", "81000", 7.85),
            ("X6CrNiMoTi17-12-2", "V4A", "1.4571", "240", "170000", "65000", 7.98)]
    for i, r in enumerate(rows, start=1):
        t.add(ID=i, Stahlsorte=r[0], Bezeichnung=r[1], WerkstoffNr=r[2], Fy=r[3], EModul=r[4], G=r[5],
              Dichte=r[6])
    return t


def tables():
    return [ak08_10(), ak07_10(), wk03_10(), wk05_10(), gw05_10(), smd05_10(), smd05_10("SMD03_10"),
            su05_10(), st05_10(), sk03_10(), sk05_10(), fds_10(rails.FINISH), trager_10(),
            wbd05_20(), wbd05_10(), wbd03_10(), fps_10(), abmindfaktor(), we_10()]
