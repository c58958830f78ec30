#include "platform/view/Assets.h"

#include "platform/view/Application.h"

#include <QLabel>

QString assetPath(const QString& relative) {
    Application* app = Application::instance();
    if (!app || relative.isEmpty())
        return {};
    return app->storage().path(Storage::Root::Install, relative);
}

QPixmap assetPixmap(const QString& relative) {
    const QString path = assetPath(relative);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QIcon assetIcon(const QString& relative) {
    const QPixmap pixmap = assetPixmap(relative);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

namespace {
// A picture shown at its preferred width, or narrower (keeping its proportions) when the
// screen has less room.
class FittedPicture : public QLabel {
public:
    FittedPicture(const QPixmap& source, int width)
        : m_source(source)
        , m_width(width) {
        setAlignment(Qt::AlignCenter);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        fit(width);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        return m_source.width() > 0 ? m_source.height() * qMin(width, m_width) / m_source.width() : 0;
    }
    QSize sizeHint() const override { return {m_width, heightForWidth(m_width)}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        fit(width());
    }

private:
    void fit(int room) {
        const int shown = qMax(1, qMin(room, m_width));
        if (pixmap().width() != shown)
            setPixmap(m_source.scaledToWidth(shown, Qt::SmoothTransformation));
    }

    QPixmap m_source;
    int m_width;
};
} // namespace

QLabel* pictureLabel(const QString& relative, int width) {
    const QPixmap pixmap = assetPixmap(relative);
    if (pixmap.isNull()) {
        auto* label = new QLabel;
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    return new FittedPicture(pixmap, width);
}
