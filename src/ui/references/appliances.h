#pragma once

#include "platform/view/View.h"

class ItemList;
class QVBoxLayout;

// Appliance definitions: the vented gas appliance categories upright, the appliance classes of
// the chimney standards sideways.
class appliances : public View {
    Q_OBJECT
public:
    appliances();

    static QList<Record> categoryRows();
    static QList<Record> classRows();

protected:
    void creationComplete() override;
    void buildState(const QString& state) override;
    void enterState(const QString& state) override;

private:
    void view1_creationCompleteHandler();
    static ItemList* makeList(const QString& id, const QList<Record>& rows);

    QVBoxLayout* m_content;
    QWidget* m_hGroup = nullptr;
    QWidget* m_landscape = nullptr;
};
