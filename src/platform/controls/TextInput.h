#pragma once

#include <QColor>
#include <QLineEdit>

// A one-line text input in the app's text-input skin: border with a soft inner shadow over a
// white fill, and a prompt shown in the prompt colour while the text is empty. The disabled
// input, prompt included, is drawn at half opacity. setText() is a program change: it reports
// textChanged but never textEdited, which only the user's typing reports.
class TextInput : public QLineEdit {
    Q_OBJECT
public:
    explicit TextInput(QWidget* parent = nullptr);

    void setPrompt(const QString& prompt) { setPlaceholderText(prompt); }
    QString prompt() const { return placeholderText(); }
    void setPromptColor(const QColor& color);
    QColor promptColor() const { return m_promptColor; }

    // Border and shadow shown (the default) or hidden; when hidden the fill covers the whole input.
    void setBorderVisible(bool visible);
    bool isBorderVisible() const { return m_borderVisible; }
    void setBorderColor(const QColor& color);
    void setContentBackground(const QColor& color);

    // "normal", "disabled", "normalWithPrompt" or "disabledWithPrompt": the prompt states are
    // those in which the prompt shows (a prompt is set and the text is empty).
    QString skinState() const;

signals:
    // A tap (press and release inside the input).
    void tapped();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyLook();
    void applyOpacity();
    void applyPromptColor();

    QColor m_promptColor;
    QColor m_borderColor;
    QColor m_background;
    bool m_borderVisible = true;
};
