/*
 * Drives the real app through its own widgets and notes every expectation that does not hold. The
 * run opens and leaves each screen, then takes an inspection, a job sheet and a chase cover from
 * creation to deletion, comparing what the screens show with what the stores hold. Steps return
 * bool and are chained, so a round ends at its first failure, while the messages gather in
 * m_failures and the next round starts again from the main menu. The checks count exact numbers of
 * rows, so they depend on starting with empty storage in a temporary folder. After each input
 * settle lets the app finish its work, because the next step looks its widgets up afresh on
 * whatever screen is then active.
 */
#include "app/SelfTest.h"

#include "all_screens.h"
#include "core/chasecovers/ChaseCoverStore.h"
#include "core/chasecovers/OrderSheet.h"
#include "core/inspections/InspectionStore.h"
#include "core/inspections/PhotoStore.h"
#include "core/jobsheets/JobSheetStore.h"
#include "core/reports/BusinessInfoStore.h"
#include "core/reports/InspectionReport.h"
#include "platform/controls/DropDownList.h"
#include "platform/controls/ItemList.h"
#include "platform/controls/WebView.h"
#include "platform/pdf/PdfDocument.h"
#include "platform/view/Assets.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <type_traits>

namespace {
// These names are both typed into the forms and expected back from the stores, so input and check
// cannot drift apart.
const QString customerName = QStringLiteral("Sam Selftest");
const QString sheetName = QStringLiteral("Pat Jobsheet");
const QString coverName = QStringLiteral("Selftest Cover");

// The photo that the gallery stand-in hands back: a small JPEG written by the self-test.
QString writeGalleryPhoto(const QString& path) {
    // QImage::save does not create folders, so the parent folder has to be there first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(QColor(0x8d, 0x6e, 0x63));
    for (int y = 60; y < 180; ++y)
        for (int x = 100; x < 220; ++x)
            picture.setPixel(x, y, qRgb(0x26, 0x32, 0x38));
    picture.save(path, "JPEG");
    return path;
}

// Only a concrete View with a default constructor can be pushed without arguments; other classes
// in the list are left out at compile time.
template <class T>
constexpr bool openable = std::is_base_of_v<View, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>;

template <class T> void addIfOpenable(QList<SelfTest::Screen>& screens, const char* name) {
    // A plain if would still compile push<T> for classes that cannot be built this way. The name
    // is a string literal made by the macro, so keeping the bare pointer is enough.
    if constexpr (openable<T>)
        screens.append({name, [](Navigator& navigator) { navigator.push<T>(); }});
}

// A finger scrolls a control (or the given part of it) into view before touching it.
void reveal(QWidget* widget, const QRect& part) {
    // The walk goes on past the first scroll area, so that with nested ones each brings the widget
    // into its own view, the innermost first.
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        auto* scroller = qobject_cast<QScrollArea*>(parent);
        // mapTo needs an ancestor of the widget, so a scroll area whose content does not hold it,
        // as with one of its own scroll bars, is skipped.
        if (!scroller || !scroller->widget() || !scroller->widget()->isAncestorOf(widget))
            continue;
        const QPoint centre = widget->mapTo(scroller->widget(), part.center());
        // The last two arguments are margins around the point, so half the size on each side asks
        // for the whole part. A part 200 wide and 40 high with its centre at (300, 900) asks for
        // 200 to 400 across and 880 to 920 down.
        scroller->ensureVisible(centre.x(), centre.y(), part.width() / 2, part.height() / 2);
    }
}

void touch(QWidget* widget, QPoint position) {
    const QPointer<QWidget> target(widget);
    const QPointF scene = widget->mapTo(widget->window(), position);
    const QPointF global = widget->mapToGlobal(position);
    QMouseEvent down(QEvent::MouseButtonPress, position, scene, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &down);
    // Handling the press may delete the widget, for instance by closing its screen; the QPointer
    // is then null and the release must not be sent.
    if (!target)
        return;
    // A release names the button that went up, but the set of buttons still held no longer
    // contains it, hence NoButton.
    QMouseEvent up(QEvent::MouseButtonRelease, position, scene, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &up);
}

// An input inserts the text, while the key code serves commands. Ctrl+A and Delete are therefore
// sent with the text left empty.
void keyStroke(QWidget* widget, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
    QCoreApplication::sendEvent(widget, &release);
}

// Takes null, so the result of control can be passed straight in. isVisible is also false when a
// parent is hidden.
bool shown(QWidget* widget) {
    return widget && widget->isVisible() && widget->isEnabled();
}

// A screen shows its own elements, or a web view laid over the window.
bool showsSomething(View* view) {
    for (int i = 0; i < view->numElements(); ++i)
        if (view->elementAt(i)->isVisible())
            return true;
    const QList<WebView*> overlays = view->window()->findChildren<WebView*>();
    return std::any_of(overlays.cbegin(), overlays.cend(), [](WebView* web) { return web->isVisible(); });
}

// A missing label gives a text that no check expects, so it fails like a wrong label and the
// message says why.
QString labelText(QWidget* widget) {
    auto* label = qobject_cast<QLabel*>(widget);
    return label ? label->text() : QStringLiteral("no such label");
}
} // namespace

// Expanded inside everyScreen, it fills the local list there. The leading :: picks the global
// class even if SelfTest has a member of the same name, which would otherwise be found first.
#define SELF_TEST_SCREEN(name) addIfOpenable<::name>(screens, #name);

QList<SelfTest::Screen> SelfTest::everyScreen() {
    QList<Screen> screens;
    ALL_SCREENS
    return screens;
}

// Device services that keep the run to itself: the gallery hands back the self-test's photo,
// the camera is absent, secrets stay in memory, and no browser, dialer or mail client opens.
struct SelfTest::Services : MediaPicker, CredentialStore, Launcher {
    explicit Services(QString photo)
        : photo(std::move(photo)) {}

    bool hasCamera() const override { return false; }
    // Like the other answers of these services, this one comes through a zero timer: the callback
    // runs after the caller has returned to the event loop, and not at all if the context object
    // has been deleted by then. The empty result stands for no photo.
    void takePhoto(QObject* context, Callback done) override {
        QTimer::singleShot(0, context, [done] { done({}); });
    }
    void pickFromGallery(QObject* context, Callback done) override {
        QTimer::singleShot(0, context, [done, p = photo] { done(p); });
    }

    void read(const QString& key, QObject* context, ReadCallback done) override {
        // Presence and value are looked up now and carried in the lambda, so a write or remove
        // before the timer fires does not change the answer to this read.
        QTimer::singleShot(0, context,
                           [done, found = secrets.contains(key), s = secrets.value(key)] { done(found, s); });
    }
    void write(const QString& key, const QString& secret, QObject* context, DoneCallback done) override {
        secrets.insert(key, secret);
        QTimer::singleShot(0, context, [done] { done(true); });
    }
    void remove(const QString& key, QObject* context, DoneCallback done) override {
        secrets.remove(key);
        QTimer::singleShot(0, context, [done] { done(true); });
    }

    void open(const QUrl&) override {}

    QString photo;
    QMap<QString, QString> secrets;
};

bool SelfTest::requested(const QStringList& arguments) {
    return arguments.contains(QStringLiteral("--self-test"));
}

SelfTest::SelfTest(const QStringList& arguments) {
    const qsizetype i = arguments.indexOf(QStringLiteral("--screenshots"));
    // A following word that begins with two dashes is taken as the next flag, not as a folder. So
    // "--screenshots --self-test" leaves m_screenshots empty and sets m_screenshotsMissing, which
    // checkFolders reports, while a command line without the flag just means that no pictures are
    // taken.
    if (i >= 0 && i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1String("--")))
        m_screenshots = arguments.at(i + 1);
    m_screenshotsMissing = i >= 0 && m_screenshots.isEmpty();
    m_services = std::make_unique<Services>(writeGalleryPhoto(m_dir.filePath(QStringLiteral("gallery/chimney.jpg"))));
    // Only the install folder follows the command line and the environment. Private and shared
    // storage point into the temporary folder, which keeps the user's own records out of the run
    // and starts it with empty stores.
    const Flumora::Roots roots{Flumora::rootsFrom(arguments).install, m_dir.filePath(QStringLiteral("private")),
                               m_dir.filePath(QStringLiteral("shared"))};
    // Network, clock and random source stay null, so the app uses the device's own for these.
    DeviceServices services;
    services.launcher = m_services.get();
    services.mediaPicker = m_services.get();
    services.credentials = m_services.get();
    m_app = std::make_unique<Flumora>(roots, Flumora::defaultSettings(), services);
}

SelfTest::~SelfTest() {
    // The app holds plain pointers to m_services and works in m_dir, so it must go while both
    // still exist. settle then carries out the deletions it left behind.
    m_app.reset();
    settle();
}

// The result is meant as an exit code: 0 when no expectation failed, otherwise 1.
int SelfTest::run() {
    QElapsedTimer clock;
    clock.start();
    // Without the app's files nearly every later step would fail for the same reason, so the run
    // ends here with the one message that names the cause.
    if (checkFolders()) {
        showMainMenu();
        openEveryScreen();
        inspectionRound();
        jobSheetRound();
        chaseCoverRound();
        checkPictures();
    }
    for (const QString& failure : std::as_const(m_failures))
        std::fprintf(stderr, "self-test failed: %s\n", qPrintable(failure));
    if (!m_failures.isEmpty())
        return 1;
    std::printf("self-test passed in %.1f s (install folder %s)\n", double(clock.elapsed()) / 1000,
                qPrintable(m_app->storage().path(Storage::Root::Install)));
    return 0;
}

// Steps ------------------------------------------------------------------------------------------

bool SelfTest::checkFolders() {
    const QString root = m_app->storage().path(Storage::Root::Install);
    // One known file stands for the whole install folder here; missing pictures are reported at
    // the end by checkPictures.
    const bool found = !root.isEmpty() && m_app->storage().exists(Storage::Root::Install, InspectionStore::fileName());
    // The checks stop at the first that fails. The screenshot folder comes last and is made only
    // when one was asked for; mkpath also succeeds if it is already there.
    return expect(QStringLiteral("command line"), !m_screenshotsMissing, QStringLiteral("a folder after --screenshots"),
                  QStringLiteral("none")) &&
           expect(QStringLiteral("throw-away folder"), m_dir.isValid(),
                  QStringLiteral("a new temporary folder for private and shared storage"), m_dir.errorString()) &&
           expect(
               QStringLiteral("install folder"), found,
               QStringLiteral("the app's files (%1 and the pictures) in \"%2\"").arg(InspectionStore::fileName(), root),
               QStringLiteral("nothing there; build the flumora_assets target or give --install-root")) &&
           (m_screenshots.isEmpty() ||
            expect(QStringLiteral("screenshots"), QDir().mkpath(m_screenshots),
                   QStringLiteral("the folder %1").arg(m_screenshots), QStringLiteral("it could not be made")));
}

void SelfTest::showMainMenu() {
    m_app->window().show();
    // start is used instead of launch, so there is no splash and no wait. The menu pushed here
    // stays at the bottom of the stack, and returnToMainMenu counts on finding it at depth 1.
    m_app->start();
    settle();
    shoot(QStringLiteral("FlumoraMainView"));
}

void SelfTest::openEveryScreen() {
    for (const Screen& each : everyScreen())
        openAndLeave(each);
}

void SelfTest::openAndLeave(const Screen& each) {
    const QString step = QStringLiteral("open %1").arg(QString::fromLatin1(each.name));
    Navigator& navigator = m_app->navigator();
    // Taken before opening, so that a screen which closes itself at once leaves the depth
    // unchanged and is reported.
    const int depth = navigator.depth();
    each.open(navigator);
    settle();
    View* top = screen();
    // A deeper stack is not enough: the top view must be visible and show something. Its class is
    // not compared with the name, so a screen that leads straight on to another one still passes.
    if (expect(step, navigator.depth() > depth && top && top->isVisible() && showsSomething(top),
               QStringLiteral("a new screen showing its controls"),
               top ? QStringLiteral("%1 at depth %2").arg(screenName()).arg(navigator.depth())
                   : QStringLiteral("none")))
        shoot(QString::fromLatin1(each.name));
    // Done after a failure too, so that one broken screen does not spoil the check of the next.
    returnToMainMenu();
    expect(QStringLiteral("leave %1").arg(QString::fromLatin1(each.name)),
           screenName() == QLatin1String("FlumoraMainView"), QStringLiteral("the main menu"), screenName());
}

void SelfTest::inspectionRound() {
    // Each step starts on the screen and with the data that the one before it left, so the order
    // matters and the first failure ends the chain. The result can be dropped because expect has
    // already noted the failure. The numbers are row indexes, counted from 0, in the drop-downs
    // for the component type and for the result. The cards and the report are checked while both
    // components exist, before either is deleted.
    createInspection() && editInspection() && addComponent(3, QStringLiteral("Flue"), "MasonryChimney") &&
        recordFinding(2, QStringLiteral("Heavy glaze at the smoke shelf"), true) &&
        finishChecklist(QStringLiteral("checklist")) && addComponent(4, QStringLiteral("Crown"), "MasonryChimneyTop") &&
        recordFinding(0, QStringLiteral("Crown sound"), false) && finishChecklist(QStringLiteral("checklist-crown")) &&
        checkComponentCards() && drawReport() && deleteComponent() && deleteInspection();
    returnToMainMenu();
}

void SelfTest::jobSheetRound() {
    // The row that createJobSheet leaves in the list is the one that the other three steps tap as
    // row 0.
    createJobSheet() && editJobSheet() && viewJobSheet() && deleteJobSheet();
    returnToMainMenu();
}

void SelfTest::chaseCoverRound() {
    createChaseCover() && editChaseCover() && drawOrderSheet() && deleteChaseCover();
    returnToMainMenu();
}

// Has to start on the main menu. The button is an id on the Forms screen, and list is the class
// name of the screen it should open.
bool SelfTest::openForm(const QString& step, const QString& button, const char* list) {
    return on(step, "FlumoraMainView") && tap(step, QStringLiteral("btnForms")) && on(step, "Forms") &&
           tap(step, button) && on(step, list);
}

bool SelfTest::createInspection() {
    const QString step = QStringLiteral("new inspection");
    // Index 1 is the second row of the level drop-down, which the check below expects to be stored
    // as "Level 2".
    if (!(openForm(step, QStringLiteral("btnInspections"), "InspectionMain") && tap(step, QStringLiteral("btnAdd")) &&
          on(step, "addEditCustomer") && enter(step, QStringLiteral("iName"), customerName) &&
          enter(step, QStringLiteral("iAddress"), QStringLiteral("1 Flue Lane")) &&
          enter(step, QStringLiteral("iCity"), QStringLiteral("Springfield")) &&
          enter(step, QStringLiteral("iState"), QStringLiteral("IL")) &&
          enter(step, QStringLiteral("iZip"), QStringLiteral("62701")) &&
          enter(step, QStringLiteral("iEmail"), QStringLiteral("sam@example.com")) &&
          pick(step, QStringLiteral("cmboLevel"), 1) && tap(step, QStringLiteral("button1")) &&
          on(step, "InspectionMain")))
        return false;
    const QList<Record> stored = InspectionStore(m_app->storage()).inspections();
    // The size is tested first because first() must not be called on an empty list. The row is
    // read through a newly made store, so the check does not lean on what the screen holds.
    return expect(step,
                  stored.size() == 1 && stored.first().value(QStringLiteral("Name")) == customerName &&
                      stored.first().value(QStringLiteral("LevelOfInspection")) == QLatin1String("Level 2"),
                  QStringLiteral("one inspection of %1, Level 2, in %2").arg(customerName, InspectionStore::fileName()),
                  QStringLiteral("%1 rows").arg(stored.size())) &&
           expect(step, labelText(control(QStringLiteral("insName"))) == customerName,
                  QStringLiteral("its card showing %1").arg(customerName),
                  labelText(control(QStringLiteral("insName"))));
}

bool SelfTest::editInspection() {
    const QString step = QStringLiteral("edit the inspection");
    if (!(tap(step, QStringLiteral("btnEdit")) && on(step, "InspectionDetail") &&
          tap(step, QStringLiteral("btnEditName")) && on(step, "addEditCustomer") &&
          enter(step, QStringLiteral("iPhone"), QStringLiteral("5550100")) && tap(step, QStringLiteral("button1")) &&
          on(step, "InspectionDetail")))
        return false;
    // value(0) gives an empty record when there is no row, so a lost inspection shows up as an
    // empty phone number and a failed check.
    const QString stored =
        InspectionStore(m_app->storage()).inspections().value(0).value(QStringLiteral("Telephone")).toString();
    // The stored number must match exactly, while the label may have other text around it.
    return expect(step, stored == QLatin1String("5550100"), QStringLiteral("the phone 5550100 stored"), stored) &&
           expect(step, labelText(control(QStringLiteral("lblPhone"))).contains(QLatin1String("5550100")),
                  QStringLiteral("the phone 5550100 shown"), labelText(control(QStringLiteral("lblPhone"))));
}

// The last argument is the class name of the checklist screen that the chosen type should open:
// row 3 leads to MasonryChimney, row 4 to MasonryChimneyTop. The name is typed directly into its
// input, without the entry pop-up that enter expects.
bool SelfTest::addComponent(int typeIndex, const QString& name, const char* checklist) {
    const QString step = QStringLiteral("add the component %1").arg(name);
    return tap(step, QStringLiteral("btnAddPart")) && on(step, "inspectionComponents") &&
           pick(step, QStringLiteral("cmboPart"), typeIndex) && type(step, QStringLiteral("tiCompName"), name) &&
           tap(step, QStringLiteral("btnAdd")) && on(step, checklist);
}

bool SelfTest::recordFinding(int result, const QString& note, bool withPhoto) {
    const QString step = QStringLiteral("record a finding");
    // The checklist and the component name are read before the row is tapped, because control
    // searches the active screen and that is itemDetail afterwards.
    const QString checklist = screenName();
    auto* nameInput = qobject_cast<QLineEdit*>(control(QStringLiteral("tiCname")));
    const QString name = nameInput ? nameInput->text() : QString();
    if (!(tapRow(step, QStringLiteral("lstParts"), 0) && on(step, "itemDetail") &&
          pick(step, QStringLiteral("cmboResults"), result) && type(step, QStringLiteral("taNotes"), note)))
        return false;
    // The wording of the result is taken from the drop-down itself, so the test needs no copy of
    // it. It must be read before btnSave leaves the screen.
    const QString chosen = qobject_cast<DropDownList*>(control(QStringLiteral("cmboResults")))
                               ->rows()
                               .value(result)
                               .value(QStringLiteral("label"))
                               .toString();
    if (withPhoto && !showGalleryPhoto(step))
        return false;
    if (!(tap(step, QStringLiteral("btnSave")) && on(step, qPrintable(checklist))))
        return false;
    const qint64 id = inspectionId();
    // Each component in this round gets one finding, so a search by inspection and component name
    // must give exactly one row, whatever the other component holds.
    const QList<Record> findings = InspectionStore(m_app->storage()).componentFindings(id, name);
    const Record finding = findings.value(0);
    if (!expect(step,
                findings.size() == 1 && finding.value(QStringLiteral("Result")) == chosen &&
                    finding.value(QStringLiteral("UserNote")) == note,
                QStringLiteral("one finding of %1 stored as \"%2\", \"%3\"").arg(name, chosen, note),
                QStringLiteral("%1 findings, the first \"%2\", \"%3\"")
                    .arg(findings.size())
                    .arg(finding.value(QStringLiteral("Result")).toString(),
                         finding.value(QStringLiteral("UserNote")).toString())))
        return false;
    // With a photo, the record alone is not enough: the file that its image field names must exist
    // in shared storage as well.
    return !withPhoto ||
           photoStored(step, PhotoStore::relativePath(id, finding.value(QStringLiteral("image")).toString()));
}

bool SelfTest::showGalleryPhoto(const QString& step) {
    if (!tap(step, QStringLiteral("btnGalery")))
        return false;
    // The picture arrives some time after the tap, so it is waited for. Events run meanwhile and
    // could delete the label; the QPointer then turns null and the condition is simply false.
    const QPointer<QLabel> photo = qobject_cast<QLabel*>(control(QStringLiteral("imageProblem")));
    return expect(step, waitFor([photo] { return photo && !photo->pixmap().isNull(); }),
                  QStringLiteral("the gallery photo shown"), QStringLiteral("no picture"));
}

bool SelfTest::photoStored(const QString& step, const QString& file) {
    // Polled, so that a file written only after the screen has closed is still found within the
    // waiting time.
    const bool stored = waitFor([this, &file] { return m_app->storage().exists(Storage::Root::Shared, file); });
    return expect(step, stored, QStringLiteral("the photo file %1").arg(file), QStringLiteral("no such file"));
}

bool SelfTest::finishChecklist(const QString& shot) {
    // The picture is taken first, while the checklist is still on the screen.
    shoot(shot);
    const QString step = QStringLiteral("finish the checklist");
    return tap(step, QStringLiteral("btnFinished")) && on(step, "InspectionDetail");
}

bool SelfTest::checkComponentCards() {
    const QString step = QStringLiteral("component cards");
    QStringList names;
    for (QLabel* label : screen()->findChildren<QLabel*>(QStringLiteral("partName")))
        names << label->text();
    // The order of the cards is not under test, so the names are sorted to match the alphabetical
    // list below.
    names.sort();
    // Only the finding for Flue was recorded with a photo, so two components give one thumbnail.
    const int thumbnails = int(screen()->findChildren<QWidget*>(QStringLiteral("thumbnail")).size());
    if (!expect(step, names == QStringList{QStringLiteral("Crown"), QStringLiteral("Flue")},
                QStringLiteral("the cards Crown and Flue"), names.join(QStringLiteral(", "))) ||
        !expect(step, thumbnails == 1, QStringLiteral("one photo thumbnail"), QString::number(thumbnails)))
        return false;
    shoot(QStringLiteral("inspection"));
    return true;
}

bool SelfTest::drawReport() {
    const Storage& storage = m_app->storage();
    InspectionStore store(storage);
    const Record record = store.inspections().value(0);
    const qint64 id = record.value(QStringLiteral("ID")).toLongLong();
    InspectionReport report(storage, record, BusinessInfoStore(storage).profile());
    PdfDocument pdf;
    // The report asks for the findings of each component through this callback. It holds the store
    // by reference, which is enough because the store outlives the call to draw.
    const bool drawn = report.draw(pdf, store.componentRows(id),
                                   [&store, id](const QString& name) { return store.componentFindings(id, name); });
    // A drawing that stopped leaves the bytes empty, which fails the check below just as a wrong
    // file start does; the message tells the two cases apart.
    const QByteArray bytes = drawn ? pdf.save() : QByteArray();
    return expect(QStringLiteral("inspection report"), bytes.startsWith("%PDF"), QStringLiteral("a PDF document"),
                  drawn ? QStringLiteral("%1 bytes that are no PDF").arg(bytes.size())
                        : QStringLiteral("the drawing stopped at a picture"));
}

// Deletes the component of the first card, with its findings and photos; the other stays.
bool SelfTest::deleteComponent() {
    const QString step = QStringLiteral("delete a component");
    const qint64 id = inspectionId();
    // control gives the first label of this name, and the taps on btnEdit and btnDelete below also
    // go to the first match, so all three are taken to belong to the same card.
    const QString name = labelText(control(QStringLiteral("partName")));
    InspectionStore store(m_app->storage());
    // Counts and photo paths are gathered before the deletion, because the records that hold them
    // are gone afterwards.
    const int before = int(store.findings(id).size());
    const int own = int(store.componentFindings(id, name).size());
    QStringList photos;
    for (const QVariant& image : store.componentImages(id, name))
        if (!image.toString().isEmpty())
            photos << PhotoStore::relativePath(id, image.toString());
    if (!(tap(step, QStringLiteral("btnEdit")) && tap(step, QStringLiteral("btnDelete")) && on(step, "DeletePart") &&
          tap(step, QStringLiteral("btnConfirmed")) && on(step, "InspectionDetail")))
        return false;
    const int left = int(InspectionStore(m_app->storage()).findings(id).size());
    // This also holds for a component without photos, as the list is then empty.
    const bool photosGone = std::none_of(photos.cbegin(), photos.cend(), [this](const QString& photo) {
        return m_app->storage().exists(Storage::Root::Shared, photo);
    });
    // With one finding for each component, before is 2 and own is 1, so 1 must be left. Asking for
    // own above 0 keeps the check from passing when there was nothing to delete.
    return expect(step, left == before - own && own > 0,
                  QStringLiteral("the %1 findings of %2 deleted, %3 others kept").arg(own).arg(name).arg(before - own),
                  QStringLiteral("%1 findings left").arg(left)) &&
           expect(step, photosGone, QStringLiteral("its photos %1 deleted").arg(photos.join(QStringLiteral(", "))),
                  QStringLiteral("some still there")) &&
           expect(step, screen()->findChildren<QLabel*>(QStringLiteral("partName")).size() == 1,
                  QStringLiteral("one component card left"),
                  QString::number(screen()->findChildren<QLabel*>(QStringLiteral("partName")).size()));
}

bool SelfTest::deleteInspection() {
    const QString step = QStringLiteral("delete the inspection");
    // Read while the inspection still exists; afterwards inspectionId gives 0, and the checks on
    // findings and photo folder would look in the wrong place.
    const qint64 id = inspectionId();
    back();
    if (!(on(step, "InspectionMain") && tap(step, QStringLiteral("btnDel")) && on(step, "DeleteInspection") &&
          tap(step, QStringLiteral("btnConfirmed")) && on(step, "InspectionMain")))
        return false;
    const int left = int(InspectionStore(m_app->storage()).inspections().size());
    const int findings = int(InspectionStore(m_app->storage()).findings(id).size());
    return expect(step, left == 0, QStringLiteral("no inspection left"), QStringLiteral("%1 rows").arg(left)) &&
           expect(step, findings == 0, QStringLiteral("no finding left"), QString::number(findings)) &&
           expect(step, !m_app->storage().exists(Storage::Root::Shared, PhotoStore::folder(id)),
                  QStringLiteral("its photo folder %1 deleted").arg(PhotoStore::folder(id)),
                  QStringLiteral("still there")) &&
           expect(step, !control(QStringLiteral("insName")), QStringLiteral("no inspection card"),
                  labelText(control(QStringLiteral("insName"))));
}

bool SelfTest::createJobSheet() {
    const QString step = QStringLiteral("new job sheet");
    // btnBack is tapped twice, from the notes to the sheet and from the sheet to the list. There
    // is no separate save step, so the check below also shows that leaving the sheet stores it.
    if (!(openForm(step, QStringLiteral("btnJobInfo"), "JobSheetMain") && tap(step, QStringLiteral("btnAddNew1")) &&
          on(step, "jobSheetDetail") && type(step, QStringLiteral("txtName"), sheetName) &&
          type(step, QStringLiteral("txtAddress"), QStringLiteral("7 Damper Road")) &&
          type(step, QStringLiteral("txtPhone"), QStringLiteral("555-0101")) &&
          tapRowLabelled(step, QStringLiteral("lstJobParts"), QStringLiteral("Notes")) && on(step, "jsNotes") &&
          type(step, QStringLiteral("notes"), QStringLiteral("Call first\nback door")) &&
          tap(step, QStringLiteral("btnBack")) && on(step, "jobSheetDetail") && tap(step, QStringLiteral("btnBack")) &&
          on(step, "JobSheetMain")))
        return false;
    const QList<Record> stored = JobSheetStore::openPrivate(m_app->storage()).list();
    return expect(step, stored.size() == 1 && stored.first().value(QStringLiteral("cName")) == sheetName,
                  QStringLiteral("one job sheet of %1 stored").arg(sheetName),
                  QStringLiteral("%1 rows").arg(stored.size())) &&
           expect(step, rowCount(QStringLiteral("sheetList")) == 1, QStringLiteral("one row in the list"),
                  QString::number(rowCount(QStringLiteral("sheetList"))));
}

bool SelfTest::editJobSheet() {
    const QString step = QStringLiteral("edit the job sheet");
    // The old number is cleared first, because typing adds to what is there and would leave both
    // numbers in the field.
    if (!(tapRow(step, QStringLiteral("sheetList"), 0) && tap(step, QStringLiteral("btnEdit")) &&
          on(step, "jobSheetDetail") && clear(step, QStringLiteral("txtPhone")) &&
          type(step, QStringLiteral("txtPhone"), QStringLiteral("555-0199")) && tap(step, QStringLiteral("btnBack")) &&
          on(step, "JobSheetMain")))
        return false;
    const QString phone =
        JobSheetStore::openPrivate(m_app->storage()).list().value(0).value(QStringLiteral("phone")).toString();
    return expect(step, phone == QLatin1String("555-0199"), QStringLiteral("the phone 555-0199 stored"), phone);
}

bool SelfTest::viewJobSheet() {
    const QString step = QStringLiteral("view the job sheet");
    // Looking at the sheet changes no data, so it is enough that the view opens and its button
    // leads back to the list.
    if (!(tapRow(step, QStringLiteral("sheetList"), 0) && tap(step, QStringLiteral("btnViewSheet")) &&
          on(step, "JobSheetView")))
        return false;
    shoot(QStringLiteral("job-sheet"));
    return tap(step, QStringLiteral("button1")) && on(step, "JobSheetMain");
}

bool SelfTest::deleteJobSheet() {
    const QString step = QStringLiteral("delete the job sheet");
    if (!(tapRow(step, QStringLiteral("sheetList"), 0) && tap(step, QStringLiteral("btnDelete")) &&
          on(step, "jsDelete") && tap(step, QStringLiteral("btnOk")) && on(step, "JobSheetMain")))
        return false;
    const int left = int(JobSheetStore::openPrivate(m_app->storage()).list().size());
    // Store and list are checked separately. rowCount gives -1 for a missing list, so that does
    // not pass as an empty one.
    return expect(step, left == 0, QStringLiteral("no job sheet left"), QStringLiteral("%1 rows").arg(left)) &&
           expect(step, rowCount(QStringLiteral("sheetList")) == 0, QStringLiteral("an empty list"),
                  QString::number(rowCount(QStringLiteral("sheetList"))));
}

bool SelfTest::createChaseCover() {
    const QString step = QStringLiteral("new chase cover");
    // The later steps depend on the one-hole cover chosen here: editChaseCover expects
    // update1Chase, and drawOrderSheet draws with Holes::One.
    if (!(openForm(step, QStringLiteral("btnChaseCovers"), "chaseMain") && tap(step, QStringLiteral("btnAddNew")) &&
          on(step, "SelectChase") && tap(step, QStringLiteral("btn1Hole")) && on(step, "create1Hole") &&
          enter(step, QStringLiteral("iName"), coverName) && enter(step, QStringLiteral("iW"), QStringLiteral("30")) &&
          enter(step, QStringLiteral("iL"), QStringLiteral("40")) && tap(step, QStringLiteral("btnSave")) &&
          on(step, "chaseMain")))
        return false;
    const QList<Record> stored = ChaseCoverStore::openPrivate(m_app->storage()).covers();
    return expect(step, stored.size() == 1 && stored.first().value(QStringLiteral("refName")) == coverName,
                  QStringLiteral("one chase cover %1 stored").arg(coverName),
                  QStringLiteral("%1 rows").arg(stored.size())) &&
           expect(step, rowCount(QStringLiteral("coverList")) == 1, QStringLiteral("one row in the list"),
                  QString::number(rowCount(QStringLiteral("coverList"))));
}

bool SelfTest::editChaseCover() {
    const QString step = QStringLiteral("edit the chase cover");
    if (!(tapRow(step, QStringLiteral("coverList"), 0) && on(step, "chaseData") &&
          tap(step, QStringLiteral("btnModify")) && on(step, "update1Chase") &&
          enter(step, QStringLiteral("iSkirt"), QStringLiteral("3")) && tap(step, QStringLiteral("btnSave")) &&
          on(step, "chaseMain")))
        return false;
    const QString skirt =
        ChaseCoverStore::openPrivate(m_app->storage()).covers().value(0).value(QStringLiteral("skirt")).toString();
    // Compared as text, so it does not matter whether the store gives back a number or a string.
    return expect(step, skirt == QLatin1String("3"), QStringLiteral("the skirt 3 stored"), skirt);
}

bool SelfTest::drawOrderSheet() {
    const QString step = QStringLiteral("order sheet");
    const Storage& storage = m_app->storage();
    const QString diagramFile = QStringLiteral("assets/chase1.jpg");
    const QString logoFile = QStringLiteral("assets/mLogo.jpg");
    const QByteArray diagram = storage.read(Storage::Root::Install, diagramFile);
    const QByteArray logo = storage.read(Storage::Root::Install, logoFile);
    // Checked before drawing, so that a missing picture is reported by name and not as a bad
    // document.
    if (!expect(step, !diagram.isEmpty() && !logo.isEmpty(),
                QStringLiteral("the pictures %1 and %2").arg(diagramFile, logoFile), QStringLiteral("one missing")))
        return false;
    ChaseCoverStore store = ChaseCoverStore::openPrivate(storage);
    // If no company details are stored, an empty record takes their place.
    const QByteArray sheet = OrderSheet::draw(OrderSheet::Holes::One, store.covers().value(0),
                                              store.company().value_or(Record()), {}, diagram, logo);
    return expect(step, sheet.startsWith("%PDF"), QStringLiteral("a PDF document"),
                  QStringLiteral("%1 bytes that are no PDF").arg(sheet.size()));
}

bool SelfTest::deleteChaseCover() {
    const QString step = QStringLiteral("delete the chase cover");
    // Unlike a job sheet, a cover is deleted from its own screen: the tap on the row already opens
    // chaseData, and btnDelete is there.
    if (!(tapRow(step, QStringLiteral("coverList"), 0) && on(step, "chaseData") &&
          tap(step, QStringLiteral("btnDelete")) && on(step, "deleteChaseCover") &&
          tap(step, QStringLiteral("btnConfirmDelete")) && on(step, "chaseMain")))
        return false;
    const int left = int(ChaseCoverStore::openPrivate(m_app->storage()).covers().size());
    return expect(step, left == 0, QStringLiteral("no chase cover left"), QStringLiteral("%1 rows").arg(left)) &&
           expect(step, rowCount(QStringLiteral("coverList")) == 0, QStringLiteral("an empty list"),
                  QString::number(rowCount(QStringLiteral("coverList"))));
}

void SelfTest::checkPictures() {
    // Runs as the last step, and every path gets a failure of its own, so one run lists all the
    // pictures that missingAssets names.
    for (const QString& path : missingAssets())
        expect(QStringLiteral("pictures"), false, QStringLiteral("the picture %1").arg(path),
               QStringLiteral("no such file"));
}

void SelfTest::returnToMainMenu() {
    Navigator& navigator = m_app->navigator();
    // Screens are popped one by one, each with time to finish leaving. The limit of 30 ends the
    // loop if leaving a screen keeps opening others; the next step then fails on the wrong screen
    // name instead of the run hanging.
    for (int i = 0; i < 30 && navigator.depth() > 1 && !navigator.hasQuit(); ++i) {
        navigator.pop();
        settle();
    }
}

// Driving ----------------------------------------------------------------------------------------

View* SelfTest::screen() const {
    Navigator& navigator = m_app->navigator();
    // Null once the app has quit. screenName and control turn that into "no screen" and null, so a
    // step on a closed app fails with a message.
    return navigator.hasQuit() ? nullptr : navigator.activeView();
}

QString SelfTest::screenName() const {
    View* view = screen();
    // The name comes from Qt's meta-object, so a screen class without Q_OBJECT would appear under
    // the name of its base class.
    return view ? QString::fromLatin1(view->metaObject()->className()) : QStringLiteral("no screen");
}

QWidget* SelfTest::control(const QString& id) const {
    View* view = screen();
    // Only the active view is searched, at any depth. Where several widgets share an id, as the
    // component cards do, the first match is returned.
    return view ? view->findChild<QWidget*>(id) : nullptr;
}

bool SelfTest::tap(const QString& step, const QString& id) {
    QWidget* widget = control(id);
    if (!expect(step, shown(widget), QStringLiteral("a visible, enabled %1 on %2").arg(id, screenName()),
                widget ? QStringLiteral("it hidden or disabled") : QStringLiteral("none")))
        return false;
    reveal(widget, widget->rect());
    // click does the whole press and release of a button. Other widgets have no such call and get
    // mouse events at their centre.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->click();
    else
        touch(widget, widget->rect().center());
    // The tap may have closed the screen, so the widget must not be used from here on.
    settle();
    return true;
}

bool SelfTest::tapRow(const QString& step, const QString& listId, int index) {
    auto* list = qobject_cast<QListWidget*>(control(listId));
    // The test for null and visibility comes first and guards the call to count.
    if (!expect(step, shown(list) && index >= 0 && index < list->count(),
                QStringLiteral("row %1 of the list %2 on %3").arg(index).arg(listId, screenName()),
                list ? QStringLiteral("%1 rows").arg(list->count()) : QStringLiteral("no such list")))
        return false;
    QListWidgetItem* item = list->item(index);
    // The list first scrolls to the row, and only then is the row's rectangle right, as it is
    // measured in the viewport. reveal then scrolls any areas around the list. The touch goes to
    // the viewport because that is the widget in which an item view takes its mouse events.
    list->scrollToItem(item);
    const QRect rect = list->visualItemRect(item);
    reveal(list->viewport(), rect);
    touch(list->viewport(), rect.center());
    settle();
    return true;
}

bool SelfTest::tapRowLabelled(const QString& step, const QString& listId, const QString& label) {
    auto* list = qobject_cast<ItemList*>(control(listId));
    const QList<Record> rows = list ? list->rows() : QList<Record>();
    int index = -1;
    // Stops at the first match, so of two rows with the same label the upper one is tapped. The
    // index in rows is used as the row number in the list.
    for (int i = 0; i < rows.size() && index < 0; ++i)
        if (rows.at(i).value(QStringLiteral("label")).toString() == label)
            index = i;
    return expect(step, index >= 0, QStringLiteral("a row %1 in %2").arg(label, listId), QStringLiteral("none")) &&
           tapRow(step, listId, index);
}

bool SelfTest::pick(const QString& step, const QString& dropDownId, int index) {
    // Tapping the drop-down opens its rows as a list with an id of their own, which must be found
    // on the active screen.
    return tap(step, dropDownId) && tapRow(step, QString::fromLatin1(DropDownList::rowsId), index);
}

bool SelfTest::type(const QString& step, const QString& id, const QString& text) {
    QWidget* widget = control(id);
    // In contrast to tap, this asks only for an enabled input, not for a visible one.
    if (!expect(step, widget && widget->isEnabled(), QStringLiteral("an enabled input %1 on %2").arg(id, screenName()),
                QStringLiteral("none")))
        return false;
    widget->setFocus();
    for (const QChar c : text) {
        // A line break is sent as the Return key without text, which starts a new line in a
        // multi-line input.
        if (c == QLatin1Char('\n'))
            keyStroke(widget, Qt::Key_Return);
        else
            keyStroke(widget, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }
    settle();
    return true;
}

bool SelfTest::clear(const QString& step, const QString& id) {
    QWidget* widget = control(id);
    if (!expect(step, widget && widget->isEnabled(), QStringLiteral("an enabled input %1 on %2").arg(id, screenName()),
                QStringLiteral("none")))
        return false;
    widget->setFocus();
    // Select all, then delete the selection; on an empty input the two keys change nothing.
    keyStroke(widget, Qt::Key_A, Qt::ControlModifier);
    keyStroke(widget, Qt::Key_Delete);
    settle();
    return true;
}

// A field filled through its entry pop-up: tap the field, type into the pop-up, add.
bool SelfTest::enter(const QString& step, const QString& field, const QString& text) {
    // Clearing first makes the result independent of what the pop-up starts with.
    return tap(step, field) && clear(step, QStringLiteral("tiEntry")) && type(step, QStringLiteral("tiEntry"), text) &&
           tap(step, QStringLiteral("btnAdd"));
}

void SelfTest::back() {
    m_app->navigator().backKey();
    settle();
}

void SelfTest::settle(int ms) {
    // Deletions are sent by hand before and after the loop, because Qt holds back a deleteLater
    // posted outside a nested event loop until that loop has ended. Without this, closed screens
    // could linger and still be found by later steps.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool SelfTest::waitFor(const std::function<bool()>& condition, int ms) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds costs no time. The limit
    // can be passed by about one step of 10 ms.
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        settle(10);
    }
    return true;
}

// Checks -----------------------------------------------------------------------------------------

bool SelfTest::on(const QString& step, const char* className) {
    // The class name must match exactly, so a screen derived from the expected one does not pass.
    return expect(step, screenName() == QLatin1String(className),
                  QStringLiteral("the screen %1").arg(QLatin1String(className)), screenName());
}

bool SelfTest::expect(const QString& step, bool holds, const QString& expected, const QString& seen) {
    // Callers build both texts even when the check holds, so the expressions they pass must also
    // work for a missing widget. Giving arg all three texts at once fills the places in one pass,
    // so a %1 inside a text stays as it is.
    if (!holds)
        m_failures << QStringLiteral("%1: expected %2, saw %3").arg(step, expected, seen);
    return holds;
}

int SelfTest::rowCount(const QString& listId) const {
    auto* list = qobject_cast<QListWidget*>(control(listId));
    // -1 sets a missing list apart from an empty one, which gives 0.
    return list ? list->count() : -1;
}

qint64 SelfTest::inspectionId() {
    // Takes the first stored inspection, the only one in this run. With none stored the empty
    // value converts to 0.
    return InspectionStore(m_app->storage()).inspections().value(0).value(QStringLiteral("ID")).toLongLong();
}

void SelfTest::shoot(const QString& name) {
    if (m_screenshots.isEmpty())
        return;
    const QString path = QDir(m_screenshots).filePath(name + QStringLiteral(".png"));
    // A picture that cannot be written makes the run fail but does not stop the step that asked
    // for it.
    expect(QStringLiteral("screenshot %1").arg(name), m_app->window().grab().save(path),
           QStringLiteral("%1 written").arg(path), QStringLiteral("it could not be written"));
}
