#include "platform/view/Navigator.h"

#include "platform/view/View.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>
#include <algorithm>

Navigator::Navigator(QWidget* viewport, QObject* parent)
    : QObject(parent)
    , m_viewport(viewport) {
    m_viewport->installEventFilter(this);
}

Navigator::~Navigator() {
    delete m_active.data();
}

void Navigator::push(Factory factory, const Record& data) {
    enqueue({Kind::Push, {std::move(factory), data}});
}

void Navigator::replace(Factory factory, const Record& data) {
    enqueue({Kind::Replace, {std::move(factory), data}});
}

void Navigator::pop() {
    enqueue({Kind::Pop, {}});
}

void Navigator::quit() {
    if (m_quit)
        return;
    m_quit = true;
    m_queue.clear();
    if (m_active)
        m_active->hide();
    emit quitRequested();
}

void Navigator::backKey() {
    if (m_quit || !m_active)
        return;
    // The screen's own back-key step runs first; whatever it asks of the stack, the key
    // leaves exactly one screen.
    m_busy = true;
    const bool leave = m_active->backKey();
    m_busy = false;
    const bool popped =
        std::any_of(m_queue.cbegin(), m_queue.cend(), [](const Request& r) { return r.kind == Kind::Pop; });
    if (leave && !popped)
        m_queue.append({Kind::Pop, {}});
    run();
}

void Navigator::menuKey() {
    if (!m_quit && m_active)
        m_active->openViewMenu();
}

void Navigator::updateTopData(const Record& data) {
    if (!m_entries.isEmpty())
        m_entries.last().data = data;
}

void Navigator::enqueue(Request request) {
    if (m_quit)
        return;
    m_queue.append(std::move(request));
    run();
}

void Navigator::run() {
    if (m_busy)
        return;
    m_busy = true;
    while (!m_queue.isEmpty() && !m_quit)
        apply(m_queue.takeFirst());
    m_busy = false;
    if (!m_quit)
        showActive();
}

void Navigator::apply(const Request& request) {
    switch (request.kind) {
    case Kind::Push:
        discardActive(false);
        m_entries.append(request.entry);
        createTop(std::nullopt);
        break;
    case Kind::Replace:
        discardActive(true);
        if (m_entries.isEmpty())
            m_entries.append(request.entry);
        else
            m_entries.last() = request.entry;
        createTop(std::nullopt);
        break;
    case Kind::Pop: {
        if (m_entries.size() <= 1) {
            quit();
            return;
        }
        const Record returned = m_active ? m_active->returnObject() : Record();
        discardActive(true);
        m_entries.removeLast();
        createTop(returned);
        break;
    }
    }
}

void Navigator::discardActive(bool removed) {
    if (!m_active)
        return;
    View* view = m_active;
    if (m_activated)
        view->deactivate();
    if (removed)
        view->removing();
    m_active = nullptr;
    m_activated = false;
    view->hide();
    // The screen may be running one of its own handlers: it is deleted once control returns.
    view->deleteLater();
}

void Navigator::createTop(std::optional<Record> notice) {
    const Entry& entry = m_entries.last();
    View* view = entry.factory();
    m_active = view;
    view->attach(this, entry.data, std::move(notice));
    view->setParent(m_viewport);
    view->setGeometry(m_viewport->rect());
    view->hide();
    view->added();
    view->initialize();
    if (view->layout())
        view->layout()->activate();
    view->creationComplete();
    view->endCreation();
}

void Navigator::showActive() {
    if (!m_active || m_activated)
        return;
    m_activated = true;
    m_active->setGeometry(m_viewport->rect());
    m_active->show();
    m_active->raise();
    m_active->setFocus();
    emit activeViewChanged(m_active);
    m_active->activate();
}

bool Navigator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_viewport && event->type() == QEvent::Resize && m_active)
        m_active->setGeometry(m_viewport->rect());
    return QObject::eventFilter(watched, event);
}
