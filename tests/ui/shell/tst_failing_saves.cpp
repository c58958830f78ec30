#include "core/account/UserStore.h"
#include "core/chasecovers/ChaseCoverStore.h"
#include "core/inspections/InspectionStore.h"
#include "core/jobsheets/JobSheetStore.h"
#include "core/reports/BusinessInfoStore.h"
#include "support/BrokenFile.h"
#include "support/Fixture.h"
#include "ui/account/EmailMyInspectionPDF.h"
#include "ui/account/SendInspection.h"
#include "ui/chasecovers/addCompany.h"
#include "ui/chasecovers/chaseMain.h"
#include "ui/chasecovers/orderCover.h"
#include "ui/inspections/InspectionMain.h"
#include "ui/inspections/addEditCustomer.h"
#include "ui/inspections/checklists/MasonryChimney.h"
#include "ui/jobsheets/JobSheetMain.h"
#include "ui/jobsheets/jsNotes.h"
#include "ui/reports/ExportPDF.h"
#include "ui/reports/businessInfoMain.h"
#include "ui/shell/StorageMessages.h"

#include <QLineEdit>
#include <QPlainTextEdit>

// Every editor whose file cannot be written: the save fails, the editor stays with what was typed
// and says which file could not be saved; once the file is sound again, the same save goes through.
class FailingSaves : public QObject {
    Q_OBJECT
private slots:
    void failedSaveKeepsTheEditor_data();
    void failedSaveKeepsTheEditor();
    void unwritablePrivateStorageIsSaid_data();
    void unwritablePrivateStorageIsSaid();

private:
    struct Editor {
        QString file;
        QString screen;
        QString field;
        QString save;
    };
    static Editor editor(const QString& name);
    // Puts the editor's file in place (and what the editor needs in it) before it is broken.
    static void prepare(Fixture& f, const QString& name);
    // Opens the editor and types into its field, as a user does.
    static void openAndType(Fixture& f, const QString& name, const QString& text);
    static QString textOf(Fixture& f, const QString& id);
};

FailingSaves::Editor FailingSaves::editor(const QString& name) {
    if (name == "job sheet header")
        return {QString::fromLatin1(JobSheetStore::fileName), "jobSheetDetail", "txtName", "btnBack"};
    if (name == "job sheet section")
        return {QString::fromLatin1(JobSheetStore::fileName), "jsNotes", "notes", "btnBack"};
    if (name == "business profile")
        return {QString::fromLatin1(BusinessInfoStore::fileName), "businessInfoMain", "cName", "btnSave"};
    if (name == "inspection editor")
        return {InspectionStore::fileName(), "addEditCustomer", "iName", "button1"};
    if (name == "finding editor")
        return {InspectionStore::fileName(), "itemDetail", "taNotes", "btnSave"};
    if (name == "chase-cover editor")
        return {QString::fromLatin1(ChaseCoverStore::fileName), "create1Hole", "iName", "btnSave"};
    return {QString::fromLatin1(ChaseCoverStore::fileName), "addCompany", "iCname", "btnSave"};
}

void FailingSaves::prepare(Fixture& f, const QString& name) {
    const Storage& storage = f.storage();
    if (name.startsWith("job sheet")) {
        QVERIFY(
            JobSheetStore::openCopyingTemplate(storage).insertHeader("Ann Flint", "1 Elm St", "555-0101").isValid());
    } else if (name == "business profile") {
        QVERIFY(BusinessInfoStore(storage).isOpen());
    } else if (name == "inspection editor" || name == "finding editor") {
        QVERIFY(InspectionStore::ensurePrivateCopy(storage));
        QVERIFY(InspectionStore(storage).insertInspection({{"Name", "Ann Lee"}, {"Yeara", "2027"}}).isValid());
    } else {
        QVERIFY(ChaseCoverStore::openCopyingTemplate(storage).isOpen());
    }
}

void FailingSaves::openAndType(Fixture& f, const QString& name, const QString& text) {
    const auto enterThroughPopUp = [&f, &text](const QString& field) {
        QVERIFY(f.tap(field));
        QVERIFY(f.type("tiEntry", text));
        QVERIFY(f.tap("btnAdd"));
    };
    const Record sheet{{"id", 1}, {"name", "Ann Flint"}, {"Address", "1 Elm St"}, {"phone", "555-0101"}};
    if (name == "job sheet header") {
        f.navigator().push<JobSheetMain>();
        Fixture::settle();
        FLUMORA_TAP(f, "btnAddNew1");
        QVERIFY(f.type("txtName", text));
        QVERIFY(f.type("txtAddress", "1 Elm St"));
        QVERIFY(f.type("txtPhone", "555-0101"));
    } else if (name == "job sheet section") {
        f.navigator().push<jsNotes>(sheet);
        Fixture::settle();
        QVERIFY(f.type("notes", text));
    } else if (name == "business profile") {
        f.navigator().push<businessInfoMain>();
        Fixture::settle();
        QVERIFY(f.type("cName", text));
    } else if (name == "inspection editor") {
        f.navigator().push<addEditCustomer>();
        Fixture::settle();
        enterThroughPopUp("iName");
    } else if (name == "finding editor") {
        f.navigator().push<MasonryChimney>(
            {{"userData", Record{{"ID", 1}, {"Name", "Ann Lee"}}}, {"PartName", "Chimney"}});
        Fixture::settle();
        QVERIFY(f.tapRow("lstParts", 0));
        QVERIFY(f.type("taNotes", text));
    } else if (name == "chase-cover editor") {
        f.navigator().push<chaseMain>();
        Fixture::settle();
        FLUMORA_TAP(f, "btnAddNew");
        FLUMORA_TAP(f, "btn1Hole");
        enterThroughPopUp("iName");
    } else {
        f.navigator().push<addCompany>();
        Fixture::settle();
        QVERIFY(f.type("iCname", text));
    }
}

QString FailingSaves::textOf(Fixture& f, const QString& id) {
    if (auto* line = f.find<QLineEdit>(id))
        return line->text();
    if (auto* area = f.find<QPlainTextEdit>(id))
        return area->toPlainText();
    return {};
}

void FailingSaves::failedSaveKeepsTheEditor_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<BrokenFile::Kind>("kind");
    const QList<QPair<const char*, BrokenFile::Kind>> kinds{
        {"damaged file", BrokenFile::Kind::Damaged},
        {"read-only file", BrokenFile::Kind::ReadOnly},
        {"folder in its place", BrokenFile::Kind::FolderInItsPlace}};
    for (const char* editor : {"job sheet header", "job sheet section", "business profile", "inspection editor",
                               "finding editor", "chase-cover editor", "company editor"})
        for (const auto& [kindName, kind] : kinds)
            QTest::addRow("%s, %s", editor, kindName) << QString(editor) << kind;
}

void FailingSaves::failedSaveKeepsTheEditor() {
    QFETCH(QString, editor);
    QFETCH(BrokenFile::Kind, kind);
    const Editor e = FailingSaves::editor(editor);
    const QString typed = QStringLiteral("Typed on the roof");
    Fixture f;
    f.start();
    prepare(f, editor);
    {
        BrokenFile broken(f.privatePath(e.file), kind);
        if (!broken.isBroken())
            QSKIP("this machine cannot break the file that way");
        openAndType(f, editor, typed);
        QCOMPARE(f.currentClass(), e.screen);
        FLUMORA_TAP(f, e.save);
        QCOMPARE(f.currentClass(), e.screen);
        QCOMPARE(textOf(f, e.field), typed);
        // A file that cannot even be opened was already reported when the editor opened.
        QVERIFY2(f.toasts().contains(StorageMessages::saveFailedText(e.file)), qPrintable(f.toasts().join('|')));
        if (editor == "finding editor") {
            // The back key saves too; a failed save keeps the editor there as well.
            f.pressBack();
            QCOMPARE(f.currentClass(), e.screen);
        }
    }
    if (kind == BrokenFile::Kind::ReadOnly) {
        FLUMORA_TAP(f, e.save);
        QVERIFY(f.currentClass() != e.screen);
    }
}

void FailingSaves::unwritablePrivateStorageIsSaid_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("file");
    QTest::newRow("inspection list") << "InspectionMain" << InspectionStore::fileName();
    QTest::newRow("job sheets") << "JobSheetMain" << QString::fromLatin1(JobSheetStore::fileName);
    QTest::newRow("chase covers") << "chaseMain" << QString::fromLatin1(ChaseCoverStore::fileName);
    QTest::newRow("chase-cover order") << "orderCover" << QString::fromLatin1(ChaseCoverStore::fileName);
    QTest::newRow("business profile") << "businessInfoMain" << QString::fromLatin1(BusinessInfoStore::fileName);
    QTest::newRow("report screen") << "ExportPDF" << QString::fromLatin1(BusinessInfoStore::fileName);
    QTest::newRow("saved report e-mail") << "EmailMyInspectionPDF" << QString::fromLatin1(BusinessInfoStore::fileName);
    QTest::newRow("login") << "SendInspection" << QString::fromLatin1(UserStore::fileName);
}

// Private storage that cannot be written (here a file where its folder belongs): each screen that
// needs a file there says which one could not be set up, and stays.
void FailingSaves::unwritablePrivateStorageIsSaid() {
    QFETCH(QString, screen);
    QFETCH(QString, file);
    Fixture f;
    f.start();
    QVERIFY(QDir(f.privatePath()).removeRecursively());
    QFile blocker(f.privatePath());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Record inspection{{"ID", 1}, {"Name", "Ann Lee"}};
    if (screen == "InspectionMain")
        f.navigator().push<InspectionMain>();
    else if (screen == "JobSheetMain")
        f.navigator().push<JobSheetMain>();
    else if (screen == "chaseMain")
        f.navigator().push<chaseMain>();
    else if (screen == "orderCover")
        f.navigator().push<orderCover>({{"refName", "Shed"}});
    else if (screen == "businessInfoMain")
        f.navigator().push<businessInfoMain>();
    else if (screen == "ExportPDF")
        f.navigator().push<ExportPDF>({{"user", "ann@example.com"}, {"ins", inspection}});
    else if (screen == "EmailMyInspectionPDF")
        f.navigator().push<EmailMyInspectionPDF>({{"email", "ann@example.com"}, {"file", "x.pdf"}});
    else
        f.navigator().push<SendInspection>(inspection);
    Fixture::settle();
    QCOMPARE(f.currentClass(), screen);
    QCOMPARE(f.toasts(), QStringList{StorageMessages::setupFailedText(file)});
}

QTEST_MAIN(FailingSaves)
#include "tst_failing_saves.moc"
