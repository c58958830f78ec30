#pragma once

#include "platform/view/View.h"

class Page;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

// A diagram with an explanatory text, laid out by the orientation: "landscape" puts a horizontal
// group with the text area `ta1` first in the content, "portrait" a vertical group with `ta2`.
// Each group is built the first time its state is entered and kept while the page lives. The
// text areas grow with their text, so the page scrolls as one, and the picture scales down to the
// width it has, never below the scale at which its labels are still 14 high.
class PictureTextPage : public View {
    Q_OBJECT
public:
    // The text area of a state, or nullptr while that state has never been shown.
    QPlainTextEdit* ta1() const { return m_ta1; }
    QPlainTextEdit* ta2() const { return m_ta2; }

protected:
    // layoutText: what the text areas show when they are built (empty for a page that writes them).
    PictureTextPage(const QString& title, const QString& picturePath, const QString& layoutText);

    // The diagram's text that comes with the app (`pages/<name>.txt`), or the sentence that says it
    // is missing.
    static QString pageText(const QString& name);

    void buildState(const QString& state) override;
    void enterState(const QString& state) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* makeTextArea(const QString& id);
    QLabel* makePicture();
    void fitPictures();
    static void fitHeight(QPlainTextEdit* area);

    QString m_picturePath;
    QString m_layoutText;
    Page* m_page;
    QVBoxLayout* m_content;
    QList<QLabel*> m_pictures;
    QWidget* m_landscapeGroup = nullptr;
    QWidget* m_portraitGroup = nullptr;
    QPlainTextEdit* m_ta1 = nullptr;
    QPlainTextEdit* m_ta2 = nullptr;
};
