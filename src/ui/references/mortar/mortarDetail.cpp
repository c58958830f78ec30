#include "ui/references/mortar/mortarDetail.h"

#include "platform/controls/Page.h"
#include "platform/view/Style.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/Skins.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
const struct {
    const char* field;
    const char* caption;
} fields[] = {
    {"type", "Type"},
    {"mix", "Mix (parts of cement – lime – sand, by volume)"},
    {"purpose", "Use"},
    {"strength", "Compressive strength"},
};
} // namespace

mortarDetail::mortarDetail() {
    setTitle(QStringLiteral("Mortar Detail"));
    Chrome::backOnly(this);
    Skins::whiteBack(this);

    auto* page = new Page;
    for (const auto& f : fields) {
        auto* caption = ReferenceText::makeLabel(QString::fromUtf8(f.caption));
        setTextLook(caption, TextLook::Secondary);
        page->column()->addWidget(caption);
        auto* value = ReferenceText::makeLabel(QString());
        value->setObjectName(QString::fromLatin1(f.field));
        value->setStyleSheet(QStringLiteral("font-size: 22px;"));
        page->column()->addWidget(value);
        page->column()->addSpacing(8);
    }
    page->column()->addWidget(SourcesLine::make(QStringLiteral("mortarDetail")));
    page->column()->addStretch(1);
    addElement(page);
}

void mortarDetail::creationComplete() {
    for (const auto& f : fields) {
        const QString field = QString::fromLatin1(f.field);
        findChild<QLabel*>(field)->setText(data().value(field).toString());
    }
}
