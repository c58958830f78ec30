// The cold-start floor: a Qt Widgets hello-world that opens a phone-sized window, draws it once
// and quits, started and ended the same way as the app's timed start.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(480, 800);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello, world")));
    window.show();
    window.grab();
    return 0;
}
