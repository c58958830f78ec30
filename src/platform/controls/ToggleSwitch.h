#pragma once

#include <QAbstractButton>

// An on/off switch with a text for each position, drawn inside the track beside the thumb.
// A tap flips it; `toggled(bool)` reports every change, the program's included. Screens read
// only isOn(); the two texts are for the user.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(const QString& onText = QStringLiteral("ON"), const QString& offText = QStringLiteral("OFF"),
                          QWidget* parent = nullptr);

    bool isOn() const { return isChecked(); }
    void setOn(bool on) { setChecked(on); }

    void setLabels(const QString& onText, const QString& offText);
    QString onText() const { return m_onText; }
    QString offText() const { return m_offText; }
    // The text the switch shows in its present position.
    QString currentText() const { return isOn() ? m_onText : m_offText; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_onText;
    QString m_offText;
};
