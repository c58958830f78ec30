-- The oil liner chart: for each liner diameter (inches) and steady-state efficiency (percent), the
-- chart value for each lateral length (4, 7, 10 ft) and vent height (10 to 35 ft), in columns named
-- a<lateral><height>. The rows are loaded from oil-full.csv; see README.md for their source.
CREATE TABLE OilFull (
    Liner REAL, SSE INTEGER,
    a410 REAL, a415 REAL, a420 REAL, a425 REAL, a430 REAL, a435 REAL,
    a710 REAL, a715 REAL, a720 REAL, a725 REAL, a730 REAL, a735 REAL,
    a1010 REAL, a1015 REAL, a1020 REAL, a1025 REAL, a1030 REAL, a1035 REAL
);
.import --csv --skip 1 oil-full.csv OilFull
