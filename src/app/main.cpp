#include "app/Flumora.h"
#include "app/SelfTest.h"

#include <QApplication>
#include <QSslCertificate>
#include <QThreadPool>

#include <malloc.h>

namespace {
// Qt scales and converts large pictures on its thread pool; the pool's threads are ended before
// the program is, rather than while its statics are being destroyed.
int endedWith(int code) {
    QThreadPool::globalInstance()->waitForDone();
    return code;
}
} // namespace

int main(int argc, char** argv) {
    // Two memory arenas serve the few threads the app runs (picture decoding at start, Qt's own);
    // one arena per thread would hold memory of its own for each.
    mallopt(M_ARENA_MAX, 2);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Flumora"));
    QApplication::setOrganizationName(QStringLiteral("Flumora"));
    if (SelfTest::requested(application.arguments()))
        return endedWith(SelfTest(application.arguments()).run());
    Flumora flumora(Flumora::rootsFrom(application.arguments()), Flumora::defaultSettings());
    // A service whose certificate comes from an authority of its own (such as the local stand-in
    // that scripts/run.sh starts) is trusted only when that authority is named here.
    const QString authority = qEnvironmentVariable("FLUMORA_TRUSTED_CA");
    if (!authority.isEmpty())
        flumora.http().addTrustedAuthorities(QSslCertificate::fromPath(authority));
    QObject::connect(&flumora.navigator(), &Navigator::quitRequested, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    flumora.launch();
    return endedWith(application.exec());
}
