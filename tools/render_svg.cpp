// Renders one SVG drawing to a PNG or JPEG file at the drawing's own size (or a given width).
// Usage: flumora_render_svg <input.svg> <output.png|output.jpg> [width]
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: flumora_render_svg input.svg output [width]\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "not a valid SVG: %s\n", qPrintable(args[1]));
        return 1;
    }
    QSize size = renderer.defaultSize();
    if (args.size() > 3) {
        const int width = args[3].toInt();
        size = QSize(width, qRound(double(width) * size.height() / size.width()));
    }
    const bool jpeg = QFileInfo(args[2]).suffix().compare(QStringLiteral("jpg"), Qt::CaseInsensitive) == 0;
    QImage image(size, jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(jpeg ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter);
    painter.end();
    if (!image.save(args[2], nullptr, jpeg ? 92 : -1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
