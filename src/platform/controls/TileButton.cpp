#include "platform/controls/TileButton.h"

#include "platform/view/Assets.h"

TileButton::TileButton(const QString& id, const QString& caption, const QString& iconPath, QWidget* parent)
    : QToolButton(parent) {
    setObjectName(id);
    setProperty("role", QStringLiteral("tile"));
    setText(caption);
    setIcon(assetIcon(iconPath, iconSide));
    setIconSize(QSize(iconSide, iconSide));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(120, 120);
    QFont font = this->font();
    font.setBold(true);
    setFont(font);
}
