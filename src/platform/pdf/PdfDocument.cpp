#include "platform/pdf/PdfDocument.h"

#include <QImage>

#include <array>
#include <hpdf.h>

namespace {

constexpr double pointsPerMm = 72.0 / 25.4;
// A cell's text keeps this distance from its left and right edges.
constexpr double cellMargin = 1.0;
// Helvetica's underline: position and thickness in thousandths of the font size.
constexpr double underlinePosition = -100.0 / 1000;
constexpr double underlineThickness = 50.0 / 1000;
// The four Bezier control points of a quarter circle lie this far along the tangents.
constexpr double arcFactor = 0.5523;

double pt(double mm) {
    return mm * pointsPerMm;
}

// PDF y runs up from the bottom edge; ours runs down from the top edge.
double ptY(double mmFromTop) {
    return pt(PdfDocument::pageHeight - mmFromTop);
}

void ignoreError(HPDF_STATUS, HPDF_STATUS, void*) {}

// Windows-1252 code points 0x80-0x9F; 0 where the code page leaves a hole.
constexpr std::array<char16_t, 32> winAnsiHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char winAnsiByte(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return ' ';
    if (c < 0x100)
        return char(c);
    for (size_t i = 0; i < winAnsiHigh.size(); ++i) {
        if (winAnsiHigh[i] == c)
            return char(0x80 + i);
    }
    return '?';
}

unsigned char red(unsigned rgb) {
    return (rgb >> 16) & 0xFF;
}
unsigned char green(unsigned rgb) {
    return (rgb >> 8) & 0xFF;
}
unsigned char blue(unsigned rgb) {
    return rgb & 0xFF;
}

bool isJpeg(const QByteArray& bytes) {
    return bytes.size() > 3 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xD8 && uchar(bytes[2]) == 0xFF;
}

} // namespace

QByteArray PdfDocument::toWinAnsi(const QString& text) {
    // One byte per code point: a surrogate pair gives one, a lone surrogate prints as "?".
    QByteArray out(text.size(), Qt::Uninitialized);
    char* bytes = out.data();
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        bytes[count++] = winAnsiByte(c);
    }
    out.truncate(count);
    return out;
}

PdfDocument::PdfDocument()
    : m_doc(HPDF_New(ignoreError, nullptr)) {
    // Page contents stay uncompressed: deflating many small streams costs more time than it saves bytes.
    HPDF_SetCompressionMode(m_doc, HPDF_COMP_IMAGE | HPDF_COMP_METADATA);
    m_font = HPDF_GetFont(m_doc, "Helvetica", "WinAnsiEncoding");
    for (int c = 0; c < 256; ++c) {
        const HPDF_BYTE byte = HPDF_BYTE(c);
        m_charWidths[c] = c == 0 ? 0 : HPDF_Font_TextWidth(m_font, &byte, 1).width;
    }
}

PdfDocument::~PdfDocument() {
    HPDF_Free(m_doc);
}

void PdfDocument::setViewerPreferences(const ViewerPreferences& preferences) {
    HPDF_UINT flags = 0;
    if (preferences.hideToolbar)
        flags |= HPDF_HIDE_TOOLBAR;
    if (preferences.hideMenubar)
        flags |= HPDF_HIDE_MENUBAR;
    if (preferences.hideWindowUI)
        flags |= HPDF_HIDE_WINDOW_UI;
    if (preferences.fitWindow)
        flags |= HPDF_FIT_WINDOW;
    if (preferences.centerWindow)
        flags |= HPDF_CENTER_WINDOW;
    HPDF_SetViewerPreference(m_doc, flags);
}

void PdfDocument::addPage() {
    m_page = HPDF_AddPage(m_doc);
    HPDF_Page_SetSize(m_page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_PORTRAIT);
    ++m_pageCount;
    m_pageState = PageState();
    if (m_pageCount == 1)
        m_firstPage = m_page;
    m_x = 10;
    m_y = m_topMargin;
}

void PdfDocument::setFont(double sizePoints, bool underline) {
    m_fontSize = sizePoints;
    m_underline = underline;
}

void PdfDocument::setTextColor(unsigned rgb) {
    m_textColor = rgb;
}

void PdfDocument::setDrawColor(unsigned rgb) {
    m_drawColor = rgb;
}

void PdfDocument::setLineWidth(double mm) {
    m_lineWidth = mm;
}

double PdfDocument::encodedWidth(const QByteArray& encoded) const {
    double thousandths = 0;
    for (char c : encoded)
        thousandths += m_charWidths[uchar(c)];
    return thousandths * m_fontSize / 1000 / pointsPerMm;
}

double PdfDocument::textWidth(const QString& text) const {
    return encodedWidth(toWinAnsi(text));
}

QByteArray PdfDocument::visiblePart(double x, const QByteArray& encoded, double wordSpacing) const {
    // What runs past the page's right edge cannot be seen; leaving it out also keeps every text
    // within libharu's limit on the length of a string.
    const double limit = (pageWidth - x) * 1000 * pointsPerMm / m_fontSize;
    const double spaceWidth = wordSpacing * 1000 / m_fontSize;
    double used = 0;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        used += m_charWidths[uchar(encoded[i])] + (encoded[i] == ' ' ? spaceWidth : 0);
        if (used > limit)
            return encoded.first(i);
    }
    return encoded;
}

void PdfDocument::showText(double x, double baseline, const QByteArray& whole, double wordSpacing) {
    const QByteArray encoded = visiblePart(x, whole, wordSpacing);
    if (!m_page || encoded.isEmpty())
        return;
    // The page keeps its graphics state between texts: set only what changed.
    if (m_pageState.fill != m_textColor) {
        HPDF_Page_SetRGBFill(m_page, red(m_textColor) / 255.0f, green(m_textColor) / 255.0f,
                             blue(m_textColor) / 255.0f);
        m_pageState.fill = m_textColor;
    }
    HPDF_Page_BeginText(m_page);
    if (m_pageState.fontSize != m_fontSize) {
        HPDF_Page_SetFontAndSize(m_page, m_font, HPDF_REAL(m_fontSize));
        m_pageState.fontSize = m_fontSize;
    }
    if (m_pageState.wordSpacing != wordSpacing) {
        HPDF_Page_SetWordSpace(m_page, HPDF_REAL(wordSpacing));
        m_pageState.wordSpacing = wordSpacing;
    }
    HPDF_Page_TextOut(m_page, HPDF_REAL(pt(x)), HPDF_REAL(ptY(baseline)), encoded.constData());
    HPDF_Page_EndText(m_page);
    if (m_underline) {
        const int spaces = int(encoded.count(' '));
        const double width = pt(encodedWidth(encoded)) + wordSpacing * spaces;
        const double top = ptY(baseline) + underlinePosition * m_fontSize;
        HPDF_Page_Rectangle(m_page, HPDF_REAL(pt(x)), HPDF_REAL(top - underlineThickness * m_fontSize),
                            HPDF_REAL(width), HPDF_REAL(underlineThickness * m_fontSize));
        HPDF_Page_Fill(m_page);
    }
}

void PdfDocument::text(double x, double y, const QString& text) {
    showText(x, y, toWinAnsi(text));
}

void PdfDocument::setXY(double x, double y) {
    m_x = x;
    m_y = y;
}

void PdfDocument::cell(double width, double height, const QString& text, Border border, Align align) {
    const QByteArray encoded = toWinAnsi(text);
    const double textWidth = encodedWidth(encoded);
    double x = m_x + cellMargin;
    if (align == Align::Center)
        x = m_x + (width - textWidth) / 2;
    else if (align == Align::Right)
        x = m_x + width - cellMargin - textWidth;
    // The baseline that centres capitals and lower case in the box.
    const double baseline = m_y + height / 2 + 0.3 * m_fontSize / pointsPerMm;
    showText(x, baseline, encoded);
    if (border == Border::Frame)
        rect(m_x, m_y, width, height);
    m_x += width;
}

QList<PdfDocument::LineRange> PdfDocument::wrapEncoded(const QByteArray& text, double width) const {
    const double limit = width * 1000 * pointsPerMm / m_fontSize;
    QList<LineRange> lines;
    int start = 0;
    int lastSpace = -1;
    double used = 0;
    int i = 0;
    auto endLine = [&](int end, int next, bool paragraphEnd) {
        while (end > start && text[end - 1] == ' ')
            --end;
        lines.append({start, end, paragraphEnd});
        start = next;
        // A word processor lets the blanks at a break vanish.
        while (!paragraphEnd && start < text.size() && text[start] == ' ')
            ++start;
        i = start;
        lastSpace = -1;
        used = 0;
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ')
            lastSpace = i;
        used += m_charWidths[uchar(c)];
        if (used > limit && c != ' ') {
            if (lastSpace > start)
                endLine(lastSpace, lastSpace + 1, false);
            else
                endLine(qMax(i, start + 1), qMax(i, start + 1), false);
            continue;
        }
        ++i;
    }
    endLine(int(text.size()), int(text.size()), true);
    return lines;
}

QStringList PdfDocument::paragraphs(const QString& text) {
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return normalized.split(QLatin1Char('\n'));
}

QStringList PdfDocument::wrap(const QString& text, double width) const {
    // Most texts are one line that fits.
    const bool oneParagraph = !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
    if (oneParagraph && !text.endsWith(QLatin1Char(' ')) && textWidth(text) <= width)
        return {text};
    QStringList result;
    for (const QString& paragraph : paragraphs(text)) {
        // WinAnsi gives one byte per code point, so byte ranges are code point ranges.
        const QList<uint> points = paragraph.toUcs4();
        for (const LineRange& line : wrapEncoded(toWinAnsi(paragraph), width))
            result.append(QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()) + line.start,
                                            line.end - line.start));
    }
    return result;
}

void PdfDocument::multiCell(double width, double lineHeight, const QString& text, Border border, Align align) {
    QList<QByteArray> lines;
    QList<bool> paragraphEnds;
    for (const QString& paragraph : paragraphs(text)) {
        const QByteArray encoded = toWinAnsi(paragraph);
        for (const LineRange& range : wrapEncoded(encoded, width - 2 * cellMargin)) {
            lines.append(encoded.mid(range.start, range.end - range.start));
            paragraphEnds.append(range.paragraphEnd);
        }
    }

    const double left = m_x;
    double blockTop = m_y;
    auto closeBlock = [&]() {
        if (border == Border::Frame && m_y > blockTop)
            rect(left, blockTop, width, m_y - blockTop);
    };
    for (int n = 0; n < lines.size(); ++n) {
        if (m_autoPageBreak && m_y + lineHeight > pageHeight - m_bottomMargin && m_y > m_topMargin) {
            closeBlock();
            breakPage();
            blockTop = m_y;
        }
        const QByteArray& line = lines[n];
        const double lineWidth = encodedWidth(line);
        double x = left + cellMargin;
        double wordSpacing = 0;
        if (align == Align::Center)
            x = left + (width - lineWidth) / 2;
        else if (align == Align::Right)
            x = left + width - cellMargin - lineWidth;
        else if (align == Align::Justify && !paragraphEnds[n] && line.count(' ') > 0)
            wordSpacing = pt(width - 2 * cellMargin - lineWidth) / line.count(' ');
        showText(x, m_y + lineHeight / 2 + 0.3 * m_fontSize / pointsPerMm, line, wordSpacing);
        m_y += lineHeight;
    }
    closeBlock();
    m_x = left;
}

void PdfDocument::setAutoPageBreak(bool on, double bottomMargin, double topMargin, std::function<void()> startPage) {
    m_autoPageBreak = on;
    m_bottomMargin = bottomMargin;
    m_topMargin = topMargin;
    m_startPage = std::move(startPage);
}

void PdfDocument::breakPage() {
    // What the handler draws on the new page leaves the text's font and colour as they were.
    const double size = m_fontSize;
    const bool underline = m_underline;
    const unsigned colour = m_textColor;
    if (m_startPage)
        m_startPage();
    else
        addPage();
    m_fontSize = size;
    m_underline = underline;
    m_textColor = colour;
    m_y = m_topMargin;
}

void PdfDocument::applyDrawState() {
    HPDF_Page_SetRGBStroke(m_page, red(m_drawColor) / 255.0f, green(m_drawColor) / 255.0f, blue(m_drawColor) / 255.0f);
    HPDF_Page_SetLineWidth(m_page, HPDF_REAL(pt(m_lineWidth)));
}

void PdfDocument::line(double x1, double y1, double x2, double y2) {
    if (!m_page)
        return;
    applyDrawState();
    HPDF_Page_MoveTo(m_page, HPDF_REAL(pt(x1)), HPDF_REAL(ptY(y1)));
    HPDF_Page_LineTo(m_page, HPDF_REAL(pt(x2)), HPDF_REAL(ptY(y2)));
    HPDF_Page_Stroke(m_page);
}

void PdfDocument::rect(double x, double y, double width, double height) {
    if (!m_page)
        return;
    applyDrawState();
    HPDF_Page_Rectangle(m_page, HPDF_REAL(pt(x)), HPDF_REAL(ptY(y + height)), HPDF_REAL(pt(width)),
                        HPDF_REAL(pt(height)));
    HPDF_Page_Stroke(m_page);
}

void PdfDocument::roundedRect(double x, double y, double width, double height, double radius) {
    if (!m_page)
        return;
    radius = qMin(radius, qMin(width, height) / 2);
    applyDrawState();
    const double l = pt(x), r = pt(x + width), t = ptY(y), b = ptY(y + height), k = pt(radius);
    const double c = k * arcFactor;
    auto curve = [this](double x1, double y1, double x2, double y2, double x3, double y3) {
        HPDF_Page_CurveTo(m_page, HPDF_REAL(x1), HPDF_REAL(y1), HPDF_REAL(x2), HPDF_REAL(y2), HPDF_REAL(x3),
                          HPDF_REAL(y3));
    };
    HPDF_Page_MoveTo(m_page, HPDF_REAL(l + k), HPDF_REAL(t));
    HPDF_Page_LineTo(m_page, HPDF_REAL(r - k), HPDF_REAL(t));
    curve(r - k + c, t, r, t - k + c, r, t - k);
    HPDF_Page_LineTo(m_page, HPDF_REAL(r), HPDF_REAL(b + k));
    curve(r, b + k - c, r - k + c, b, r - k, b);
    HPDF_Page_LineTo(m_page, HPDF_REAL(l + k), HPDF_REAL(b));
    curve(l + k - c, b, l, b + k - c, l, b + k);
    HPDF_Page_LineTo(m_page, HPDF_REAL(l), HPDF_REAL(t - k));
    curve(l, t - k + c, l + k - c, t, l + k, t);
    HPDF_Page_ClosePathStroke(m_page);
}

PdfDocument::Image PdfDocument::loadDecodedImage(const QByteArray& bytes) {
    const QImage decoded = QImage::fromData(bytes);
    if (decoded.isNull())
        return nullptr;
    const QImage rgb = decoded.convertToFormat(QImage::Format_RGB888);
    QByteArray pixels;
    pixels.reserve(rgb.width() * rgb.height() * 3);
    for (int row = 0; row < rgb.height(); ++row)
        pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(row)), rgb.width() * 3);
    HPDF_Image image = HPDF_LoadRawImageFromMem(m_doc, reinterpret_cast<const HPDF_BYTE*>(pixels.constData()),
                                                HPDF_UINT(rgb.width()), HPDF_UINT(rgb.height()), HPDF_CS_DEVICE_RGB, 8);
    if (image && decoded.hasAlphaChannel()) {
        const QImage alpha = decoded.convertToFormat(QImage::Format_Alpha8);
        QByteArray mask;
        mask.reserve(alpha.width() * alpha.height());
        for (int row = 0; row < alpha.height(); ++row)
            mask.append(reinterpret_cast<const char*>(alpha.constScanLine(row)), alpha.width());
        HPDF_Image smask =
            HPDF_LoadRawImageFromMem(m_doc, reinterpret_cast<const HPDF_BYTE*>(mask.constData()),
                                     HPDF_UINT(alpha.width()), HPDF_UINT(alpha.height()), HPDF_CS_DEVICE_GRAY, 8);
        if (smask)
            HPDF_Image_AddSMask(image, smask);
    }
    return image;
}

PdfDocument::Image PdfDocument::loadImage(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return nullptr;
    // Photos are large: the key samples the bytes, a full comparison settles a match.
    constexpr qsizetype sample = 256;
    const size_t key = qHashMulti(0, bytes.size(), QByteArrayView(bytes).first(qMin(sample, bytes.size())),
                                  QByteArrayView(bytes).last(qMin(sample, bytes.size())));
    QList<CachedImage>& candidates = m_images[key];
    for (const CachedImage& cached : candidates) {
        if (cached.bytes == bytes)
            return cached.image;
    }
    HPDF_Image image = nullptr;
    if (isJpeg(bytes))
        image = HPDF_LoadJpegImageFromMem(m_doc, reinterpret_cast<const HPDF_BYTE*>(bytes.constData()),
                                          HPDF_UINT(bytes.size()));
    // Pictures libharu cannot take as they are (PNG, GIF, CMYK JPEG...) go in decoded.
    if (!image) {
        HPDF_ResetError(m_doc);
        image = loadDecodedImage(bytes);
    }
    if (!image) {
        HPDF_ResetError(m_doc);
        return nullptr;
    }
    candidates.append({bytes, image});
    return image;
}

bool PdfDocument::image(const QByteArray& bytes, double x, double y, double width, double height) {
    HPDF_Image image = m_page ? loadImage(bytes) : nullptr;
    if (!image)
        return false;
    const double pixelWidth = HPDF_Image_GetWidth(image);
    const double pixelHeight = HPDF_Image_GetHeight(image);
    if (width <= 0 && height <= 0) {
        // At the 96 pixels per inch of a screen.
        width = pixelWidth * 25.4 / 96;
        height = pixelHeight * 25.4 / 96;
    } else if (height <= 0) {
        height = width * pixelHeight / pixelWidth;
    } else if (width <= 0) {
        width = height * pixelWidth / pixelHeight;
    }
    HPDF_Page_DrawImage(m_page, image, HPDF_REAL(pt(x)), HPDF_REAL(ptY(y + height)), HPDF_REAL(pt(width)),
                        HPDF_REAL(pt(height)));
    return true;
}

QSize PdfDocument::imagePixels(const QByteArray& bytes) {
    HPDF_Image image = loadImage(bytes);
    return image ? QSize(int(HPDF_Image_GetWidth(image)), int(HPDF_Image_GetHeight(image))) : QSize();
}

bool PdfDocument::imageFitted(const QByteArray& bytes, const QRectF& box) {
    HPDF_Image image = m_page ? loadImage(bytes) : nullptr;
    if (!image)
        return false;
    const double pixelWidth = HPDF_Image_GetWidth(image);
    const double pixelHeight = HPDF_Image_GetHeight(image);
    const double scale = qMin(box.width() / pixelWidth, box.height() / pixelHeight);
    const double width = pixelWidth * scale;
    const double height = pixelHeight * scale;
    return this->image(bytes, box.x() + (box.width() - width) / 2, box.y() + (box.height() - height) / 2, width,
                       height);
}

void PdfDocument::applyOpeningDisplay() {
    static constexpr HPDF_PageLayout layouts[] = {HPDF_PAGE_LAYOUT_SINGLE, HPDF_PAGE_LAYOUT_ONE_COLUMN,
                                                  HPDF_PAGE_LAYOUT_TWO_COLUMN_LEFT, HPDF_PAGE_LAYOUT_TWO_COLUMN_RIGHT};
    static constexpr HPDF_PageMode modes[] = {HPDF_PAGE_MODE_USE_NONE, HPDF_PAGE_MODE_USE_OUTLINE,
                                              HPDF_PAGE_MODE_USE_THUMBS, HPDF_PAGE_MODE_FULL_SCREEN};
    HPDF_SetPageLayout(m_doc, layouts[int(m_display.layout)]);
    HPDF_SetPageMode(m_doc, modes[int(m_display.mode)]);
    if (!m_firstPage || m_display.zoom == Zoom::Default)
        return;
    HPDF_Destination destination = HPDF_Page_CreateDestination(m_firstPage);
    const HPDF_REAL top = HPDF_REAL(pt(pageHeight));
    switch (m_display.zoom) {
    case Zoom::FullPage:
        HPDF_Destination_SetFit(destination);
        break;
    case Zoom::FullWidth:
        HPDF_Destination_SetFitH(destination, top);
        break;
    case Zoom::Real:
        HPDF_Destination_SetXYZ(destination, 0, top, 1);
        break;
    case Zoom::Value:
        // libharu rejects a zoom of 0; a viewer reads 0 as "keep the current zoom" anyway.
        HPDF_Destination_SetXYZ(destination, 0, top, HPDF_REAL(m_display.zoomValue > 0 ? m_display.zoomValue : 1));
        break;
    case Zoom::Default:
        break;
    }
    HPDF_SetOpenAction(m_doc, destination);
}

QByteArray PdfDocument::save() {
    applyOpeningDisplay();
    if (HPDF_SaveToStream(m_doc) != HPDF_OK)
        return {};
    QByteArray out;
    out.reserve(int(HPDF_GetStreamSize(m_doc)));
    HPDF_BYTE buffer[65536];
    for (;;) {
        HPDF_UINT32 size = sizeof buffer;
        const HPDF_STATUS status = HPDF_ReadFromStream(m_doc, buffer, &size);
        // The last chunk comes together with the end-of-stream status.
        out.append(reinterpret_cast<const char*>(buffer), int(size));
        if (status != HPDF_OK)
            break;
    }
    HPDF_ResetStream(m_doc);
    return out;
}
