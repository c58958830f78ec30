#include "ui/references/ReferenceText.h"

#include "core/shell/ContentFiles.h"
#include "platform/view/Application.h"
#include "platform/view/Style.h"
#include "platform/view/View.h"

#include <QLabel>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ReferenceText {

QVBoxLayout* addColumnPage(View* view) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    view->addElement(page);
    return column;
}

QList<Record> tableRows(const QString& name) {
    return ContentFiles::table(Application::instance()->storage(), name).rows;
}

void addPageText(QVBoxLayout* column, const QString& screen) {
    const ContentText page = ContentFiles::page(Application::instance()->storage(), screen);
    QLabel* label = makeLabel(page.ok() ? page.text : page.error);
    label->setObjectName(QStringLiteral("txtPage"));
    label->setTextFormat(page.ok() ? Qt::RichText : Qt::PlainText);
    column->addWidget(label);
}

QTextBrowser* makeTextArea(const QString& id) {
    auto* area = new QTextBrowser;
    area->setObjectName(id);
    area->setOpenLinks(false);
    area->setStyleSheet(QStringLiteral("QTextBrowser { background: #FFFFFF; border: 1px solid #D6D0C6; "
                                       "font-size: 18px; color: #1B1B1B; padding: 8px; }"));
    return area;
}

QLabel* makeLabel(const QString& text, bool heading) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (heading)
        setTextLook(label, TextLook::Heading);
    return label;
}

QString sized(const QString& text, int size) {
    return QStringLiteral("<span style=\"font-size:%1px; white-space:pre-wrap;\">%2</span>")
        .arg(size)
        .arg(text.toHtmlEscaped());
}

QString underlined(const QString& html) {
    return QStringLiteral("<u>") + html + QStringLiteral("</u>");
}

QString breaks(int count) {
    return QStringLiteral("<br/>").repeated(count);
}

QString sizedBreaks(int count, int size) {
    return QStringLiteral("<span style=\"font-size:%1px;\">%2</span>").arg(size).arg(breaks(count));
}

QString bulletList(const QStringList& items) {
    QString html = QStringLiteral("<ul style=\"margin-top:0; margin-bottom:0;\">");
    for (const QString& item : items)
        html += QStringLiteral("<li>") + item.toHtmlEscaped() + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}

void showGroup(QVBoxLayout* column, QWidget* shown, QWidget* hidden) {
    if (hidden) {
        column->removeWidget(hidden);
        hidden->hide();
    }
    column->insertWidget(0, shown, 1);
    shown->show();
}

void sendPing(const QString& page) {
    Application::instance()->sendTrack(page);
}

} // namespace ReferenceText
