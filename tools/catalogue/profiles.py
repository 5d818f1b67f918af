"""Standard steel profiles (DIN 1025-1/2/3/5, DIN 1026) and the firm's beams."""
import sections as S
from sqlwriter import Table

STEEL = 7850e-6

# h, b, tw, tf, r (mm). Sloped flanges of I and U are taken at their mean thickness.
I_1025_1 = {80: (80, 42, 3.9, 5.9, 3.9), 100: (100, 50, 4.5, 6.8, 4.5), 120: (120, 58, 5.1, 7.7, 5.1),
            140: (140, 66, 5.7, 8.6, 5.7), 160: (160, 74, 6.3, 9.5, 6.3), 180: (180, 82, 6.9, 10.4, 6.9),
            200: (200, 90, 7.5, 11.3, 7.5), 220: (220, 98, 8.1, 12.2, 8.1), 240: (240, 106, 8.7, 13.1, 8.7),
            260: (260, 113, 9.4, 14.1, 9.4), 280: (280, 119, 10.1, 15.2, 10.1),
            300: (300, 125, 10.8, 16.2, 10.8), 320: (320, 131, 11.5, 17.3, 11.5),
            340: (340, 137, 12.2, 18.3, 12.2), 360: (360, 143, 13.0, 19.5, 13.0),
            400: (400, 155, 14.4, 21.6, 14.4)}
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
U_1026 = {50: (50, 38, 5, 7, 7), 65: (65, 42, 5.5, 7.5, 7.5), 80: (80, 45, 6, 8, 8),
          100: (100, 50, 6, 8.5, 8.5), 120: (120, 55, 7, 9, 9), 140: (140, 60, 7, 10, 10),
          160: (160, 65, 7.5, 10.5, 10.5), 180: (180, 70, 8, 11, 11), 200: (200, 75, 8.5, 11.5, 11.5),
          220: (220, 80, 9, 12.5, 12.5), 240: (240, 85, 9.5, 13, 13), 260: (260, 90, 10, 14, 14),
          280: (280, 95, 10, 15, 15), 300: (300, 100, 10, 16, 16)}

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


def profile_table(name, purpose, prefix, dims, channel=False, with_index=False):
    cols = list(PROFILE_COLUMNS)
    if with_index:
        cols.insert(1, ("Index", "I", "list order"))
    t = Table(name, purpose, cols, "Pontix beam dialogs and statics; Lumdo2014 beam pages")
    for i, (size, (h, b, tw, tf, r)) in enumerate(sorted(dims.items()), start=1):
        raw = S.u_section(h, b, tw, tf, r) if channel else S.i_section(h, b, tw, tf, r)
        s = S.to_catalogue(raw)
        extra = {"Index": i} if with_index else {}
        t.add(ID=i, Profil=f"{prefix} {size}", Material="S235JR", Fy=235, EM=210000,
              H=h, B=b, s=tw, t=tf, r=r, A=s["A"], G=s["A"] * 100 * STEEL,
              Iy=s["Iy"], Wy=s["Wy"], Wply=s["Wply"], Iz=s["Iz"], Wz=s["Wz"], Wplz=s["Wplz"],
              It=s["It"], Yi=s["i_y"], Zi=s["i_z"], **extra)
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
        profile_table("I10251_10", "DIN 1025-1 I beams (narrow, sloped flanges at mean thickness)",
                      "I", I_1025_1),
        profile_table("I10252_10", "DIN 1025-2 IPB beams (wide flange)", "IPB", IPB_1025_2),
        profile_table("I10253_10", "DIN 1025-3 IPBI beams (wide flange, light)", "IPBI", IPBI_1025_3),
        profile_table("I10255_10", "DIN 1025-5 IPE beams", "IPE", IPE_1025_5, with_index=True),
        profile_table("u1026_10", "DIN 1026 U channels (sloped flanges at mean thickness)",
                      "U", U_1026, channel=True),
        nolv_10(),
    ]
