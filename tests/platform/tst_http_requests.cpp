#include "platform/Http.h"
#include "support/MakerStandIn.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

// The requests Http sends, as the stand-in on 127.0.0.1 receives them, and what it reports back.
class HttpRequestsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void formPostArrivesUnchanged_data();
    void formPostArrivesUnchanged();
    void uploadSendsOnePartPerFieldAndTheFile();
    void uploadReportsProgressThenCompletion();
    void uploadFailures_data();
    void uploadFailures();
    void replyForAContextThatHasGoneActsOnNothing();
    void getReportsOnlyAnswersWithSuccessStatus();
    void httpsIsTrustedOnlyThroughItsAuthority_data();
    void httpsIsTrustedOnlyThroughItsAuthority();

    void decodeJson_data();
    void decodeJson();
    void decodeXml_data();
    void decodeXml();

private:
    QString writeFile(const QString& name, const QByteArray& bytes);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MakerStandIn> m_server;
    std::unique_ptr<Http> m_http;
};

void HttpRequestsTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<MakerStandIn>();
    QVERIFY(m_server->listen());
    m_http = std::make_unique<Http>();
}

void HttpRequestsTest::cleanup() {
    m_http->manager()->clearConnectionCache();
    m_http.reset();
    m_server.reset();
}

QString HttpRequestsTest::writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(m_dir->filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return file.fileName();
}

void HttpRequestsTest::formPostArrivesUnchanged_data() {
    QTest::addColumn<QString>("u");
    QTest::addColumn<QString>("p");
    QTest::newRow("plain") << "ann@example.com"
                           << "secret";
    QTest::newRow("reserved characters") << "a+b&c=d@example.com"
                                         << "p%20 w+&=rd";
    QTest::newRow("blanks kept, nothing trimmed") << " ann@example.com "
                                                  << "  ";
    QTest::newRow("beyond ASCII") << "zoë@exämple.com"
                                  << "pässwört€";
    QTest::newRow("empty") << ""
                           << "";
}

void HttpRequestsTest::formPostArrivesUnchanged() {
    QFETCH(QString, u);
    QFETCH(QString, p);
    QByteArray body;
    bool replied = false;
    m_server->setReply("/login", {200, "[false]", "application/json"});
    m_http->postForm(m_server->baseUrl(), "/login", {{"u", u}, {"p", p}}, this, [&](const QByteArray& b) {
        replied = true;
        body = b;
    });
    QVERIFY(QTest::qWaitFor([&] { return replied; }));
    QCOMPARE(body, QByteArray("[false]"));
    const auto request = m_server->requestsTo("/login").value(0);
    QCOMPARE(request.method, QString("POST"));
    QCOMPARE(request.headers.value("content-type"), QString("application/x-www-form-urlencoded"));
    QCOMPARE(request.form.size(), 2);
    QCOMPARE(request.form.at(0).first, QString("u"));
    QCOMPARE(request.form.at(0).second, u);
    QCOMPARE(request.form.at(1).first, QString("p"));
    QCOMPARE(request.form.at(1).second, p);
}

void HttpRequestsTest::uploadSendsOnePartPerFieldAndTheFile() {
    const QByteArray pdf = "%PDF-1.4\r\n--boundary-like text\r\n" + QByteArray(5000, 'x');
    const QString file = writeFile("Mary Ann.pdf", pdf);
    const Http::Fields fields{{"uEmail", "me+you@example.com"},
                              {"bn", ""},
                              {"message", "Hi & welcome\r\nto=the report\nCustomer=evil@example.com"},
                              {"Customer", "c@example.com"}};
    bool done = false;
    Http::UploadHandlers handlers;
    handlers.completed = [&] { done = true; };
    m_http->upload(m_server->baseUrl(), "/FlumoraSendIt.php", fields, file, this, handlers);
    QVERIFY(QTest::qWaitFor([&] { return done; }));

    const auto request = m_server->requestsTo("/FlumoraSendIt.php").value(0);
    QVERIFY(request.headers.value("content-type").startsWith("multipart/form-data"));
    QCOMPARE(request.form, fields);
    QCOMPARE(request.files.size(), 1);
    QCOMPARE(request.files[0].field, QString::fromLatin1(Http::fileFieldName));
    QCOMPARE(request.files[0].fileName, QString("Mary Ann.pdf"));
    QCOMPARE(request.files[0].contentType, QString("application/pdf"));
    QCOMPARE(request.files[0].content, pdf);
}

void HttpRequestsTest::uploadReportsProgressThenCompletion() {
    const QString file = writeFile("photo.jpg", QByteArray(200000, 'j'));
    QList<QPair<qint64, qint64>> progress;
    bool done = false;
    bool failed = false;
    Http::UploadHandlers handlers;
    handlers.progress = [&](qint64 sent, qint64 total) { progress.append({sent, total}); };
    handlers.completed = [&] { done = true; };
    handlers.failed = [&](const QString&) { failed = true; };
    m_http->upload(m_server->baseUrl(), "/sync/createFile.php", {{"u", "a"}, {"fn", "b"}}, file, this, handlers);
    QVERIFY(QTest::qWaitFor([&] { return done || failed; }));
    QVERIFY(done);
    QVERIFY(!progress.isEmpty());
    QVERIFY(progress.last().second > 200000);
    QCOMPARE(progress.last().first, progress.last().second);
    for (const auto& [sent, total] : progress)
        QVERIFY(total > 0);
}

void HttpRequestsTest::uploadFailures_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("server error") << "500";
    QTest::newRow("connection dropped") << "drop";
    QTest::newRow("nobody listening") << "closed";
    QTest::newRow("missing file") << "missing";
    QTest::newRow("no address") << "no address";
}

void HttpRequestsTest::uploadFailures() {
    QFETCH(QString, kind);
    QString file = writeFile("r.pdf", "pdf");
    QString base = m_server->baseUrl();
    if (kind == "500")
        m_server->setReply("/up", {500, "oops"});
    else if (kind == "drop")
        m_server->setReply("/up", {200, {}, "text/plain", true});
    else if (kind == "closed")
        m_server->close();
    else if (kind == "missing")
        file = m_dir->filePath("gone.pdf");
    else
        base.clear();
    bool done = false;
    QString reason;
    Http::UploadHandlers handlers;
    handlers.completed = [&] { done = true; };
    handlers.failed = [&](const QString& r) { reason = r.isEmpty() ? "?" : r; };
    m_http->upload(base, "/up", {}, file, this, handlers);
    QVERIFY(QTest::qWaitFor([&] { return done || !reason.isEmpty(); }));
    QVERIFY(!done);
}

void HttpRequestsTest::replyForAContextThatHasGoneActsOnNothing() {
    auto* screen = new QObject;
    bool called = false;
    m_http->postForm(
        m_server->baseUrl(), "/slow", {{"u", "x"}}, screen, [&](const QByteArray&) { called = true; },
        [&](const QString&) { called = true; });
    Http::UploadHandlers handlers;
    handlers.progress = [&](qint64, qint64) { called = true; };
    handlers.completed = [&] { called = true; };
    handlers.failed = [&](const QString&) { called = true; };
    m_http->upload(m_server->baseUrl(), "/slow", {}, writeFile("f.db", "db"), screen, handlers);
    m_http->upload(QString(), "/slow", {}, writeFile("g.db", "db"), screen, handlers);
    delete screen;
    QVERIFY(m_server->waitForRequests(2));
    QTest::qWait(100);
    QVERIFY(!called);
}

void HttpRequestsTest::getReportsOnlyAnswersWithSuccessStatus() {
    m_server->setReply("/ok", {200, "fine"});
    m_server->setReply("/bad", {500, "broken"});
    QByteArray ok;
    QString failure;
    m_http->get(m_server->baseUrl(), "/ok", {{"email", "a+b c@example.com"}}, this,
                [&](const QByteArray& body) { ok = body; });
    m_http->get(
        m_server->baseUrl(), "/bad", {}, this, [&](const QByteArray&) { ok = "wrong"; },
        [&](const QString& why) { failure = why; });
    QVERIFY(QTest::qWaitFor([&] { return !ok.isEmpty() && !failure.isEmpty(); }));
    QCOMPARE(ok, QByteArray("fine"));
    QCOMPARE(m_server->requestsTo("/ok").value(0).queryValue("email"), QString("a+b c@example.com"));
}

void HttpRequestsTest::httpsIsTrustedOnlyThroughItsAuthority_data() {
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("authority trusted") << true << "127.0.0.1" << true;
    QTest::newRow("unknown authority") << false << "127.0.0.1" << false;
    QTest::newRow("name not in the certificate") << true << "127.0.0.2" << false;
}

void HttpRequestsTest::httpsIsTrustedOnlyThroughItsAuthority() {
    QFETCH(bool, trusted);
    QFETCH(QString, host);
    QFETCH(bool, succeeds);
    const QString tls = QStringLiteral(FLUMORA_TEST_TLS_DIR);
    MakerStandIn secure;
    QVERIFY(secure.listenTls(tls + "/server.pem", tls + "/server.key"));
    QVERIFY(secure.baseUrl().startsWith("https://127.0.0.1:"));
    secure.setReply("/sync/checkLoginP.php", {200, "[false]", "application/json"});
    if (trusted)
        m_http->addTrustedAuthorities(QSslCertificate::fromPath(tls + "/ca.pem"));
    QString base = secure.baseUrl();
    base.replace("127.0.0.1", host);
    QByteArray body;
    QString failure;
    m_http->postForm(
        base, "/sync/checkLoginP.php", {{"u", "a"}, {"p", "b"}}, this, [&](const QByteArray& b) { body = b; },
        [&](const QString& why) { failure = why; });
    QVERIFY(QTest::qWaitFor([&] { return !body.isEmpty() || !failure.isEmpty(); }));
    QCOMPARE(body.isEmpty(), !succeeds);
    QCOMPARE(secure.requestsTo("/sync/checkLoginP.php").size(), succeeds ? 1 : 0);
    m_http->manager()->clearConnectionCache();
}

void HttpRequestsTest::decodeJson_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVariantList>("values");
    QTest::newRow("array of false") << QByteArray("[false]") << true << QVariantList{false};
    QTest::newRow("record") << QByteArray(R"([{"email":"a@b.c","id":3}])") << true
                            << QVariantList{QVariantMap{{"email", "a@b.c"}, {"id", 3}}};
    QTest::newRow("empty array") << QByteArray("[]") << true << QVariantList{};
    QTest::newRow("bare value") << QByteArray("true") << true << QVariantList{true};
    QTest::newRow("object") << QByteArray(R"({"email":"x"})") << true << QVariantList{QVariantMap{{"email", "x"}}};
    QTest::newRow("garbage") << QByteArray("<html>500</html>") << false << QVariantList{};
    QTest::newRow("two documents") << QByteArray("1,2") << false << QVariantList{};
    QTest::newRow("empty body") << QByteArray() << false << QVariantList{};
}

void HttpRequestsTest::decodeJson() {
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QVariantList, values);
    bool parsed = !ok;
    QCOMPARE(Http::decodeJson(body, &parsed), values);
    QCOMPARE(parsed, ok);
}

void HttpRequestsTest::decodeXml_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVariantList>("values");
    QTest::newRow("true") << QByteArray("<?xml version=\"1.0\"?><result>true</result>") << true << QVariantList{true};
    QTest::newRow("nested, in order") << QByteArray("<r><created>false</created><id>12</id><note>hi</note></r>") << true
                                      << QVariantList{false, 12.0, "hi"};
    QTest::newRow("no values") << QByteArray("<r/>") << true << QVariantList{QString()};
    QTest::newRow("garbage") << QByteArray("[true]") << false << QVariantList{};
    QTest::newRow("unclosed") << QByteArray("<r><a>true</a>") << false << QVariantList{};
    QTest::newRow("empty") << QByteArray() << false << QVariantList{};
}

void HttpRequestsTest::decodeXml() {
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QVariantList, values);
    bool parsed = !ok;
    QCOMPARE(Http::decodeXml(body, &parsed), values);
    QCOMPARE(parsed, ok);
}

QTEST_MAIN(HttpRequestsTest)
#include "tst_http_requests.moc"
