#include "support/Fixture.h"

#include "platform/controls/DropDownList.h"
#include "platform/controls/Toast.h"
#include "platform/view/View.h"
#include "platform/view/ViewChrome.h"
#include "support/TemporaryRoots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QThreadPool>

namespace {

// Tests name the settings they change by text; a name that is no setting stops the run.
SettingKey settingNamed(const QString& name) {
    for (const SettingKey key : Settings::all())
        if (key.name() == name)
            return key;
    qFatal("No setting is named %s", qPrintable(name));
}

} // namespace

Fixture::Fixture()
    : Fixture(Options{}) {}

Fixture::Fixture(const Options& options) {
    if (options.startServer)
        FLUMORA_CHECK(m_server.listen());
    Settings settings;
    if (options.startServer) {
        for (const SettingKey key :
             {Settings::makerServiceUrl, Settings::productServiceUrl, Settings::accountServiceUrl})
            settings.set(key, m_server.baseUrl());
    }
    settings.set(Settings::makerSiteUrl, "http://maker.example/");
    settings.set(Settings::makerPhone, "18005550100");
    settings.set(Settings::feedbackEmail, "comments@maker.example");
    settings.set(Settings::sizingHandbookUrl, "http://vents.example/handbook.pdf");
    settings.set(Settings::fanSizingUrl, "http://fans.example/sizer");
    settings.set(Settings::fuelStatsUrl, "http://fuels.example/stats");
    for (auto it = options.settings.cbegin(); it != options.settings.cend(); ++it)
        settings.set(settingNamed(it.key()), it.value());

    Flumora::Roots roots{TemporaryRoots::installRoot(), m_dir.filePath("private"), m_dir.filePath("shared")};
    DeviceServices services{&launcher, &mediaPicker, &credentials, &network, &clock, &random};
    m_app = std::make_unique<Flumora>(roots, settings, services);
}

Fixture::~Fixture() {
    m_app->http().manager()->clearConnectionCache();
    m_app.reset();
    settle();
    // Qt scales and converts large pictures on its thread pool; its threads are ended here, so
    // that none is still ending when the program exits (the leak checker stops every thread
    // then, and one caught mid-exit crashes it).
    QThreadPool::globalInstance()->waitForDone();
}

void Fixture::start() {
    m_app->window().show();
    m_app->start();
    settle();
}

void Fixture::settle(int ms) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(ms);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

View* Fixture::current() {
    return navigator().hasQuit() ? nullptr : navigator().activeView();
}

bool Fixture::onWhite() {
    View* view = current();
    return view && view->palette().color(QPalette::Window) == QColor(Qt::white);
}

QString Fixture::currentClass() {
    View* view = current();
    return view ? QString::fromLatin1(view->metaObject()->className()) : QString();
}

QString Fixture::title() {
    View* view = current();
    return view ? view->title() : QString();
}

int Fixture::depth() {
    return navigator().depth();
}

// A finger scrolls a control (or the given part of it) into view before tapping it.
static void reveal(QWidget* widget, const QRect& part) {
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        auto* scroller = qobject_cast<QScrollArea*>(parent);
        if (!scroller || !scroller->widget() || !scroller->widget()->isAncestorOf(widget))
            continue;
        const QPoint centre = widget->mapTo(scroller->widget(), part.center());
        scroller->ensureVisible(centre.x(), centre.y(), part.width() / 2, part.height() / 2);
    }
}

bool Fixture::tap(const QString& id) {
    auto* widget = find<QWidget>(id);
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    reveal(widget, widget->rect());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    settle();
    return true;
}

bool Fixture::type(const QString& id, const QString& text) {
    auto* widget = find<QWidget>(id);
    if (!widget || !widget->isEnabled())
        return false;
    widget->setFocus();
    // A line break is typed with the Return key.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClicks(widget, lines.at(i));
    }
    settle();
    return true;
}

bool Fixture::clearText(const QString& id) {
    auto* widget = find<QWidget>(id);
    if (!widget || !widget->isEnabled())
        return false;
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    settle();
    return true;
}

bool Fixture::tapRow(const QString& listId, int index) {
    auto* list = find<QListWidget>(listId);
    if (!list || !list->isVisible() || !list->isEnabled() || index < 0 || index >= list->count())
        return false;
    QListWidgetItem* item = list->item(index);
    list->scrollToItem(item);
    const QRect rect = list->visualItemRect(item);
    reveal(list->viewport(), rect);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    settle();
    return true;
}

bool Fixture::pickRow(const QString& dropDownId, int index) {
    return tap(dropDownId) && tapRow(QString::fromLatin1(DropDownList::rowsId), index);
}

void Fixture::pressBack() {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &m_app->window())
        target = current() ? static_cast<QWidget*>(current()) : &m_app->window();
    QTest::keyClick(target, Qt::Key_Escape);
    settle();
}

void Fixture::pressMenu() {
    QWidget* target = current() ? static_cast<QWidget*>(current()) : &m_app->window();
    QTest::keyClick(target, Qt::Key_F10);
    settle();
}

bool Fixture::chooseMenuItem(const QString& itemId) {
    pressMenu();
    return tap(itemId);
}

QStringList Fixture::elementNames() {
    QStringList names;
    View* view = current();
    if (!view)
        return names;
    for (int i = 0; i < view->numElements(); ++i) {
        QWidget* element = view->elementAt(i);
        names << (element->objectName().isEmpty() ? QString::fromLatin1(element->metaObject()->className())
                                                  : element->objectName());
    }
    return names;
}

QStringList Fixture::toasts() {
    QStringList texts;
    View* view = current();
    for (int i = 0; view && i < view->numElements(); ++i)
        if (auto* toast = qobject_cast<Toast*>(view->elementAt(i)))
            texts << toast->findChild<QLabel*>(QStringLiteral("toastText"))->text();
    return texts;
}
