#pragma once

#include "platform/Record.h"
#include "platform/view/View.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

// The one view stack. Each entry holds a screen factory and its data object; only the top entry
// has a live screen. A covered screen is deleted and re-created from its entry when uncovered,
// and the re-created screen is handed the popped screen's return object as its return notice.
// Stack changes requested while a screen is being created wait until its creation steps end,
// so a screen that pops itself on a return is gone before it is ever shown.
class Navigator : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<View*()>;

    explicit Navigator(QWidget* viewport, QObject* parent = nullptr);
    ~Navigator() override;

    template <class V> void push(const Record& data = {}) {
        push([] { return static_cast<View*>(new V); }, data);
    }
    template <class V> void replace(const Record& data = {}) {
        replace([] { return static_cast<View*>(new V); }, data);
    }
    void push(Factory factory, const Record& data);
    void replace(Factory factory, const Record& data);
    void pop();
    void quit();

    // The device's back key: the screen's own back-key step, then exactly one pop
    // (which leaves the app on the first screen).
    void backKey();
    // The device's menu key: opens the current screen's view menu when it has one.
    void menuKey();

    View* activeView() const { return m_active; }
    int depth() const { return int(m_entries.size()); }
    bool hasQuit() const { return m_quit; }

    // Keeps the data object of the top entry in step with its screen.
    void updateTopData(const Record& data);

signals:
    void activeViewChanged(View* view);
    void quitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Kind { Push, Pop, Replace };
    struct Entry {
        Factory factory;
        Record data;
    };
    struct Request {
        Kind kind;
        Entry entry;
    };

    void enqueue(Request request);
    void run();
    void apply(const Request& request);
    void discardActive(bool removed);
    void createTop(std::optional<Record> notice);
    void showActive();

    QWidget* m_viewport;
    QList<Entry> m_entries;
    QList<Request> m_queue;
    QPointer<View> m_active;
    bool m_activated = false;
    bool m_busy = false;
    bool m_quit = false;
};
