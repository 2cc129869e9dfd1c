// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up time and memory: a bare Qt Widgets window with the start
// window's caption and one button, nothing else.

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("      Modell Ballone nach Telm (1985)");
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton("ENDE", &window);
    QObject::connect(button, &QPushButton::clicked, &app, &QApplication::quit);
    layout->addWidget(button);
    window.resize(565, 325);
    window.show();
    return app.exec();
}
