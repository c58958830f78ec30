#include "support/PdfProbe.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>

namespace {
constexpr double mmPerPoint = 25.4 / 72;
}

PdfProbe::PdfProbe(QString path)
    : m_path(std::move(path)) {}

PdfProbe PdfProbe::fromBytes(const QByteArray& bytes) {
    auto dir = std::make_shared<QTemporaryDir>();
    const QString path = dir->filePath(QStringLiteral("probe.pdf"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    file.close();
    PdfProbe probe(path);
    probe.m_dir = dir;
    return probe;
}

QString PdfProbe::run(const QString& program, const QStringList& args, int* exitCode, QString* errors) const {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (errors)
        *errors = QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool PdfProbe::isValid() const {
    int code = 0;
    QString errors;
    run(QStringLiteral("pdftotext"), {m_path, QStringLiteral("-")}, &code, &errors);
    return code == 0 && errors.trimmed().isEmpty();
}

QMap<QString, QString> PdfProbe::info() const {
    QMap<QString, QString> fields;
    const QString out = run(QStringLiteral("pdfinfo"), {m_path});
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            fields.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    return fields;
}

int PdfProbe::pages() const {
    return info().value(QStringLiteral("Pages")).toInt();
}

QString PdfProbe::layoutText(int page) const {
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return run(QStringLiteral("pdftotext"), args << m_path << QStringLiteral("-"));
}

QList<PdfProbe::Word> PdfProbe::words() const {
    QList<Word> result;
    QXmlStreamReader xml(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), m_path, QStringLiteral("-")}));
    int page = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            Word word;
            word.page = page;
            word.x = a.value(QLatin1String("xMin")).toDouble() * mmPerPoint;
            word.top = a.value(QLatin1String("yMin")).toDouble() * mmPerPoint;
            word.right = a.value(QLatin1String("xMax")).toDouble() * mmPerPoint;
            word.bottom = a.value(QLatin1String("yMax")).toDouble() * mmPerPoint;
            word.text = xml.readElementText();
            result.append(word);
        }
    }
    return result;
}

QList<PdfProbe::Word> PdfProbe::wordsOnPage(int page) const {
    QList<Word> result;
    for (const Word& word : words()) {
        if (word.page == page)
            result.append(word);
    }
    return result;
}

PdfProbe::Word PdfProbe::find(int page, const QString& text) const {
    for (const Word& word : wordsOnPage(page)) {
        if (word.text == text)
            return word;
    }
    return {};
}

QString PdfProbe::lineAt(int page, double baseline, double sizePoints, double tolerance) const {
    QList<Word> line;
    for (const Word& word : wordsOnPage(page)) {
        if (qAbs(word.baseline(sizePoints) - baseline) <= tolerance)
            line.append(word);
    }
    std::sort(line.begin(), line.end(), [](const Word& a, const Word& b) { return a.x < b.x; });
    QStringList texts;
    for (const Word& word : line)
        texts.append(word.text);
    return texts.join(QLatin1Char(' '));
}

QList<PdfProbe::Picture> PdfProbe::pictures() const {
    QList<Picture> result;
    const QString out = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), m_path});
    const QStringList lines = out.split(QLatin1Char('\n'));
    for (const QString& line : lines.mid(2)) {
        const QStringList f = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (f.size() < 11)
            continue;
        result.append({f[0].toInt(), f[2], f[3].toInt(), f[4].toInt(), f[8], f[10].toInt()});
    }
    return result;
}

QList<PdfProbe::Placement> PdfProbe::placements() const {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftohtml"),
        {QStringLiteral("-xml"), QStringLiteral("-q"), QStringLiteral("-zoom"), QStringLiteral("4"), m_path, prefix});
    QFile file(prefix + QStringLiteral(".xml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Placement> result;
    QXmlStreamReader xml(&file);
    int page = 0;
    double mmPerUnit = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        auto number = [&a](const char* name) { return a.value(QLatin1String(name)).toDouble(); };
        if (xml.name() == QLatin1String("page")) {
            page = a.value(QLatin1String("number")).toInt();
            mmPerUnit = 279.4 / number("height");
        } else if (xml.name() == QLatin1String("image")) {
            const double x = number("left") * mmPerUnit, top = number("top") * mmPerUnit;
            result.append({page, x, top, x + number("width") * mmPerUnit, top + number("height") * mmPerUnit});
        }
    }
    return result;
}

QImage PdfProbe::render(int page, int dpi) const {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                     QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-singlefile"), m_path, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

QByteArray PdfProbe::bytes() const {
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
