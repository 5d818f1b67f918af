"""Catalogue keys shared with the catalogue programs (data/catalogue/catalogue_keys.txt)."""
import os

_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "catalogue",
                     "catalogue_keys.txt")


def _read():
    out = {}
    with open(_PATH, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            name, _, value = line.partition("=")
            out[name.strip()] = value.strip()
    return out


KEYS = _read()
EXCLUDED_RAIL = KEYS["excluded_rail"]
SPECIAL_RAILS = (KEYS["special_rail_1"], KEYS["special_rail_2"])
HOLDER_GALVANISED = KEYS["holder_key_galvanised"]
HOLDER_TZN = KEYS["holder_key_tzn"]
FINISH = KEYS["finish"]
