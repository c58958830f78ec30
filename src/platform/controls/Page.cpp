#include "platform/controls/Page.h"

#include <QScroller>
#include <QVBoxLayout>

Page::Page(QWidget* parent)
    : QScrollArea(parent) {
    setObjectName(QStringLiteral("page"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("pageContent"));
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(12, 12, 12, 12);
    m_column->setSpacing(8);
    setWidget(content);
    // setWidget() turns the content's background on; the screen's own background shows through.
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Touch and mouse drags scroll the page, as a finger does on the phone.
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
}
