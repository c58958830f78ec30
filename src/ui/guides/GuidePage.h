#pragma once

#include "platform/view/View.h"

#include "platform/controls/WebView.h"

#include <QPointer>

// A read-only guide: one HTML document that comes with the app (or, when it is missing, the sentence
// that says so) shown in a web view laid over the window below the top 70 device pixels, with only
// a back button in the action bar.
class GuidePage : public View {
    Q_OBJECT
public:
    ~GuidePage() override;

    // The web view `swv`; nullptr until the screen's creation completes.
    WebView* swv() const { return m_swv; }

protected:
    GuidePage(const QString& title, const QString& pageName);

    void creationComplete() override;
    void removing() override;
    void sizeChanged() override;

private:
    void resizeSwv();
    void disposeSwv();

    QString m_document;
    QPointer<WebView> m_swv;
};
