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
    // not be read or placed: the drawing stops there and the document must not be saved.
    bool draw(PdfDocument& pdf, const QList<Record>& components, const FindingsReader& findingsOf);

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
    std::optional<QByteArray> readAll(Storage::Root root, const QString& path) const;
    bool drawCover();
    bool drawComponent(const Record& component, const FindingsReader& findingsOf);
    bool drawFinding(const Record& finding);
    bool drawPhotoPages();
    bool placeThumbnail(const QString& image, double y);
    void startPage();
    void startFramedPage();
    void startContinuationPage();
    void pageHeader();
    void headingRule(double y);
    void findingRule(double y);
    void drawNote(const QString& note, double y, double size);
    double noteHeight(const QString& note, double* size) const;
    // A text that shrinks (down to minSize) to stay within the width, then wraps upwards into
    // at most `above` millimetres over its baseline.
    void fittedText(double x, double y, const QString& text, double width, double size, double minSize,
                    double above = 0, bool underline = false);
    QString photoPath(const QString& image) const;
    bool hasPhoto(const Record& finding) const;

    const Storage& m_storage;
    Record m_record;
    Record m_profile;
    PdfDocument* m_pdf = nullptr;
    int m_pageNumber = 0;
    double m_y = 0;
    QString m_componentName;
    QStringList m_photos;
};
