#pragma once

#include "core/inspections/Checklists.h"
#include "platform/controls/ItemList.h"
#include "platform/view/View.h"

class TextInput;

// The template of the 16 checklist screens: one named component of an inspection assessed item
// by item. Each member screen names its component type (its position in the component picker)
// and may depart from the template through the virtual steps below.
//
// Data object: from the component picker `userData` (the inspection record) and `PartName`;
// from a component card `selection` (InspectionID, PartName, PartType) and `userData`.
// Return object: the twelve fields of the inspection record.
class PartChecklistView : public View {
    Q_OBJECT
public:
    // Object names of a row's picture and label as partIR2new draws them.
    static constexpr const char* rowIconId = "icon";
    static constexpr const char* rowLabelId = "label";

    // The result icon of a row, by the finding's stored result (absent: no finding).
    static QString iconFor(const QVariant& result);
    // The row renderer: the result icon followed by the item's label; textSize 0 keeps the
    // look's list size.
    static ItemList::Renderer partIR2new(int textSize = 0);

    const ComponentType& componentType() const { return m_type; }
    Record returnObject() const override;
    void creationComplete() override;
    void activate() override;

protected:
    explicit PartChecklistView(int typeIndex);

    // Whether the opening steps lock the name field once the name is known.
    virtual bool locksName() const { return true; }
    // Where the input focus goes at the end of the opening steps.
    virtual QWidget* initialFocus() const;
    // Makes size the screen's default text size for every text that sets none of its own.
    void useTextSize(int size);
    ItemList* list() const { return m_lstParts; }

private:
    void init();
    void showName(const QString& name, bool lock);
    void createList();
    bool refuseEmptyName(bool colourPrompt);
    Record userData() const;
    void lstParts_changeHandler(int index);
    void btnDelete_clickHandler();
    void btnFinished_clickHandler();

    const ComponentType& m_type;
    int m_textSize = 0;
    TextInput* m_tiCname;
    ItemList* m_lstParts;
};
