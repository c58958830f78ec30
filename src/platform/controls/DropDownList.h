#pragma once

#include "platform/Record.h"

#include <QPointer>
#include <QPushButton>

#include <optional>

class QListWidget;

// A touch drop-down list of Record rows. The closed control shows the chosen row's `label` (or
// the prompt while nothing is chosen), wrapped onto a second line when long; a tap opens a panel
// over the screen that shows up to eight rows at once (a longer list fills the screen's height)
// and a close button "Cancel". Picking a row closes the panel, chooses the row and reports
// `changed` with its index; Cancel, a tap beside the panel or the back key close it and change
// nothing. A program change of the choice reports nothing.
class DropDownList : public QPushButton {
    Q_OBJECT
public:
    // Object names of the open panel's parts, for whoever drives the control by hand.
    static constexpr const char* rowsId = "dropDownRows";
    static constexpr const char* cancelId = "dropDownCancel";
    static constexpr int visibleRows = 8;

    explicit DropDownList(const QString& id, QWidget* parent = nullptr);
    ~DropDownList() override;

    void setRows(const QList<Record>& rows);
    const QList<Record>& rows() const { return m_rows; }

    // -1 while nothing is chosen.
    int selectedIndex() const { return m_selected; }
    bool hasSelection() const { return m_selected >= 0; }
    // The chosen row, or none.
    std::optional<Record> selectedItem() const;
    // Chooses the row at index; an index outside the rows chooses none.
    void setSelectedIndex(int index);

    void setPrompt(const QString& prompt);
    bool isOpen() const { return !m_panel.isNull(); }

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void changed(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect captionRoom(int width) const;
    void open();
    void close();
    void pick(int index);
    void showChoice();
    QWidget* coverHost() const;

    QList<Record> m_rows;
    int m_selected = -1;
    QString m_prompt;
    QString m_caption;
    QPointer<QWidget> m_panel;
};
