#pragma once

#include "ui/shell/FieldPopUp.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QLineEdit;
class TextInput;
class View;

// The field-entry protocol of a host screen: at most one panel is open; opening one removes the
// open panel without copying its entry, then inserts a fresh panel across the full width at the
// top of the screen. The customer form appends its panels (popUpI, popUpStringI, popUpEmail) as
// the last element, over the content; a chase-cover editor inserts its panels (popUp,
// popUpString) as the first element, and the content element named by setContent() moves down
// below the open panel. Text reaches a field only through the panel's Add.
class PopUpHost : public QObject {
    Q_OBJECT
public:
    enum class Kind { CustomerForm, ChaseCoverEditor };
    enum class Operation { Number, String, Email };

    PopUpHost(View* host, Kind kind);

    void addNumber(QLineEdit* field, const QString& text, const QString& caption);
    void addString(QLineEdit* field, const QString& text, const QString& caption);
    // Customer form only; a chase-cover editor has no e-mail panel and opens nothing.
    void addEmail(QLineEdit* field, const QString& text, const QString& caption);
    // Removes the open panel, if any.
    void removePopUp();
    FieldPopUp* currentPop() const { return m_currentPop; }

    // A tap on the field opens the operation's panel with the field's text at that moment.
    void openOnTap(TextInput* field, Operation operation, const QString& caption);

    // The chase-cover editor's content element, added to the screen as a Free element: kept
    // filling the screen below the open panel, or the whole screen while none is open.
    void setContent(QWidget* content);

signals:
    void currentPopChanged(FieldPopUp* panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Factory = std::function<FieldPopUp*()>;
    void open(const Factory& factory, QLineEdit* field, const QString& text, const QString& caption);
    void fitToScreen();

    View* m_host;
    Kind m_kind;
    // The host's body, watched for resizes; events reach it while the host itself is being
    // destroyed, so the filter never goes through the host.
    QPointer<QWidget> m_body;
    QPointer<FieldPopUp> m_currentPop;
    QPointer<QWidget> m_content;
};
