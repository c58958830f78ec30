#include "core/account/UserStore.h"

#include "platform/Storage.h"

UserStore::UserStore(const Storage& storage) {
    const QString path = storage.copyTemplate(QString::fromLatin1(fileName));
    if (!path.isEmpty())
        m_db = std::make_unique<Database>(path);
}

Record UserStore::rememberedRow() {
    if (!isOpen())
        return {};
    return m_db->query(QStringLiteral("SELECT * FROM user WHERE ID = 1")).value(0);
}

bool UserStore::save(const QString& u, bool rowExists) {
    if (!isOpen())
        return false;
    const Record params{{QStringLiteral("u"), u.isNull() ? QVariant() : QVariant(u)}};
    if (rowExists)
        return m_db->exec(QStringLiteral("UPDATE user SET u = @u, pass = NULL WHERE ID = 1"), params);
    return m_db->exec(QStringLiteral("INSERT INTO user (ID, u, pass) VALUES (1, @u, NULL)"), params);
}

void UserStore::close() {
    m_db.reset();
}
