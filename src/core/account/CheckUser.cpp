#include "core/account/CheckUser.h"

CheckUser::CheckUser(Http& http, QString accountServiceUrl)
    : AccountScript(http, std::move(accountServiceUrl), path, PendingCall::Decoding::Json) {}

CheckUser::Reading CheckUser::read(const QVariantList& reply, const QString& typedEmail) {
    const QVariant first = reply.value(0);
    if (!first.isValid() || first.isNull())
        return Reading::Unreadable;
    if (!readsAsTrue(first))
        return Reading::WrongEmail;
    if (first.typeId() == QMetaType::QVariantMap) {
        const QVariant email = first.toMap().value(QStringLiteral("email"));
        if (email.typeId() == QMetaType::QString && email.toString() == typedEmail)
            return Reading::LoggedIn;
    }
    return Reading::WrongPassword;
}
