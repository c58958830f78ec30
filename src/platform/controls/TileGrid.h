#pragma once

#include <QWidget>

#include <functional>

class QGridLayout;
class TileButton;

// Menu tiles laid out in rows of a fixed number of columns, in the order they are added.
class TileGrid : public QWidget {
    Q_OBJECT
public:
    explicit TileGrid(int columns = 2, QWidget* parent = nullptr);
    TileButton* addTile(const QString& id, const QString& caption, const QString& iconPath,
                        std::function<void()> onClick);

private:
    QGridLayout* m_grid;
    int m_columns;
    int m_count = 0;
};
