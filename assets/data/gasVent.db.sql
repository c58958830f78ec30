-- Category I gas vent capacity tables, loaded as printed from the CSV files in gas-vent/ (see its
-- README). Cells hold a whole number, NR, or NULL where the value is not known.
CREATE TABLE single_appliance (
    "table" TEXT, diameter_in INTEGER, height_ft INTEGER, lateral_ft INTEGER,
    fan_min TEXT, fan_max TEXT, nat_max TEXT
);
.import --csv --skip 1 gas-vent/single-appliance.csv single_appliance
CREATE TABLE multi_appliance_connector (
    connector TEXT, diameter_in INTEGER, height_ft INTEGER, rise_ft INTEGER,
    fan_min TEXT, fan_max TEXT, nat_max TEXT
);
.import --csv --skip 1 gas-vent/multi-appliance-connector.csv multi_appliance_connector
CREATE TABLE multi_appliance_common (
    connector TEXT, diameter_in INTEGER, height_ft INTEGER,
    fan_fan TEXT, fan_nat TEXT, nat_nat TEXT
);
.import --csv --skip 1 gas-vent/multi-appliance-common.csv multi_appliance_common
-- The shell imports an empty CSV field as the empty text; a value that is not known is NULL.
UPDATE single_appliance SET fan_min = NULLIF(fan_min, ''), fan_max = NULLIF(fan_max, ''), nat_max = NULLIF(nat_max, '');
UPDATE multi_appliance_connector
SET fan_min = NULLIF(fan_min, ''), fan_max = NULLIF(fan_max, ''), nat_max = NULLIF(nat_max, '');
UPDATE multi_appliance_common SET fan_fan = NULLIF(fan_fan, ''), fan_nat = NULLIF(fan_nat, ''), nat_nat = NULLIF(nat_nat, '');
