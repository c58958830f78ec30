#include "platform/controls/EmptyHint.h"

#include "platform/view/Style.h"

#include <QAbstractItemView>
#include <QEvent>

EmptyHint* EmptyHint::attach(QAbstractItemView* list, const QString& text) {
    return new EmptyHint(list, text);
}

EmptyHint::EmptyHint(QAbstractItemView* list, const QString& text)
    : QLabel(text, list->viewport())
    , m_model(list->model()) {
    setObjectName(QString::fromLatin1(id));
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setTextLook(this, TextLook::Secondary);
    setStyleSheet(QStringLiteral("font-size: 16px; background: transparent;"));
    list->viewport()->installEventFilter(this);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &EmptyHint::follow);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &EmptyHint::follow);
    connect(m_model, &QAbstractItemModel::modelReset, this, &EmptyHint::follow);
    follow();
}

void EmptyHint::follow() {
    const int margin = 16;
    const int width = qMax(0, parentWidget()->width() - 2 * margin);
    setGeometry(margin, margin, width, heightForWidth(width));
    setVisible(m_model && m_model->rowCount() == 0);
}

bool EmptyHint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        follow();
    return QLabel::eventFilter(watched, event);
}
