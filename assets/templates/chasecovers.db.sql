-- Chase-cover designs and the orderer's company. Keys are assigned by the database (the first
-- company row receives 1); dimensions and the Yes/No values are kept as the texts entered.
CREATE TABLE covers (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    refName TEXT,
    W TEXT,
    L TEXT,
    D1 TEXT,
    D2 TEXT,
    a1 TEXT,
    a2 TEXT,
    b1 TEXT,
    b2 TEXT,
    skirt TEXT,
    collar TEXT,
    xBend TEXT,
    dripLedge TEXT,
    holes INTEGER
);
CREATE TABLE company (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT,
    address TEXT,
    city TEXT,
    state TEXT,
    zip TEXT,
    telephone TEXT,
    email TEXT,
    CompanyName TEXT
);
