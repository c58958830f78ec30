-- The chimney fan sizer's table: for each flue key, the flue check for each fireplace opening range.
-- A rectangular masonry flue needs an inside area of at least one tenth of the fireplace opening;
-- each cell compares the smallest inside area of the flue tiles sharing the key with the top of the
-- opening range divided by 10. The fan model itself comes from the fan maker's online sizer.
CREATE TABLE sizer (
    flueID TEXT PRIMARY KEY,
    I4 TEXT, I6 TEXT, I9 TEXT, I12 TEXT, I15 TEXT, I20 TEXT, I25 TEXT, I33 TEXT
);
.import --csv --skip 1 exhausto-sizer.csv sizer
