#pragma once

#include "platform/Database.h"
#include "platform/Record.h"
#include "support/Fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Small helpers shared by the account screen tests.
namespace AccountTestData {
inline Record inspection(qint64 id = 7, const QString& name = QStringLiteral("Mary Ann Smith")) {
    return {{"ID", id},
            {"Name", name},
            {"Address", "1 Elm"},
            {"City", "Salem"},
            {"State", "OR"},
            {"Zip", "97301"},
            {"Telephone", "555"},
            {"Email", "mary@example.com"},
            {"LevelOfInspection", "Level 2"},
            {"Montha", "1"},
            {"Daya", "15"},
            {"Yeara", "2027"}};
}

// The login service's answer for an account stored under this e-mail.
inline MakerStandIn::Reply loginRecord(const QString& storedEmail) {
    const QJsonArray array{QJsonObject{{"email", storedEmail}, {"id", 4}}};
    return {200, QJsonDocument(array).toJson(QJsonDocument::Compact), "application/json"};
}

inline MakerStandIn::Reply json(const QByteArray& body) {
    return {200, body, "application/json"};
}

inline QList<Record> userRows(Fixture& f) {
    Database db(f.privatePath("tempUser.db"));
    return db.query("SELECT ID, u, pass FROM user ORDER BY ID");
}

// Waits until the stand-in has received n requests to the path.
inline bool waitForRequestTo(Fixture& f, const QString& path, int n = 1) {
    return QTest::qWaitFor([&] { return f.server().requestsTo(path).size() >= n; }, 5000);
}

inline bool isShown(QWidget* w) {
    return w && w->isVisibleTo(w->window());
}
} // namespace AccountTestData
