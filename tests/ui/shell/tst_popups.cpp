/*
 * Checks the panel that opens when a form field is tapped, on both kinds of host form. Host builds
 * a view with three fields wired to a PopUpHost; openHost() starts the app and pushes the host of
 * the wanted kind, and the tests then tap fields and read the panel through currentPop(),
 * caption() and entry(). The panel edits a copy of the text: btnAdd writes it to the field, while
 * btnClose or a tap on a field drops it. Tests that apply to both hosts share the rows of
 * bothHosts_data().
 */
#include "platform/controls/Page.h"
#include "platform/controls/TextInput.h"
#include "support/Fixture.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/FieldPopUp.h"
#include "ui/shell/PopUpHost.h"

#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>

using Kind = PopUpHost::Kind;
using Operation = PopUpHost::Operation;
// Makes Kind a meta-type, so that addColumn() and QFETCH can carry it.
Q_DECLARE_METATYPE(PopUpHost::Kind)
Q_DECLARE_METATYPE(PopUpHost::Operation)

namespace {
// A small form with three fields that open panels when tapped.
template <Kind kind> class Host : public View {
public:
    // pops and page must both be set before the first field() call, which uses them.
    Host()
        : pops(new PopUpHost(this, kind)) {
        Chrome::backOnly(this);
        page = new Page;
        page->setObjectName("content");
        iName = field("iName", "Ann Lee", Operation::String, "Contact Name:");
        iZip = field("iZip", "02134", Operation::Number, "Zip Code:");
        iEmail = field("iEmail", "ann@example.com", Operation::Email, "Email:");
        // The chase-cover editor places its page freely and hands it to the PopUpHost, which moves
        // it below an open panel. The customer form's page stays where it is.
        if (kind == Kind::ChaseCoverEditor) {
            addElement(page, Placement::Free);
            pops->setContent(page);
        } else {
            addElement(page);
        }
    }

    // The id is what a test taps, and the caption is what the panel shows in lblSelected.
    TextInput* field(const char* id, const char* text, Operation operation, const char* caption) {
        auto* input = new TextInput;
        input->setObjectName(id);
        input->setText(text);
        pops->openOnTap(input, operation, caption);
        page->column()->addWidget(input);
        return input;
    }

    PopUpHost* pops;
    Page* page;
    TextInput* iName;
    TextInput* iZip;
    TextInput* iEmail;
};
using CustomerHost = Host<Kind::CustomerForm>;
using ChaseHost = Host<Kind::ChaseCoverEditor>;

// Settles after the push, so that the form is laid out before a test taps or measures it.
void openHost(Fixture& f, Kind kind) {
    f.start();
    if (kind == Kind::CustomerForm)
        f.navigator().push<CustomerHost>();
    else
        f.navigator().push<ChaseHost>();
    Fixture::settle();
}

// Null when no panel is open. The current screen must be a Host, since its PopUpHost is used
// without a check.
FieldPopUp* currentPop(Fixture& f) {
    return f.current()->findChild<PopUpHost*>()->currentPop();
}

// Only to be called with a panel open, because the label belongs to the panel.
QString caption(Fixture& f) {
    return f.find<QLabel>("lblSelected")->text();
}

TextInput* entry(Fixture& f) {
    return f.find<TextInput>("tiEntry");
}
} // namespace

class PopUpTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest does not run a slot whose name ends in _data as a test; it calls name_data() to fill
    // the rows of name(). The one-line slots below forward to these shared rows.
    void bothHosts_data();
    void secondFieldClosesTheFirstPanelWithoutCopying_data() { bothHosts_data(); }
    void secondFieldClosesTheFirstPanelWithoutCopying();
    void sameFieldAgainGivesAFreshPanel_data() { bothHosts_data(); }
    void sameFieldAgainGivesAFreshPanel();
    void closeKeepsTheField_data() { bothHosts_data(); }
    void closeKeepsTheField();
    void addCopiesTheEntryUnchanged_data();
    void addCopiesTheEntryUnchanged();
    void panelOfEachFieldAndHost_data();
    void panelOfEachFieldAndHost();
    void panelSpansTheScreenAtTheTop_data() { bothHosts_data(); }
    void panelSpansTheScreenAtTheTop();
    void chaseEditorHasNoEmailPanel();
};

void PopUpTest::bothHosts_data() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("customer form") << Kind::CustomerForm;
    QTest::newRow("chase-cover editor") << Kind::ChaseCoverEditor;
}

void PopUpTest::secondFieldClosesTheFirstPanelWithoutCopying() {
    QFETCH(Kind, kind);
    Fixture f;
    openHost(f, kind);
    FLUMORA_TAP(f, "iName");
    QCOMPARE(caption(f), QStringLiteral("Contact Name:"));
    QVERIFY(f.type("tiEntry", " Jr"));
    FieldPopUp* first = currentPop(f);

    FLUMORA_TAP(f, "iZip");
    // The old pointer is only compared and never followed, as its panel may be gone.
    QVERIFY(currentPop(f) != first);
    // The first panel must have left the object tree at once, not merely be hidden.
    QCOMPARE(f.current()->findChildren<FieldPopUp*>().size(), 1);
    QCOMPARE(caption(f), QStringLiteral("Zip Code:"));
    QCOMPARE(entry(f)->text(), QStringLiteral("02134"));
    // The typed " Jr" went with the first panel, so the field still has its old text.
    QCOMPARE(f.find<TextInput>("iName")->text(), QStringLiteral("Ann Lee"));
}

// The second tap drops "Ann Lee Jr" and opens a panel filled from the field again, so the entry is
// back to "Ann Lee".
void PopUpTest::sameFieldAgainGivesAFreshPanel() {
    QFETCH(Kind, kind);
    Fixture f;
    openHost(f, kind);
    FLUMORA_TAP(f, "iName");
    QVERIFY(f.type("tiEntry", " Jr"));
    QCOMPARE(entry(f)->text(), QStringLiteral("Ann Lee Jr"));
    FLUMORA_TAP(f, "iName");
    QCOMPARE(f.current()->findChildren<FieldPopUp*>().size(), 1);
    QCOMPARE(entry(f)->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(f.find<TextInput>("iName")->text(), QStringLiteral("Ann Lee"));
}

void PopUpTest::closeKeepsTheField() {
    QFETCH(Kind, kind);
    Fixture f;
    openHost(f, kind);
    // Taken before the panel opens, to show that closing it leaves no element behind.
    const QStringList elements = f.elementNames();
    FLUMORA_TAP(f, "iZip");
    // The entry opens with the field's "02134", to which typing would otherwise add.
    QVERIFY(f.clearText("tiEntry"));
    QVERIFY(f.type("tiEntry", "99999"));
    FLUMORA_TAP(f, "btnClose");
    QVERIFY(!currentPop(f));
    QVERIFY(!f.find<QWidget>("tiEntry"));
    QCOMPARE(f.elementNames(), elements);
    QCOMPARE(f.find<TextInput>("iZip")->text(), QStringLiteral("02134"));
}

// The typed texts are ones that a checking or trimming panel would refuse or change.
void PopUpTest::addCopiesTheEntryUnchanged_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty entry empties the field") << Kind::CustomerForm << "iName"
                                                   << "";
    QTest::newRow("blanks are kept") << Kind::CustomerForm << "iName"
                                     << "  Bo  ";
    QTest::newRow("number panel checks nothing") << Kind::CustomerForm << "iZip"
                                                 << "12a-b";
    QTest::newRow("e-mail panel checks nothing") << Kind::CustomerForm << "iEmail"
                                                 << "not an address";
    QTest::newRow("chase number panel") << Kind::ChaseCoverEditor << "iZip"
                                        << "3 1/2";
    QTest::newRow("chase empty entry") << Kind::ChaseCoverEditor << "iZip"
                                       << "";
}

void PopUpTest::addCopiesTheEntryUnchanged() {
    QFETCH(Kind, kind);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    Fixture f;
    openHost(f, kind);
    auto* input = f.find<TextInput>(field);
    // QLineEdit emits textEdited for typing but not for setText(), so the spy tells the two apart.
    QSignalSpy edited(input, &QLineEdit::textEdited);
    FLUMORA_TAP(f, field);
    QVERIFY(f.clearText("tiEntry"));
    QVERIFY(f.type("tiEntry", typed));
    FLUMORA_TAP(f, "btnAdd");
    QCOMPARE(input->text(), typed);
    QVERIFY(!currentPop(f));
    // The program set the text; the user typed nothing into the field.
    QVERIFY(edited.isEmpty());
}

// The same field gives a different panel class on each host, for example popUpStringI or
// popUpString for iName.
void PopUpTest::panelOfEachFieldAndHost_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("caretAtEnd");
    QTest::addColumn<QColor>("background");
    QTest::newRow("customer text") << Kind::CustomerForm << "iName"
                                   << "popUpStringI" << false << QColor("#8D8787");
    QTest::newRow("customer number") << Kind::CustomerForm << "iZip"
                                     << "popUpI" << false << QColor("#FFFFFF");
    QTest::newRow("customer e-mail") << Kind::CustomerForm << "iEmail"
                                     << "popUpEmail" << false << QColor("#8D8787");
    QTest::newRow("chase text") << Kind::ChaseCoverEditor << "iName"
                                << "popUpString" << true << QColor("#FFFFFF");
    QTest::newRow("chase number") << Kind::ChaseCoverEditor << "iZip"
                                  << "popUp" << true << QColor("#FFFFFF");
}

void PopUpTest::panelOfEachFieldAndHost() {
    QFETCH(Kind, kind);
    QFETCH(QString, field);
    QFETCH(QString, panel);
    QFETCH(bool, caretAtEnd);
    QFETCH(QColor, background);
    Fixture f;
    openHost(f, kind);
    const QString text = f.find<TextInput>(field)->text();
    FLUMORA_TAP(f, field);
    FieldPopUp* pop = currentPop(f);
    QVERIFY(pop);
    QCOMPARE(QString::fromLatin1(pop->metaObject()->className()), panel);
    QCOMPARE(pop->objectName(), panel);
    QCOMPARE(pop->txt, text);
    QCOMPARE(entry(f)->text(), text);
    QVERIFY(entry(f)->hasFocus());
    // Rows with false leave the caret and the selection unchecked.
    if (caretAtEnd) {
        QCOMPARE(entry(f)->cursorPosition(), int(text.size()));
        QVERIFY(!entry(f)->hasSelectedText());
    }
    const QImage shot = pop->grab().toImage();
    // Samples the middle of the panel, 6 pixels above its lower edge; in a panel 170 high that is
    // row 164.
    QCOMPARE(shot.pixelColor(pop->width() / 2, pop->height() - 6), background);
}

void PopUpTest::panelSpansTheScreenAtTheTop() {
    QFETCH(Kind, kind);
    Fixture f;
    openHost(f, kind);
    View* host = f.current();
    FLUMORA_TAP(f, "iName");
    FieldPopUp* pop = currentPop(f);
    QCOMPARE(pop->geometry(), QRect(0, 0, host->width(), 170));
    auto* content = f.find<QWidget>("content");
    // On the customer form the panel is the last element and the page stays at the top beneath it.
    // In the editor it is the first, and the page starts at 170, right under it.
    if (kind == Kind::CustomerForm) {
        QCOMPARE(host->elementAt(host->numElements() - 1), pop);
        QCOMPARE(content->geometry().top(), 0);
    } else {
        QCOMPARE(host->elementAt(0), pop);
        QCOMPARE(content->geometry().top(), 170);
    }
    // An open panel must follow a new window width.
    f.app().window().resize(800, 480);
    Fixture::settle();
    QCOMPARE(pop->width(), host->width());
    FLUMORA_TAP(f, "btnClose");
    // After closing, the page fills the body again; in the editor it moves back up from 170 to 0.
    QCOMPARE(content->geometry(), host->body()->rect());
}

// Host registers iEmail for a panel on both kinds, yet on this one the tap opens nothing.
void PopUpTest::chaseEditorHasNoEmailPanel() {
    Fixture f;
    openHost(f, Kind::ChaseCoverEditor);
    FLUMORA_TAP(f, "iEmail");
    QVERIFY(!currentPop(f));
}

QTEST_MAIN(PopUpTest)
#include "tst_popups.moc"
