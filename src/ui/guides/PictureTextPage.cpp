#include "ui/guides/PictureTextPage.h"

#include "core/shell/ContentFiles.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "ui/shell/Chrome.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
const QString landscape = QStringLiteral("landscape");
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
    auto* page = new Page;
    m_content = page->column();
    m_content->addStretch(1);
    addElement(page);
    declareOrientationStates(landscape);
}

QPlainTextEdit* PictureTextPage::makeTextArea(const QString& id) {
    auto* area = new QPlainTextEdit;
    area->setObjectName(id);
    area->setReadOnly(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setMinimumHeight(200);
    area->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; font-size: 18px; }"));
    area->setPlainText(m_layoutText);
    return area;
}

QWidget* PictureTextPage::makePicture() {
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("picture"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(assetPixmap(m_picturePath));
    return picture;
}

void PictureTextPage::buildState(const QString& state) {
    if (state == landscape) {
        m_landscapeGroup = new QWidget;
        m_landscapeGroup->setObjectName(QStringLiteral("landscapeGroup"));
        auto* row = new QHBoxLayout(m_landscapeGroup);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(16);
        m_ta1 = makeTextArea(QStringLiteral("ta1"));
        row->addWidget(m_ta1, 1);
        row->addWidget(makePicture(), 0, Qt::AlignTop);
        m_content->insertWidget(0, m_landscapeGroup);
    } else {
        m_portraitGroup = new QWidget;
        m_portraitGroup->setObjectName(QStringLiteral("portraitGroup"));
        auto* column = new QVBoxLayout(m_portraitGroup);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(16);
        m_ta2 = makeTextArea(QStringLiteral("ta2"));
        column->addWidget(m_ta2);
        column->addWidget(makePicture());
        m_content->insertWidget(0, m_portraitGroup);
    }
}

void PictureTextPage::enterState(const QString& state) {
    if (m_landscapeGroup)
        m_landscapeGroup->setVisible(state == landscape);
    if (m_portraitGroup)
        m_portraitGroup->setVisible(state != landscape);
}
