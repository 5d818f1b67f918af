"""Section properties of profiles built from rectangles and of standard shapes.

Units: lengths in mm in, results in cm-based catalogue units out
(A cm^2, I cm^4, W cm^3, radii cm). Axis y runs parallel to the back of a
rail (bending "with the height"), axis z across it.
"""
import math


class Rect:
    """Axis-aligned rectangle: x across the profile, z along its height."""

    def __init__(self, x0, x1, z0, z1):
        self.x0, self.x1 = min(x0, x1), max(x0, x1)
        self.z0, self.z1 = min(z0, z1), max(z0, z1)

    @property
    def area(self):
        return (self.x1 - self.x0) * (self.z1 - self.z0)

    def cz(self):
        return (self.z0 + self.z1) / 2

    def cx(self):
        return (self.x0 + self.x1) / 2

    def area_below(self, z):
        h = min(max(z, self.z0), self.z1) - self.z0
        return h * (self.x1 - self.x0)

    def first_moment_abs_z(self, z):
        """Integral of |z' - z| dA: the plastic share about a line z."""
        w = self.x1 - self.x0

        def part(a, b):
            return w * abs((b - z) ** 2 - (a - z) ** 2) / 2

        if z <= self.z0 or z >= self.z1:
            return part(self.z0, self.z1)
        return part(self.z0, z) + part(z, self.z1)


def _swap(r):
    return Rect(r.z0, r.z1, r.x0, r.x1)


def plastic_modulus(rects):
    """Plastic section modulus about the equal-area axis parallel to x (mm^3)."""
    total = sum(r.area for r in rects)
    lo = min(r.z0 for r in rects)
    hi = max(r.z1 for r in rects)
    for _ in range(200):
        mid = (lo + hi) / 2
        if sum(r.area_below(mid) for r in rects) < total / 2:
            lo = mid
        else:
            hi = mid
    pna = (lo + hi) / 2
    return sum(r.first_moment_abs_z(pna) for r in rects)


def rect_section(rects):
    """Elastic and plastic values of a profile made of non-overlapping rectangles."""
    a = sum(r.area for r in rects)
    zc = sum(r.area * r.cz() for r in rects) / a
    xc = sum(r.area * r.cx() for r in rects) / a
    iy = sum((r.x1 - r.x0) * (r.z1 - r.z0) ** 3 / 12 + r.area * (r.cz() - zc) ** 2 for r in rects)
    iz = sum((r.z1 - r.z0) * (r.x1 - r.x0) ** 3 / 12 + r.area * (r.cx() - xc) ** 2 for r in rects)
    zmin = min(r.z0 for r in rects)
    zmax = max(r.z1 for r in rects)
    xmin = min(r.x0 for r in rects)
    xmax = max(r.x1 for r in rects)
    return {
        "A_mm2": a,
        "e_mm": zc - zmin,
        "Iy_mm4": iy,
        "Iz_mm4": iz,
        "Wy_mm3": iy / max(zc - zmin, zmax - zc),
        "Wz_mm3": iz / max(xc - xmin, xmax - xc),
        "Wply_mm3": plastic_modulus(rects),
        "Wplz_mm3": plastic_modulus([_swap(r) for r in rects]),
        "It_mm4": sum(max(r.x1 - r.x0, r.z1 - r.z0) * min(r.x1 - r.x0, r.z1 - r.z0) ** 3 / 3
                      for r in rects),
    }


def channel_rects(b, h, t, opening, lip):
    """A lipped rail channel: back at z = 0, slot of width `opening` at z = h."""
    rs = [Rect(-b / 2, b / 2, 0, t)]
    rs += [Rect(-b / 2, -b / 2 + t, t, h), Rect(b / 2 - t, b / 2, t, h)]
    if opening < b - 2 * t:
        rs += [Rect(-b / 2 + t, -opening / 2, h - t, h), Rect(opening / 2, b / 2 - t, h - t, h)]
        if lip > 0:
            rs += [Rect(-opening / 2 - t, -opening / 2, h - t - lip, h - t),
                   Rect(opening / 2, opening / 2 + t, h - t - lip, h - t)]
    return rs


def double_section(single, h):
    """Two channels back to back: height 2h, joint at the backs."""
    a = 2 * single["A_mm2"]
    e = single["e_mm"]
    iy = 2 * (single["Iy_mm4"] + single["A_mm2"] * e ** 2)
    return {
        "A_mm2": a,
        "e_mm": h,
        "Iy_mm4": iy,
        "Iz_mm4": 2 * single["Iz_mm4"],
        "Wy_mm3": iy / h,
        "Wz_mm3": 2 * single["Wz_mm3"],
        "Wply_mm3": 2 * single["A_mm2"] * e,
        "Wplz_mm3": 2 * single["Wplz_mm3"],
        "It_mm4": 2 * single["It_mm4"],
    }


def i_section(h, b, tw, tf, r):
    """Doubly symmetric I section with parallel flanges and root fillets r."""
    fillet_a = (4 - math.pi) * r ** 2
    a = 2 * b * tf + (h - 2 * tf) * tw + fillet_a
    hw = h - 2 * tf
    # Each fillet: area (1 - pi/4) r^2 with centroid r(10 - 3 pi)/(12 - 3 pi) from its corner.
    fa = (1 - math.pi / 4) * r ** 2
    fc = r * (10 - 3 * math.pi) / (12 - 3 * math.pi)
    fillet_iy = 4 * fa * (h / 2 - tf - fc) ** 2
    iy = (b * h ** 3 - (b - tw) * hw ** 3) / 12 + fillet_iy
    fillet_iz = 4 * fa * (tw / 2 + fc) ** 2
    iz = (2 * tf * b ** 3 + hw * tw ** 3) / 12 + fillet_iz
    wply = b * tf * (h - tf) + tw * hw ** 2 / 4 + 4 * fa * (h / 2 - tf - fc)
    wplz = tf * b ** 2 / 2 + hw * tw ** 2 / 4 + 4 * fa * (tw / 2 + fc)
    it = (2 * b * tf ** 3 + (h - 2 * tf) * tw ** 3) / 3
    return {
        "A_mm2": a, "Iy_mm4": iy, "Iz_mm4": iz,
        "Wy_mm3": iy / (h / 2), "Wz_mm3": iz / (b / 2),
        "Wply_mm3": wply, "Wplz_mm3": wplz, "It_mm4": it,
    }


def tube(d, s):
    """Round tube, outside diameter d and wall s in mm."""
    di = d - 2 * s
    a = math.pi / 4 * (d ** 2 - di ** 2)
    i = math.pi / 64 * (d ** 4 - di ** 4)
    return {"A_mm2": a, "I_mm4": i, "W_mm3": i / (d / 2), "inner_mm2": math.pi / 4 * di ** 2}


def to_catalogue(s):
    """mm-based values to catalogue units (cm^2, cm^3, cm^4, cm)."""
    out = {}
    for key, value in s.items():
        if key.endswith("_mm2"):
            out[key[:-4]] = value / 100
        elif key.endswith("_mm3"):
            out[key[:-4]] = value / 1000
        elif key.endswith("_mm4"):
            out[key[:-4]] = value / 10000
        elif key.endswith("_mm"):
            out[key[:-3]] = value / 10
    out["i_y"] = math.sqrt(out["Iy"] / out["A"])
    out["i_z"] = math.sqrt(out["Iz"] / out["A"])
    return out
