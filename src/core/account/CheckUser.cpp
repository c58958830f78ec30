#include "core/account/CheckUser.h"

CheckUser::CheckUser(Http& http, QString accountServiceUrl)
    : AccountScript(http, std::move(accountServiceUrl), path, PendingCall::Decoding::Json) {}

CheckUser::Reading CheckUser::read(const QVariantList& reply, const QString& typedEmail) {
    const QVariant first = reply.value(0);
    if (first.typeId() == QMetaType::Bool)
        return first.toBool() ? Reading::WrongPassword : Reading::WrongEmail;
    const int type = first.typeId();
    const bool number = type == QMetaType::Double || type == QMetaType::LongLong || type == QMetaType::Int;
    const bool zero = number && first.toDouble() == 0.0;
    const bool emptyText = first.typeId() == QMetaType::QString && first.toString().isEmpty();
    if (zero || emptyText)
        return Reading::WrongEmail;
    if (first.typeId() != QMetaType::QVariantMap)
        return Reading::Unreadable;
    const QVariant email = first.toMap().value(QStringLiteral("email"));
    if (email.typeId() == QMetaType::QString && email.toString() == typedEmail)
        return Reading::LoggedIn;
    return Reading::WrongPassword;
}
