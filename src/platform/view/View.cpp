#include "platform/view/View.h"

#include "platform/view/Navigator.h"
#include "platform/view/ViewChrome.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {
const char* const placementProperty = "flumoraPlacement";
}

View::View(QWidget* parent)
    : QWidget(parent)
    , m_chrome(new ViewChrome(this))
    , m_body(new QWidget(this)) {
    setObjectName(QStringLiteral("view"));
    setAutoFillBackground(true);
    m_body->setObjectName(QStringLiteral("viewBody"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_chrome);
    layout->addWidget(m_body, 1);
    m_body->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
}

View::~View() = default;

QString View::title() const {
    return m_chrome->title();
}

void View::setTitle(const QString& title) {
    m_chrome->setTitle(title);
}

void View::setData(const Record& data) {
    m_data = data;
    if (m_navigator && m_navigator->activeView() == this)
        m_navigator->updateTopData(data);
}

void View::attach(Navigator* navigator, const Record& data, std::optional<Record> notice) {
    m_navigator = navigator;
    m_data = data;
    m_notice = std::move(notice);
}

void View::addElement(QWidget* element, Placement placement) {
    addElementAt(element, numElements(), placement);
}

void View::addElementAt(QWidget* element, int index, Placement placement) {
    if (!element)
        return;
    m_elements.removeAll(element);
    element->setParent(m_body);
    element->setProperty(placementProperty, int(placement));
    m_elements.insert(qBound(0, index, numElements()), element);
    if (placement == Placement::Fill)
        element->setGeometry(m_body->rect());
    element->show();
    restack();
}

void View::removeElement(QWidget* element) {
    if (m_elements.removeAll(element) == 0)
        return;
    element->hide();
    element->setParent(nullptr);
    element->deleteLater();
}

void View::removeElementAt(int index) {
    if (index >= 0 && index < numElements())
        removeElement(m_elements.at(index));
}

QWidget* View::elementAt(int index) const {
    return index >= 0 && index < numElements() ? m_elements.at(index) : nullptr;
}

void View::setDefaultTextSize(int pixels) {
    // The screen's own texts only: the action bar keeps its sizes.
    QFont f = m_body->font();
    f.setPixelSize(pixels);
    m_body->setFont(f);
}

void View::declareOrientationStates(const QString& startingState) {
    m_state = startingState;
    m_builtStates.insert(startingState);
    buildState(startingState);
    enterState(startingState);
}

void View::openViewMenu() {
    m_chrome->openViewMenu();
}

void View::restack() {
    for (QWidget* element : std::as_const(m_elements))
        element->raise();
    m_chrome->raiseViewMenu();
}

void View::placeElements() {
    for (QWidget* element : std::as_const(m_elements))
        if (element->property(placementProperty).toInt() == int(Placement::Fill))
            element->setGeometry(m_body->rect());
}

void View::followOrientation() {
    if (m_state.isEmpty() || width() <= 0 || height() <= 0)
        return;
    const QString state = width() > height() ? QStringLiteral("landscape") : QStringLiteral("portrait");
    if (state == m_state)
        return;
    m_state = state;
    if (!m_builtStates.contains(state)) {
        m_builtStates.insert(state);
        buildState(state);
    }
    enterState(state);
}

bool View::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_body && event->type() == QEvent::Resize)
        placeElements();
    return QWidget::eventFilter(watched, event);
}

void View::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followOrientation();
    sizeChanged();
}
