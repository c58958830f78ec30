#pragma once

#include <QAbstractItemModel>
#include <QLabel>
#include <QPointer>

class QAbstractItemView;

// A one-line hint at the top of a list while the list has no rows ("No job sheets yet. ..."),
// gone as soon as a row is there. It belongs to the list and goes with it.
class EmptyHint : public QLabel {
    Q_OBJECT
public:
    static constexpr const char* id = "emptyHint";

    static EmptyHint* attach(QAbstractItemView* list, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EmptyHint(QAbstractItemView* list, const QString& text);
    void follow();

    // The list itself is never reached from here: its viewport (this label's parent) and its model
    // still report while the list is being destroyed.
    QPointer<QAbstractItemModel> m_model;
};
