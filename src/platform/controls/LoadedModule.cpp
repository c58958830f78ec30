#include "platform/controls/LoadedModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibrary>
#include <QLoggingCategory>

#include <memory>

namespace {
Q_LOGGING_CATEGORY(modules, "flumora.modules")

// Beside the executable, in an installed layout's lib/flumora, then where the build puts them.
QStringList folders() {
    const QString binary = QCoreApplication::applicationDirPath();
    return {binary, QDir(binary).filePath(QStringLiteral("../lib/flumora")), QStringLiteral(FLUMORA_MODULE_DIR)};
}

QLibrary* load(const QString& name) {
    static QHash<QString, std::shared_ptr<QLibrary>> loaded;
    if (const auto found = loaded.constFind(name); found != loaded.constEnd())
        return found->get();
    std::shared_ptr<QLibrary> library;
    for (const QString& folder : folders()) {
        auto candidate = std::make_shared<QLibrary>(QDir(folder).filePath(QStringLiteral("flumora_") + name));
        if (candidate->load()) {
            library = candidate;
            break;
        }
    }
    if (!library)
        qCWarning(modules) << "the module" << name << "was not found in" << folders();
    loaded.insert(name, library);
    return library.get();
}
} // namespace

QFunctionPointer LoadedModule::function(const char* name, const char* symbol) {
    QLibrary* library = load(QString::fromLatin1(name));
    if (!library)
        return nullptr;
    const QFunctionPointer function = library->resolve(symbol);
    if (!function)
        qCWarning(modules) << "the module" << name << "has no" << symbol;
    return function;
}
