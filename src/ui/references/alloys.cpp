#include "ui/references/alloys.h"

#include "core/shell/ContentFiles.h"
#include "platform/controls/ItemList.h"
#include "platform/view/Application.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
QList<Record> alloyTable() {
    return ContentFiles::table(Application::instance()->storage(), QStringLiteral("alloys")).rows;
}

QList<Record> alloyRows() {
    QList<Record> rows;
    for (const Record& alloy : alloyTable())
        rows.append({{QStringLiteral("label"), alloy.value(QStringLiteral("caption"))},
                     {QStringLiteral("sDesc"), alloy.value(QStringLiteral("key"))}});
    return rows;
}
} // namespace

alloys::alloys() {
    setTitle(QStringLiteral("Stainless Steel Alloy Information"));
    Chrome::standard(this);

    m_content = ReferenceText::addColumnPage(this);
    declareOrientationStates(QStringLiteral("landscape"));
    m_content->addWidget(SourcesLine::make(QStringLiteral("alloys")));
}

QString alloys::alloyText(const QString& key) {
    for (const Record& alloy : alloyTable())
        if (key == alloy.value(QStringLiteral("key")).toString())
            return ReferenceText::underlined(
                       ReferenceText::sized(alloy.value(QStringLiteral("heading")).toString(), 24)) +
                   ReferenceText::breaks(2) +
                   ReferenceText::sized(alloy.value(QStringLiteral("description")).toString(), 18);
    return {};
}

void alloys::creationComplete() {
    initView();
}

void alloys::initView() {
    ReferenceText::sendPing(QStringLiteral("Alloys"));
    m_ta1->setHtml(ReferenceText::sized(QStringLiteral("Select an alloy to the left to see information."), 24));
}

ItemList* alloys::makeList(const QString& id) {
    auto* list = new ItemList;
    list->setObjectName(id);
    list->setRows(alloyRows());
    return list;
}

void alloys::buildState(const QString& state) {
    if (state == QLatin1String("landscape")) {
        m_landscape = new QWidget;
        m_landscape->setObjectName(QStringLiteral("landscapeGroup"));
        auto* row = new QHBoxLayout(m_landscape);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        m_AlloyList = makeList(QStringLiteral("AlloyList"));
        m_AlloyList->setFixedWidth(200);
        m_ta1 = ReferenceText::makeTextArea(QStringLiteral("ta1"));
        row->addWidget(m_AlloyList);
        row->addWidget(m_ta1, 1);
        connect(m_AlloyList, &ItemList::changed, this, &alloys::AlloyList_changeHandler);
    } else {
        m_portrait = new QWidget;
        m_portrait->setObjectName(QStringLiteral("portraitGroup"));
        auto* column = new QVBoxLayout(m_portrait);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        m_AlloyList0 = makeList(QStringLiteral("AlloyList0"));
        m_AlloyList0->setFixedHeight(6 * 58 + 4);
        m_ta0 = ReferenceText::makeTextArea(QStringLiteral("ta0"));
        m_ta0->setHtml(ReferenceText::sized(QStringLiteral("Choose an alloy above to read about it."), 18));
        column->addWidget(m_AlloyList0);
        column->addWidget(m_ta0, 1);
        connect(m_AlloyList0, &ItemList::changed, this, &alloys::AlloyList1_changeHandler);
    }
}

void alloys::enterState(const QString& state) {
    const bool landscape = state == QLatin1String("landscape");
    ReferenceText::showGroup(m_content, landscape ? m_landscape : m_portrait, landscape ? m_portrait : m_landscape);
}

void alloys::AlloyList_changeHandler(int index) {
    showAlloy(m_AlloyList, index, m_ta1);
}

void alloys::AlloyList1_changeHandler(int index) {
    showAlloy(m_AlloyList0, index, m_ta0);
}

void alloys::showAlloy(ItemList* list, int index, QTextBrowser* area) {
    if (index < 0 || index >= list->rows().size())
        return;
    const QString text = alloyText(list->rows().at(index).value(QStringLiteral("sDesc")).toString());
    if (!text.isEmpty())
        area->setHtml(text);
}
