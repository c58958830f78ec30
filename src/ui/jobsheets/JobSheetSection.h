#pragma once

#include "core/jobsheets/JobSheetStore.h"
#include "platform/view/View.h"

#include <QStringList>

class ToggleSwitch;

// The common ground of the ten job sheet section editors. A member names its fields; this base
// builds a caption and a control for each, fills them from the sheet's row on creation, writes
// them all back in one update when the user leaves with `btnBack` (the back key writes nothing),
// and hands the sheet hand-over object back unchanged on both ways out.
class JobSheetSection : public View {
    Q_OBJECT
public:
    // How a control keeps its column.
    enum class Kind {
        Text,     // a one-line text input: the text as typed
        TextArea, // a multi-line text area: the text as typed
        List,     // a drop-down list: the position of the chosen item
        Switch,   // a two-label switch: one of two fixed texts
    };
    // The switch skins and the texts they store for on and off.
    enum class SwitchForm {
        InsideOutside, // shows Inside/Outside, stores "Inside"/"Outside"
        GasOil,        // shows Gas/Oil, stores "Gas"/"Oil"
        YesNo,         // shows Yes/No, stores "true"/"false"
    };

    struct Field {
        Kind kind;
        QString control;
        QString column;
        QString parameter;
        QString caption;
        QStringList items = {};
        SwitchForm form = SwitchForm::YesNo;
    };

    static Field text(const QString& control, const QString& column, const QString& parameter, const QString& caption);
    static Field area(const QString& control, const QString& column, const QString& parameter, const QString& caption);
    static Field list(const QString& control, const QString& column, const QString& parameter, const QString& caption,
                      const QStringList& items);
    static Field toggle(const QString& control, const QString& column, const QString& parameter, const QString& caption,
                        SwitchForm form);

    Record returnObject() const override;

protected:
    // picture: a picture below the install folder shown above the fields, or empty.
    JobSheetSection(const QString& title, const QList<Field>& fields, const QString& picture = {});

    void creationComplete() override;

private:
    struct Control {
        Field field;
        QWidget* widget;
    };

    QWidget* makeControl(const Field& field);
    void returnNewData();
    void fill(const Control& control, const Record& row);
    QVariant valueOf(const Control& control) const;
    // Writes the section; false, with a message shown, when it could not be stored.
    [[nodiscard]] bool SaveJobSheet();
    void btnBack_clickHandler();

    QList<Control> m_controls;
};
