#include "core/reports/InspectionReport.h"

#include "core/inspections/PhotoStore.h"
#include "core/reports/BusinessLogo.h"
#include "platform/pdf/PdfDocument.h"

#include <QRectF>

#include <cmath>

namespace {

constexpr unsigned black = 0x000000;
constexpr unsigned resultBlue = 0x0000FF;
constexpr double mmPerPoint = 25.4 / 72;
// Helvetica's capitals reach this far above the baseline, its descenders this far below it, in
// parts of the font size.
constexpr double capHeight = 0.72;
constexpr double descent = 0.21;
// Lines of one text stand this far apart, in parts of the font size.
constexpr double leading = 1.15;
// No text of the report is printed smaller.
constexpr double smallestSize = 9;
// Room kept clear between a text and a line or picture next to it.
constexpr double gap = 1.5;
const QChar ellipsis(0x2026);

// Page geometry of the report, in millimetres from the top-left corner.
constexpr double frameTop = 7;
constexpr double groupStartY = 12;
constexpr double newComponentPageLimit = 210;
constexpr double continuationLimit = 250;
constexpr double continuationStartY = 35;
constexpr double noteRoom = 40;
constexpr double headerWidth = PdfDocument::pageWidth - 10;
// The cover's customer and business lines: the first at 195, one every 5 mm at 11 pt. When they
// need more room than down to 220, the attention, disclaimer and credit lines below move down by
// as much, at most so far that the credit line keeps clear of the page's bottom edge.
constexpr double coverLinesTop = 195;
constexpr double coverLinesBottom = 220;
constexpr double coverShiftLimit = 18;
constexpr double coverPitchPerPoint = 5.0 / 11;
// Thumbnails stand right of the note column, under their caption (whose further lines may take
// 9 mm), within the finding's band.
constexpr double thumbnailX = 110;
constexpr double thumbnailWidth = 25;
constexpr double captionX = 120;
constexpr double captionWidth = 85;
constexpr double captionRoom = 9;
// A photo page fits its photo inside 10 mm side margins, clear of the header and the caption.
const QRectF photoBox(10, 15, PdfDocument::pageWidth - 20, 247);

QString field(const Record& record, const char* name) {
    return record.value(QLatin1String(name)).toString();
}

double points(double size) {
    return size * mmPerPoint;
}

// How many lines fit into a room measured from the first line's capitals to the last baseline.
int linesAbove(double room, double size, double pitch) {
    return 1 + int(std::floor((room - capHeight * points(size)) / pitch));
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
    return PhotoStore::relativePath(field(m_record, "ID").toLongLong(), image);
}

bool InspectionReport::hasPhoto(const Record& finding) const {
    return !PhotoStore(m_storage)
                .existingPath(field(m_record, "ID").toLongLong(), finding.value(QStringLiteral("image")))
                .isEmpty();
}

bool InspectionReport::fail(const QString& message) {
    m_error = message;
    return false;
}

bool InspectionReport::draw(PdfDocument& pdf, const QList<Record>& components, const FindingsReader& findingsOf) {
    m_pdf = &pdf;
    m_error.clear();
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

InspectionReport::Lines InspectionReport::fit(const QString& text, double width, double size, double smallest,
                                              const LineRoom& room, double pitchPerPoint, bool underline) const {
    PdfDocument& pdf = *m_pdf;
    const double perPoint = pitchPerPoint > 0 ? pitchPerPoint : leading * mmPerPoint;
    Lines fitted;
    for (double s = size; s >= smallest; s -= 1) {
        pdf.setFont(s, underline);
        fitted = {s, s * perPoint, pdf.wrap(text, width)};
        if (fitted.lines.size() <= room(s, fitted.pitch))
            return fitted;
    }
    cut(fitted.lines, room(fitted.size, fitted.pitch), width);
    return fitted;
}

InspectionReport::Lines InspectionReport::fitAbove(const QString& text, double width, double size, double above,
                                                   bool underline) const {
    return fit(
        text, width, size, smallestSize, [above](double s, double pitch) { return linesAbove(above, s, pitch); }, 0,
        underline);
}

void InspectionReport::cut(QStringList& lines, int keep, double width) const {
    keep = qMax(keep, 1);
    if (lines.size() <= keep)
        return;
    lines.resize(keep);
    QString& last = lines.last();
    while (!last.isEmpty() && m_pdf->textWidth(last + ellipsis) > width)
        last.chop(1);
    last += ellipsis;
}

void InspectionReport::drawUpwards(double x, double baseline, const Lines& text, bool underline) {
    m_pdf->setFont(text.size, underline);
    const int count = int(text.lines.size());
    for (int i = 0; i < count; ++i)
        m_pdf->text(x, baseline - (count - 1 - i) * text.pitch, text.lines[i]);
}

void InspectionReport::drawDownwards(double x, double baseline, const Lines& text) {
    m_pdf->setFont(text.size);
    for (int i = 0; i < text.lines.size(); ++i)
        m_pdf->text(x, baseline + i * text.pitch, text.lines[i]);
}

void InspectionReport::pageHeader() {
    m_pdf->setTextColor(black);
    const QString header = QStringLiteral("Page %1 For %2, %3, %4  %5")
                               .arg(QString::number(m_pageNumber), field(m_record, "Address"), field(m_record, "City"),
                                    field(m_record, "State"), field(m_record, "Zip"));
    // One line at size 10 above the frame; the cover repeats the address.
    drawDownwards(5, 5, fit(header, headerWidth, 10, 10, [](double, double) { return 1; }));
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
    m_pdf->roundedRect(5, frameTop, 205, 265, 5);
    m_freeTop = frameTop + gap;
}

void InspectionReport::headingRule(double y) {
    m_pdf->setDrawColor(black);
    m_pdf->setLineWidth(0.5);
    m_pdf->line(12, y + 2, 190, y + 2);
    m_freeTop = y + 2 + gap;
}

void InspectionReport::findingRule(double y) {
    m_pdf->setDrawColor(black);
    m_pdf->setLineWidth(0.1);
    m_pdf->line(12, y + 2, 190, y + 2);
    m_freeTop = y + 2 + gap;
}

bool InspectionReport::placeLogo() {
    const QString logo = BusinessLogo::placedLogo(m_storage, m_profile);
    if (logo.isEmpty())
        return true;
    const std::optional<QByteArray> bytes = getLogoData(logo);
    const QSize pixels = bytes ? m_pdf->imagePixels(*bytes) : QSize();
    if (!pixels.isValid() || pixels.isEmpty())
        return fail(QStringLiteral("The logo %1 could not be read as a picture.").arg(logo));
    // The whole logo within its box: 80 wide at most, and clear of the title below it.
    constexpr double boxWidth = 80, boxHeight = 88;
    const double scale = qMin(boxWidth / pixels.width(), boxHeight / pixels.height());
    const double width = pixels.width() * scale;
    if (!m_pdf->image(*bytes, 55 + (boxWidth - width) / 2, 10, width, pixels.height() * scale))
        return fail(QStringLiteral("The logo %1 could not be placed in the report.").arg(logo));
    return true;
}

bool InspectionReport::drawCover() {
    PdfDocument& pdf = *m_pdf;
    pdf.addPage();
    m_pageNumber = 1;
    if (!placeLogo())
        return false;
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

    pdf.setFont(20, true);
    pdf.text(30, 185, QStringLiteral("For:"));
    pdf.text(140, 185, QStringLiteral("By:"));
    drawCoverBlocks();
    return true;
}

void InspectionReport::drawCoverBlocks() {
    PdfDocument& pdf = *m_pdf;
    const QString place = QStringLiteral("%1, %2  %3");
    const QStringList customer{field(m_record, "Name"), field(m_record, "Address"),
                               place.arg(field(m_record, "City"), field(m_record, "State"), field(m_record, "Zip")),
                               field(m_record, "Telephone"), field(m_record, "Email")};
    const QStringList business{
        field(m_profile, "BusinessName"),
        field(m_profile, "Address"),
        place.arg(field(m_profile, "City"), field(m_profile, "State"), field(m_profile, "Zip")),
        field(m_profile, "Phone"),
        field(m_profile, "Email"),
        QStringLiteral("Inspected By: ") + field(m_profile, "Contact"),
    };
    const Lines customerLines = coverBlock(customer, 105);
    const Lines businessLines = coverBlock(business, PdfDocument::pageWidth - 5 - 140);
    drawDownwards(30, coverLinesTop, customerLines);
    drawDownwards(140, coverLinesTop, businessLines);
    const auto lastBaseline = [](const Lines& block) { return coverLinesTop + (block.lines.size() - 1) * block.pitch; };
    const double shift = qMax(0.0, qMax(lastBaseline(customerLines), lastBaseline(businessLines)) - coverLinesBottom);
    pdf.setFont(10);
    pdf.text(12, 227 + shift, QStringLiteral("ATTENTION:"));
    pdf.setXY(12, 230 + shift);
    pdf.multiCell(190, 5, disclaimer(), PdfDocument::Border::Frame, PdfDocument::Align::Center);
    pdf.setXY(12, 251 + shift);
    pdf.cell(190, 5, creditLine(), PdfDocument::Border::None, PdfDocument::Align::Center);
}

InspectionReport::Lines InspectionReport::coverBlock(const QStringList& entries, double width) const {
    const auto room = [](double pitch) {
        return 1 + int(std::floor((coverLinesBottom + coverShiftLimit - coverLinesTop) / pitch + 1e-9));
    };
    Lines block;
    QList<QStringList> wrapped;
    for (double s = 11; s >= smallestSize; s -= 1) {
        m_pdf->setFont(s);
        block = {s, s * coverPitchPerPoint, {}};
        wrapped.clear();
        qsizetype count = 0;
        for (const QString& entry : entries) {
            wrapped.append(m_pdf->wrap(entry, width));
            count += wrapped.last().size();
        }
        if (count <= room(block.pitch))
            break;
    }
    // Past the room at the smallest size, a long entry is cut so that each entry after it keeps a line.
    int left = room(block.pitch);
    for (int i = 0; i < wrapped.size(); ++i) {
        cut(wrapped[i], left - int(wrapped.size() - 1 - i), width);
        left -= int(wrapped[i].size());
        block.lines += wrapped[i];
    }
    return block;
}

void InspectionReport::startContinuationPage() {
    startFramedPage();
    const Lines name = fitAbove(m_componentName, 76, 20, 20 - m_freeTop, true);
    drawUpwards(12, 20, name, true);
    m_pdf->setFont(14);
    m_pdf->text(90, 20, QStringLiteral("(Cont.)"));
    headingRule(20);
    m_y = continuationStartY;
}

void InspectionReport::drawComponentHeading(const QString& name, const QString& type) {
    const double above = m_y - m_freeTop;
    drawUpwards(12, m_y, fitAbove(name, 76, 20, above, true), true);
    drawUpwards(90, m_y, fitAbove(QStringLiteral("(") + type + QStringLiteral(")"), 115, 14, above));
    headingRule(m_y);
}

bool InspectionReport::drawComponent(const Record& component, const FindingsReader& findingsOf) {
    m_componentName = field(component, "PartName");
    if (m_y > newComponentPageLimit) {
        startFramedPage();
        headingRule(10);
        m_y = 10;
    }
    m_y += 20;
    drawComponentHeading(m_componentName, field(component, "PartType"));
    for (const Record& finding : findingsOf(m_componentName)) {
        if (!drawFinding(finding))
            return false;
    }
    m_y += 15;
    return true;
}

bool InspectionReport::placeIcon(const QString& result, double itemSize) {
    const QString icon = resultIcon(result);
    const std::optional<QByteArray> bytes = getIconData(icon);
    const QSize pixels = bytes ? m_pdf->imagePixels(*bytes) : QSize();
    if (pixels.isEmpty())
        return fail(QStringLiteral("The result picture %1 is missing from the app's files.").arg(icon));
    // Centred on the capitals of the item text's line.
    constexpr double width = 5;
    const double height = width * pixels.height() / pixels.width();
    const double centre = m_y - capHeight * points(itemSize) / 2;
    if (!m_pdf->image(*bytes, 6, centre - height / 2, width, height))
        return fail(QStringLiteral("The result picture %1 could not be placed in the report.").arg(icon));
    return true;
}

bool InspectionReport::drawFinding(const Record& finding) {
    PdfDocument& pdf = *m_pdf;
    m_y += 15;
    const QString result = field(finding, "Result");
    const Lines item = fitAbove(field(finding, "PartDetail"), 93, 12, m_y - m_freeTop);
    if (!placeIcon(result, item.size))
        return false;
    drawUpwards(25, m_y, item);
    pdf.setFont(12);
    pdf.setTextColor(resultBlue);
    pdf.text(120, m_y, result);
    pdf.setTextColor(black);

    const QString note = field(finding, "UserNote");
    const bool photo = hasPhoto(finding);
    if (!note.isEmpty() || photo) {
        m_y += 7;
        const QString text = note.isEmpty() ? QString() : QStringLiteral("Inspector Note: ") + note;
        double height = 0;
        const double size = text.isEmpty() ? 10 : noteSize(text, &height);
        const double band = qMax(noteRoom, height);
        // A note longer than a page starts where its first 40 mm fit.
        const bool fitsAPage = band <= continuationLimit - continuationStartY;
        if (m_y + (fitsAPage ? band : noteRoom) > continuationLimit)
            startContinuationPage();
        const double bandTop = m_y;
        const int page = pdf.pageCount();
        if (photo && !placeThumbnail(field(finding, "image"), bandTop))
            return false;
        if (!text.isEmpty())
            drawNote(text, size);
        m_y = pdf.pageCount() == page ? bandTop + band : pdf.y();
    }
    findingRule(m_y);
    if (m_y > continuationLimit)
        startContinuationPage();
    return true;
}

double InspectionReport::noteSize(const QString& text, double* height) const {
    // A note longer than its room shrinks to 9 pt when that keeps it within; otherwise it keeps
    // its size, pushes the next finding down and runs on onto continuation pages.
    const auto heightAt = [this, &text](double size) {
        m_pdf->setFont(size);
        return m_pdf->wrap(text, 88).size() * 0.4 * size;
    };
    *height = heightAt(10);
    if (*height > noteRoom && heightAt(smallestSize) <= noteRoom) {
        *height = heightAt(smallestSize);
        return smallestSize;
    }
    return 10;
}

void InspectionReport::drawNote(const QString& text, double size) {
    PdfDocument& pdf = *m_pdf;
    pdf.setFont(size);
    pdf.setXY(15, m_y);
    pdf.setAutoPageBreak(true, PdfDocument::pageHeight - continuationLimit, continuationStartY,
                         [this]() { startContinuationPage(); });
    pdf.multiCell(90, 0.4 * size, text, PdfDocument::Border::None, PdfDocument::Align::Justify);
    pdf.setAutoPageBreak(false);
}

bool InspectionReport::placeThumbnail(const QString& image, double bandTop) {
    const Lines caption = fit(QStringLiteral("Picture: ") + image, captionWidth, 10, smallestSize,
                              [](double, double pitch) { return 1 + int(std::floor(captionRoom / pitch)); });
    drawDownwards(captionX, bandTop, caption);
    const std::optional<QByteArray> bytes = getImageData(photoPath(image));
    const QSize pixels = bytes ? m_pdf->imagePixels(*bytes) : QSize();
    if (pixels.isEmpty())
        return fail(QStringLiteral("The photo %1 could not be read as a picture.").arg(image));
    // Under the caption and above the finding's rule, whole.
    const double top = bandTop + (caption.lines.size() - 1) * caption.pitch + descent * points(caption.size) + gap;
    const double room = bandTop + noteRoom - top;
    const double scale = qMin(thumbnailWidth / pixels.width(), room / pixels.height());
    if (!m_pdf->image(*bytes, thumbnailX, top, pixels.width() * scale, pixels.height() * scale))
        return fail(QStringLiteral("The photo %1 could not be placed in the report.").arg(image));
    m_photos.append(image);
    return true;
}

bool InspectionReport::drawPhotoPages() {
    for (const QString& image : m_photos) {
        startPage();
        const std::optional<QByteArray> bytes = getImageData(photoPath(image));
        if (!bytes || !m_pdf->imageFitted(*bytes, photoBox))
            return fail(QStringLiteral("The photo %1 could not be read as a picture.").arg(image));
        const QString caption = QStringLiteral("-------- ") + image + QStringLiteral(" --------");
        drawDownwards(12, 270,
                      fit(caption, PdfDocument::pageWidth - 17, 12, smallestSize, [](double, double) { return 1; }));
    }
    return true;
}
