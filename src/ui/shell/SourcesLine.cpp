#include "ui/shell/SourcesLine.h"

#include "core/shell/ContentFiles.h"
#include "platform/view/Application.h"
#include "platform/view/Style.h"

#include <QLabel>

QLabel* SourcesLine::make(const QString& screen) {
    const ContentText sources = ContentFiles::sources(Application::instance()->storage(), screen);
    auto* label = new QLabel(sources.ok() ? sources.text : sources.error);
    label->setObjectName(QStringLiteral("lblSources"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextLook(label, TextLook::Secondary);
    return label;
}
