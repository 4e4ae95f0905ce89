// The cold-start yardstick: a bare Qt Widgets program, nothing of the client in it. It shows one
// phone-sized window (with --label, holding one line of text, so its first frame pays for the
// fonts as a page with text does), prints "first-frame <µs since the epoch>" once that window's
// first frame is drawn, and ends.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

class FirstFrame : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // Once the paint event has been handled, i.e. the frame is drawn.
            QTimer::singleShot(0, this, [] {
                const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::system_clock::now().time_since_epoch());
                std::printf("first-frame %lld\n", static_cast<long long>(now.count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    const bool withLabel = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    QApplication app(argc, argv);
    QWidget window;
    FirstFrame reporter;
    window.installEventFilter(&reporter);
    if (withLabel) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Welcome"), &window), 0, Qt::AlignCenter);
    }
    window.resize(390, 844);
    window.show();
    return QApplication::exec();
}
