#include "platform/controls/TileGrid.h"

#include "platform/controls/TileButton.h"

#include <QGridLayout>

TileGrid::TileGrid(int columns, QWidget* parent)
    : QWidget(parent)
    , m_grid(new QGridLayout(this))
    , m_columns(columns) {
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(8);
}

TileButton* TileGrid::addTile(const QString& id, const QString& caption, const QString& iconPath,
                              std::function<void()> onClick) {
    auto* tile = new TileButton(id, caption, iconPath, this);
    connect(tile, &TileButton::clicked, this, [onClick = std::move(onClick)] { onClick(); });
    m_grid->addWidget(tile, m_count / m_columns, m_count % m_columns);
    ++m_count;
    return tile;
}
