#pragma once

#include "core/calculators/FireplaceLiner.h"
#include "platform/view/View.h"

#include <QMap>

class QBoxLayout;
class QLabel;
class QLineEdit;
class ToggleSwitch;

// The screen shared by the five fireplace liner calculators: the opening's widths and height, the
// ratio switch (on 1:10, off 1:12) and the liner size, recomputed on every keystroke, switch
// change and tap of Calculate. A member differs only in its fireplace kind (table in the .cpp).
class LinerCalculator : public View {
    Q_OBJECT
public:
    void calculateLinerPortrait();

protected:
    explicit LinerCalculator(FireplaceLiner::Kind kind);

    void enterState(const QString& state) override;
    void sizeChanged() override;

private:
    struct Member;
    static const Member& member(FireplaceLiner::Kind kind);
    QLineEdit* addInput(const QString& id, const QString& caption);
    double inputValue(const QString& id) const;

    const Member& m_member;
    QMap<QString, QLineEdit*> m_inputs;
    QMap<QString, QLabel*> m_captions;
    ToggleSwitch* m_tglRatiop;
    QLabel* m_lblSizep;
    QLabel* m_picture;
    QBoxLayout* m_arrangement;
    QBoxLayout* m_form;
};
