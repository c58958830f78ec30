-- The business profile: one row, id 1, that the editor only ever updates. A NULL Contact marks a
-- profile never saved.
CREATE TABLE info (
    id INTEGER PRIMARY KEY,
    BusinessName TEXT,
    Contact TEXT,
    Address TEXT,
    City TEXT,
    State TEXT,
    Zip TEXT,
    Phone TEXT,
    Email TEXT,
    logoFile TEXT
);
INSERT INTO info (id, BusinessName, Contact, Address, City, State, Zip, Phone, Email, logoFile)
VALUES (1, '', NULL, '', '', '', '', '', '', '');
