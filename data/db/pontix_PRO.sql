-- Project-book database: the user's own list of projects. Shipped empty and
-- copied into the per-user data folder only when no copy is there yet, so
-- that the user's entries survive updates.

-- projektbuch: one row per project with the nine header values of a
-- project; every value is text and may span several lines.
CREATE TABLE projektbuch (
    "Kundennummer" TEXT COLLATE NOCASE,   -- project number
    "Projekt" TEXT COLLATE NOCASE,        -- project name
    "Baugruppe" TEXT COLLATE NOCASE,      -- assembly group
    "Firma" TEXT COLLATE NOCASE,          -- firm
    "Auftrag" TEXT COLLATE NOCASE,        -- order
    "Erstellt" TEXT COLLATE NOCASE,       -- editor
    "Bemerkungen" TEXT COLLATE NOCASE,    -- remarks on the project
    "Aktennotiz" TEXT COLLATE NOCASE,     -- file note
    "Anmerkungen" TEXT COLLATE NOCASE     -- remarks on the calculation
);

-- adress: the table the project-book query names before its users point it
-- at projektbuch; nothing reads it, it only has to exist.
CREATE TABLE adress (
    "ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Firma" TEXT COLLATE NOCASE,
    "Strasse" TEXT COLLATE NOCASE,
    "PLZ" TEXT COLLATE NOCASE,
    "Ort" TEXT COLLATE NOCASE,
    "Land" TEXT COLLATE NOCASE,
    "Telefon" TEXT COLLATE NOCASE
);
