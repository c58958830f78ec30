#include "ui/jobsheets/JobSheetView.h"

#include "platform/controls/Page.h"
#include "platform/view/Assets.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/Skins.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const QStringList flueTexts{
    QStringLiteral("N/A"),          QStringLiteral("8 x 8"),        QStringLiteral("8 x 12"),
    QStringLiteral("12 x 12"),      QStringLiteral("13 x 13"),      QStringLiteral("13 x 17"),
    QStringLiteral("8 x 17"),       QStringLiteral("17 x 17"),      QStringLiteral("24 x 24"),
    QStringLiteral("5 in. Round"),  QStringLiteral("5.5 in Round"), QStringLiteral("6 in. Round"),
    QStringLiteral("7 in. Round"),  QStringLiteral("8 in. Round"),  QStringLiteral("9 in. Round"),
    QStringLiteral("10 in. Round"), QStringLiteral("11 in. Round"), QStringLiteral("12 in. Round"),
    QStringLiteral("14 in. Round")};
const QStringList damperTexts{
    QStringLiteral("N/A"),         QStringLiteral("8 x 8"),       QStringLiteral("8 x 12"),
    QStringLiteral("12 x 12"),     QStringLiteral("13 x 13"),     QStringLiteral("13 x 17"),
    QStringLiteral("8 x 17"),      QStringLiteral("17 x 17"),     QStringLiteral("24 x 24"),
    QStringLiteral("6 in. Round"), QStringLiteral("7 in. Round"), QStringLiteral("8 in. Round"),
    QStringLiteral("9 in. Round"), QStringLiteral("10 in. Round")};
const QStringList applianceTexts{QStringLiteral("N/A"), QStringLiteral("Fireplace"), QStringLiteral("WoodStove"),
                                 QStringLiteral("Heater")};

// Looks up the decimal text of a stored position: "0" to the last index; anything else is empty.
QString lookUp(const QStringList& table, const QVariant& index) {
    const QString key = index.toString();
    for (int i = 0; i < table.size(); ++i) {
        if (key == QString::number(i))
            return table.at(i);
    }
    return {};
}

QString shown(const QString& value) {
    if (value == QLatin1String("true"))
        return QStringLiteral("Yes");
    if (value == QLatin1String("false"))
        return QStringLiteral("No");
    return value;
}

QLabel* plainLabel(const QString& text, const QString& style) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (!style.isEmpty())
        label->setStyleSheet(style);
    return label;
}

// A picture drawn across the whole width of the page, its height following its aspect.
class FullWidthPicture : public QWidget {
public:
    explicit FullWidthPicture(const QPixmap& pixmap)
        : m_pixmap(pixmap) {
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    const QPixmap& pixmap() const { return m_pixmap; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        return m_pixmap.isNull() ? 0 : width * m_pixmap.height() / m_pixmap.width();
    }
    QSize sizeHint() const override { return m_pixmap.size(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), m_pixmap);
    }

private:
    QPixmap m_pixmap;
};

} // namespace

JobSheetView::JobSheetView() {
    Chrome::backOnly(this);
    Skins::whiteBack(this);
    auto* page = new Page;
    page->content()->setObjectName(QStringLiteral("gMain"));
    m_gMain = page->column();
    m_gMain->setContentsMargins(7, 4, 7, 12);
    m_gMain->setSpacing(0);
    addElement(page);
}

QString JobSheetView::Flue(const QVariant& index) {
    return lookUp(flueTexts, index);
}

QString JobSheetView::Damper(const QVariant& index) {
    return lookUp(damperTexts, index);
}

QString JobSheetView::Appliance(const QVariant& index) {
    return lookUp(applianceTexts, index);
}

void JobSheetView::creationComplete() {
    const Record row = data();
    const auto value = [&row](const char* column) { return row.value(QString::fromLatin1(column)).toString(); };
    AddCustomer(row);
    addMainArea(QStringLiteral("Flues:"));
    SetGroup(QStringLiteral("Chimney Placement:"), value("cplacement"));
    for (const char* flue : {"1", "2", "3"}) {
        const QString n = QString::fromLatin1(flue);
        SetGroup(QStringLiteral("Flue %1 Height:").arg(n), row.value(QStringLiteral("f%1h").arg(n)).toString());
        SetGroup(QStringLiteral("Flue %1 Size:").arg(n), Flue(row.value(QStringLiteral("f%1s").arg(n))));
        SetGroup(QStringLiteral("Flue %1 Type:").arg(n), Appliance(row.value(QStringLiteral("f%1a").arg(n))));
        addSpace();
    }
    addMainArea(QStringLiteral("Fireplace Opening:"));
    SetGroup(QStringLiteral("Opening Size"), value("fOpening"));
    SetGroup(QStringLiteral("Length to Bottom Tile:"), value("fcl"));
    SetGroup(QStringLiteral("Narrow Or Change?:"), value("fnotes"));
    addSpace();
    addMainArea(QStringLiteral("WoodStove:"));
    SetGroup(QStringLiteral("Collar Size:"), value("wcs"));
    SetGroup(QStringLiteral("Collar Placement:"), value("wcp"));
    addSpace();
    addMainArea(QStringLiteral("Furnace / Boiler:"));
    SetGroup(QStringLiteral("BTU Input:"), value("hbtus"));
    SetGroup(QStringLiteral("Nozzle Size:"), value("hnozzle"));
    SetGroup(QStringLiteral("Collar Size:"), value("hcollar"));
    SetGroup(QStringLiteral("Connector Length:"), value("hconnector"));
    SetGroup(QStringLiteral("Fuel Type:"), value("htype"));
    addSpace();
    addMainArea(QStringLiteral("Water Heater:"));
    SetGroup(QStringLiteral("BTU Input:"), value("whbtus"));
    SetGroup(QStringLiteral("Collar Size:"), value("whcollar"));
    addSpace();
    addMainArea(QStringLiteral("Dampers"));
    SetGroup(QStringLiteral("Damper 1 Size:"), Damper(row.value(QStringLiteral("d1s"))));
    SetGroup(QStringLiteral("Damper 2 Size:"), Damper(row.value(QStringLiteral("d2s"))));
    SetGroup(QStringLiteral("Damper 3 Size:"), Damper(row.value(QStringLiteral("d3s"))));
    addSpace(2);
    addMainArea(QStringLiteral("Multiflue Cap"));
    addPicture();
    SetGroup(QStringLiteral("A:"), value("mcA"));
    SetGroup(QStringLiteral("B:"), value("mcB"));
    SetGroup(QStringLiteral("a:"), value("mcsA"));
    SetGroup(QStringLiteral("b"), value("mcsB"));
    SetGroup(QStringLiteral("Tallest Tile:"), value("tt"));
    addSpace();
    addMainArea(QStringLiteral("Roof/Scaffold Notes:"));
    SetGroup(QStringLiteral("Roof Pitch:"), value("rp"));
    SetGroup(QStringLiteral("Roof Shingle Type:"), value("rt"));
    SetGroup(QStringLiteral("Long Ladders?:"), value("ll"));
    SetGroup(QStringLiteral("Special Notes:"), value("scNotes"));
    addSpace();
    addMainArea(QStringLiteral("Notes:"));
    addNotes(value("addNotes"));
    addSpace();
    addMainArea(QStringLiteral("Other:"));
    SetGroup(QStringLiteral("Replace Cap"), value("rCap"));
    SetGroup(QStringLiteral("Remove Tiles:"), value("rTiles"));
    SetGroup(QStringLiteral("Crown Coat"), value("coat"));
    SetGroup(QStringLiteral("Water Proof"), value("proof"));
    addSpace(3);
    m_gMain->addStretch(1);
}

void JobSheetView::AddCustomer(const Record& row) {
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("customer"));
    auto* lines = new QVBoxLayout(block);
    lines->setContentsMargins(5, 5, 0, 5);
    lines->setSpacing(2);
    for (const char* column : {"cName", "Address", "phone"})
        lines->addWidget(
            plainLabel(row.value(QString::fromLatin1(column)).toString(), QStringLiteral("font-size: 12px;")));
    m_gMain->addWidget(block);
}

void JobSheetView::addMainArea(const QString& heading) {
    auto* label = plainLabel(heading, QStringLiteral("font-size: 16px; font-weight: bold;"));
    label->setObjectName(QStringLiteral("heading"));
    m_gMain->addWidget(label);
}

void JobSheetView::SetGroup(const QString& caption, const QString& value) {
    auto* group = new QWidget;
    group->setObjectName(QStringLiteral("row"));
    auto* line = new QHBoxLayout(group);
    line->setContentsMargins(5, 5, 0, 0);
    line->setSpacing(0);
    auto* captionLabel = plainLabel(caption, QStringLiteral("font-size: 14px; color: #000099;"));
    captionLabel->setObjectName(QStringLiteral("caption"));
    auto* valueLabel = plainLabel(shown(value), QString());
    valueLabel->setObjectName(QStringLiteral("value"));
    // Caption and value take half of the width each.
    for (QLabel* label : {captionLabel, valueLabel}) {
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line->addWidget(label, 1);
    }
    m_gMain->addWidget(group);
}

void JobSheetView::addSpace(int count) {
    for (int i = 0; i < count; ++i) {
        auto* spacer = new QWidget;
        spacer->setObjectName(QStringLiteral("spacer"));
        spacer->setFixedHeight(5);
        m_gMain->addWidget(spacer);
    }
}

void JobSheetView::addPicture() {
    auto* img = new FullWidthPicture(assetPixmap(QStringLiteral("views/jobSheets/multiFlue.jpg")));
    img->setObjectName(QStringLiteral("img"));
    m_gMain->addWidget(img);
}

void JobSheetView::addNotes(const QString& notes) {
    auto* label = plainLabel(notes, QStringLiteral("font-size: 12px;"));
    label->setObjectName(QStringLiteral("notes"));
    m_gMain->addWidget(label);
}
