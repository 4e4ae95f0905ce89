// The cold-start yardstick: a bare Qt Widgets program, nothing of the client in it. It shows one
// phone-sized window (with --label, holding one line of text, so its first frame pays for the
// fonts as a page with text does), prints "first-frame <µs since the epoch>" once that window's
// first frame is drawn, and ends; with --stay it stays open (the home-memory benchmark reads its
// resident memory a while after the launch, then ends it).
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
public:
    explicit FirstFrame(bool stay) : stay_(stay) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // Once the paint event has been handled, i.e. the frame is drawn.
            QTimer::singleShot(0, this, [this] {
                const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::system_clock::now().time_since_epoch());
                std::printf("first-frame %lld\n", static_cast<long long>(now.count()));
                std::fflush(stdout);
                if (!stay_)
                    QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool stay_;
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    bool withLabel = false;
    bool stay = false;
    for (int i = 1; i < argc; ++i) {
        withLabel = withLabel || std::strcmp(argv[i], "--label") == 0;
        stay = stay || std::strcmp(argv[i], "--stay") == 0;
    }
    QApplication app(argc, argv);
    QWidget window;
    FirstFrame reporter(stay);
    window.installEventFilter(&reporter);
    if (withLabel) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Welcome"), &window), 0, Qt::AlignCenter);
    }
    window.resize(390, 844);
    window.show();
    return QApplication::exec();
}
