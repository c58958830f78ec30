#pragma once

#include "platform/view/Navigator.h"
#include "platform/view/View.h"

#include <QList>

class QLabel;

// The common ground of the two read-only design screens: the diagram, the maker's icon, the
// stored values beside their captions, and Modify, Delete and Order, which open the member's
// editor, the deletion screen and the member's order screen.
class ChaseCoverDetail : public View {
    Q_OBJECT
public:
    struct Value {
        const char* caption;
        const char* column;
    };
    struct Member {
        const char* picture;
        QList<Value> values;
        Navigator::Factory editor;
        Navigator::Factory order;
    };

protected:
    explicit ChaseCoverDetail(const Member& member);

    void creationComplete() override;

private:
    void btnModify_clickHandler();
    void btnDelete_clickHandler();
    void btnOrder_clickHandler();

    Member m_member;
    QList<QLabel*> m_values;
};
