#pragma once

#include "platform/Record.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include <optional>

class Navigator;
class ViewChrome;

// Base class of every screen: an action bar (ViewChrome) over a body that holds the screen's
// own element list. Elements are stacked in list order (z-order follows the list); an element
// added as Fill covers the whole body, a Free element keeps the geometry its owner gives it.
class View : public QWidget {
    Q_OBJECT
public:
    enum class Placement { Fill, Free };

    explicit View(QWidget* parent = nullptr);
    ~View() override;

    QString title() const;
    void setTitle(const QString& title);
    ViewChrome* chrome() const { return m_chrome; }

    Navigator* navigator() const { return m_navigator; }
    Record data() const { return m_data; }
    // Replaces the data object; the stack keeps it for when the screen is re-created.
    void setData(const Record& data);

    // Built when the screen is popped, for the screen below. Empty unless a screen says otherwise.
    virtual Record returnObject() const { return {}; }

    // The return notice, readable in the added, initialise and creation steps of a screen
    // re-created by a pop; absent otherwise.
    bool hasReturnNotice() const { return m_notice.has_value(); }
    Record returnNotice() const { return m_notice.value_or(Record()); }

    // The screen's own element list.
    int numElements() const { return int(m_elements.size()); }
    void addElement(QWidget* element, Placement placement = Placement::Fill);
    void addElementAt(QWidget* element, int index, Placement placement = Placement::Fill);
    void removeElement(QWidget* element);
    void removeElementAt(int index);
    QWidget* elementAt(int index) const;
    int elementIndex(QWidget* element) const { return int(m_elements.indexOf(element)); }
    // The area the elements live in; positions of Free elements are in its coordinates.
    QWidget* body() const { return m_body; }

    // The text size of the screen's own controls (the body); the action bar keeps its own.
    void setDefaultTextSize(int pixels);

    // Orientation states: a screen that declares them starts in the given state and then
    // follows the device ("landscape" while wider than high).
    void declareOrientationStates(const QString& startingState);
    QString currentState() const { return m_state; }

    void openViewMenu();

    // Hooks, in the order in which the stack runs them.
    virtual void added() {}
    virtual void initialize() {}
    virtual void creationComplete() {}
    virtual void activate() {}
    virtual void deactivate() {}
    virtual void removing() {}
    // The device's back key, just before the stack pops this screen; false keeps the screen (a
    // save on leaving failed and the screen said so).
    virtual bool backKey() { return true; }

protected:
    // Called once, the first time a state is entered, to build that state's own controls.
    virtual void buildState(const QString& state) {}
    // Called each time the screen enters a state, after it was built.
    virtual void enterState(const QString& state) {}
    // Called after every change of the screen's size.
    virtual void sizeChanged() {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class Navigator;
    void attach(Navigator* navigator, const Record& data, std::optional<Record> notice);
    void endCreation() { m_notice.reset(); }
    void restack();
    void placeElements();
    void followOrientation();

    ViewChrome* m_chrome;
    QWidget* m_body;
    Navigator* m_navigator = nullptr;
    Record m_data;
    std::optional<Record> m_notice;
    QList<QWidget*> m_elements;
    QString m_state;
    QSet<QString> m_builtStates;
};
