#pragma once

#include "platform/view/View.h"

#include "platform/controls/WebView.h"

#include <QPointer>

// A read-only guide: one constant HTML document shown in a web view laid over the window below
// the top 70 device pixels, with only a back button in the action bar.
class GuidePage : public View {
    Q_OBJECT
public:
    ~GuidePage() override;

    // The web view `swv`; nullptr until the screen's creation completes.
    WebView* swv() const { return m_swv; }

protected:
    GuidePage(const QString& title, const QString& document);

    void creationComplete() override;
    void removing() override;
    void sizeChanged() override;

private:
    void resizeSwv();
    void disposeSwv();

    QString m_document;
    QPointer<WebView> m_swv;
};
