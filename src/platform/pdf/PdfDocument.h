#pragma once

#include <QByteArray>
#include <QHash>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// libharu's handles.
struct _HPDF_Doc_Rec;
struct _HPDF_Dict_Rec;

// A PDF document of Letter pages drawn in millimetres, x from the left edge and y from the top
// edge. One font, the core font Arial (written as Helvetica, not embedded); text is written in
// WinAnsi and characters outside it print as "?", so the file stays valid whatever the text.
// Texts stand on their baseline; cells, multi-line cells and pictures are placed by their
// top-left corner. Identical picture bytes are stored in the file once, however often placed.
class PdfDocument {
public:
    enum class Align { Left, Center, Right, Justify };
    enum class Border { None, Frame };

    // How a viewer first shows the document.
    enum class Zoom { Default, FullPage, FullWidth, Real, Value };
    enum class PageLayout { SinglePage, OneColumn, TwoColumnLeft, TwoColumnRight };
    enum class PageMode { UseNone, UseOutlines, UseThumbs, FullScreen };
    struct OpeningDisplay {
        Zoom zoom = Zoom::Default;
        PageLayout layout = PageLayout::SinglePage;
        PageMode mode = PageMode::UseNone;
        double zoomValue = 1.0; // used with Zoom::Value
    };
    // What a viewer shows around the document; everything shown and nothing fitted by default.
    struct ViewerPreferences {
        bool hideToolbar = false;
        bool hideMenubar = false;
        bool hideWindowUI = false;
        bool fitWindow = false;
        bool centerWindow = false;
    };

    static constexpr double pageWidth = 215.9;
    static constexpr double pageHeight = 279.4;

    PdfDocument();
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    void setOpeningDisplay(const OpeningDisplay& display) { m_display = display; }
    void setViewerPreferences(const ViewerPreferences& preferences);

    // Starts a new Letter portrait page; drawing goes to it from then on.
    void addPage();
    int pageCount() const { return m_pageCount; }

    // Size in points; the underline follows the text in its colour.
    void setFont(double sizePoints, bool underline = false);
    double fontSize() const { return m_fontSize; }
    // Colours as 0xRRGGBB.
    void setTextColor(unsigned rgb);
    void setDrawColor(unsigned rgb);
    void setLineWidth(double mm);

    // The width of a text in the current font and size, in mm.
    double textWidth(const QString& text) const;
    // Breaks a text into lines no wider than the width, as a multi-line cell does within its
    // margins (line breaks start new lines; a word longer than the width is broken inside).
    QStringList wrap(const QString& text, double width) const;

    void text(double x, double y, const QString& text);

    // The current position, where the next cell or multi-line cell starts.
    void setXY(double x, double y);
    double x() const { return m_x; }
    double y() const { return m_y; }
    // One line of text in a box, centred vertically; the position then moves right by the width.
    void cell(double width, double height, const QString& text, Border border = Border::None,
              Align align = Align::Left);
    // Text wrapped to the width, one line per lineHeight; the frame goes around the whole block.
    // A justified block stretches every line but the last of each paragraph to the full width.
    // The position then moves to the start of the line below the block.
    void multiCell(double width, double lineHeight, const QString& text, Border border = Border::None,
                   Align align = Align::Justify);
    // Multi-line cells that run past the bottom margin go on at the top margin of a new page: the
    // one startPage adds (with whatever it draws there first), or a blank one.
    void setAutoPageBreak(bool on, double bottomMargin = 20, double topMargin = 10,
                          std::function<void()> startPage = {});

    void line(double x1, double y1, double x2, double y2);
    void rect(double x, double y, double width, double height);
    void roundedRect(double x, double y, double width, double height, double radius);

    // A JPEG, PNG or other picture Qt can decode. A width or height of 0 follows from the other
    // through the picture's proportions. False when the bytes hold no picture (nothing is drawn).
    bool image(const QByteArray& bytes, double x, double y, double width, double height = 0);
    // The picture's size in pixels; invalid when the bytes hold no picture.
    QSize imagePixels(const QByteArray& bytes);
    // The picture scaled to fit the box with its proportions, centred in it (small ones enlarged).
    bool imageFitted(const QByteArray& bytes, const QRectF& box);

    // The complete document; empty when the writer failed.
    QByteArray save();

    // The text as WinAnsi (Windows-1252) bytes: "?" for characters outside it, control
    // characters as blanks.
    static QByteArray toWinAnsi(const QString& text);

private:
    using Image = _HPDF_Dict_Rec*;
    Image loadImage(const QByteArray& bytes);
    Image loadDecodedImage(const QByteArray& bytes);
    void showText(double x, double baseline, const QByteArray& whole, double wordSpacing = 0);
    QByteArray visiblePart(double x, const QByteArray& encoded, double wordSpacing) const;
    double encodedWidth(const QByteArray& encoded) const;
    struct LineRange {
        int start;
        int end;
        bool paragraphEnd;
    };
    QList<LineRange> wrapEncoded(const QByteArray& text, double width) const;
    static QStringList paragraphs(const QString& text);
    void breakPage();
    void applyDrawState();
    void applyOpeningDisplay();

    _HPDF_Doc_Rec* m_doc;
    _HPDF_Dict_Rec* m_page = nullptr;
    _HPDF_Dict_Rec* m_font = nullptr;
    _HPDF_Dict_Rec* m_firstPage = nullptr;
    // Widths of the 256 WinAnsi characters in thousandths of the font size.
    std::array<double, 256> m_charWidths{};
    int m_pageCount = 0;
    double m_fontSize = 12;
    bool m_underline = false;
    unsigned m_textColor = 0;
    unsigned m_drawColor = 0;
    double m_lineWidth = 0.2;
    double m_x = 10;
    double m_y = 10;
    bool m_autoPageBreak = false;
    double m_bottomMargin = 20;
    double m_topMargin = 10;
    std::function<void()> m_startPage;
    // What the current page's graphics state holds; a new page starts from the PDF defaults.
    struct PageState {
        unsigned fill = 0;
        unsigned stroke = 0;
        double fontSize = -1;
        double wordSpacing = 0;
        double lineWidth = 1 / (72.0 / 25.4);
    };
    PageState m_pageState;
    OpeningDisplay m_display;
    struct CachedImage {
        QByteArray bytes;
        Image image;
    };
    QHash<size_t, QList<CachedImage>> m_images;
};
