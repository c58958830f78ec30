#include "platform/Http.h"

#include <QTest>

class HttpTest : public QObject {
    Q_OBJECT
private slots:
    void formEncodingEscapesEverything_data();
    void formEncodingEscapesEverything();
    void buildUrlRefusesWhatIsNoWebAddress_data();
    void buildUrlRefusesWhatIsNoWebAddress();
};

void HttpTest::formEncodingEscapesEverything_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("plus") << "a+b" << QByteArray("k=a%2Bb");
    QTest::newRow("blank") << "a b" << QByteArray("k=a%20b");
    QTest::newRow("amp and equals") << "x&y=z" << QByteArray("k=x%26y%3Dz");
    QTest::newRow("percent") << "100%" << QByteArray("k=100%25");
    QTest::newRow("unicode") << "Zoë" << QByteArray("k=Zo%C3%AB");
}

void HttpTest::formEncodingEscapesEverything() {
    QFETCH(QString, value);
    QFETCH(QByteArray, encoded);
    QCOMPARE(Http::encodeForm({{"k", value}}), encoded);
}

void HttpTest::buildUrlRefusesWhatIsNoWebAddress_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "   " << false;
    QTest::newRow("no scheme") << "maker.example" << false;
    QTest::newRow("file") << "file:///etc" << false;
    QTest::newRow("http") << "http://maker.example" << true;
    QTest::newRow("trailing slash") << "http://maker.example/" << true;
    QTest::newRow("https") << "https://accounts.example" << true;
}

void HttpTest::buildUrlRefusesWhatIsNoWebAddress() {
    QFETCH(QString, base);
    QFETCH(bool, valid);
    const QUrl url = Http::buildUrl(base, "/mobileTrack.php", {{"page", "Home"}});
    QCOMPARE(url.isValid(), valid);
    if (valid)
        QVERIFY(url.toString(QUrl::FullyEncoded).endsWith("/mobileTrack.php?page=Home"));
}

QTEST_MAIN(HttpTest)
#include "tst_http.moc"
