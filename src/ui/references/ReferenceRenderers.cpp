#include "ui/references/ReferenceRenderers.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ReferenceRenderers {

ItemList::Renderer ReferenceIconRenderer() {
    return ItemList::iconLabelMessage(QStringLiteral("rName"), QStringLiteral("rDesc"), QStringLiteral("icon"), 32);
}

ItemList::Renderer CodesIR() {
    const ItemList::Renderer base = ItemList::iconLabelMessage(QStringLiteral("sName"), {}, {}, 64);
    return [base](const Record& row, int index) {
        QWidget* cell = base(row, index);
        cell->setProperty("styleName", QStringLiteral("myFontStyle"));
        if (auto* label = cell->findChild<QLabel*>(QStringLiteral("label")))
            label->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold;"));
        return cell;
    };
}

ItemList::Renderer appIR() {
    return ItemList::iconLabelMessage(QStringLiteral("sName"), QStringLiteral("sDesc"));
}

ItemList::Renderer linerSizeIR() {
    return [](const Record& row, int) {
        auto* cell = new QWidget;
        cell->setFixedHeight(70);
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(12, 6, 12, 6);
        column->setSpacing(2);
        auto* diameter = new QLabel(row.value(QStringLiteral("diameter")).toString());
        diameter->setObjectName(QStringLiteral("diameter"));
        diameter->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold;"));
        auto* area = new QLabel(row.value(QStringLiteral("area")).toString());
        area->setObjectName(QStringLiteral("area"));
        area->setStyleSheet(QStringLiteral("font-size: 18px; color: #4A4A4A;"));
        column->addWidget(diameter);
        column->addWidget(area);
        return cell;
    };
}

ItemList::Renderer FuelTypeRenderer() {
    return ItemList::iconLabelMessage(QStringLiteral("fuelType"), QStringLiteral("btuText"), {}, 64);
}

ItemList::Renderer mortarIR() {
    return ItemList::iconLabelMessage(QStringLiteral("type"));
}

} // namespace ReferenceRenderers
