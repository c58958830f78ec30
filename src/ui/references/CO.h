#pragma once

#include "platform/view/View.h"

class QTextBrowser;

// Carbon monoxide: where it comes from, what each level does, the symptoms and what to do.
class CO : public View {
    Q_OBJECT
public:
    CO();

    static QString pageText();

protected:
    void creationComplete() override;
    void enterState(const QString& state) override;

private:
    void initView();

    QTextBrowser* m_coText;
};
