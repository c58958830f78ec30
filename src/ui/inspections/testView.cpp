#include "ui/inspections/testView.h"

#include "core/inspections/InspectionRecord.h"
#include "core/inspections/InspectionStore.h"
#include "core/inspections/PhotoStore.h"
#include "platform/controls/Toast.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/ViewChrome.h"
#include "ui/inspections/PhotoLabel.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/Skins.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const QSize photoSize(300, 200);

QLabel* rowLabel(const QString& text, const QString& style) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(style);
    return label;
}

// A full-width row of two labels sharing the width 40 : 60.
QWidget* labelRow(QLabel* left, QLabel* right) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(left, 40);
    layout->addWidget(right, 60);
    return row;
}

bool hasText(const QVariant& value) {
    return !value.isNull() && !value.toString().isEmpty();
}
} // namespace

testView::testView() {
    // The title is the customer's name; a screen opened without a record keeps this one.
    setTitle(QStringLiteral("Inspection Report"));
    Chrome::noViewChrome(this);
    chrome()->addActionButton(QStringLiteral("backBtn"), QStringLiteral("Back"), {},
                              [this] { backBtn_clickHandler(); });
    Skins::whiteBack(this);

    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("scroller"));
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* grp = new QWidget;
    grp->setObjectName(QStringLiteral("grp"));
    auto* grpLayout = new QVBoxLayout(grp);
    grpLayout->setContentsMargins(12, 12, 12, 12);
    auto* vgrp = new QWidget;
    vgrp->setObjectName(QStringLiteral("vgrp"));
    m_vgrp = new QVBoxLayout(vgrp);
    m_vgrp->setContentsMargins(0, 0, 0, 0);
    m_vgrp->setSpacing(0);
    grpLayout->addWidget(vgrp);
    grpLayout->addStretch(1);
    scroller->setWidget(grp);
    addElement(scroller);
}

void testView::creationComplete() {
    if (!data().isEmpty())
        setTitle(data().value(QStringLiteral("Name")).toString());
    if (!buildReport())
        Toast::show(this, QStringLiteral("No Information Available"), 3000);
}

bool testView::buildReport() {
    const Storage& storage = Application::instance()->storage();
    InspectionStore store(storage);
    const PhotoStore photos(storage);
    const qint64 id = InspectionRecord::id(data());
    bool ok = false;
    const QList<Record> components = store.components(id, &ok);
    if (!ok || components.isEmpty())
        return false;
    for (const Record& component : components) {
        const QString name = component.value(QStringLiteral("PartName")).toString();
        const QList<Record> findings = store.componentFindings(id, name, &ok);
        if (!ok)
            return false;
        auto* heading =
            rowLabel(name, QStringLiteral("font-size: 18px; font-weight: bold; text-decoration: underline;"));
        heading->setObjectName(QStringLiteral("componentHeading"));
        m_vgrp->addWidget(heading);
        m_vgrp->addWidget(componentBlock(findings, photos, id));
    }
    return true;
}

QWidget* testView::componentBlock(const QList<Record>& findings, const PhotoStore& photos, qint64 id) {
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("componentBlock"));
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(10, 5, 0, 0);
    layout->setSpacing(0);
    for (const Record& finding : findings)
        layout->addWidget(findingBlock(finding, photos, id));
    layout->addSpacing(20);
    return block;
}

QWidget* testView::findingBlock(const Record& finding, const PhotoStore& photos, qint64 id) {
    auto* block = new QFrame;
    block->setObjectName(QStringLiteral("findingBlock"));
    block->setStyleSheet(QStringLiteral("QFrame#findingBlock { border: 1px solid #000000; }"));
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    auto* detail = rowLabel(finding.value(QStringLiteral("PartDetail")).toString(),
                            QStringLiteral("font-size: 12px; color: #018bdb;"));
    detail->setObjectName(QStringLiteral("partDetail"));
    auto* result = rowLabel(finding.value(QStringLiteral("Result")).toString(),
                            QStringLiteral("font-size: 10px; font-weight: bold;"));
    result->setObjectName(QStringLiteral("result"));
    layout->addWidget(labelRow(detail, result));
    layout->addSpacing(10);

    const QVariant note = finding.value(QStringLiteral("UserNote"));
    if (hasText(note)) {
        auto* caption = rowLabel(QStringLiteral("Notes:"), QStringLiteral("font-size: 12px;"));
        auto* text = rowLabel(note.toString(), QStringLiteral("font-size: 10px;"));
        text->setObjectName(QStringLiteral("note"));
        layout->addWidget(labelRow(caption, text));
    }
    const QVariant image = finding.value(QStringLiteral("image"));
    if (hasText(image)) {
        auto* photo = new PhotoLabel(photos, id, image, photoSize);
        photo->setObjectName(QStringLiteral("photo"));
        layout->addWidget(photo, 0, Qt::AlignLeft);
    }
    layout->addSpacing(10);
    return block;
}

void testView::backBtn_clickHandler() {
    navigator()->pop();
}
