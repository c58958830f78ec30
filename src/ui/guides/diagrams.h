#pragma once

#include "platform/view/View.h"

#include <QList>

class QPushButton;
class QVBoxLayout;

// Diagram Library: a column of buttons, eight while the screen is higher than wide and four
// while it is wider than high.
class diagrams : public View {
    Q_OBJECT
public:
    diagrams();

protected:
    void buildState(const QString& state) override;
    void enterState(const QString& state) override;
    void sizeChanged() override;

private:
    QPushButton* makeButton(const QString& id, const QString& caption, void (diagrams::*handler)());
    void fitWidths();

    void btn2310rule_clickHandler();
    void btnDynamicLoading_clickHandler();
    void btnStackEffect_clickHandler();
    void r();
    void btnMore_clickHandler();
    void btnLiners_clickHandler();
    void btnCutaway_clickHandler();
    void btnCut_clickHandler();

    QVBoxLayout* m_column;
    QWidget* m_spacer = nullptr;
    QPushButton* m_btn2310rule = nullptr;
    QPushButton* m_btnDynamicLoading;
    QPushButton* m_btnStackEffect;
    QPushButton* m_btnLeaking;
    QPushButton* m_btnMore = nullptr;
    QPushButton* m_btnLeaking0 = nullptr;
    QPushButton* m_btnLiners = nullptr;
    QPushButton* m_btnCutaway = nullptr;
    QPushButton* m_btnCut = nullptr;
    // The controls of the state shown, top to bottom.
    QList<QWidget*> m_shown;
};
