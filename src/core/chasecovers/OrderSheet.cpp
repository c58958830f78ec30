#include "core/chasecovers/OrderSheet.h"

#include "platform/Storage.h"
#include "platform/pdf/PdfDocument.h"

#include <QList>

namespace {

QString field(const Record& row, const char* column) {
    return row.value(QLatin1String(column)).toString();
}

// The inch mark after a dimension.
QString inches(const Record& cover, const char* column) {
    return field(cover, column) + QStringLiteral("''");
}

struct Row {
    QString caption;
    QString value;
    double y;
};

// The design rows of the sheet, caption and value on one baseline; the two-hole sheet adds the
// second hole's rows and moves the rows after them 15 mm down.
QList<Row> designRows(OrderSheet::Holes holes, const Record& cover, const OrderSheet::Choices& choices) {
    const bool two = holes == OrderSheet::Holes::Two;
    QList<Row> rows{
        {QStringLiteral("Width (W):"), inches(cover, "W"), 130},
        {QStringLiteral("Length (L):"), inches(cover, "L"), 135},
        {two ? QStringLiteral("Hole Diameter (D1):") : QStringLiteral("Hole Diameter (D):"), inches(cover, "D1"), 140},
        {QStringLiteral("Offset 1 (a1):"), inches(cover, "a1"), 145},
        {QStringLiteral("Offset 2 (a2):"), inches(cover, "a2"), 150},
    };
    if (two) {
        rows << Row{QStringLiteral("Hole Diameter (D2):"), inches(cover, "D2"), 155}
             << Row{QStringLiteral("Offset 1 (b1):"), inches(cover, "b1"), 160}
             << Row{QStringLiteral("Offset 2 (b2):"), inches(cover, "b2"), 165};
    }
    const double shift = two ? 15 : 0;
    rows << Row{QStringLiteral("Skirt Height:"), inches(cover, "skirt"), 155 + shift}
         << Row{QStringLiteral("Collar Height: "), inches(cover, "collar"), 160 + shift}
         << Row{QStringLiteral("Drip Ledge: "), field(cover, "dripLedge"), 165 + shift}
         << Row{QStringLiteral("Crossbreak: "), field(cover, "xBend"), 170 + shift}
         << Row{QStringLiteral("Material:"),
                choices.stainless ? QStringLiteral("Stainless Steel") : QStringLiteral("Galvanized Steel"),
                175 + shift};
    return rows;
}

void setUpDocument(PdfDocument& pdf) {
    pdf.setOpeningDisplay(
        {PdfDocument::Zoom::FullWidth, PdfDocument::PageLayout::OneColumn, PdfDocument::PageMode::UseNone, 0.96});
    PdfDocument::ViewerPreferences preferences;
    preferences.hideMenubar = true;
    preferences.fitWindow = true;
    preferences.centerWindow = true;
    pdf.setViewerPreferences(preferences);
}

} // namespace

QByteArray OrderSheet::draw(Holes holes, const Record& cover, const Record& company, const Choices& choices,
                            const QByteArray& diagram, const QByteArray& logo) {
    PdfDocument pdf;
    setUpDocument(pdf);
    // Instructions too long for the page go on at the top of a new one.
    pdf.setAutoPageBreak(true);
    pdf.addPage();

    pdf.setFont(22, true);
    pdf.text(50, 10, QStringLiteral("New Chase Cover Order / Quote"));
    pdf.image(diagram, 50, 15, 100, 50);
    pdf.image(logo, 110, 190, 50, 25);

    pdf.setFont(14);
    pdf.text(20, 125, QStringLiteral("Name:           ") + field(cover, "refName"));
    pdf.setFont(10);
    for (const Row& row : designRows(holes, cover, choices)) {
        pdf.text(20, row.y, row.caption);
        pdf.text(60, row.y, row.value);
    }

    pdf.setFont(14);
    pdf.text(140, 125, QStringLiteral("ORDER FROM:"));
    pdf.setFont(10);
    double y = 130;
    for (const char* column : {"name", "address", "city", "state", "zip", "telephone", "email"}) {
        pdf.text(140, y, field(company, column));
        y += 5;
    }
    pdf.text(140, 165, QStringLiteral("Measured By: ") + field(company, "CompanyName"));
    pdf.text(140, 175,
             choices.pickUp ? QStringLiteral("We will pick this chase cover up")
                            : QStringLiteral("Ship this cover to me"));

    const double instructionsY = holes == Holes::Two ? 200 : 195;
    pdf.setFont(14);
    pdf.text(20, instructionsY, QStringLiteral("Special Instructions:"));
    pdf.setFont(10);
    pdf.setXY(20, instructionsY + 5);
    pdf.multiCell(50, 5, choices.instructions);
    return pdf.save();
}

QString OrderSheet::fileName(const QString& refName, const QDateTime& localTime) {
    QString name = refName;
    name.remove(QLatin1Char(' '));
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    const QStringList parts{Storage::sanitizeFileName(name),       QString::number(date.month() - 1),
                            QString::number(date.dayOfWeek() % 7), QString::number(date.year()),
                            QString::number(time.minute()),        QString::number(time.second())};
    return parts.join(QLatin1Char('_')) + QStringLiteral(".pdf");
}
