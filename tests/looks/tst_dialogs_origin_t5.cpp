// Every dialog and form of the default and template-5 layouts at a phone's size (390x844) in the
// two longest languages, Malay and Vietnamese, against the demo site: no text of the client's may
// be cut, elided, broken inside a word or covered, and no control may lie under another widget
// (tests/support/text_faults). Besides, the filter chips of the record pages, which paint their
// own titles, must hold their title in the font they draw it in, and every label's text must
// stand out from the ground it lies on.
//
// The deposit forms, the withdrawal, the transfer settings and the drawers' pickers are the screen
// tour's, in these languages too; here are the states of the pages that are forms of their own
// (the account binding's further contacts, the withdrawal's new bank account and its banks). A row
// is a layout, a screen and a language; the rows of one layout and language walk one window (the
// log-in and sign-up forms first, then one log-in), as the tour does.

#include "tour.h"

#include "component/activity/promo_detail_card.h"
#include "component/activity/promo_join_list_dialog.h"
#include "component/game_point_center/game_point_add_bank_widget.h"
#include "component/login_jp/login_jackpot_view.h"
#include "component/origin_palette.h"
#include "dialog/change_pwd_dialog.h"
#include "dialog/contactus_dialog.h"
#include "dialog/daily_login_award_dialog.h"
#include "dialog/err_msg_dialog.h"
#include "dialog/feedback_dialog.h"
#include "dialog/forward_hint_dialog.h"
#include "dialog/mail_content_dialog.h"
#include "dialog/origin_layout_kit.h"
#include "dialog/popup_dialog.h"
#include "dialog/success_dialog.h"
#include "dialog/update_dialog.h"
#include "flows/add_bank_card.h"
#include "flows/money/profile_view.h"
#include "flows/promotions.h"
#include "flows/records/record_frame.h"
#include "kit/choice_picker.h"
#include "kit/records/record_filter.h"
#include "pages/game_point_center/withdraw_points_page.h"
#include "pages/origin_page_table.h"
#include "support/contrast.h"
#include "support/demo_site.h"
#include "template5_app/components/home/t5_login_widget.h"
#include "template5_app/components/home/t5_register_widget.h"
#include "template5_app/components/setting/t5_change_pwd.h"
#include "template5_app/page/t5_routes.h"
#include "template5_app/t5_dialog/t5_dialog.h"
#include "util/theme/theme_manager.h"
#include "util/type_util.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using namespace looks_tour;
using default_routes::Page;

namespace {

// What lies over a control on purpose: the arrow buttons over the ends of a hall's provider row,
// and the site's floating buttons over the page (the home page under a dialog shows both).
bool coverByDesign(const QWidget*, const QWidget* cover)
{
    return within(cover, "AnimatedGmRow") || cover->objectName() == QLatin1String("siteFloatColumn");
}

// The filter panel of a record page lies over its list on a backdrop, as the page's description
// asks: the texts of the list under it are covered on purpose.
bool underFilterPanel(const TextFault& fault)
{
    return fault.kind == TextFault::Kind::Covered && fault.where.contains(QLatin1String("#emptyView"));
}

// How a screen is opened on a walk: the widget to read, nullptr (with `why` said) when it did not
// open.
using Open = std::function<QWidget*(Walk& walk, QString& why)>;

struct Screen {
    QString name;
    Open open;
};

engine::Route* openHomeRoute(engine::Navigator* nav)
{
    return nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
}

const Layout kOrigin{.name = QStringLiteral("origin"),
                     .version = AppVersion::origin,
                     .openHome = openHomeRoute,
                     .options = {.rowEllipsisAllowed = rowEllipsisByDesign, .underAllowed = coverByDesign},
                     .pending = {}};
const Layout kT5{.name = QStringLiteral("t5"),
                 .version = AppVersion::t5,
                 .openHome = openHomeRoute,
                 .options = {.rowEllipsisAllowed = rowEllipsisByDesign, .underAllowed = coverByDesign},
                 .pending = {}};

// A dialog `open` opens over the home page of the logged-in player.
Open over(std::function<engine::Route*(QWidget* home)> open)
{
    return [open](Walk& walk, QString& why) -> QWidget* {
        QWidget* home = walk.home();
        if (!home) {
            why = QStringLiteral("no home page");
            return nullptr;
        }
        if (!open(home)) {
            why = QStringLiteral("nothing opened");
            return nullptr;
        }
        return topOf(walk.nav());
    };
}

// A page of the layout's route table (`make`) pushed over the home page.
Open pushed(std::function<QWidget*(Page)> make, Page which)
{
    return [make, which](Walk& walk, QString& why) -> QWidget* {
        if (!walk.home()) {
            why = QStringLiteral("no home page");
            return nullptr;
        }
        walk.nav()->openPage(make(which));
        return topOf(walk.nav());
    };
}

// A record page with the chips of its first filter button unfolded.
Open filterChips(std::function<QWidget*(Page)> make, Page which)
{
    return [make, which](Walk& walk, QString& why) -> QWidget* {
        QWidget* shown = pushed(make, which)(walk, why);
        auto* frame = shown ? shown->findChild<kit::RecordFrame*>() : nullptr;
        if (!frame) {
            why = QStringLiteral("no record frame");
            return nullptr;
        }
        // The chips are the platforms the site offers: they come with the page.
        quiet(walk.nav());
        if (!frame->fetch().filter().panel().isOpen())
            frame->tapKindButton();
        return shown;
    };
}

// The account-binding form once it has its profile, scrolled to its end; with the further
// contacts unfolded when `others`.
Open profileForm(Open open, bool others)
{
    return [open, others](Walk& walk, QString& why) -> QWidget* {
        QWidget* shown = open(walk, why);
        auto* view = shown ? qobject_cast<kit::ProfileView*>(walk.nav()->current()->content()) : nullptr;
        if (!view || !QTest::qWaitFor([view] { return view->form().loaded(); }, 10000)) {
            why = QStringLiteral("no profile");
            return nullptr;
        }
        if (others)
            view->openOther();
        quiet(walk.nav());
        for (auto* area : shown->findChildren<QScrollArea*>())
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        return shown;
    };
}

// The withdrawal page with its card for a new bank account unfolded.
Open newBankAccount(std::function<QWidget*(Page)> make)
{
    return [make](Walk& walk, QString& why) -> QWidget* {
        QWidget* shown = pushed(make, Page::withdrawPoints)(walk, why);
        auto* page = shown ? qobject_cast<WithdrawPointsPage*>(walk.nav()->current()->content()) : nullptr;
        if (page)
            quiet(walk.nav());
        if (!page || !page->addBank()) {
            why = QStringLiteral("no card for a new bank account");
            return nullptr;
        }
        page->addBank()->tapCard();
        quiet(walk.nav());
        for (auto* area : shown->findChildren<QScrollArea*>())
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        return shown;
    };
}

// The picker of banks the withdrawal's new bank account offers.
Open bankPicker(std::function<QWidget*(Page)> make)
{
    return [make](Walk& walk, QString& why) -> QWidget* {
        if (!newBankAccount(make)(walk, why))
            return nullptr;
        auto* page = qobject_cast<WithdrawPointsPage*>(walk.nav()->current()->content());
        kit::ChoiceBox* banks = page->addBank()->bankDropDown();
        if (!banks || !banks->open()) {
            why = QStringLiteral("no list of banks");
            return nullptr;
        }
        return topOf(walk.nav());
    };
}

// A promotion of the demo site: the daily log-in bonus, or one that is not.
std::optional<Promotion> promotion(bool daily)
{
    const std::optional<QList<Promotion>> all = test_await::awaitTask(HttpConnect::instance().promotionList());
    for (const Promotion& p : all.value_or(QList<Promotion>()))
        if (kit::isDailyBonus(p) == daily)
            return p;
    return std::nullopt;
}

// A promotion's own dialog over the home page: the daily log-in bonus's, or another's details.
Open promotionDialog(bool daily)
{
    return [daily](Walk& walk, QString& why) -> QWidget* {
        if (!walk.home()) {
            why = QStringLiteral("no home page");
            return nullptr;
        }
        const std::optional<Promotion> shown = promotion(daily);
        if (!shown) {
            why = QStringLiteral("no such promotion on the site");
            return nullptr;
        }
        if (daily)
            DailyLoginAwardDialog::show(walk.home(), *shown);
        else
            PromoDetailCard::show(walk.home(), *shown);
        return topOf(walk.nav());
    };
}

// The site's pop-up announcements, as the first home page of a process shows them.
QWidget* announcements(Walk& walk, QString& why)
{
    if (!walk.home()) {
        why = QStringLiteral("no home page");
        return nullptr;
    }
    const QList<PopupAnnouncement> list = test_await::awaitTask(HttpConnect::instance().popupList());
    if (list.isEmpty() || !PopupDialog::show(walk.home(), list)) {
        why = QStringLiteral("no announcement");
        return nullptr;
    }
    return topOf(walk.nav());
}

// The winners of the first jackpot of the log-in page's panel.
QWidget* jackpotWinners(Walk& walk, QString& why)
{
    if (!walk.home()) {
        why = QStringLiteral("no home page");
        return nullptr;
    }
    const QList<LoginJackpotView::Block>& blocks = LoginJackpotView::blocks();
    if (blocks.isEmpty() || blocks.first().details.isEmpty()) {
        why = QStringLiteral("no jackpot");
        return nullptr;
    }
    auto* panel = new LoginJackpotView;
    walk.nav()->openPage(panel);
    quiet(walk.nav());
    panel->openWinners(blocks.first().details.first());
    return topOf(walk.nav());
}

// The dialogs and forms both layouts show, as the layout's route table (`make`) makes its pages.
QList<Screen> shared(std::function<QWidget*(Page)> make)
{
    return {
        {QStringLiteral("message"),
         over([](QWidget* h) { return kit::layoutKit().message(h, i18n("noLoginWarning"), {}); })},
        {QStringLiteral("message_titled"),
         over([](QWidget* h) {
             return kit::layoutKit().message(h, i18n("cleanCacheFinTitle"), {.title = i18n("cleanCacheTitle")});
         })},
        {QStringLiteral("session_expired"), over([](QWidget* h) { return kit::layoutKit().sessionExpired(h); })},
        {QStringLiteral("ask_log_in"), over([](QWidget* h) { return kit::layoutKit().askToLogIn(h); })},
        {QStringLiteral("transfer_amount"),
         over([](QWidget* h) {
             Game game;
             game.title = QStringLiteral("Tiger Night");
             return origin_layout::openTransferAmount(h, game);
         })},
        {QStringLiteral("forward_hint"),
         over([](QWidget* h) {
             return ForwardHintDialog::show(h, type_util::getReloadHintText(GameMaker::mega888), i18n("b2bHintTitle"),
                                            QStringLiteral("https://example.invalid/game"));
         })},
        {QStringLiteral("success"), over([](QWidget* h) { return SuccessDialog::show(h, i18n("fbSuccessContent")); })},
        {QStringLiteral("update"), over([](QWidget* h) { return UpdateDialog::show(h); })},
        {QStringLiteral("announcements"), announcements},
        {QStringLiteral("mail_content"),
         over([](QWidget* h) { return MailContentDialog::show(h, std::nullopt, i18n("mailTitle")); })},
        {QStringLiteral("feedback"), over([](QWidget* h) { return FeedbackDialog::show(h); })},
        {QStringLiteral("contact"), over([](QWidget* h) { return ContactusDialog::show(h); })},
        {QStringLiteral("daily_award"), promotionDialog(true)},
        {QStringLiteral("promotion_detail"), promotionDialog(false)},
        {QStringLiteral("promotion_records"), over([](QWidget* h) { return PromotionJoinListDialog::show(h); })},
        {QStringLiteral("jackpot_winners"), jackpotWinners},
        {QStringLiteral("account_binding"), profileForm(pushed(make, Page::accountBinding), false)},
        {QStringLiteral("account_binding_others"), profileForm(pushed(make, Page::accountBinding), true)},
        {QStringLiteral("new_bank_account"), newBankAccount(make)},
        {QStringLiteral("bank_picker"), bankPicker(make)},
        {QStringLiteral("red_packet"), pushed(make, Page::redPacket)},
        {QStringLiteral("bet_filter"), filterChips(make, Page::betRecord)},
        {QStringLiteral("transaction_filter"), filterChips(make, Page::transRecord)},
        {QStringLiteral("order_filter"), filterChips(make, Page::pointRecord)},
    };
}

// The log-in and sign-up forms come first on a walk: they are read before the player logs in.
QList<Screen> originScreens()
{
    const auto named = [](const QString& route) -> Open {
        return [route](Walk& walk, QString&) {
            walk.nav()->openNamed(route);
            return topOf(walk.nav());
        };
    };
    QList<Screen> screens{
        {QStringLiteral("login"), named(QStringLiteral("/login"))},
        {QStringLiteral("register"), named(QStringLiteral("/register"))},
        {QStringLiteral("err_msg"), over([](QWidget* h) { return ErrMsgDialog::show(h, i18n("accEmptyWarning")); })},
        {QStringLiteral("change_password"), over([](QWidget* h) { return origin_dialog::ChangePwdDialog::show(h); })},
    };
    return screens + shared(&origin_pages::makePage);
}

// The form a start route opens over the home page, with what opened over it closed.
template <typename Form>
Open t5Form(QString route)
{
    return [route](Walk& walk, QString& why) -> QWidget* {
        engine::Navigator* nav = walk.nav();
        nav->pushNamedAndRemoveUntil(route, engine::routes::none());
        quiet(nav);
        if (!QTest::qWaitFor([nav] { return routeShowing<Form>(nav) != nullptr; }, 10000)) {
            why = QStringLiteral("the form did not open");
            return nullptr;
        }
        closeOver(nav, routeShowing<Form>(nav));
        return topOf(nav);
    };
}

QList<Screen> t5Screens()
{
    QList<Screen> screens{
        {QStringLiteral("login"), t5Form<T5LoginWidget>(QStringLiteral("/login"))},
        {QStringLiteral("register"), t5Form<T5RegisterWidget>(QStringLiteral("/register"))},
        {QStringLiteral("t5_message"),
         over([](QWidget* h) { return T5Dialog::msg(h, i18n("fbSuccessContent"), i18n("fbSuccessTitle")); })},
        {QStringLiteral("t5_error"), over([](QWidget* h) { return T5Dialog::errorMsg(h, i18n("accEmptyWarning")); })},
        {QStringLiteral("change_password"), over([](QWidget* h) { return T5ChangePwd::show(h); })},
        {QStringLiteral("contacts_sheet"), over([](QWidget* h) { return T5Dialog::bottomSheet(h); })},
    };
    return screens + shared(&t5_routes::makePage);
}

struct Walked {
    const Layout* layout;
    QList<Screen> screens;
};

const QList<Walked>& layouts()
{
    static const QList<Walked> all{{&kOrigin, originScreens()}, {&kT5, t5Screens()}};
    return all;
}

// The chips inside `root` whose title does not fit inside them in the font they draw it in.
QStringList cutChips(QWidget* root)
{
    QStringList cut;
    for (auto* chip : root->findChildren<kit::FilterChipButton*>()) {
        if (!chip->isVisible())
            continue;
        const qreal room = chip->width() - 2 * (chip->look().padding + chip->look().sideMargin);
        const qreal needs = QFontMetricsF(chip->font()).horizontalAdvance(chip->text());
        // No slack: the chip's painter cuts a title any fraction of a pixel too wide.
        if (needs > room)
            cut.append(QStringLiteral("chip \"%1\" needs %2 px, has %3").arg(chip->text()).arg(needs).arg(room));
    }
    return cut;
}

// Texts the screens' descriptions colour so on purpose: the account binding's hint lines in red on
// the theme's content grey, the new bank account's white texts on its white veil, the template-5
// forms' headings in the theme's second colour (red) on the dialog's ground, and the balance in
// the default theme's amount yellow on template-5's white balance panel.
bool faintByDesign(const QLabel* label, const QColor& ink)
{
    const bool t5Form = within(label, "T5LoginWidget") || within(label, "T5RegisterWidget") || within(label, "T5ChangePwd");
    return (within(label, "kit::ProfileView") && ink == QColor::fromRgba(origin_palette::pointError)) ||
           (within(label, "kit::AddBankCard") && ink == QColor(Qt::white)) ||
           (t5Form && ink == T5ThemeManager::instance().secondaryColor()) ||
           (within(label, "BalancePanel") && ink == ThemeManager::instance().amtAmtColor());
}

// The labels inside `root` whose text hardly stands out from the ground it lies on (the colour most
// of the top and foot of what shows of the label has in `shot`, the window's picture): under 3:1,
// what the guidelines ask of large text.
QStringList faintTexts(QWidget* root, const QImage& shot, QWidget* window)
{
    QStringList faint;
    for (auto* label : root->findChildren<QLabel*>()) {
        const QColor ink = label->palette().color(label->foregroundRole());
        if (!label->isVisible() || label->text().trimmed().isEmpty() || label->visibleRegion().isEmpty() ||
            faintByDesign(label, ink))
            continue;
        // What shows of it (a row at the foot of a list shows its top only).
        const QColor ground = test_support::groundUnder(label, shot, window);
        if (!ground.isValid())
            continue;
        const qreal ratio = test_support::contrastRatio(ink, ground);
        if (ratio < 3)
            faint.append(QStringLiteral("faint \"%1\" at %2: %3 on %4, %5:1")
                             .arg(label->text(), test_support::widgetPath(label, root), ink.name(), ground.name())
                             .arg(ratio, 0, 'f', 1));
    }
    return faint;
}

}  // namespace

class TstDialogsOriginT5 : public QObject {
    Q_OBJECT

    test_support::DemoSite site;
    std::unique_ptr<Walk> walk;

private slots:
    void initTestCase()
    {
        test_doubles::installAll();
        test_support::startForProgram(site);
    }

    void cleanupTestCase() { endWalks(walk, site); }

    void screens_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("language");
        for (const Walked& walked : layouts())
            for (const QString& language : {QStringLiteral("ms_MY"), QStringLiteral("vi")})
                for (const Screen& screen : walked.screens)
                    QTest::addRow("%s %s %s", qPrintable(walked.layout->name), qPrintable(screen.name),
                                  qPrintable(language))
                        << walked.layout->name << screen.name << language;
    }
    void screens()
    {
        QFETCH(QString, layout);
        QFETCH(QString, screen);
        QFETCH(QString, language);
        const Walked* walked = nullptr;
        for (const Walked& w : layouts())
            if (w.layout->name == layout)
                walked = &w;
        QVERIFY(walked);
        const Screen* shown = nullptr;
        for (const Screen& s : walked->screens)
            if (s.name == screen)
                shown = &s;
        QVERIFY(shown);

        const QSize size(390, 844);
        if (!walk || !walk->matches(layout, language, size)) {
            walk.reset();
            walk = std::make_unique<Walk>(*walked->layout, site.origin(), language, size);
        }
        QVERIFY(walk->ready());
        walk->back();

        QString why;
        QWidget* root = shown->open(*walk, why);
        QVERIFY2(root, qPrintable(why));
        quiet(walk->nav());
        const QImage shot = walk->nav()->grab().toImage();
        shot.save(test_support::screensFolder().filePath(QStringLiteral("looks/dialogs_%1_%2_%3.png").arg(layout, screen, language)));
        QStringList faults = cutChips(root) + faintTexts(root, shot, walk->nav());
        for (const TextFault& fault : test_support::textFaults(root, walked->layout->options))
            if (!underFilterPanel(fault))
                faults.append(test_support::describe(fault));
        walk->back();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstDialogsOriginT5)
#include "tst_dialogs_origin_t5.moc"
