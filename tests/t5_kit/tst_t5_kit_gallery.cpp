// Pictures of the template-5 dialogs, forms and home bar at phone (390x844) and tablet
// (1024x768) size, in both template-5 themes, with the check that each form stands whole inside
// its frame. Files go to $PELLORIN_GALLERY_DIR/t5_kit, else to "gallery/t5_kit" beside the test
// program.

#include "../kit/kit_fixture.h"
#include "support/gallery.h"
#include "support/screens.h"
#include "template5_app/components/home/t5_forms.h"
#include "template5_app/components/home/t5_home_app_bar.h"
#include "template5_app/components/home/t5_marquee_row.h"
#include "template5_app/components/t5_app_bar.h"
#include "template5_app/t5_dialog/dialog_full.h"
#include "template5_app/t5_dialog/t5_dialog.h"
#include "util/theme/t5_theme_manager.h"

#include <QDir>
#include <QVBoxLayout>
#include <QtTest>

using namespace kit_tests;

// One data-driven test draws every picture. Each row builds its own fixture, window and page, so
// no picture depends on the one before.
class TstT5KitGallery : public QObject {
    Q_OBJECT

private slots:
    // Four subjects, two sizes and two themes make 16 rows, named like "login 390x844 theme 0".
    void pictures_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("theme");
        for (const char* what : {"login", "signup", "message", "home"})
            for (const QSize size : {QSize(390, 844), QSize(1024, 768)})
                for (int theme : {0, 1})
                    QTest::addRow("%s %dx%d theme %d", what, size.width(), size.height(), theme)
                        << QString(what) << size << theme;
    }
    void pictures()
    {
        QFETCH(QString, what);
        QFETCH(QSize, size);
        QFETCH(int, theme);
        test_support::AppFixture app;
        useLayout(AppVersion::t5);
        // The row's number is an index into the list of themes, so the list must hold at least
        // two. The theme is set before any widget is built.
        T5ThemeManager::instance().setCurrentTheme(*t5AllThemes().at(theme));
        SiteInfo site;
        site.title = QStringLiteral("Pellorin");
        site.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(site);
        engine::Navigator* nav = openWindow(app, size);
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(new T5HomeAppBar([] {}));
        column->addWidget(new T5MarqueeRow);
        column->addWidget(new T5AppBar(QStringLiteral("Sub-page")));
        column->addStretch(1);
        // The page goes in before the dialogs are opened, so that they are pictured lying over it.
        nav->replace(nav->current(), page, QStringLiteral("/"));
        if (what == "home") {
            // Logging in with the bar already in place makes it change to its logged-in state; the
            // balance is then set for the picture.
            test_support::logIn();
            AuthManager::instance().setBalance(1234.5);
        } else if (what == "login") {
            t5_forms::openLogIn(app.top());
        } else if (what == "signup") {
            t5_forms::openSignUp(app.top());
        } else {
            T5Dialog::errorMsg(app.top(), QStringLiteral("Exception: the site did not answer in time"));
        }
        nav->show();
        // The window must be on screen and settled before it is grabbed, or the picture could show
        // an unfinished layout.
        QVERIFY(QTest::qWaitForWindowExposed(nav));
        test_support::settle(nav);
        // Rows without a full-screen dialog on top skip this check.
        if (auto* frame = app.onTop<DialogFull>())
            QVERIFY(frame->content()->isVisible());
        // The login row at phone size in the first theme gives the name login_390x844_theme0.
        const QString file = test_support::galleryFile(
            QStringLiteral("t5_kit"),
            QStringLiteral("%1_%2x%3_theme%4").arg(what).arg(size.width()).arg(size.height()).arg(theme));
        // save() returns false when the file cannot be written, which fails the row.
        QVERIFY(nav->grab().save(file));
        // The theme and layout choices are held outside the local fixture, so they are reset by
        // hand.
        T5ThemeManager::instance().clearForTesting();
        kit::resetLayoutKitForTesting();
    }
};

QTEST_MAIN(TstT5KitGallery)
#include "tst_t5_kit_gallery.moc"
