// Pictures of the log-in and sign-up dialogs over an empty page at phone (390x844) and tablet
// (1024x768) size, written as PNG files so they can be looked at, plus the pixels that say the
// dialogs are drawn as designed (the buttons' fills, the flags, the dimmed page around the frame).
//
// Files go to $PELLORIN_GALLERY_DIR, else to "gallery/session" beside the test program.

#include "session_fixture.h"

#include "kit/widgets/gradient_button.h"
#include "malaysia_app/widget/login_dialog.h"
#include "malaysia_app/widget/register_dialog.h"
#include "util/theme/theme_manager.h"

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QAbstractScrollArea>
#include <QSignalSpy>

using namespace session_tests;

namespace {

QString galleryDir()
{
    QString dir = qEnvironmentVariable("PELLORIN_GALLERY_DIR");
    if (dir.isEmpty())
        dir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("gallery"));
    dir = QDir(dir).filePath(QStringLiteral("session"));
    QDir().mkpath(dir);
    return dir;
}

const QColor pageColour(0x3A, 0x6E, 0xA5);

class Page : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), pageColour); }
};

QString sizeName(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

}  // namespace

class TstSessionGallery : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test_support::AppFixture> app;

private slots:
    void init()
    {
        app = std::make_unique<test_support::AppFixture>();
        app->doubles.secureStore->values = {{"acc", "demo"}, {"pwd", "secret"}};
    }
    void cleanup() { app.reset(); }

    void dialogs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        for (const char* kind : {"login", "register", "register_errors", "register_from_home", "login_errors"})
            for (QSize size : {QSize(390, 844), QSize(1024, 768)})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(kind), sizeName(size))))
                    << QString::fromLatin1(kind) << size;
    }
    void dialogs()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        engine::Navigator nav;
        engine::Navigator::setRoot(&nav);
        nav.resize(size);
        nav.openPage(new Page, QStringLiteral("/"));
        nav.show();

        QWidget* body = nullptr;
        if (kind.startsWith(QLatin1String("register"))) {
            // From the home page's link the frame is the narrow one, with the link's code.
            const bool fromHome = kind == QLatin1String("register_from_home");
            engine::Route* route =
                RegisterDialog::open(&nav, fromHome ? std::optional<QString>(QStringLiteral("FRIEND8")) : std::nullopt,
                                     fromHome ? RegisterDialog::kWidthFromHome : RegisterDialog::kWidthFromLogin);
            auto* d = route->content()->findChild<RegisterDialog*>();
            QVERIFY(d);
            if (kind == QLatin1String("register")) {
                d->field(RegisterDialog::Account)->setText(QStringLiteral("newbie"));
                d->field(RegisterDialog::Password)->setText(QStringLiteral("Pw~1"));
            } else if (kind == QLatin1String("register_errors")) {
                d->submit();
                QCOMPARE(d->errorOf(RegisterDialog::Account), i18n("accControllerChekNull"));
            }
            body = d;
        } else {
            engine::Route* route = LoginDialog::open(&nav);
            auto* d = route->content()->findChild<LoginDialog*>();
            QVERIFY(d);
            if (!d->rememberedRead())
                QVERIFY(QSignalSpy(d, &LoginDialog::rememberedLoaded).wait(5000));
            if (kind == QLatin1String("login_errors")) {
                d->accountField()->clear();
                d->passwordField()->clear();
                d->submit();
                QCOMPARE(d->accountError(), i18n("accEmptyWarning"));
            }
            body = d;
        }
        // The frame fits its panel to the body (messages under the fields included): nothing
        // scrolls while the window is tall enough.
        auto* scroll = body->parentWidget() ? qobject_cast<QAbstractScrollArea*>(
                                                  body->parentWidget()->parentWidget()->parentWidget())
                                            : nullptr;
        QVERIFY(scroll);
        if (size.height() > 800)
            QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
        QCoreApplication::processEvents();
        // When it scrolls (the sign-up form with its messages on a short window), a phone's thin
        // bar, not the desktop's grey one with arrow buttons.
        if (scroll->verticalScrollBar()->isVisible())
            QVERIFY2(scroll->verticalScrollBar()->width() <= 8, qPrintable(QString::number(scroll->verticalScrollBar()->width())));
        const QImage image = nav.grab().toImage();
        QVERIFY(image.save(QDir(galleryDir()).filePath(QStringLiteral("%1_%2.png").arg(kind, sizeName(size)))));

        // The page around the frame is dimmed, not covered.
        const QColor corner = image.pixelColor(2, image.height() - 3);
        QVERIFY2(corner.blue() < pageColour.blue() && corner.blue() > 40, qPrintable(corner.name()));
        // The body lies inside the window and the frame's width cap holds (500 at most).
        const QRect bodyRect(body->mapTo(&nav, QPoint(0, 0)), body->size());
        QVERIFY2(QRect(QPoint(0, 0), size).contains(bodyRect.topLeft()), qPrintable(QString::number(bodyRect.x())));
        QVERIFY(bodyRect.width() <= 500);
        QVERIFY(bodyRect.width() > 200);

        // The green button is drawn where it stands.
        kit::GradientButton* button = kind.startsWith(QLatin1String("register")) ? static_cast<RegisterDialog*>(body)->registerButton()
                                                                 : static_cast<LoginDialog*>(body)->loginButton();
        // (Unless the frame's body has scrolled it out of sight.)
        const QPoint onButton(button->width() / 4, button->height() / 2);
        if (button->isVisibleTo(&nav) && button->visibleRegion().contains(onButton)) {
            const QPoint centre = button->mapTo(&nav, onButton);
            const QColor fill = image.pixelColor(centre);
            QVERIFY2(fill.green() > fill.red() && fill.green() > fill.blue(), qPrintable(fill.name()));
        }
        engine::Navigator::setRoot(nullptr);
    }

    void loginButtons()
    {
        QWidget strip;
        strip.resize(220, 80);
        QPalette palette = strip.palette();
        palette.setColor(QPalette::Window, QColor(0x30, 0x29, 0x46));
        strip.setPalette(palette);
        strip.setAutoFillBackground(true);
        auto* big = new LoginButton(&strip);
        big->move(10, 9);
        auto* small = new SmallLoginButton(&strip);
        small->move(110, 26);
        QCOMPARE(big->size(), QSize(80, 62));
        QCOMPARE(small->size(), QSize(90, 28));
        const QImage image = strip.grab().toImage();
        QVERIFY(image.save(QDir(galleryDir()).filePath(QStringLiteral("login_buttons.png"))));
        // The slanted right edge: at the top the box ends 12 units before it does at the bottom.
        const QColor background(0x30, 0x29, 0x46);
        QCOMPARE(image.pixelColor(10 + 80 - 6, 9 + 1), background);
        QVERIFY(image.pixelColor(10 + 80 - 6, 9 + 60) != background);
        // The small button's gradient: its top and middle rows differ.
        QVERIFY(image.pixelColor(112, 27) != image.pixelColor(112, 40));
    }
};

QTEST_MAIN(TstSessionGallery)
#include "tst_session_gallery.moc"
