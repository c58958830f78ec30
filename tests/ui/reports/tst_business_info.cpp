#include "platform/Database.h"
#include "support/Fixture.h"
#include "ui/reports/businessInfoMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QStringList inputs{"cName", "iName", "iAddress", "iCity", "iState", "iZip", "iTelephone", "iEmail"};
const QStringList columns{"BusinessName", "Contact", "Address", "City", "State", "Zip", "Phone", "Email"};

Record profileRow(Fixture& f) {
    Database db(f.privatePath("BusinessInfo.db"));
    const QList<Record> rows = db.query("SELECT * FROM info WHERE id = 1");
    return rows.isEmpty() ? Record() : rows.first();
}

void setProfile(Fixture& f, const Record& values) {
    f.storage().copyTemplate("BusinessInfo.db");
    Database db(f.privatePath("BusinessInfo.db"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QVERIFY(db.exec(QStringLiteral("UPDATE info SET %1 = :v WHERE id = 1").arg(it.key()), {{"v", it.value()}}));
}

// A picture file in a gallery folder of the shared area, with a colour to tell copies apart.
QString galleryPicture(Fixture& f, const QString& folder, const QString& name, QColor colour) {
    QDir().mkpath(f.sharedPath(folder));
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = f.sharedPath(folder + "/" + name);
    image.save(path);
    return path;
}

QColor colourOf(const QString& path) {
    return QImage(path).pixelColor(5, 5);
}

QStringList privateFiles(Fixture& f) {
    QStringList files = QDir(f.privatePath()).entryList(QDir::Files);
    files.removeAll("BusinessInfo.db");
    return files;
}

void openEditor(Fixture& f) {
    f.start();
    f.navigator().push<businessInfoMain>();
    Fixture::settle();
}

bool logoShown(Fixture& f) {
    auto* logo = f.find<QLabel>("logoFile");
    return logo && !logo->pixmap().isNull();
}

bool deleteShown(Fixture& f) {
    auto* button = f.find<QPushButton>("btnDelete");
    return button && button->isVisible();
}

void pick(Fixture& f, const QString& path) {
    f.mediaPicker.file = path;
    QVERIFY(f.tap("btnLogo"));
    Fixture::settle();
}

} // namespace

class BusinessInfoTest : public QObject {
    Q_OBJECT
private slots:
    void neverSavedProfileShowsAnEmptyForm();
    void firstSaveWritesEveryColumnAsTyped();
    void savedProfileIsShownAgain();
    void emptyInputsStoreEmptyTexts();
    void leavingWithoutSaveChangesNothing_data();
    void leavingWithoutSaveChangesNothing();
    void pickedLogoIsCopiedOnSave();
    void pickWithTheStoredNameReplacesTheLogo();
    void onlyTheSecondOfTwoPicksIsCopied();
    void pickThenCancelCopiesNothing();
    void deleteThenSaveClearsTheLogo();
    void deleteThenCancelLeavesANameWithoutFile();
    void pickNeverOverwritesAnotherFile();
    void cancelledGalleryChangesNothing();
};

void BusinessInfoTest::neverSavedProfileShowsAnEmptyForm() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnForms");
    FLUMORA_TAP(f, "btnBusinessInfo");
    QCOMPARE(f.currentClass(), QStringLiteral("businessInfoMain"));
    QCOMPARE(f.title(), QStringLiteral("businessInfoMain"));
    QVERIFY(QFile::exists(f.privatePath("BusinessInfo.db")));
    for (const QString& id : inputs)
        QCOMPARE(f.find<QLineEdit>(id)->text(), QString());
    QVERIFY(!logoShown(f));
    QVERIFY(!deleteShown(f));
    QVERIFY(f.find("button1"));
    QVERIFY(!f.find("visitus"));
}

void BusinessInfoTest::firstSaveWritesEveryColumnAsTyped() {
    Fixture f;
    openEditor(f);
    const QStringList typed{"Acme Chimney ", " Pat Sweep", "1 Flue Rd",       "Brantford", "ON",
                            "N3T 1A1",       "555-0100",   "pat@acme.example"};
    for (int i = 0; i < inputs.size(); ++i)
        QVERIFY(f.type(inputs[i], typed[i]));
    FLUMORA_TAP(f, "btnSave");
    QCOMPARE(f.depth(), 1);
    const Record row = profileRow(f);
    for (int i = 0; i < columns.size(); ++i)
        QCOMPARE(row.value(columns[i]).toString(), typed[i]);
    QCOMPARE(row.value("logoFile").toString(), QString());
    QVERIFY(!row.value("logoFile").isNull());
}

void BusinessInfoTest::savedProfileIsShownAgain() {
    Fixture f;
    setProfile(f, {{"BusinessName", "Acme"}, {"Contact", "Pat"}, {"Email", "pat@acme.example"}});
    openEditor(f);
    QCOMPARE(f.find<QLineEdit>("cName")->text(), QStringLiteral("Acme"));
    QCOMPARE(f.find<QLineEdit>("iName")->text(), QStringLiteral("Pat"));
    QCOMPARE(f.find<QLineEdit>("iEmail")->text(), QStringLiteral("pat@acme.example"));
    QVERIFY(f.type("iCity", "Paris"));
    FLUMORA_TAP(f, "btnSave");
    f.navigator().push<businessInfoMain>();
    Fixture::settle();
    QCOMPARE(f.find<QLineEdit>("iCity")->text(), QStringLiteral("Paris"));
    QCOMPARE(f.find<QLineEdit>("cName")->text(), QStringLiteral("Acme"));
}

void BusinessInfoTest::emptyInputsStoreEmptyTexts() {
    Fixture f;
    setProfile(f, {{"BusinessName", "Acme"}, {"Contact", "Pat"}});
    openEditor(f);
    QVERIFY(f.clearText("cName"));
    QVERIFY(f.clearText("iName"));
    FLUMORA_TAP(f, "btnSave");
    const Record row = profileRow(f);
    for (const QString& column : columns) {
        QVERIFY2(!row.value(column).isNull(), qPrintable(column));
        QCOMPARE(row.value(column).toString(), QString());
    }
}

void BusinessInfoTest::leavingWithoutSaveChangesNothing_data() {
    QTest::addColumn<bool>("byCancel");
    QTest::newRow("cancel") << true;
    QTest::newRow("back key") << false;
}

void BusinessInfoTest::leavingWithoutSaveChangesNothing() {
    QFETCH(bool, byCancel);
    Fixture f;
    setProfile(f, {{"BusinessName", "Acme"}, {"Contact", "Pat"}});
    openEditor(f);
    QVERIFY(f.type("cName", " Ltd"));
    if (byCancel)
        FLUMORA_TAP(f, "btnCancel");
    else
        f.pressBack();
    QCOMPARE(f.depth(), 1);
    QCOMPARE(profileRow(f).value("BusinessName").toString(), QStringLiteral("Acme"));
}

void BusinessInfoTest::pickedLogoIsCopiedOnSave() {
    Fixture f;
    openEditor(f);
    const QString picked = galleryPicture(f, "DCIM", "logo.png", Qt::red);
    pick(f, picked);
    QVERIFY(logoShown(f));
    QVERIFY(privateFiles(f).isEmpty());
    QVERIFY(f.type("iName", "Pat"));
    FLUMORA_TAP(f, "btnSave");
    QCOMPARE(profileRow(f).value("logoFile").toString(), QStringLiteral("logo.png"));
    QCOMPARE(privateFiles(f), QStringList{"logo.png"});
    QCOMPARE(colourOf(f.privatePath("logo.png")), QColor(Qt::red));
    QVERIFY(QFile::exists(picked));

    f.navigator().push<businessInfoMain>();
    Fixture::settle();
    QVERIFY(logoShown(f));
    QVERIFY(deleteShown(f));
}

void BusinessInfoTest::pickWithTheStoredNameReplacesTheLogo() {
    Fixture f;
    galleryPicture(f, "../private", "logo.png", Qt::red);
    setProfile(f, {{"Contact", "Pat"}, {"logoFile", "logo.png"}});
    openEditor(f);
    QVERIFY(logoShown(f));
    pick(f, galleryPicture(f, "DCIM", "logo.png", Qt::blue));
    FLUMORA_TAP(f, "btnSave");
    QCOMPARE(profileRow(f).value("logoFile").toString(), QStringLiteral("logo.png"));
    QCOMPARE(privateFiles(f), QStringList{"logo.png"});
    QCOMPARE(colourOf(f.privatePath("logo.png")), QColor(Qt::blue));
}

void BusinessInfoTest::onlyTheSecondOfTwoPicksIsCopied() {
    Fixture f;
    galleryPicture(f, "../private", "old.png", Qt::red);
    setProfile(f, {{"Contact", "Pat"}, {"logoFile", "old.png"}});
    openEditor(f);
    pick(f, galleryPicture(f, "DCIM", "first.png", Qt::green));
    pick(f, galleryPicture(f, "DCIM", "second.png", Qt::blue));
    FLUMORA_TAP(f, "btnSave");
    QCOMPARE(profileRow(f).value("logoFile").toString(), QStringLiteral("second.png"));
    QCOMPARE(privateFiles(f), QStringList{"second.png"});
}

void BusinessInfoTest::pickThenCancelCopiesNothing() {
    Fixture f;
    galleryPicture(f, "../private", "old.png", Qt::red);
    setProfile(f, {{"Contact", "Pat"}, {"logoFile", "old.png"}});
    openEditor(f);
    pick(f, galleryPicture(f, "DCIM", "new.png", Qt::blue));
    FLUMORA_TAP(f, "btnCancel");
    QCOMPARE(profileRow(f).value("logoFile").toString(), QStringLiteral("old.png"));
    QCOMPARE(privateFiles(f), QStringList{"old.png"});
    QCOMPARE(colourOf(f.privatePath("old.png")), QColor(Qt::red));
}

void BusinessInfoTest::deleteThenSaveClearsTheLogo() {
    Fixture f;
    galleryPicture(f, "../private", "old.png", Qt::red);
    setProfile(f, {{"Contact", "Pat"}, {"logoFile", "old.png"}});
    openEditor(f);
    FLUMORA_TAP(f, "btnDelete");
    QVERIFY(!logoShown(f));
    QVERIFY(deleteShown(f));
    QVERIFY(privateFiles(f).isEmpty());
    FLUMORA_TAP(f, "btnDelete");
    FLUMORA_TAP(f, "btnSave");
    QCOMPARE(profileRow(f).value("logoFile").toString(), QString());
    QVERIFY(privateFiles(f).isEmpty());
}

void BusinessInfoTest::deleteThenCancelLeavesANameWithoutFile() {
    Fixture f;
    galleryPicture(f, "../private", "old.png", Qt::red);
    setProfile(f, {{"Contact", "Pat"}, {"logoFile", "old.png"}});
    openEditor(f);
    FLUMORA_TAP(f, "btnDelete");
    FLUMORA_TAP(f, "btnCancel");
    QCOMPARE(profileRow(f).value("logoFile").toString(), QStringLiteral("old.png"));
    QVERIFY(privateFiles(f).isEmpty());

    f.navigator().push<businessInfoMain>();
    Fixture::settle();
    QVERIFY(!logoShown(f));
    QVERIFY(deleteShown(f));
    FLUMORA_TAP(f, "btnDelete");
    FLUMORA_TAP(f, "btnSave");
    QCOMPARE(profileRow(f).value("logoFile").toString(), QString());
}

void BusinessInfoTest::pickNeverOverwritesAnotherFile() {
    Fixture f;
    galleryPicture(f, "../private", "old.png", Qt::red);
    galleryPicture(f, "../private", "photo.png", Qt::green);
    setProfile(f, {{"Contact", "Pat"}, {"logoFile", "old.png"}});
    openEditor(f);
    pick(f, galleryPicture(f, "DCIM", "photo.png", Qt::blue));
    FLUMORA_TAP(f, "btnSave");
    const QString stored = profileRow(f).value("logoFile").toString();
    QCOMPARE(stored, QStringLiteral("photo-2.png"));
    QCOMPARE(colourOf(f.privatePath("photo.png")), QColor(Qt::green));
    QCOMPARE(colourOf(f.privatePath(stored)), QColor(Qt::blue));
    QVERIFY(!QFile::exists(f.privatePath("old.png")));
}

void BusinessInfoTest::cancelledGalleryChangesNothing() {
    Fixture f;
    galleryPicture(f, "../private", "old.png", Qt::red);
    setProfile(f, {{"Contact", "Pat"}, {"logoFile", "old.png"}});
    openEditor(f);
    pick(f, QString());
    QVERIFY(logoShown(f));
    FLUMORA_TAP(f, "btnSave");
    QCOMPARE(profileRow(f).value("logoFile").toString(), QStringLiteral("old.png"));
    QCOMPARE(privateFiles(f), QStringList{"old.png"});
}

QTEST_MAIN(BusinessInfoTest)
#include "tst_business_info.moc"
