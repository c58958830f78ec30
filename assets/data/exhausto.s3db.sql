-- The chimney fan sizer's table: for each flue key, the flue area in sq in. that each fireplace
-- opening range needs. A square or rectangular lined flue needs an inside area of at least one tenth
-- of the fireplace opening and never less than 64 sq in.; each cell is the top of the opening range
-- divided by 10, or 64 where that is less. The sizer compares it with the chosen flue's own area.
-- The fan model itself comes from the fan maker's online sizer.
CREATE TABLE sizer (
    flueID TEXT PRIMARY KEY,
    I4 TEXT, I6 TEXT, I9 TEXT, I12 TEXT, I15 TEXT, I20 TEXT, I25 TEXT, I33 TEXT
);
.import --csv --skip 1 exhausto-sizer.csv sizer
