#include "platform/controls/TextInput.h"

#include "platform/view/Style.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>

namespace {
QString rgba(const QColor& c) {
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}
} // namespace

TextInput::TextInput(QWidget* parent)
    : QLineEdit(parent)
    , m_promptColor(QString::fromLatin1(Palette::prompt))
    , m_borderColor(QString::fromLatin1(Palette::ordinaryBorder))
    , m_background(QString::fromLatin1(Palette::white)) {
    setMinimumHeight(48);
    applyLook();
}

void TextInput::setPromptColor(const QColor& color) {
    m_promptColor = color;
    applyPromptColor();
}

void TextInput::applyPromptColor() {
    // Style sheets derive the prompt colour from the text colour when they polish the input.
    QPalette p = palette();
    if (p.color(QPalette::PlaceholderText) == m_promptColor)
        return;
    p.setColor(QPalette::PlaceholderText, m_promptColor);
    setPalette(p);
}

bool TextInput::event(QEvent* event) {
    const bool handled = QLineEdit::event(event);
    if (event->type() == QEvent::Polish)
        applyPromptColor();
    return handled;
}

void TextInput::setBorderVisible(bool visible) {
    m_borderVisible = visible;
    applyLook();
}

void TextInput::setBorderColor(const QColor& color) {
    m_borderColor = color;
    applyLook();
}

void TextInput::setContentBackground(const QColor& color) {
    m_background = color;
    applyLook();
}

QString TextInput::skinState() const {
    const bool withPrompt = !placeholderText().isEmpty() && text().isEmpty();
    const QString base = isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
    return withPrompt ? base + QStringLiteral("WithPrompt") : base;
}

void TextInput::applyLook() {
    // The inner shadow is the first few pixels of the fill, a shade darker.
    const QString fill = m_borderVisible ? QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
                                                          "rgba(0, 0, 0, 40), stop:0.1 %1, stop:1 %1)")
                                               .arg(rgba(m_background))
                                         : rgba(m_background);
    const QString border =
        m_borderVisible ? QStringLiteral("1px solid %1").arg(rgba(m_borderColor)) : QStringLiteral("none");
    setStyleSheet(QStringLiteral("TextInput { background: %1; border: %2; border-radius: 4px; padding: 0 8px;"
                                 " color: #1B1B1B; font-size: 18px; min-height: 46px; }"
                                 "TextInput:focus { border: %3; }")
                      .arg(fill, border,
                           m_borderVisible ? QStringLiteral("2px solid %1").arg(QString::fromLatin1(Palette::focus))
                                           : QStringLiteral("none")));
}

void TextInput::applyOpacity() {
    if (isEnabled()) {
        setGraphicsEffect(nullptr);
        return;
    }
    auto* dim = new QGraphicsOpacityEffect(this);
    dim->setOpacity(0.5);
    setGraphicsEffect(dim);
}

void TextInput::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        applyOpacity();
    else if (event->type() == QEvent::StyleChange)
        applyPromptColor();
}

void TextInput::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
}
