#pragma once

#include "platform/view/View.h"

class QVBoxLayout;

// The liner ovalizing chart, a table calculated from the round liners' circumference, laid out
// for each orientation of the device.
class ovals : public View {
    Q_OBJECT
public:
    ovals();

protected:
    void creationComplete() override;
    void buildState(const QString& state) override;
    void enterState(const QString& state) override;

private:
    void view1_creationCompleteHandler();

    QVBoxLayout* m_content;
    QWidget* m_landscape = nullptr;
    QWidget* m_portrait = nullptr;
};
