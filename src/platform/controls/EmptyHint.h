#pragma once

#include <QLabel>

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

    QAbstractItemView* m_list;
};
