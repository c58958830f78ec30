-- Category I gas vent capacity tables, loaded as printed from the CSV files in gas-vent/ (see its
-- README). Cells hold a whole number, NR, or the empty text where the value is not known.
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
