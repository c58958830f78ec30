#pragma once

// What every benchmark shares: the sizes it is given, medians of repeated runs, the one line per
// size that a script reads, and the install folder found as the app finds it.
#include "app/Flumora.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace Bench {

// The sizes named on the command line (100, 1000, 10000, ...), or `fallback` when none is.
inline QList<int> sizes(int argc, char** argv, QList<int> fallback = {100}) {
    QList<int> given;
    for (int i = 1; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "%s: a size is a whole number above 0, not \"%s\"\n", argv[0], argv[i]);
            std::exit(2);
        }
        given << size;
    }
    return given.isEmpty() ? fallback : given;
}

inline double milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The median wall time of `runs` runs of `work`, in milliseconds; `prepare`, untimed, runs
// before each of them.
inline double medianMs(int runs, const std::function<void()>& work, const std::function<void()>& prepare = {}) {
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        times << milliseconds(work);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// Gives a floor's widgets Qt's plainest built-in style, so that no drawing of the app's own style
// counts on the floor's side (and no costlier look than the app's does either).
inline void usePlainStyle(QWidget* root) {
    static QStyle* const plain = QStyleFactory::create(QStringLiteral("Windows"));
    if (!plain)
        return;
    root->setStyle(plain);
    for (QWidget* child : root->findChildren<QWidget*>())
        child->setStyle(plain);
}

// One line per step and size: the app's time, the floor's, their ratio and whether it is within the goal.
inline void result(const char* step, int size, double appMs, double floorMs, double goal) {
    const double ratio = floorMs > 0 ? appMs / floorMs : 0;
    std::printf("RESULT %s %d app_ms=%.2f floor_ms=%.2f ratio=%.2f goal=%.2f %s\n", step, size, appMs, floorMs, ratio,
                goal, ratio <= goal ? "met" : "missed");
    std::fflush(stdout);
}

// The same line for a figure that is not a time (memory in MB, a file's size in KB).
inline void resultOf(const char* step, int size, const char* unit, double app, double floor, double goal) {
    const double ratio = floor > 0 ? app / floor : 0;
    std::printf("RESULT %s %d app_%s=%.2f floor_%s=%.2f ratio=%.2f goal=%.2f %s\n", step, size, unit, app, unit, floor,
                ratio, goal, ratio <= goal ? "met" : "missed");
    std::fflush(stdout);
}

// The peak resident memory of this process so far, in MB.
inline double peakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// A stored photo as the finding editor writes it: a quarter of a 12-megapixel picture, JPEG at
// quality 90; `shade` tells photos apart.
inline QByteArray storedPhoto(int shade = 0) {
    QImage picture(1000, 750, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 1000, 750);
    gradient.setColorAt(0, QColor(0x8D, 0x6E, 0x63 + shade % 64));
    gradient.setColorAt(1, QColor(0x26, 0x32, 0x38));
    painter.fillRect(picture.rect(), gradient);
    for (int i = 0; i < 200; ++i)
        painter.drawLine(i * 5, 0, 1000 - i * 5, 750);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    return bytes;
}

struct Run {
    double ms = 0;
    long peakKb = 0;
    bool ok = false;
};

// Runs `arguments` as a child process and reports its wall time and peak resident memory.
inline Run runChild(const QStringList& arguments) {
    QList<QByteArray> bytes;
    for (const QString& a : arguments)
        bytes << a.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {double(timer.nsecsElapsed()) / 1e6, usage.ru_maxrss, WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

// The install folder the fixture will use (given by FLUMORA_TEST_INSTALL_ROOT, else found as the
// app finds it). A benchmark that needs it stops with a plain message when it is not there.
inline QString requireInstallFolder(const char* program) {
    QString install = qEnvironmentVariable("FLUMORA_TEST_INSTALL_ROOT");
    if (install.isEmpty())
        install = Flumora::rootsFrom({}).install;
    if (install.isEmpty() || !QFileInfo::exists(QDir(install).filePath(QStringLiteral("inspectionsDB.db")))) {
        std::fprintf(stderr,
                     "%s: the install folder was not found (looked at \"%s\"); build the flumora_assets target "
                     "or name the folder with FLUMORA_INSTALL_ROOT\n",
                     program, qPrintable(install));
        std::exit(2);
    }
    return install;
}

} // namespace Bench
