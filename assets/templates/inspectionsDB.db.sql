-- The inspection database: one customer record per inspection and one row per finding.
-- Keys are never given again (AUTOINCREMENT), so a new inspection never meets the photo
-- folder of a deleted one. Texts compare with the default binary collation: exact and
-- case-sensitive.
CREATE TABLE people (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    Address TEXT,
    City TEXT,
    State TEXT,
    Zip TEXT,
    Telephone TEXT,
    Email TEXT,
    LevelOfInspection VARCHAR(254),
    Montha VARCHAR(50),
    Daya VARCHAR(50),
    Yeara VARCHAR(50)
);

CREATE TABLE insParts (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    InspectionID INTEGER,
    PartDetail VARCHAR(254),
    Result VARCHAR(254),
    UserNote TEXT,
    image TEXT,
    PartName VARCHAR(254),
    PartType VARCHAR(254)
);

CREATE INDEX insPartsByComponent ON insParts (InspectionID, PartName, PartDetail);
