-- Working database of the planning program: the construction being edited
-- and its calculation model. Shipped empty; the program copies it into the
-- per-user data folder at every start.
--
-- Text columns compare without regard to case (COLLATE NOCASE), as the
-- program expects of its database. Numbers are REAL: positions, forces and
-- the kind-dependent values are all written and read as doubles.

-- ohne: one row per element of the current construction (walls, ceiling,
-- floor, plinths, rails, brackets, rods, struts, holders, loads, bearings,
-- pipes, frame parts). LK is the element kind code; W01..W08, W10..W35,
-- Text01, Text02 and AN hold values whose meaning depends on LK. X and Y
-- only order the rows. There is no column W09.
CREATE TABLE ohne (
    "ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "X" REAL,
    "Y" REAL,
    "X1" REAL,
    "Y1" REAL,
    "Bauteil" TEXT COLLATE NOCASE,
    "Richtung" REAL,
    "Kurzzeichen" TEXT COLLATE NOCASE,
    "Kraft1" REAL,
    "XL1" REAL,
    "Kraft2" REAL,
    "XL2" REAL,
    "Kraft3" REAL,
    "XL3" REAL,
    "LK" TEXT COLLATE NOCASE,
    "W01" REAL,
    "W02" REAL,
    "W03" REAL,
    "W04" REAL,
    "W05" REAL,
    "W06" REAL,
    "W07" REAL,
    "W08" REAL,
    "Text01" TEXT COLLATE NOCASE,
    "Text02" TEXT COLLATE NOCASE,
    "W10" REAL,
    "W11" REAL,
    "W12" REAL,
    "W13" REAL,
    "W14" REAL,
    "W15" REAL,
    "W16" REAL,
    "W17" REAL,
    "W18" REAL,
    "W19" REAL,
    "W20" REAL,
    "W21" REAL,
    "W22" REAL,
    "W23" REAL,
    "W24" REAL,
    "W25" REAL,
    "W26" REAL,
    "W27" REAL,
    "W28" REAL,
    "W29" REAL,
    "W30" REAL,
    "W31" REAL,
    "W32" REAL,
    "W33" REAL,
    "W34" REAL,
    "W35" REAL,
    "LN" TEXT COLLATE NOCASE,
    "ZN" TEXT COLLATE NOCASE,
    "AN" TEXT COLLATE NOCASE,
    "XYPos" TEXT COLLATE NOCASE
);

-- ohne1: undo copies of deleted ohne rows, oldest first; LE is "L".
CREATE TABLE ohne1 (
    "X" REAL,
    "Y" REAL,
    "X1" REAL,
    "Y1" REAL,
    "Bauteil" TEXT COLLATE NOCASE,
    "Richtung" REAL,
    "Kurzzeichen" TEXT COLLATE NOCASE,
    "Kraft1" REAL,
    "XL1" REAL,
    "Kraft2" REAL,
    "XL2" REAL,
    "Kraft3" REAL,
    "XL3" REAL,
    "LK" TEXT COLLATE NOCASE,
    "W01" REAL,
    "W02" REAL,
    "W03" REAL,
    "W04" REAL,
    "W05" REAL,
    "W06" REAL,
    "W07" REAL,
    "W08" REAL,
    "Text01" TEXT COLLATE NOCASE,
    "Text02" TEXT COLLATE NOCASE,
    "W10" REAL,
    "W11" REAL,
    "W12" REAL,
    "W13" REAL,
    "W14" REAL,
    "W15" REAL,
    "W16" REAL,
    "W17" REAL,
    "W18" REAL,
    "W19" REAL,
    "W20" REAL,
    "W21" REAL,
    "W22" REAL,
    "W23" REAL,
    "W24" REAL,
    "W25" REAL,
    "W26" REAL,
    "W27" REAL,
    "W28" REAL,
    "W29" REAL,
    "W30" REAL,
    "W31" REAL,
    "W32" REAL,
    "W33" REAL,
    "W34" REAL,
    "W35" REAL,
    "LN" TEXT COLLATE NOCASE,
    "ZN" TEXT COLLATE NOCASE,
    "AN" TEXT COLLATE NOCASE,
    "XYPos" TEXT COLLATE NOCASE,
    "LE" TEXT COLLATE NOCASE
);

-- abschn: one row per support, fixing point or member end of the beam,
-- rebuilt by the load model on every recalculation; later stages write
-- their results (support forces, displacements, buckling values) into it.
CREATE TABLE abschn (
    "X1" REAL,
    "X2" REAL,
    "X3" REAL,
    "X" REAL,
    "Y" REAL,
    "Y1" REAL,
    "Y2" REAL,
    "Y3" REAL,
    "LK" TEXT COLLATE NOCASE,
    "Bauteil" TEXT COLLATE NOCASE,
    "Bauteil2" TEXT COLLATE NOCASE,
    "Text" TEXT COLLATE NOCASE,
    "Richtung" REAL,
    "C1" REAL,
    "C2" REAL,
    "C3" REAL,
    "Cw1" REAL,
    "D" REAL,
    "Fxzul" REAL,
    "Fx" REAL,
    "Fklang" REAL,
    "Fkvorh" REAL,
    "Fkzul" REAL,
    "Lamda" REAL,
    "L1" REAL,
    "IY" REAL,
    "Aquerschnitt" REAL,
    "Emodul" REAL,
    "FDS01" REAL,
    "FDS02" REAL,
    "Winkel" REAL,
    "MXX" TEXT COLLATE NOCASE,
    "Lage" TEXT COLLATE NOCASE,
    "DB_JAHR" TEXT COLLATE NOCASE,
    "MO1" REAL,
    "MO2" REAL,
    "Duebel" REAL,
    "DB1" REAL
);

-- kraft: one row per position on the beam that carries a point force, a
-- moment or, after the beam analysis, internal forces.
CREATE TABLE kraft (
    "X1" REAL,
    "Kraft" REAL,
    "Moment" REAL,
    "Querkraft" REAL,
    "BE" REAL,
    "Richtung" REAL,
    "Bezeichnung" TEXT COLLATE NOCASE
);

-- QK: one row per distributed load (start X1, length BE, intensity).
CREATE TABLE QK (
    "X1" REAL,
    "BE" REAL,
    "Querkraft" REAL,
    "Richtung" REAL,
    "Bezeichnung" TEXT COLLATE NOCASE
);

-- einstellung: the one row of print switches; Z2 is always 0, Z3..Z11 are
-- 1 for a checked switch and 0 otherwise.
CREATE TABLE einstellung (
    "Z2" REAL,
    "Z3" REAL,
    "Z4" REAL,
    "Z5" REAL,
    "Z6" REAL,
    "Z7" REAL,
    "Z8" REAL,
    "Z9" REAL,
    "Z10" REAL,
    "Z11" REAL
);

INSERT INTO einstellung ("Z2", "Z3", "Z4", "Z5", "Z6", "Z7", "Z8", "Z9", "Z10", "Z11")
VALUES (0, 1, 1, 1, 1, 1, 1, 1, 0, 1);
