/*
 * Removes or replaces one content file in a throwaway copy of the install folder, opens the page
 * that reads it, and checks both the notice on the page and the logged error. Table rows name the
 * file, its new content, the page and the expected words; the test builds the copy, starts the
 * application on it and reads the notice through shownText. The folder is handed over in an
 * environment variable, so setting it, building the fixture and restoring it must stay in that
 * order.
 */
#include "platform/controls/WebView.h"
#include "platform/view/Navigator.h"
#include "support/Fixture.h"
#include "ui/calculators/sasw34Chart.h"
#include "ui/calculators/swcvChart.h"
#include "ui/guides/DUGOil.h"
#include "ui/guides/PoorDraft.h"
#include "ui/references/CO.h"
#include "ui/references/codes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <functional>

using Opener = std::function<void(Navigator&)>;
// Lets a table column hold an Opener, since addColumn and QFETCH store values through Qt's
// meta-type system.
Q_DECLARE_METATYPE(Opener)

// A page text or chart entry missing from the install folder is said on the page and logged;
// no other page's content takes its place.
class MissingContent : public QObject {
    Q_OBJECT
private slots:
    void missingContentIsShownAndLogged_data();
    void missingContentIsShownAndLogged();

private:
    template <class P> static Opener opener() {
        return [](Navigator& navigator) { navigator.push<P>(); };
    }
    // A copy of the built install folder, which the fixture then uses.
    static bool copyInstallFolder(const QString& to);
    static QString shownText(Fixture& f);
};

// Walks files only, so an empty folder is not recreated. Stops with false at the first failure,
// which includes a target that already exists, because QFile::copy does not overwrite.
bool MissingContent::copyInstallFolder(const QString& to) {
    const QDir from(qEnvironmentVariable("FLUMORA_TEST_INSTALL_ROOT"));
    for (QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + from.relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// The order of the lookups matters. A sources label that does not start with "Sources:" holds a
// notice and wins, because PoorDraft also has a txtPage label that would otherwise be returned in
// the "sources" row. A normal sources line is passed over. With no match the result is empty, and
// the caller's check for the expected words fails.
QString MissingContent::shownText(Fixture& f) {
    if (auto* sources = f.find<QLabel>(QStringLiteral("lblSources"));
        sources && !sources->text().startsWith("Sources:"))
        return sources->text();
    if (auto* web = f.app().window().findChild<WebView*>(QStringLiteral("swv")))
        return web->toPlainText();
    if (auto* area = f.find<QTextBrowser>(QStringLiteral("coText")))
        return area->toPlainText();
    for (const char* id : {"txtPage", "lblChartError"})
        if (auto* label = f.find<QLabel>(QString::fromLatin1(id)))
            return label->text();
    return {};
}

// A null replacement leaves the file deleted, while QByteArray("") is not null and leaves a file
// of zero bytes. Both are expected to be reported as missing.
void MissingContent::missingContentIsShownAndLogged_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("shown");
    QTest::newRow("troubleshooter page") << "pages/PoorDraft.html" << QByteArray() << opener<PoorDraft>()
                                         << "pages/PoorDraft.html is missing";
    QTest::newRow("guide") << "pages/DUGOil.html" << QByteArray() << opener<DUGOil>() << "pages/DUGOil.html is missing";
    QTest::newRow("empty page") << "pages/PoorDraft.html" << QByteArray("") << opener<PoorDraft>()
                                << "pages/PoorDraft.html is missing";
    QTest::newRow("chart table") << "charts/capacity-charts.json" << QByteArray() << opener<sasw34Chart>()
                                 << "charts/capacity-charts.json is missing";
    // The file is valid but describes swcvChart alone, so sasw34Chart must report its own name
    // instead of drawing the other chart.
    QTest::newRow("chart entry") << "charts/capacity-charts.json"
                                 << QByteArray(R"([{"screen": "swcvChart", "title": "Single Wall Connector",
                                       "table": "CommonSingleWall", "diameters": [4], "description": "x"}])")
                                 << opener<sasw34Chart>() << "no usable entry for sasw34Chart";
    QTest::newRow("reference table") << "pages/CO.json" << QByteArray() << opener<CO>() << "pages/CO.json is missing";
    QTest::newRow("damaged table") << "pages/CO.json" << QByteArray("{}") << opener<CO>() << "pages/CO.json is damaged";
    QTest::newRow("code references") << "pages/codes.json" << QByteArray() << opener<codes>()
                                     << "pages/codes.json is missing";
    QTest::newRow("sources") << "pages/sources.json" << QByteArray(R"({"TooHot": "Hitzer."})") << opener<PoorDraft>()
                             << "pages/sources.json has none for PoorDraft";
    // Here the entry does match the opened screen, but its table name is "Common" instead of
    // "CommonSingleWall", so the notice must add the reason in brackets.
    QTest::newRow("unknown table") << "charts/capacity-charts.json"
                                   << QByteArray(R"([{"screen": "swcvChart", "title": "Single Wall Connector",
                                         "table": "Common", "diameters": [4], "description": "x"}])")
                                   << opener<swcvChart>() << "no usable entry for swcvChart (unknown table)";
}

void MissingContent::missingContentIsShownAndLogged() {
    QFETCH(QString, file);
    QFETCH(QByteArray, replacement);
    QFETCH(Opener, open);
    QFETCH(QString, shown);
    QTemporaryDir install;
    QVERIFY(copyInstallFolder(install.path()));
    const QString path = install.filePath(file);
    // Fails when the row names a file that the built folder does not have, so a mistyped path
    // cannot pass unnoticed.
    QVERIFY(QFile::remove(path));
    if (!replacement.isNull()) {
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly));
        QCOMPARE(written.write(replacement), replacement.size());
    }
    const QByteArray builtRoot = qgetenv("FLUMORA_TEST_INSTALL_ROOT");
    qputenv("FLUMORA_TEST_INSTALL_ROOT", install.path().toUtf8());
    {
        Fixture f;
        // Restored as soon as the fixture exists, before any check can return early. Otherwise the
        // next row would copy from a temporary folder that has already been deleted.
        qputenv("FLUMORA_TEST_INSTALL_ROOT", builtRoot);
        f.start();
        // This is the check on the log: Qt Test fails the test if no critical message matches the
        // pattern. It must be set before the page opens, because the message is expected from then
        // on.
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("cannot read|gives no|names no|not a list")));
        open(f.navigator());
        Fixture::settle();
        const QString text = shownText(f);
        QVERIFY2(text.contains(shown), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("could not be shown")));
        // Pages without a chart table skip this; where one exists, it must be hidden while the
        // notice shows.
        if (auto* chart = f.find<QTableView>(QStringLiteral("chart")))
            QVERIFY(!chart->isVisible());
    }
}

QTEST_MAIN(MissingContent)
#include "tst_missing_content.moc"
