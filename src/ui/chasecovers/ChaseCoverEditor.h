#pragma once

#include "platform/view/View.h"
#include "ui/chasecovers/ColumnInputs.h"

class PopUpHost;
class QCheckBox;

// The common ground of the four chase-cover editors. A member names its title, its number of
// holes, whether it creates or updates a design and where Cancel leads; this base builds the
// diagram and the form, hosts the field-entry pop-ups (the name field opens the text pop-up,
// every other field the number pop-up), fills the form from the design when it updates, and on
// Save writes the design and puts a fresh list of designs on top.
class ChaseCoverEditor : public View {
    Q_OBJECT
public:
    enum class Holes { One, Two };
    enum class Mode { Create, Update };
    // Where Cancel leaves the user: a fresh list in place of the editor, or on top of it.
    enum class Cancel { ReplaceWithList, PushList };

    struct Member {
        const char* title;
        Holes holes;
        Mode mode;
        Cancel cancel;
        bool focusOnName;
    };

protected:
    explicit ChaseCoverEditor(const Member& member);

    void creationComplete() override;
    void activate() override;

private:
    void fillFields();
    Record design() const;
    void btnSave_clickHandler();
    void btnCancel_clickHandler();

    Member m_member;
    PopUpHost* m_popUps;
    ColumnInputs m_inputs;
    QCheckBox* m_iDL;
    QCheckBox* m_iX;
    QVariant m_id;
};
