#include "core/reports/InspectionReport.h"

#include "core/reports/BusinessLogo.h"
#include "platform/pdf/PdfDocument.h"

#include <QRectF>

namespace {

constexpr unsigned black = 0x000000;
constexpr unsigned resultBlue = 0x0000FF;
constexpr double mmPerPoint = 25.4 / 72;
// Helvetica's capitals reach this far above the baseline, in parts of the font size.
constexpr double capHeight = 0.72;

// Page geometry of the report, in millimetres from the top-left corner.
constexpr double groupStartY = 12;
constexpr double newComponentPageLimit = 210;
constexpr double continuationLimit = 250;
constexpr double continuationStartY = 35;
constexpr double noteRoom = 40;
// The box a photo page fits its photo into: inside the margins, above the caption.
const QRectF photoBox(10, 10, PdfDocument::pageWidth - 20, 252);

QString field(const Record& record, const char* name) {
    return record.value(QLatin1String(name)).toString();
}

} // namespace

InspectionReport::InspectionReport(const Storage& storage, Record record, Record profile)
    : m_storage(storage)
    , m_record(std::move(record))
    , m_profile(std::move(profile)) {}

void InspectionReport::setUpDocument(PdfDocument& pdf) {
    pdf.setOpeningDisplay(
        {PdfDocument::Zoom::FullWidth, PdfDocument::PageLayout::OneColumn, PdfDocument::PageMode::UseNone, 0.96});
    PdfDocument::ViewerPreferences preferences;
    preferences.fitWindow = true;
    preferences.centerWindow = true;
    pdf.setViewerPreferences(preferences);
}

QString InspectionReport::fileName(const QString& customerName) {
    QString name = customerName;
    name.remove(QLatin1Char(' '));
    return Storage::sanitizeFileName(name) + QStringLiteral(".pdf");
}

QString InspectionReport::levelSentence(const QString& level) {
    if (level == QLatin1String("Level 1"))
        return QStringLiteral("A Level 1 Inspection includes, but is not limited to a general inspection of visually "
                              "accessible areas of the chimney / fireplace as defined by the Chimney Safety Institute "
                              "of America.");
    if (level == QLatin1String("Level 2"))
        return QStringLiteral("A Level 2 Inspection includes a general inspection of visually accessible areas of the "
                              "chimney / fireplace as well as accessible areas of the chimney including the attic, "
                              "crawl spaces, and inspection of the interior of the flue lining as defined by the "
                              "Chimney Safety Institute of America.");
    if (level == QLatin1String("Level 3"))
        return QStringLiteral("A Level 3 Inspection includes a inspection of visually accessible AND inaccessible "
                              "areas of the chimney / fireplace including wall cavities, chase interior, etc. needed "
                              "to determine suitabilty of use as defined by the Chimney Safety Institute of America.");
    return {};
}

QString InspectionReport::resultIcon(const QString& result) {
    if (result == QLatin1String("Inspected: No Apparent Problem"))
        return QStringLiteral("inscheck.jpg");
    if (result == QLatin1String("Problem Apparent / Not Satisfactory"))
        return QStringLiteral("insflag.jpg");
    if (result == QLatin1String("Unable To Determine"))
        return QStringLiteral("question.jpg");
    return QStringLiteral("na.jpg");
}

QString InspectionReport::disclaimer() {
    return QStringLiteral("This inspection reports our observations of the inspected areas.  In the case of 'Problem "
                          "Apparent / Not Satisfactory' results, these represent either a measured deviance from Code "
                          "or NFPA recommendations, or our opinion that some deviation exists.  Where / if we report "
                          "'No Apparent Problem' we cannot and do not warranty the inspected feature. Caveat emptor.");
}

QString InspectionReport::creditLine() {
    return QStringLiteral("Report created with Flumora, the field companion for chimney professionals, by New "
                          "Brantwick");
}

std::optional<QByteArray> InspectionReport::readAll(Storage::Root root, const QString& path) const {
    bool ok = false;
    QByteArray bytes = m_storage.read(root, path, &ok);
    return ok ? std::optional<QByteArray>(std::move(bytes)) : std::nullopt;
}

std::optional<QByteArray> InspectionReport::getImageData(const QString& path) const {
    return readAll(Storage::Root::Shared, path);
}

std::optional<QByteArray> InspectionReport::getLogoData(const QString& fileName) const {
    return readAll(Storage::Root::Private, fileName);
}

std::optional<QByteArray> InspectionReport::getIconData(const QString& fileName) const {
    return readAll(Storage::Root::Install, QStringLiteral("assets/pdfExportIcons/") + fileName);
}

QString InspectionReport::photoPath(const QString& image) const {
    return QStringLiteral("Inspections/%1/%2").arg(field(m_record, "ID"), image);
}

bool InspectionReport::hasPhoto(const Record& finding) const {
    const QString image = field(finding, "image");
    return !image.isEmpty() && m_storage.exists(Storage::Root::Shared, photoPath(image));
}

bool InspectionReport::draw(PdfDocument& pdf, const QList<Record>& components, const FindingsReader& findingsOf) {
    m_pdf = &pdf;
    m_pageNumber = 0;
    m_photos.clear();
    setUpDocument(pdf);
    if (!drawCover())
        return false;
    for (int first = 0; first < components.size(); first += 4) {
        startFramedPage();
        m_y = groupStartY;
        for (int i = first; i < qMin(first + 4, int(components.size())); ++i) {
            if (!drawComponent(components[i], findingsOf))
                return false;
        }
    }
    return drawPhotoPages();
}

void InspectionReport::fittedText(double x, double y, const QString& text, double width, double size, double minSize,
                                  double above, bool underline) {
    PdfDocument& pdf = *m_pdf;
    for (double s = size; s >= minSize; s -= 1) {
        pdf.setFont(s, underline);
        if (pdf.textWidth(text) <= width || (above <= 0 && s - 1 < minSize)) {
            pdf.text(x, y, text);
            return;
        }
    }
    constexpr double smallest = 6;
    QStringList lines;
    double pitch = 0;
    for (double s = minSize; s >= smallest; s -= 1) {
        pdf.setFont(s, underline);
        lines = pdf.wrap(text, width);
        pitch = s * mmPerPoint * 1.15;
        if ((lines.size() - 1) * pitch + capHeight * s * mmPerPoint <= above)
            break;
    }
    for (int i = 0; i < lines.size(); ++i)
        pdf.text(x, y - (lines.size() - 1 - i) * pitch, lines[i]);
}

void InspectionReport::pageHeader() {
    m_pdf->setTextColor(black);
    const QString header = QStringLiteral("Page %1 For %2, %3, %4  %5")
                               .arg(QString::number(m_pageNumber), field(m_record, "Address"), field(m_record, "City"),
                                    field(m_record, "State"), field(m_record, "Zip"));
    fittedText(5, 5, header, PdfDocument::pageWidth - 10, 10, 6);
}

void InspectionReport::startPage() {
    m_pdf->addPage();
    ++m_pageNumber;
    pageHeader();
}

void InspectionReport::startFramedPage() {
    startPage();
    m_pdf->setDrawColor(black);
    m_pdf->setLineWidth(0.3);
    m_pdf->roundedRect(5, 7, 205, 265, 5);
}

void InspectionReport::headingRule(double y) {
    m_pdf->setDrawColor(black);
    m_pdf->setLineWidth(0.5);
    m_pdf->line(12, y + 2, 190, y + 2);
}

void InspectionReport::findingRule(double y) {
    m_pdf->setDrawColor(black);
    m_pdf->setLineWidth(0.1);
    m_pdf->line(12, y + 2, 190, y + 2);
}

bool InspectionReport::drawCover() {
    PdfDocument& pdf = *m_pdf;
    pdf.addPage();
    m_pageNumber = 1;

    const QString logo = BusinessLogo::placedLogo(m_storage, m_profile);
    if (!logo.isEmpty()) {
        const std::optional<QByteArray> bytes = getLogoData(logo);
        const QSize pixels = bytes ? pdf.imagePixels(*bytes) : QSize();
        if (!pixels.isValid() || pixels.isEmpty())
            return false;
        // A tall logo keeps clear of the title below it.
        constexpr double width = 80, maxHeight = 88;
        const double height = width * pixels.height() / pixels.width();
        const bool placed = height <= maxHeight
                                ? pdf.image(*bytes, 55, 10, width)
                                : pdf.image(*bytes, 55 + (width - maxHeight * pixels.width() / pixels.height()) / 2, 10,
                                            maxHeight * pixels.width() / pixels.height(), maxHeight);
        if (!placed)
            return false;
    }
    pageHeader();

    pdf.setFont(28);
    pdf.setXY(12, 100);
    pdf.cell(190, 20, field(m_record, "LevelOfInspection") + QStringLiteral(" Inspection Report"),
             PdfDocument::Border::None, PdfDocument::Align::Center);
    const QString sentence = levelSentence(field(m_record, "LevelOfInspection"));
    if (!sentence.isEmpty()) {
        pdf.setFont(10);
        pdf.setXY(65, 115);
        pdf.multiCell(80, 5, sentence, PdfDocument::Border::None, PdfDocument::Align::Justify);
    }
    pdf.setFont(28);
    pdf.setXY(12, 150);
    pdf.cell(
        190, 20,
        QStringLiteral("%1/%2/%3").arg(field(m_record, "Montha"), field(m_record, "Daya"), field(m_record, "Yeara")),
        PdfDocument::Border::None, PdfDocument::Align::Center);

    const QString place = QStringLiteral("%1, %2  %3");
    pdf.setFont(20, true);
    pdf.text(30, 185, QStringLiteral("For:"));
    const QStringList customer{field(m_record, "Name"), field(m_record, "Address"),
                               place.arg(field(m_record, "City"), field(m_record, "State"), field(m_record, "Zip")),
                               field(m_record, "Telephone"), field(m_record, "Email")};
    for (int i = 0; i < customer.size(); ++i)
        fittedText(30, 195 + 5 * i, customer[i], 105, 11, 6);

    pdf.setFont(20, true);
    pdf.text(140, 185, QStringLiteral("By:"));
    const QStringList business{
        field(m_profile, "BusinessName"),
        field(m_profile, "Address"),
        place.arg(field(m_profile, "City"), field(m_profile, "State"), field(m_profile, "Zip")),
        field(m_profile, "Phone"),
        field(m_profile, "Email"),
        QStringLiteral("Inspected By: ") + field(m_profile, "Contact"),
    };
    for (int i = 0; i < business.size(); ++i)
        fittedText(140, 195 + 5 * i, business[i], PdfDocument::pageWidth - 145, 11, 6);

    pdf.setFont(10);
    pdf.text(12, 227, QStringLiteral("ATTENTION:"));
    pdf.setXY(12, 230);
    pdf.multiCell(190, 5, disclaimer(), PdfDocument::Border::Frame, PdfDocument::Align::Center);
    pdf.setXY(12, 251);
    pdf.cell(190, 5, creditLine(), PdfDocument::Border::None, PdfDocument::Align::Center);
    return true;
}

void InspectionReport::startContinuationPage() {
    startFramedPage();
    m_y = 20;
    fittedText(12, 20, m_componentName, 76, 20, 10, 12, true);
    m_pdf->setFont(14);
    m_pdf->text(90, 20, QStringLiteral("(Cont.)"));
    headingRule(20);
    m_y = continuationStartY;
}

bool InspectionReport::drawComponent(const Record& component, const FindingsReader& findingsOf) {
    m_componentName = field(component, "PartName");
    if (m_y > newComponentPageLimit) {
        startFramedPage();
        headingRule(10);
        m_y = 10;
    }
    m_y += 20;
    headingRule(m_y);
    fittedText(12, m_y, m_componentName, 76, 20, 10, 12, true);
    fittedText(90, m_y, QStringLiteral("(") + field(component, "PartType") + QStringLiteral(")"), 115, 14, 8);
    for (const Record& finding : findingsOf(m_componentName)) {
        if (!drawFinding(finding))
            return false;
    }
    m_y += 15;
    return true;
}

double InspectionReport::noteHeight(const QString& note, double* size) const {
    // A long note shrinks to keep within the room of ten lines before it grows past it.
    double height = 0;
    for (double s = 10; s >= 7; s -= 1) {
        m_pdf->setFont(s);
        height = m_pdf->wrap(note, 88).size() * 0.4 * s;
        *size = s;
        if (height <= noteRoom)
            break;
    }
    return height;
}

void InspectionReport::drawNote(const QString& note, double y, double size) {
    m_pdf->setFont(size);
    m_pdf->setXY(15, y);
    m_pdf->multiCell(90, 0.4 * size, note, PdfDocument::Border::None, PdfDocument::Align::Justify);
}

bool InspectionReport::placeThumbnail(const QString& image, double y) {
    fittedText(120, y, QStringLiteral("Picture: ") + image, 85, 10, 6);
    const std::optional<QByteArray> bytes = getImageData(photoPath(image));
    if (!bytes || !m_pdf->image(*bytes, 110, y - 8, 25))
        return false;
    m_photos.append(image);
    return true;
}

bool InspectionReport::drawFinding(const Record& finding) {
    PdfDocument& pdf = *m_pdf;
    m_y += 15;
    const QString result = field(finding, "Result");
    const std::optional<QByteArray> icon = getIconData(resultIcon(result));
    if (!icon || !pdf.image(*icon, 6, m_y - 14, 5))
        return false;
    fittedText(25, m_y, field(finding, "PartDetail"), 93, 12, 8, 12);
    pdf.setFont(12);
    pdf.setTextColor(resultBlue);
    pdf.text(120, m_y, result);
    pdf.setTextColor(black);

    const QString note = field(finding, "UserNote");
    const bool photo = hasPhoto(finding);
    if (!note.isEmpty()) {
        m_y += 7;
        const QString text = QStringLiteral("Inspector Note: ") + note;
        double size = 10;
        const double room = qMax(noteRoom, noteHeight(text, &size));
        if (m_y + room > continuationLimit)
            startContinuationPage();
        drawNote(text, m_y, size);
        if (photo && !placeThumbnail(field(finding, "image"), m_y))
            return false;
        m_y += room;
    } else if (photo) {
        m_y += 7;
        if (m_y + noteRoom > continuationLimit)
            startContinuationPage();
        if (!placeThumbnail(field(finding, "image"), m_y))
            return false;
        m_y += noteRoom;
    }
    findingRule(m_y);
    if (m_y > continuationLimit)
        startContinuationPage();
    return true;
}

bool InspectionReport::drawPhotoPages() {
    for (const QString& image : m_photos) {
        startPage();
        const std::optional<QByteArray> bytes = getImageData(photoPath(image));
        if (!bytes || !m_pdf->imageFitted(*bytes, photoBox))
            return false;
        m_pdf->setFont(12);
        m_pdf->text(12, 270, QStringLiteral("-------- ") + image + QStringLiteral(" --------"));
    }
    return true;
}
