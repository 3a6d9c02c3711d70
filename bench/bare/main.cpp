// The least that a Qt Quick program does: one window with one rectangle, which the benchmarks hold the game
// against. It prints "shown" when its first frame is on screen, and quits at "quit" or the end of its input.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>

int main(int argc, char* argv[])
{
    const QGuiApplication qt(argc, argv);
    QQmlEngine engine;
    QQuickWindow window;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { anchors.fill: parent; color: '#f4efe6' }", {});
    std::unique_ptr<QObject> rectangle(component.create());
    if (auto* item = qobject_cast<QQuickItem*>(rectangle.get()))
        item->setParentItem(window.contentItem());
    else
        return 1;

    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [] {
            std::puts("shown");
            std::fflush(stdout);
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &input, [&input] {
        char buffer[256];
        const ssize_t length = read(STDIN_FILENO, buffer, sizeof buffer);
        if (length <= 0 || QByteArray(buffer, static_cast<int>(length)).contains("quit")) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });

    window.resize(540, 960);
    window.show();
    return QGuiApplication::exec();
}
