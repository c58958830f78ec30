#include "ui/shell/PopUpHost.h"

#include "platform/controls/TextInput.h"
#include "platform/view/View.h"
#include "ui/shell/popUp.h"
#include "ui/shell/popUpEmail.h"
#include "ui/shell/popUpI.h"
#include "ui/shell/popUpString.h"
#include "ui/shell/popUpStringI.h"

#include <QEvent>

namespace {
template <class P> FieldPopUp* make() {
    return new P;
}
} // namespace

PopUpHost::PopUpHost(View* host, Kind kind)
    : QObject(host)
    , m_host(host)
    , m_kind(kind)
    , m_body(host->body()) {
    m_body->installEventFilter(this);
}

void PopUpHost::addNumber(QLineEdit* field, const QString& text, const QString& caption) {
    open(m_kind == Kind::CustomerForm ? make<popUpI> : make<popUp>, field, text, caption);
}

void PopUpHost::addString(QLineEdit* field, const QString& text, const QString& caption) {
    open(m_kind == Kind::CustomerForm ? make<popUpStringI> : make<popUpString>, field, text, caption);
}

void PopUpHost::addEmail(QLineEdit* field, const QString& text, const QString& caption) {
    if (m_kind == Kind::CustomerForm)
        open(make<popUpEmail>, field, text, caption);
}

void PopUpHost::removePopUp() {
    if (!m_currentPop)
        return;
    m_host->removeElement(m_currentPop);
    m_currentPop = nullptr;
    fitToScreen();
    emit currentPopChanged(nullptr);
}

void PopUpHost::open(const Factory& factory, QLineEdit* field, const QString& text, const QString& caption) {
    removePopUp();
    FieldPopUp* panel = factory();
    panel->pti = field;
    panel->txt = text;
    panel->partName = caption;
    panel->setGeometry(0, 0, m_body->width(), FieldPopUp::startHeight);
    panel->removeMe = [this] { removePopUp(); };
    const int index = m_kind == Kind::CustomerForm ? m_host->numElements() : 0;
    m_host->addElementAt(panel, index, View::Placement::Free);
    m_currentPop = panel;
    fitToScreen();
    panel->creationComplete();
    emit currentPopChanged(panel);
}

void PopUpHost::openOnTap(TextInput* field, Operation operation, const QString& caption) {
    connect(field, &TextInput::tapped, this, [this, field, operation, caption] {
        switch (operation) {
        case Operation::Number:
            addNumber(field, field->text(), caption);
            break;
        case Operation::String:
            addString(field, field->text(), caption);
            break;
        case Operation::Email:
            addEmail(field, field->text(), caption);
            break;
        }
    });
}

void PopUpHost::setContent(QWidget* content) {
    m_content = content;
    fitToScreen();
}

void PopUpHost::fitToScreen() {
    if (!m_body)
        return;
    const QRect screen = m_body->rect();
    if (m_currentPop)
        m_currentPop->resize(screen.width(), FieldPopUp::startHeight);
    if (m_content) {
        const int top = m_currentPop && m_kind == Kind::ChaseCoverEditor ? FieldPopUp::startHeight : 0;
        m_content->setGeometry(screen.adjusted(0, top, 0, 0));
    }
}

bool PopUpHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_body && event->type() == QEvent::Resize)
        fitToScreen();
    return QObject::eventFilter(watched, event);
}
