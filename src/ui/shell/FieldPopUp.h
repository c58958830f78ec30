#pragma once

#include <QFrame>
#include <QPointer>

#include <functional>

class QLabel;
class QLineEdit;
class TextInput;

// A small bordered panel that edits one text field of its host screen: caption `lblSelected`,
// entry `tiEntry`, `btnAdd` (copy the entry into the field unchanged, then close) and
// `btnClose` (close; the field keeps its text). The host sets the four public members, inserts
// the panel (see PopUpHost) and then calls creationComplete(). The five panel classes differ
// only in their look and in where they put the caret.
class FieldPopUp : public QFrame {
    Q_OBJECT
public:
    // The field that receives the entry on Add.
    QPointer<QLineEdit> pti;
    // The field's text when the panel opens; shown in the entry.
    QString txt;
    // The caption.
    QString partName;
    // Removes the panel from its host; always the host's removePopUp.
    std::function<void()> removeMe;

    // Shows caption and text, places the caret and gives the entry the keyboard focus.
    void creationComplete();

    static constexpr int startWidth = 300;
    static constexpr int startHeight = 170;

protected:
    enum class Caret { AtEnd, WhereFocusPutsIt };
    enum class Entry { Number, Text, Email };
    struct Look {
        const char* name;
        int cornerRadius;
        const char* background;
        int borderWeight;
        const char* borderColour;
        Caret caret;
        Entry entry;
    };
    explicit FieldPopUp(const Look& look);

private:
    void btnAdd_clickHandler();
    void btnClose_clickHandler();

    QLabel* m_lblSelected;
    TextInput* m_tiEntry;
    Caret m_caret;
};
