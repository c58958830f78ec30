#pragma once

#include "platform/Record.h"
#include "platform/Storage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class PdfDocument;

// Draws the PDF report of one inspection on Letter pages: the cover with the logo, level, date,
// customer, business and disclaimer; the components in groups of four with every finding, its
// result icon, note and photo thumbnail, running onto "(Cont.)" pages; then one page per photo.
class InspectionReport {
public:
    // The findings of one component, in the order they were first saved.
    using FindingsReader = std::function<QList<Record>(const QString& partName)>;

    // record: the inspection's people row; profile: the business profile's info row.
    InspectionReport(const Storage& storage, Record record, Record profile);

    // Draws the whole report into a new document. False when a picture file that is there could
    // not be read or placed: the drawing stops there, lastError() says which, and the document
    // must not be saved. Texts of any length are drawn: they wrap in their own columns, shrink
    // to no less than 9 pt, and are cut with an ellipsis only where the page has no more room.
    [[nodiscard]] bool draw(PdfDocument& pdf, const QList<Record>& components, const FindingsReader& findingsOf);
    // Why the last draw stopped, in words for the user; empty after a drawn report.
    QString lastError() const { return m_error; }

    // The opening display and viewer settings every report carries.
    static void setUpDocument(PdfDocument& pdf);

    // The report's file name: the customer's name without blanks and without the characters
    // no file name may hold, then ".pdf".
    static QString fileName(const QString& customerName);
    static QString levelSentence(const QString& level);
    static QString resultIcon(const QString& result);
    static QString disclaimer();
    static QString creditLine();

    // Readers of the pictures: every byte of the file, or nothing when it cannot be read.
    std::optional<QByteArray> getImageData(const QString& path) const;
    std::optional<QByteArray> getLogoData(const QString& fileName) const;
    std::optional<QByteArray> getIconData(const QString& fileName) const;

private:
    // A text broken into lines at the size it was fitted to.
    struct Lines {
        double size = 0;
        double pitch = 0;
        QStringList lines;
    };
    // Upper bound of the lines that fit, for a font size and the distance between baselines.
    using LineRoom = std::function<int(double size, double pitch)>;

    std::optional<QByteArray> readAll(Storage::Root root, const QString& path) const;
    bool fail(const QString& message);
    bool drawCover();
    bool placeLogo();
    void drawCoverBlocks();
    Lines coverBlock(const QStringList& entries, double width) const;
    bool drawComponent(const Record& component, const FindingsReader& findingsOf);
    void drawComponentHeading(const QString& name, const QString& type);
    bool drawFinding(const Record& finding);
    bool placeIcon(const QString& result, double itemSize);
    double noteSize(const QString& text, double* height) const;
    void drawNote(const QString& text, double size);
    bool placeThumbnail(const QString& image, double bandTop);
    bool drawPhotoPages();
    void startPage();
    void startFramedPage();
    void startContinuationPage();
    void pageHeader();
    void headingRule(double y);
    void findingRule(double y);
    Lines fit(const QString& text, double width, double size, double smallest, const LineRoom& room,
              double pitchPerPoint = 0, bool underline = false) const;
    Lines fitAbove(const QString& text, double width, double size, double above, bool underline = false) const;
    void cut(QStringList& lines, int keep, double width) const;
    void drawUpwards(double x, double baseline, const Lines& text, bool underline = false);
    void drawDownwards(double x, double baseline, const Lines& text);
    QString photoPath(const QString& image) const;
    bool hasPhoto(const Record& finding) const;

    const Storage& m_storage;
    Record m_record;
    Record m_profile;
    PdfDocument* m_pdf = nullptr;
    QString m_error;
    int m_pageNumber = 0;
    double m_y = 0;
    // The top of the room left free on the page by what stands above the current position.
    double m_freeTop = 0;
    QString m_componentName;
    QStringList m_photos;
};
