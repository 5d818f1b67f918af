"""Writes catalogue tables as SQL: a commented CREATE TABLE and its INSERTs."""


class Column:
    def __init__(self, name, kind, note=""):
        self.name = name
        self.kind = kind  # "T" text, "R" real, "I" integer
        self.note = note

    def ddl(self):
        kind = {"T": "TEXT COLLATE NOCASE", "R": "REAL", "I": "INTEGER"}[self.kind]
        return f'{quote(self.name)} {kind}'


def quote(name):
    return f'"{name}"'


def literal(value, kind):
    if value is None:
        return "NULL"
    if kind == "T":
        return "'" + str(value).replace("'", "''") + "'"
    if kind == "I":
        return str(int(round(value)))
    return number(value)


def number(value):
    """Shortest text that keeps four significant decimals, no float noise."""
    v = float(value)
    if v == int(v) and abs(v) < 1e15:
        return str(int(v))
    text = f"{v:.6g}"
    if "e" in text:
        text = f"{v:.10f}".rstrip("0").rstrip(".")
    return text


class Table:
    def __init__(self, name, purpose, columns, read_by=""):
        self.name = name
        self.purpose = purpose
        self.read_by = read_by
        self.columns = [Column(*c) for c in columns]
        self.rows = []

    def add(self, **values):
        unknown = set(values) - {c.name for c in self.columns}
        if unknown:
            raise KeyError(f"{self.name}: unknown columns {sorted(unknown)}")
        self.rows.append(values)

    def sql(self):
        out = [f"-- {self.name}: {self.purpose}"]
        if self.read_by:
            out.append(f"-- Read by: {self.read_by}")
        out.append(f"CREATE TABLE {self.name} (")
        lines = []
        for i, c in enumerate(self.columns):
            comma = "," if i + 1 < len(self.columns) else ""
            note = f"  -- {c.note}" if c.note else ""
            lines.append(f"  {c.ddl()}{comma}{note}")
        out += lines
        out.append(");")
        names = ", ".join(quote(c.name) for c in self.columns)
        for row in self.rows:
            vals = ", ".join(literal(row.get(c.name), c.kind) for c in self.columns)
            out.append(f"INSERT INTO {self.name} ({names}) VALUES ({vals});")
        out.append("")
        return "\n".join(out)
