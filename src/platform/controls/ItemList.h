#pragma once

#include "platform/Record.h"

#include <QListWidget>

#include <functional>

// A touch list of Record rows, each drawn by the list's item renderer. By default a row shows
// an optional icon, its label (20) and a message line (14). A tap selects the row and reports
// `changed` with its index; a program change of the selection reports nothing.
class ItemList : public QListWidget {
    Q_OBJECT
public:
    // Builds the widget that shows one row.
    using Renderer = std::function<QWidget*(const Record& row, int index)>;

    explicit ItemList(QWidget* parent = nullptr);

    // The default renderer: label from labelField, message from messageField (none when empty),
    // icon from iconField, a picture path below the install folder (none when empty).
    static Renderer iconLabelMessage(const QString& labelField, const QString& messageField = {},
                                     const QString& iconField = {}, int iconSize = 32);

    void setRenderer(Renderer renderer);
    void setRows(const QList<Record>& rows);
    const QList<Record>& rows() const { return m_rows; }

    int selectedIndex() const { return currentRow(); }
    Record selectedRow() const;
    void setSelectedIndex(int index);

signals:
    void changed(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void fitRowHeights();

    Renderer m_renderer;
    QList<Record> m_rows;
};
