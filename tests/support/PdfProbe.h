#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

// Reads a PDF file back through poppler (pdftotext, pdfinfo, pdfimages, pdftohtml, pdftoppm), so that tests
// see what a standard viewer sees. Positions are in millimetres from the page's top-left corner.
class PdfProbe {
public:
    struct Word {
        int page = 0; // from 1
        double x = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
        QString text;
        // The baseline of a Helvetica word at the given size (poppler's box reaches below it).
        double baseline(double sizePoints) const { return bottom - 0.207 * sizePoints * 25.4 / 72; }
    };
    struct Picture {
        int page = 0;
        QString type; // image, smask
        int width = 0;
        int height = 0;
        QString encoding; // jpeg, image
        int object = 0;
    };

    // A picture as placed on a page: its box in millimetres.
    struct Placement {
        int page = 0;
        double x = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    explicit PdfProbe(QString path);
    // Writes the bytes to a temporary file and probes that.
    static PdfProbe fromBytes(const QByteArray& bytes);

    bool isValid() const; // poppler reads it without complaint
    QMap<QString, QString> info() const;
    int pages() const;
    QString layoutText(int page = 0) const; // 0: every page
    QList<Word> words() const;
    QList<Word> wordsOnPage(int page) const;
    // The first word of the page with this text, or a word with page 0.
    Word find(int page, const QString& text) const;
    // The words on one baseline starting at the given word joined by blanks up to the line's end.
    QString lineAt(int page, double baseline, double sizePoints, double tolerance = 0.6) const;
    QList<Picture> pictures() const;
    // Every placement of a picture, page by page in drawing order (pdftohtml -xml).
    QList<Placement> placements() const;
    QImage render(int page, int dpi = 72) const;
    QByteArray bytes() const;

private:
    QString run(const QString& program, const QStringList& args, int* exitCode = nullptr,
                QString* errors = nullptr) const;
    QString m_path;
    std::shared_ptr<class QTemporaryDir> m_dir;
};
