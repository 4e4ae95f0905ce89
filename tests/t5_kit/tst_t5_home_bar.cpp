// The template-5 home bar, wallet card and marquee row: what the bar holds logged out and logged
// in, the sizes it takes from the screen's width, the forms its buttons open, and the colours the
// card and the row keep from their themes.

#include "../kit/kit_fixture.h"
#include "engine/localization.h"
#include "kit/form_field.h"
#include "template5_app/components/home/t5_amount_card.h"
#include "template5_app/components/home/t5_home_app_bar.h"
#include "template5_app/components/home/t5_login_widget.h"
#include "template5_app/components/home/t5_marquee_row.h"
#include "template5_app/components/home/t5_register_widget.h"
#include "template5_app/t5_dialog/dialog_full.h"
#include "util/theme/t5_theme_manager.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace kit_tests;

class TstT5HomeBar : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;
    engine::Navigator* nav = nullptr;
    int drawerOpened = 0;

    // A home page stand-in on "/" with the bar at its top.
    T5HomeAppBar* openBar(QSize window = {390, 844})
    {
        nav = openWindow(*app, window);
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        auto* bar = new T5HomeAppBar([this] { ++drawerOpened; });
        column->addWidget(bar);
        column->addWidget(new T5MarqueeRow);
        column->addStretch(1);
        nav->replace(nav->current(), page, QStringLiteral("/"));
        QTest::qWaitFor([bar] { return bar->isVisible(); });
        return bar;
    }

private slots:
    void init()
    {
        app = std::make_unique<test_support::AppFixture>();
        useLayout(AppVersion::t5);
        drawerOpened = 0;
        SiteInfo site;
        site.currency = QStringLiteral("MYR");
        site.referralDefaultCode = QStringLiteral("SITE1");
        AuthManager::instance().setSiteInfo(site);
    }
    void cleanup()
    {
        app.reset();
        kit::resetLayoutKitForTesting();
    }

    void sizesFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("button");
        QTest::addColumn<int>("label");
        QTest::newRow("phone") << 390 << QSize(73, 27) << 12;
        QTest::newRow("500") << 500 << QSize(73, 27) << 12;
        QTest::newRow("501") << 501 << QSize(90, 30) << 14;
        QTest::newRow("tablet") << 1024 << QSize(90, 30) << 14;
    }
    void sizesFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(QSize, button);
        QFETCH(int, label);
        // Built at another width first: the bar follows a rotation.
        T5HomeAppBar* bar = openBar({width > 500 ? 390 : 1024, 768});
        nav->resize(width, 768);
        QTRY_COMPARE(bar->loginButton()->size(), button);
        QCOMPARE(bar->loginButton()->font().pixelSize(), label);
        QCOMPARE(bar->height(), T5HomeAppBar::preferredHeight);
    }

    void loggedOutTheButtonsOpenTheForms()
    {
        T5HomeAppBar* bar = openBar();
        QVERIFY(!bar->amountCard());
        QVERIFY(bar->findChildren<QLineEdit*>().isEmpty());
        QVERIFY(bar->registerButton());
        QTest::mouseClick(bar->loginButton(), Qt::LeftButton);
        QCOMPARE(app->routeNames(), (QStringList{"/", "<modal>"}));
        QVERIFY(qobject_cast<T5LoginWidget*>(app->onTop<DialogFull>()->content()));
        nav->current()->close();
        QTest::mouseClick(bar->registerButton(), Qt::LeftButton);
        auto* signUp = qobject_cast<T5RegisterWidget*>(app->onTop<DialogFull>()->content());
        QVERIFY(signUp);
        QVERIFY(!signUp->code());
        QTRY_COMPARE(signUp->codeField()->text(), QStringLiteral("SITE1"));
    }

    void theBuildMayHideTheSignUpButton()
    {
        AuthManager::instance().app().showRegisterBtn = false;
        T5HomeAppBar* bar = openBar();
        QVERIFY(bar->loginButton());
        QVERIFY(!bar->registerButton());
    }

    void theMenuOpensTheDrawer()
    {
        T5HomeAppBar* bar = openBar();
        QTest::mouseClick(bar->menuButton(), Qt::LeftButton);
        QCOMPARE(drawerOpened, 1);
    }

    // Logged in, the card stands where the buttons were; each session gets a card of its own (its
    // start installs the reaction to a forced log-out), and a log-out brings the buttons back.
    void theCardFollowsTheSession()
    {
        T5HomeAppBar* bar = openBar();
        test_support::logIn();
        QTRY_VERIFY(bar->amountCard());
        QPointer<T5AmountCard> first = bar->amountCard();
        QVERIFY(!bar->loginButton());
        QVERIFY(!first->giftButton());
        QVERIFY(!first->depositButton());
        QTRY_VERIFY(first->reconnectLink()->isVisible());
        AuthManager::instance().setBalance(1000.0);
        QCOMPARE(first->balanceText(), QStringLiteral("MYR 1,000"));
        QVERIFY(!first->reconnectLink()->isVisible());
        // A rotation keeps the card and its state.
        nav->resize(820, 1180);
        QTRY_COMPARE(bar->sizes().buttonWidth, 90);
        QCOMPARE(bar->amountCard(), first.data());
        AuthManager::instance().logout();
        QTRY_VERIFY(bar->loginButton());
        QVERIFY(!bar->amountCard());
        QTRY_VERIFY(!first);
        test_support::logIn();
        QTRY_VERIFY(bar->amountCard());
    }

    void marqueeRowShowsThePlaceholderInTheThemesColours()
    {
        for (const T5AppTheme* theme : t5AllThemes()) {
            T5ThemeManager::instance().setCurrentTheme(*theme);
            AuthManager::instance().setMarqueeText(QString());
            T5MarqueeRow row;
            row.resize(390, 30);
            QCOMPARE(row.shownText(), i18n("marqueePlaceholder"));
            QImage face(row.size(), QImage::Format_ARGB32);
            row.render(&face);
            QCOMPARE(QColor(face.pixel(2, 2)), theme->marqueeColor);
        }
        T5ThemeManager::instance().clearForTesting();
    }
};

QTEST_MAIN(TstT5HomeBar)
#include "tst_t5_home_bar.moc"
