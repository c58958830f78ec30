#include "platform/controls/EmptyHint.h"

#include <QAbstractItemView>
#include <QEvent>

EmptyHint* EmptyHint::attach(QAbstractItemView* list, const QString& text) {
    return new EmptyHint(list, text);
}

EmptyHint::EmptyHint(QAbstractItemView* list, const QString& text)
    : QLabel(text, list->viewport())
    , m_list(list) {
    setObjectName(QString::fromLatin1(id));
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setProperty("secondary", true);
    setStyleSheet(QStringLiteral("font-size: 16px; background: transparent;"));
    list->viewport()->installEventFilter(this);
    QAbstractItemModel* model = list->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &EmptyHint::follow);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &EmptyHint::follow);
    connect(model, &QAbstractItemModel::modelReset, this, &EmptyHint::follow);
    follow();
}

void EmptyHint::follow() {
    const int margin = 16;
    const int width = qMax(0, m_list->viewport()->width() - 2 * margin);
    setGeometry(margin, margin, width, heightForWidth(width));
    setVisible(m_list->model()->rowCount() == 0);
}

bool EmptyHint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list->viewport() && event->type() == QEvent::Resize)
        follow();
    return QLabel::eventFilter(watched, event);
}
