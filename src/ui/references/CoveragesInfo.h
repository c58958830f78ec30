#pragma once

#include "platform/view/View.h"

class QLabel;
class QTextBrowser;

// One chimney chemical: its coverage, its temperature limit and its dry / cure times.
class CoveragesInfo : public View {
    Q_OBJECT
public:
    CoveragesInfo();

    // The page text of a product code (compared whole and exactly); empty when no code matches.
    static QString pageHtml(const QString& code);

protected:
    void creationComplete() override;

private:
    void initView();

    QLabel* m_ChemicalLabel;
    QTextBrowser* m_txtInfo;
};
