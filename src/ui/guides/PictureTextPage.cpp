#include "ui/guides/PictureTextPage.h"

#include "core/shell/ContentFiles.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "ui/shell/Chrome.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {
const QString landscape = QStringLiteral("landscape");
// The diagrams' labels are 20 high at their own size, so this scale keeps them 14 high.
const qreal smallestPictureScale = 0.7;
const int gap = 16;
} // namespace

QString PictureTextPage::pageText(const QString& name) {
    const ContentText text =
        ContentFiles::read(Application::instance()->storage(), QStringLiteral("pages/%1.txt").arg(name));
    return text.ok() ? text.text : text.error;
}

PictureTextPage::PictureTextPage(const QString& title, const QString& picturePath, const QString& layoutText)
    : m_picturePath(picturePath)
    , m_layoutText(layoutText) {
    setTitle(title);
    Chrome::standard(this);
    m_page = new Page;
    m_content = m_page->column();
    m_content->addStretch(1);
    m_page->viewport()->installEventFilter(this);
    addElement(m_page);
    declareOrientationStates(landscape);
}

QPlainTextEdit* PictureTextPage::makeTextArea(const QString& id) {
    auto* area = new QPlainTextEdit;
    area->setObjectName(id);
    area->setReadOnly(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; font-size: 18px; }"));
    area->setPlainText(m_layoutText);
    area->installEventFilter(this);
    connect(area, &QPlainTextEdit::textChanged, area, [area] { fitHeight(area); });
    return area;
}

QLabel* PictureTextPage::makePicture() {
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("picture"));
    picture->setAlignment(Qt::AlignCenter);
    m_pictures.append(picture);
    fitPictures();
    return picture;
}

// Upright the picture takes the column's width; turned, it shares the row with the text.
void PictureTextPage::fitPictures() {
    const QPixmap pixmap = assetPixmap(m_picturePath);
    if (pixmap.isNull())
        return;
    const int column = m_page->viewport()->width() - 24;
    const int share = currentState() == landscape ? (column - gap) / 2 : column;
    const int width = qBound(qRound(pixmap.width() * smallestPictureScale), share, pixmap.width());
    const QPixmap scaled = width == pixmap.width() ? pixmap : pixmap.scaledToWidth(width, Qt::SmoothTransformation);
    for (QLabel* picture : std::as_const(m_pictures))
        if (picture->pixmap().size() != scaled.size())
            picture->setPixmap(scaled);
}

void PictureTextPage::fitHeight(QPlainTextEdit* area) {
    QTextDocument* document = area->document();
    qreal height = 2 * document->documentMargin();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        height += document->documentLayout()->blockBoundingRect(block).height();
    area->setFixedHeight(qCeil(height) + 2 * area->frameWidth());
}

bool PictureTextPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == m_page->viewport())
            fitPictures();
        else if (watched == m_ta1 || watched == m_ta2)
            // After the area has laid its text out at the new width.
            QMetaObject::invokeMethod(
                watched, [area = static_cast<QPlainTextEdit*>(watched)] { fitHeight(area); }, Qt::QueuedConnection);
    }
    return View::eventFilter(watched, event);
}

void PictureTextPage::buildState(const QString& state) {
    if (state == landscape) {
        m_landscapeGroup = new QWidget;
        m_landscapeGroup->setObjectName(QStringLiteral("landscapeGroup"));
        auto* row = new QHBoxLayout(m_landscapeGroup);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(gap);
        m_ta1 = makeTextArea(QStringLiteral("ta1"));
        row->addWidget(m_ta1, 1);
        row->addWidget(makePicture(), 0, Qt::AlignTop);
        m_content->insertWidget(0, m_landscapeGroup);
    } else {
        m_portraitGroup = new QWidget;
        m_portraitGroup->setObjectName(QStringLiteral("portraitGroup"));
        auto* column = new QVBoxLayout(m_portraitGroup);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(gap);
        m_ta2 = makeTextArea(QStringLiteral("ta2"));
        column->addWidget(m_ta2);
        column->addWidget(makePicture());
        m_content->insertWidget(0, m_portraitGroup);
    }
}

void PictureTextPage::enterState(const QString& state) {
    fitPictures();
    if (m_landscapeGroup)
        m_landscapeGroup->setVisible(state == landscape);
    if (m_portraitGroup)
        m_portraitGroup->setVisible(state != landscape);
}
