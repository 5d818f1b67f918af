"""Standard steel profiles (DIN 1025-1/2/3/5, DIN 1026) and the firm's beams."""
import math

import sections as S
from sqlwriter import Table

STEEL = 7850e-6

# Narrow I beams and U channels have sloped flanges and two radii, which a
# parallel-flange model overstates by several per cent (Iz by up to a fifth).
# Their section values are therefore the published table values of DIN 1025-1
# and DIN 1026-1, not computed.
# size: h, b, s, t, r1 (mm); A cm^2, Iy cm^4, Wy cm^3, Iz cm^4, Wz cm^3,
#       Wply cm^3, Wplz cm^3, It cm^4
I_1025_1 = {
    80: ((80, 42, 3.9, 5.9, 3.9), (7.57, 77.8, 19.5, 6.29, 3.00, 22.8, 5.00, 0.87)),
    100: ((100, 50, 4.5, 6.8, 4.5), (10.6, 171, 34.2, 12.2, 4.88, 39.8, 8.10, 1.60)),
    120: ((120, 58, 5.1, 7.7, 5.1), (14.2, 328, 54.7, 21.5, 7.41, 63.6, 12.4, 2.71)),
    140: ((140, 66, 5.7, 8.6, 5.7), (18.2, 573, 81.9, 35.2, 10.7, 95.4, 17.9, 4.32)),
    160: ((160, 74, 6.3, 9.5, 6.3), (22.8, 935, 117, 54.7, 14.8, 136, 24.9, 6.57)),
    180: ((180, 82, 6.9, 10.4, 6.9), (27.9, 1450, 161, 81.3, 19.8, 187, 33.2, 9.58)),
    200: ((200, 90, 7.5, 11.3, 7.5), (33.4, 2140, 214, 117, 26.0, 250, 43.5, 13.5)),
    220: ((220, 98, 8.1, 12.2, 8.1), (39.5, 3060, 278, 162, 33.1, 324, 55.7, 18.6)),
    240: ((240, 106, 8.7, 13.1, 8.7), (46.1, 4250, 354, 221, 41.7, 412, 70.0, 25.0)),
    260: ((260, 113, 9.4, 14.1, 9.4), (53.3, 5740, 442, 288, 51.0, 514, 85.9, 33.5)),
    280: ((280, 119, 10.1, 15.2, 10.1), (61.0, 7590, 542, 364, 61.2, 632, 103, 44.2)),
    300: ((300, 125, 10.8, 16.2, 10.8), (69.0, 9800, 653, 451, 72.2, 762, 121, 56.8)),
    320: ((320, 131, 11.5, 17.3, 11.5), (77.7, 12510, 782, 555, 84.7, 914, 143, 72.5)),
    340: ((340, 137, 12.2, 18.3, 12.2), (86.7, 15700, 923, 674, 98.4, 1080, 166, 90.4)),
    360: ((360, 143, 13.0, 19.5, 13.0), (97.0, 19610, 1090, 818, 114, 1276, 194, 115)),
    400: ((400, 155, 14.4, 21.6, 14.4), (118, 29210, 1460, 1160, 149, 1714, 253, 170)),
}
U_1026 = {
    50: ((50, 38, 5, 7, 7), (7.12, 26.4, 10.6, 9.12, 3.75, 13.1, 6.78, 1.12)),
    65: ((65, 42, 5.5, 7.5, 7.5), (9.03, 57.5, 17.7, 14.1, 5.07, 21.2, 9.38, 1.61)),
    80: ((80, 45, 6, 8, 8), (11.0, 106, 26.5, 19.4, 6.36, 31.8, 12.1, 2.16)),
    100: ((100, 50, 6, 8.5, 8.5), (13.5, 206, 41.2, 29.3, 8.49, 49.0, 16.2, 2.81)),
    120: ((120, 55, 7, 9, 9), (17.0, 364, 60.7, 43.2, 11.1, 72.6, 21.2, 4.15)),
    140: ((140, 60, 7, 10, 10), (20.4, 605, 86.4, 62.7, 14.8, 103, 28.3, 5.68)),
    160: ((160, 65, 7.5, 10.5, 10.5), (24.0, 925, 116, 85.3, 18.3, 138, 35.2, 7.39)),
    180: ((180, 70, 8, 11, 11), (28.0, 1350, 150, 114, 22.4, 179, 42.9, 9.55)),
    200: ((200, 75, 8.5, 11.5, 11.5), (32.2, 1910, 191, 148, 27.0, 228, 51.8, 11.9)),
    220: ((220, 80, 9, 12.5, 12.5), (37.4, 2690, 245, 197, 33.6, 292, 64.1, 16.0)),
    240: ((240, 85, 9.5, 13, 13), (42.3, 3600, 300, 248, 39.6, 358, 75.7, 19.7)),
    260: ((260, 90, 10, 14, 14), (48.3, 4820, 371, 317, 47.7, 442, 91.6, 25.5)),
    280: ((280, 95, 10, 15, 15), (53.3, 6280, 448, 399, 57.2, 532, 109, 31.0)),
    300: ((300, 100, 10, 16, 16), (58.8, 8030, 535, 495, 67.8, 632, 130, 37.4)),
}
PUBLISHED_KEYS = ("A", "Iy", "Wy", "Iz", "Wz", "Wply", "Wplz", "It")

IPB_1025_2 = {100: (100, 100, 6, 10, 12), 120: (120, 120, 6.5, 11, 12), 140: (140, 140, 7, 12, 12),
              160: (160, 160, 8, 13, 15), 180: (180, 180, 8.5, 14, 15), 200: (200, 200, 9, 15, 18),
              220: (220, 220, 9.5, 16, 18), 240: (240, 240, 10, 17, 21), 260: (260, 260, 10, 17.5, 24),
              280: (280, 280, 10.5, 18, 24), 300: (300, 300, 11, 19, 27), 320: (320, 300, 11.5, 20.5, 27),
              340: (340, 300, 12, 21.5, 27), 360: (360, 300, 12.5, 22.5, 27), 400: (400, 300, 13.5, 24, 27),
              450: (450, 300, 14, 26, 27), 500: (500, 300, 14.5, 28, 27)}
IPBI_1025_3 = {100: (96, 100, 5, 8, 12), 120: (114, 120, 5, 8, 12), 140: (133, 140, 5.5, 8.5, 12),
               160: (152, 160, 6, 9, 15), 180: (171, 180, 6, 9.5, 15), 200: (190, 200, 6.5, 10, 18),
               220: (210, 220, 7, 11, 18), 240: (230, 240, 7.5, 12, 21), 260: (250, 260, 7.5, 12.5, 24),
               280: (270, 280, 8, 13, 24), 300: (290, 300, 8.5, 14, 27), 320: (310, 300, 9, 15.5, 27),
               340: (330, 300, 9.5, 16.5, 27), 360: (350, 300, 10, 17.5, 27), 400: (390, 300, 11, 19, 27),
               450: (440, 300, 11.5, 21, 27), 500: (490, 300, 12, 23, 27)}
IPE_1025_5 = {80: (80, 46, 3.8, 5.2, 5), 100: (100, 55, 4.1, 5.7, 7), 120: (120, 64, 4.4, 6.3, 7),
              140: (140, 73, 4.7, 6.9, 7), 160: (160, 82, 5.0, 7.4, 9), 180: (180, 91, 5.3, 8.0, 9),
              200: (200, 100, 5.6, 8.5, 12), 220: (220, 110, 5.9, 9.2, 12), 240: (240, 120, 6.2, 9.8, 15),
              270: (270, 135, 6.6, 10.2, 15), 300: (300, 150, 7.1, 10.7, 15), 330: (330, 160, 7.5, 11.5, 18),
              360: (360, 170, 8.0, 12.7, 18), 400: (400, 180, 8.6, 13.5, 21), 450: (450, 190, 9.4, 14.6, 21),
              500: (500, 200, 10.2, 16.0, 21), 550: (550, 210, 11.1, 17.2, 24), 600: (600, 220, 12.0, 19.0, 24)}
PROFILE_COLUMNS = [
    ("ID", "I", ""), ("Profil", "T", "designation, e.g. 'IPE 200'"), ("Material", "T", ""),
    ("Fy", "R", "yield strength N/mm^2"), ("EM", "R", "N/mm^2"),
    ("H", "R", "height mm"), ("B", "R", "width mm"), ("s", "R", "web mm"), ("t", "R", "flange mm"),
    ("r", "R", "root radius mm"),
    ("A", "R", "area cm^2"), ("G", "R", "kg/m"),
    ("Iy", "R", "cm^4"), ("Wy", "R", "cm^3"), ("Wply", "R", "cm^3"),
    ("Iz", "R", "cm^4"), ("Wz", "R", "cm^3"), ("Wplz", "R", "cm^3"),
    ("It", "R", "cm^4"), ("Yi", "R", "cm"), ("Zi", "R", "cm"),
]


def computed_values(dims):
    """Section values of parallel-flange I shapes from their geometry."""
    out = {}
    for size, (h, b, tw, tf, r) in dims.items():
        s = S.to_catalogue(S.i_section(h, b, tw, tf, r))
        out[size] = ((h, b, tw, tf, r), {k: s[k] for k in PUBLISHED_KEYS})
    return out


def published_values(table):
    return {size: (dims, dict(zip(PUBLISHED_KEYS, values))) for size, (dims, values) in table.items()}


def profile_table(name, purpose, prefix, sections, with_index=False):
    """sections: size -> ((h, b, s, t, r), {A, Iy, Wy, Iz, Wz, Wply, Wplz, It})."""
    cols = list(PROFILE_COLUMNS)
    if with_index:
        cols.insert(1, ("Index", "I", "list order"))
    t = Table(name, purpose, cols, "Pontix beam dialogs and statics; Lumdo2014 beam pages")
    for i, (size, ((h, b, tw, tf, r), v)) in enumerate(sorted(sections.items()), start=1):
        extra = {"Index": i} if with_index else {}
        # Weight and radii of gyration follow from the stored area and moments.
        t.add(ID=i, Profil=f"{prefix} {size}", Material="S235JR", Fy=235, EM=210000,
              H=h, B=b, s=tw, t=tf, r=r, A=v["A"], G=v["A"] * 100 * STEEL,
              Iy=v["Iy"], Wy=v["Wy"], Wply=v["Wply"], Iz=v["Iz"], Wz=v["Wz"], Wplz=v["Wplz"],
              It=v["It"], Yi=math.sqrt(v["Iy"] / v["A"]), Zi=math.sqrt(v["Iz"] / v["A"]), **extra)
    return t


def nolv_10():
    """The firm's two cold-formed beams (100 and 120 high), closed box with slot."""
    cols = [("ID", "I", ""), ("Profil", "T", "designation starting 'STF'"), ("Material", "T", ""),
            ("H", "R", "mm"), ("B", "R", "mm"), ("A", "R", "cm^2"), ("E", "R", "centroid distance cm"),
            ("Fy", "R", "N/mm^2"), ("EM", "R", "N/mm^2"), ("G", "R", "kg/m"),
            ("Iy", "R", "cm^4"), ("Wy", "R", "cm^3"), ("Wply", "R", "cm^3"),
            ("Iz", "R", "cm^4"), ("Wz", "R", "cm^3"), ("Wplz", "R", "cm^3"),
            ("It", "R", "cm^4"), ("Yi", "R", "cm"), ("Zi", "R", "cm")]
    t = Table("NOLV_10", "the firm's beams for the beam-bracket system", cols,
              "Pontix beam dialog (ADOQuery_SK_DM), statics; Lumdo2014")
    for i, (h, b, th) in enumerate([(100, 60, 3.0), (120, 60, 3.0)], start=1):
        rs = S.channel_rects(b, h, th, 22, 10)
        s = S.to_catalogue(S.rect_section(rs))
        t.add(ID=i, Profil=f"STF {h}", Material="S355MC", H=h, B=b, A=s["A"], E=s["e"], Fy=355,
              EM=210000, G=s["A"] * 100 * STEEL, Iy=s["Iy"], Wy=s["Wy"], Wply=s["Wply"],
              Iz=s["Iz"], Wz=s["Wz"], Wplz=s["Wplz"], It=s["It"], Yi=s["i_y"], Zi=s["i_z"])
    return t


def tables():
    return [
        profile_table("I10251_10", "DIN 1025-1 I beams (narrow, sloped flanges; published values)",
                      "I", published_values(I_1025_1)),
        profile_table("I10252_10", "DIN 1025-2 IPB beams (wide flange)", "IPB",
                      computed_values(IPB_1025_2)),
        profile_table("I10253_10", "DIN 1025-3 IPBI beams (wide flange, light)", "IPBI",
                      computed_values(IPBI_1025_3)),
        profile_table("I10255_10", "DIN 1025-5 IPE beams", "IPE", computed_values(IPE_1025_5),
                      with_index=True),
        profile_table("u1026_10", "DIN 1026-1 U channels (sloped flanges; published values)",
                      "U", published_values(U_1026)),
        nolv_10(),
    ]
