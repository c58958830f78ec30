#include "ui/calculators/exaustoCalc.h"

#include "core/calculators/FanSizer.h"
#include "platform/controls/DropDownList.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "platform/view/ViewChrome.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QList<Record> flueRows() {
    QList<Record> rows;
    for (const auto& size : FanSizer::flueSizes())
        rows << Record{{QStringLiteral("label"), size.label},
                       {QStringLiteral("data"), size.data},
                       {QStringLiteral("area"), size.area()}};
    return rows;
}

QList<Record> openingRows() {
    QList<Record> rows;
    for (const auto& range : FanSizer::openingRanges())
        rows << Record{{QStringLiteral("label"), range.label}, {QStringLiteral("data"), range.data}};
    return rows;
}
} // namespace

exaustoCalc::exaustoCalc()
    : m_fs(new DropDownList(QStringLiteral("fs")))
    , m_os(new DropDownList(QStringLiteral("os")))
    , m_lblArea(new QLabel)
    , m_lblSize(new QLabel) {
    setTitle(QStringLiteral("Wood Fireplace Calculator"));
    chrome()->addActionButton(QStringLiteral("visitus"), QStringLiteral("Back"),
                              QStringLiteral("icons/chrome/back.png"), [this] { navigator()->pop(); });

    auto* page = new Page;
    auto* logo = new QLabel;
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(assetPixmap(QStringLiteral("assets/enervex_logo.png")));
    page->column()->addWidget(logo);

    page->column()->addWidget(new QLabel(QStringLiteral("Flue tile size (in):")));
    m_fs->setRows(flueRows());
    m_fs->setPrompt(QStringLiteral("Choose the flue tile"));
    connect(m_fs, &DropDownList::changed, this, &exaustoCalc::showChosenFlue);
    page->column()->addWidget(m_fs);
    m_lblArea->setObjectName(QStringLiteral("lblArea"));
    setTextLook(m_lblArea, TextLook::Secondary);
    page->column()->addWidget(m_lblArea);

    page->column()->addWidget(new QLabel(QStringLiteral("Fireplace opening (width x height):")));
    m_os->setRows(openingRows());
    m_os->setPrompt(QStringLiteral("Choose the opening"));
    page->column()->addWidget(m_os);

    auto* calculate = new QPushButton(QStringLiteral("Calculate"));
    calculate->setObjectName(QStringLiteral("btnCalc"));
    makePrimary(calculate);
    connect(calculate, &QPushButton::clicked, this, &exaustoCalc::btnCalc_clickHandler);
    page->column()->addWidget(calculate);

    m_lblSize->setObjectName(QStringLiteral("lblSize"));
    m_lblSize->setWordWrap(true);
    setTextLook(m_lblSize, TextLook::Heading);
    page->column()->addWidget(m_lblSize);
    page->column()->addStretch(1);
    addElement(page);
}

void exaustoCalc::creationComplete() {
    Application::instance()->sendTrack(QStringLiteral("Enervex Calc"));
}

void exaustoCalc::showChosenFlue() {
    const auto flue = m_fs->selectedItem();
    m_lblArea->setText(flue ? QStringLiteral("Inside area: ") + flue->value(QStringLiteral("area")).toString()
                            : QString());
}

void exaustoCalc::btnCalc_clickHandler() {
    const auto flue = m_fs->selectedItem();
    const auto opening = m_os->selectedItem();
    if (!flue || !opening)
        return;
    const FanSizer::FlueSize& chosen = FanSizer::flueSizes().at(m_fs->selectedIndex());
    const QString path =
        Application::instance()->storage().path(Storage::Root::Install, QStringLiteral("exhausto.s3db"));
    const auto row = FanSizer::sizerRow(path, FanSizer::flueKey(chosen.data));
    const auto needed =
        row ? FanSizer::neededArea(*row, opening->value(QStringLiteral("data")).toString()) : std::nullopt;
    m_lblSize->setText(needed ? FanSizer::verdict(chosen, *needed) : QStringLiteral("No sizing data for this flue."));
}
