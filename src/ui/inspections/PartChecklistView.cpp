#include "ui/inspections/PartChecklistView.h"

#include "core/inspections/InspectionRecord.h"
#include "core/inspections/InspectionStore.h"
#include "core/inspections/Results.h"
#include "platform/controls/ButtonRow.h"
#include "platform/controls/TextInput.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/inspections/DeletePart.h"
#include "ui/inspections/itemDetail.h"
#include "ui/shell/Chrome.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const int iconSize = 32;
const QString requiredPrompt = QStringLiteral("This is required!");
} // namespace

QString PartChecklistView::iconFor(const QVariant& result) {
    const QString text = result.toString();
    if (text == Results::noProblem())
        return QStringLiteral("assets/inscheck.png");
    if (text == Results::problem())
        return QStringLiteral("assets/insflag.png");
    if (text == Results::unsure())
        return QStringLiteral("assets/question.png");
    return QStringLiteral("assets/blank.png");
}

ItemList::Renderer PartChecklistView::partIR2new(int textSize) {
    return [textSize](const Record& row, int) {
        auto* cell = new QWidget;
        auto* line = new QHBoxLayout(cell);
        line->setContentsMargins(12, 6, 12, 6);
        line->setSpacing(12);
        auto* icon = new QLabel;
        icon->setObjectName(QString::fromLatin1(rowIconId));
        icon->setProperty("source", row.value(QStringLiteral("img")));
        icon->setFixedSize(iconSize, iconSize);
        icon->setPixmap(assetPixmap(row.value(QStringLiteral("img")).toString())
                            .scaled(iconSize, iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        auto* label = new QLabel(row.value(QStringLiteral("label")).toString());
        label->setObjectName(QString::fromLatin1(rowLabelId));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("font-size: %1px;").arg(textSize > 0 ? textSize : 20));
        line->addWidget(icon, 0, Qt::AlignVCenter);
        line->addWidget(label, 1);
        cell->setMinimumHeight(textSize > 0 ? 40 : 56);
        return cell;
    };
}

PartChecklistView::PartChecklistView(int typeIndex)
    : m_type(Checklists::types().at(typeIndex)) {
    setTitle(m_type.typeText);
    Chrome::menuWithoutButton(this);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    auto* lblName = new QLabel(QStringLiteral("Component Name:"));
    lblName->setObjectName(QStringLiteral("lblName"));
    column->addWidget(lblName);
    m_tiCname = new TextInput;
    m_tiCname->setObjectName(QStringLiteral("tiCname"));
    m_tiCname->setPrompt(QStringLiteral("e.g. Living Room Fireplace"));
    column->addWidget(m_tiCname);
    m_lstParts = new ItemList;
    m_lstParts->setObjectName(QStringLiteral("lstParts"));
    m_lstParts->setRenderer(partIR2new());
    connect(m_lstParts, &ItemList::changed, this, &PartChecklistView::lstParts_changeHandler);
    column->addWidget(m_lstParts, 1);

    auto* buttons = new ButtonRow;
    auto* btnDelete = new QPushButton(QStringLiteral("Delete Component"));
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    makeDestructive(btnDelete);
    connect(btnDelete, &QPushButton::clicked, this, &PartChecklistView::btnDelete_clickHandler);
    auto* btnFinished = new QPushButton(QStringLiteral("Finished"));
    btnFinished->setObjectName(QStringLiteral("btnFinished"));
    makePrimary(btnFinished);
    connect(btnFinished, &QPushButton::clicked, this, &PartChecklistView::btnFinished_clickHandler);
    buttons->addButton(btnDelete);
    buttons->addButton(btnFinished);
    column->addWidget(buttons);
    addElement(content);
}

void PartChecklistView::useTextSize(int size) {
    m_textSize = size;
    setDefaultTextSize(size);
    body()->setStyleSheet(QStringLiteral("QLabel, QLineEdit, QPushButton, QListWidget { font-size: %1px; }").arg(size));
    m_lstParts->setRenderer(partIR2new(size));
}

QWidget* PartChecklistView::initialFocus() const {
    return m_tiCname;
}

Record PartChecklistView::returnObject() const {
    return InspectionRecord::copyFields(userData(), InspectionRecord::allFields());
}

Record PartChecklistView::userData() const {
    return data().value(QStringLiteral("userData")).toMap();
}

void PartChecklistView::creationComplete() {
    init();
}

void PartChecklistView::init() {
    const Record notice = hasReturnNotice() ? returnNotice() : Record();
    const Record selection = data().value(QStringLiteral("selection")).toMap();
    if (!notice.isEmpty()) {
        if (notice.value(QStringLiteral("Skip")).toBool()) {
            navigator()->pop();
            return;
        }
        showName(notice.value(QStringLiteral("PartName")).toString(), true);
    } else if (data().contains(QStringLiteral("selection"))) {
        showName(selection.value(QStringLiteral("PartName")).toString(), true);
    } else {
        showName(data().value(QStringLiteral("PartName")).toString(), false);
    }
    setTitle(m_type.typeText);
    createList();
}

void PartChecklistView::activate() {
    // The stack focuses the screen itself when it shows it; the screen's own choice comes after.
    if (QWidget* focus = initialFocus())
        focus->setFocus();
}

void PartChecklistView::showName(const QString& name, bool lock) {
    m_tiCname->setText(name);
    m_tiCname->setReadOnly(lock && locksName());
}

void PartChecklistView::createList() {
    QStringList details;
    for (const ChecklistItem& item : m_type.items)
        details << item.data;
    InspectionStore store(Application::instance()->storage());
    const QList<QVariant> results = store.itemResults(InspectionRecord::id(userData()), m_tiCname->text(), details);
    QList<Record> rows;
    for (int i = 0; i < m_type.items.size(); ++i) {
        const ChecklistItem& item = m_type.items.at(i);
        const QVariant result = i < results.size() ? results.at(i) : QVariant();
        Record row{{QStringLiteral("label"), item.label}, {QStringLiteral("data"), item.data}};
        if (!result.isNull())
            row.insert(QStringLiteral("id"), result);
        row.insert(QStringLiteral("img"), iconFor(result));
        rows.append(row);
    }
    m_lstParts->setRows(rows);
}

bool PartChecklistView::refuseEmptyName(bool colourPrompt) {
    if (!m_tiCname->text().isEmpty())
        return false;
    if (colourPrompt) {
        m_tiCname->setStyleSheet(QStringLiteral("color: #FF0000;"));
        m_tiCname->setPromptColor(QColor(0xFF0000));
    }
    m_tiCname->setPrompt(requiredPrompt);
    return true;
}

void PartChecklistView::lstParts_changeHandler(int index) {
    if (index < 0 || index >= m_lstParts->rows().size() || refuseEmptyName(true))
        return;
    navigator()->push<itemDetail>({{QStringLiteral("selectedPart"), m_lstParts->rows().at(index)},
                                   {QStringLiteral("userData"), userData()},
                                   {QStringLiteral("PartName"), m_tiCname->text()},
                                   {QStringLiteral("PartType"), m_type.typeText}});
}

void PartChecklistView::btnDelete_clickHandler() {
    if (refuseEmptyName(false))
        return;
    navigator()->push<DeletePart>({{QStringLiteral("userData"), userData()},
                                   {QStringLiteral("PartName"), m_tiCname->text()},
                                   {QStringLiteral("PartType"), m_type.typeText}});
}

void PartChecklistView::btnFinished_clickHandler() {
    navigator()->pop();
}
