#pragma once

#include "platform/view/Navigator.h"
#include "platform/view/View.h"

class QLabel;
class QVBoxLayout;

// A page of the wood-stove troubleshooter: a fixed text on a scrolling page and, under it, the
// buttons that lead on to the pages of its causes. Every page has the standard view chrome.
class TroubleshooterPage : public View {
    Q_OBJECT
protected:
    // pageName: the page text that comes with the app (headings, paragraphs and bullet lists); when it
    // is missing, the page says so in its place.
    TroubleshooterPage(const QString& title, const QString& pageName);

    // Adds a button under the text that opens the page P.
    template <class P> void addLink(const QString& id, const QString& caption) {
        addLinkButton(id, caption, [this] { navigator()->push<P>(); });
    }

private:
    void addLinkButton(const QString& id, const QString& caption, std::function<void()> onClick);

    QVBoxLayout* m_column;
    QLabel* m_sources;
};
