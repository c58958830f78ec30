-- The remembered account of the login screens: row ID 1 holds the account e-mail (or NULL).
-- The password is kept in the device's protected credential store; pass is always NULL.
CREATE TABLE user (ID INTEGER PRIMARY KEY AUTOINCREMENT, u TEXT, pass TEXT);
