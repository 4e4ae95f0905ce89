// The default layout's promotions: the list page (its grid, what a picture opens, the records
// button, the route that plugs it in), the promotion's detail and its join, the player's records
// and their cards, and the daily log-in bonus panel with its sign-in.

#include "support/origin_page_fixture.h"

#include "flows/daily_award_page.h"
#include "kit/widgets/daily_bonus_card.h"
#include "component/activity/promo_detail_card.h"
#include "component/activity/promo_join_list_dialog.h"
#include "component/activity/promo_record_list_item.h"
#include "dialog/daily_login_award_dialog.h"
#include "flows/promotions.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/promotion_card.h"
#include "my_app.h"
#include "pages/promotion_list_page.h"
#include "util/type_util.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>

using namespace page_tests;

namespace {

// Builds a promotion without the site. A key that is missing leaves the member at its default, so
// "no time" and "a time of 0" stay different cases. Keys other than those tested here are ignored.
// The id 7 is what the join and sign-in tests look for as p_id.
Promotion promotionWith(const QJsonObject& fields)
{
    Promotion p;
    p.id = 7;
    p.title = QStringLiteral("Weekly");
    if (fields.contains("type"))
        p.type = fields.value("type").toInteger();
    if (fields.contains("start_time"))
        p.startTime = fields.value("start_time").toInteger();
    if (fields.contains("end_time"))
        p.endTime = fields.value("end_time").toInteger();
    if (fields.contains("distribution_type"))
        p.distributionType = fields.value("distribution_type").toInteger();
    if (fields.contains("images_path"))
        p.imagesPath = fields.value("images_path").toString();
    return p;
}

// The state of the daily bonus as the site sends it: 5 a day, with 50 on day 3 and 70 on day 7.
// allDays is a raw JSON value so that a test can pass null or text that is no number. The default
// null date means that today is not taken yet.
Reply loginInfo(const QJsonValue& allDays, int loginDays, const QJsonValue& loginDate = QJsonValue::Null)
{
    return Reply::envelope(QJsonObject{{"login_date", loginDate},
                                       {"login_days", loginDays},
                                       {"daily_amount", "5"},
                                       {"all_days", allDays},
                                       {"bonus", QJsonArray{QJsonObject{{"days", "3"}, {"amount", "50"}},
                                                            QJsonObject{{"days", "7"}, {"amount", "70"}}}}});
}

// The present day, written by type_util; given to loginInfo() as the log-in date, it marks today's
// bonus as taken.
QString today() { return type_util::intToDayStr(QDateTime::currentSecsSinceEpoch()); }

struct PromoFixture : Fixture {
    // Answers for the normal course of things: two promotions, the second a daily bonus, and a
    // join and a sign-in that succeed. A test replaces one by answering the same path again, which
    // has to happen before the request it is meant for.
    explicit PromoFixture(QSize size = {390, 844}) : Fixture(size)
    {
        site.answer("/Promotion/hall", listOf({promotion(1), promotion(2, {{"type", 5}})}));
        site.answer("/Promotion/loginInfo", loginInfo("7", 2));
        site.answer("/Promotion/apply", Reply::envelope(QJsonValue::Null, 0, "Joined!"));
        site.answer("/Promotion/login", Reply::envelope(QJsonValue::Null, 0, "Signed in"));
    }

    // Returns null if the list has not reported loaded within the spy's default 5 seconds. A
    // refused or unreadable answer reports loaded too, so a page that comes back may have no
    // cards.
    PromotionListPage* openList()
    {
        auto* page = open(new PromotionListPage);
        QSignalSpy loaded(page, &PromotionListPage::loaded);
        return loaded.wait() ? page : nullptr;
    }

    // Opens the panel for promotion 7 and waits for its first state. Null means that the dialog
    // did not come on top or that loaded never came, so callers check the result before using it.
    // Another loginInfo answer must be in place before this call if the first state is to show it.
    DailyAwardPage* openAward()
    {
        DailyLoginAwardDialog::show(nav.get(), promotionWith({{"type", 5}}));
        auto* dialog = onTop<DailyLoginAwardDialog>();
        if (!dialog)
            return nullptr;
        QSignalSpy loaded(dialog->view(), &DailyAwardPage::loaded);
        return loaded.wait() ? dialog->view() : nullptr;
    }
};

}  // namespace

// Each test works on a fixture of its own, with a real page or panel in a window and a scripted
// site behind it. Taps are sent as mouse clicks, or by calling the handler directly where the
// button is not the point. What followed is then read from three places: the view on top, the
// message shown and the requests the site has counted.
class TstPromotions : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::shutDown(); }

    // ---- The list page

    void gridColumnsFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        // The expected counts follow from cells of at most 300. Two of them are enough for 600; at
        // 1024 three would cover just 900, so a fourth is needed. At 320 the one cell leaves at
        // least 20 pixels to the space around it.
        QTest::newRow("600 wide: two") << 600 << 2;
        QTest::newRow("320 wide: one") << 320 << 1;
        QTest::newRow("1024 wide: four") << 1024 << 4;
    }
    void gridColumnsFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        PromoFixture f(QSize(width, 800));
        PromotionListPage* page = f.openList();
        QVERIFY(page);
        // The columns are polled because they settle with the layout, which may come after the
        // list has loaded.
        QTRY_COMPARE(page->columns(), columns);
        QCOMPARE(page->cards().size(), 2);
        // Square cells, at most 300 wide.
        kit::PromotionCard* card = page->cards().first();
        QTRY_VERIFY(card->isVisible() && card->width() > 0 && card->width() <= 300);
        // One pixel of difference is allowed for rounding when the width is divided among the
        // columns.
        QVERIFY(qAbs(card->width() - card->height()) <= 1);
    }

    void anEmptyOrUnreadableAnswerShowsTheRecordsButtonAlone_data()
    {
        // Three ways to end up without promotions: a good answer with an empty list, data that is
        // no list, and a refusal by code 3 in a reply of 200. The page must look the same after
        // each.
        QTest::addColumn<Reply>("reply");
        QTest::newRow("empty list") << listOf({});
        QTest::newRow("unreadable") << Reply::json(R"({"code":0,"data":"none"})");
        QTest::newRow("refused") << Reply::envelope(QJsonValue::Null, 3, "No");
    }
    void anEmptyOrUnreadableAnswerShowsTheRecordsButtonAlone()
    {
        QFETCH(Reply, reply);
        PromoFixture f;
        // Takes the place of the fixture's list, and must come before openList() because the page
        // asks for the list when it opens.
        f.site.answer("/Promotion/hall", reply);
        PromotionListPage* page = f.openList();
        QVERIFY(page);
        QVERIFY(page->cards().isEmpty());
        QVERIFY(page->recordsButton()->isVisible());
        QVERIFY(!f.message());  // a failed load is not told
    }

    void aPictureOpensItsPromotion_data()
    {
        // The type alone decides what opens: 5 leads to the daily bonus panel, while another
        // number or no type at all leads to the detail.
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<bool>("daily");
        QTest::newRow("type 5: the daily bonus") << QJsonObject{{"type", 5}} << true;
        QTest::newRow("type 10: the detail") << QJsonObject{{"type", 10}} << false;
        QTest::newRow("no type: the detail") << QJsonObject{} << false;
    }
    void aPictureOpensItsPromotion()
    {
        QFETCH(QJsonObject, extra);
        QFETCH(bool, daily);
        PromoFixture f;
        f.site.answer("/Promotion/hall", listOf({promotion(1, extra)}));
        PromotionListPage* page = f.openList();
        QVERIFY(page);
        QTest::mouseClick(page->cards().first()->picture(), Qt::LeftButton);
        // Waits for either of the two, so that the wrong one fails at once in the comparisons
        // below instead of running into a time-out here.
        QTRY_VERIFY(f.onTop<DailyLoginAwardDialog>() || f.onTop<PromoDetailCard>());
        QCOMPARE(f.onTop<DailyLoginAwardDialog>() != nullptr, daily);
        QCOMPARE(f.onTop<PromoDetailCard>() != nullptr, !daily);
    }

    void joiningDoesNotReloadTheList()
    {
        PromoFixture f;
        PromotionListPage* page = f.openList();
        QVERIFY(page);
        // The first promotion has no type, so this opens the detail and not the daily bonus panel.
        page->openPromotion(page->promotions().first());
        auto* detail = f.onTop<PromoDetailCard>();
        QVERIFY(detail);
        QTest::mouseClick(detail->joinButton(), Qt::LeftButton);
        QTRY_COMPARE(f.message(), std::optional<QString>("Joined!"));
        f.tapOk();
        QTRY_COMPARE(f.onTop<PromotionListPage>(), page);
        // The one request is the load in openList(); neither the join nor the return to the list
        // has added a second.
        QCOMPARE(f.site.count("/Promotion/hall"), 1);
        QCOMPARE(page->cards().size(), 2);
    }

    void theRecordsButtonOpensThePlayersRecords()
    {
        PromoFixture f;
        f.site.answer("/Promotion/view", listOf({QJsonObject{{"id", 4}, {"bonus", "10.00"},
                                                             {"type_text", QJsonObject{{"en", "Deposit"}}},
                                                             {"status_text", QJsonObject{{"en", "Done"}}}}}));
        PromotionListPage* page = f.openList();
        QVERIFY(page);
        QTest::mouseClick(page->recordsButton(), Qt::LeftButton);
        auto* records = f.onTop<PromotionJoinListDialog>();
        QVERIFY(records);
        // The spy is in place before the event loop runs again, so the answer to the records
        // request cannot slip past it.
        QSignalSpy loaded(records, &PromotionJoinListDialog::loaded);
        QVERIFY(loaded.wait());
        QCOMPARE(records->cards().size(), 1);
        QTest::mouseClick(records->backButton(), Qt::LeftButton);
        QTRY_COMPARE(f.onTop<PromotionListPage>(), page);
    }

    // The named route builds the page once a player is logged in (the log-in page stands in
    // otherwise).
    void thePromotionRouteOpensThePage()
    {
        PromoFixture f;
        const engine::PageBuilder builder = MyApp::setRoutes({QStringLiteral("/promotion"), {}});
        // An unknown name would give an empty builder, and calling that would throw; hence the
        // check first.
        QVERIFY(builder);
        // No navigator takes the page over here, so the unique_ptr owns it and deletes it at the
        // end of the test.
        std::unique_ptr<QWidget> page(builder());
        QVERIFY(qobject_cast<PromotionListPage*>(page.get()));
    }

    // ---- The detail and its join

    void detailShowsWhatThePromotionHas_data()
    {
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("join");
        QTest::addColumn<bool>("picture");
        // Both times present give two lines. Type 4 hides them even when a start is set, and a
        // time of 0 counts as missing, which leaves one line in that row. The join button is there
        // unless distribution_type is 0, so a promotion that does not name it can be joined.
        QTest::newRow("both times, a picture")
            << QJsonObject{{"start_time", 1715756400}, {"end_time", 1716361200}, {"images_path", "https://x.example/p.png"}}
            << 2 << true << true;
        QTest::newRow("type 4: no times") << QJsonObject{{"type", 4}, {"start_time", 1715756400}} << 0 << true << false;
        QTest::newRow("a time of 0 is none") << QJsonObject{{"start_time", 0}, {"end_time", 1716361200}} << 1 << true << false;
        QTest::newRow("handed out without joining") << QJsonObject{{"distribution_type", 0}} << 0 << false << false;
        QTest::newRow("an empty picture address") << QJsonObject{{"images_path", ""}} << 0 << true << false;
    }
    void detailShowsWhatThePromotionHas()
    {
        QFETCH(QJsonObject, fields);
        QFETCH(int, times);
        QFETCH(bool, join);
        QFETCH(bool, picture);
        PromoFixture f;
        // The card is built on its own, without a route: what it shows is settled from the
        // promotion in its constructor. A part that is left out has a null pointer, not a hidden
        // widget.
        PromoDetailCard detail(promotionWith(fields));
        QCOMPARE(detail.timeTexts().size(), times);
        QCOMPARE(detail.joinButton() != nullptr, join);
        QCOMPARE(detail.picture() != nullptr, picture);
    }

    void theJoinAnswersOkClosesTheDetail()
    {
        PromoFixture f;
        PromoDetailCard::show(f.nav.get(), promotionWith({}));
        // Closing destroys the detail, so it is held by a QPointer: a plain pointer would dangle
        // and could not tell that the detail has gone.
        QPointer<PromoDetailCard> detail = f.onTop<PromoDetailCard>();
        QVERIFY(detail);
        QTest::mouseClick(detail->joinButton(), Qt::LeftButton);
        QTRY_COMPARE(f.message(), std::optional<QString>("Joined!"));
        QCOMPARE(f.site.requestsTo("/Promotion/apply").first().json().value("p_id").toInt(), 7);
        f.tapOk();
        QTRY_VERIFY(!detail);
        // The OK has taken away both the message and the detail beneath it.
        QVERIFY(!f.message());
    }

    // Faults: a join the site refused with a reply of 200 showed the refusal as if it were the
    // answer, and its OK closed the detail as done; an expired session left the player logged in.
    void aFailedJoinIsShownAndTheDetailStays_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("loggedIn");
        // A refusal is known by its code, 3 here, whether the reply's status is 200 or 500, and
        // its text is shown after "Exception: ". The 401 counts by its status although its code is
        // 0: it has a message of its own and logs the player out.
        QTest::newRow("refused with 200") << Reply::envelope(QJsonValue::Null, 3, "Already joined")
                                          << "Exception: Already joined" << true;
        QTest::newRow("refused with 500") << Reply::json(R"({"code":3,"message":"No"})", 500) << "Exception: No" << true;
        QTest::newRow("expired session") << Reply::json(R"({"code":0})", 401) << i18n("authOutOfDate") << false;
    }
    void aFailedJoinIsShownAndTheDetailStays()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, message);
        QFETCH(bool, loggedIn);
        PromoFixture f;
        f.site.answer("/Promotion/apply", reply);
        PromoDetailCard::show(f.nav.get(), promotionWith({}));
        auto* detail = f.onTop<PromoDetailCard>();
        // The spy stands before the tap. joinEnded comes for a failed join as well, so the test
        // can wait for the same signal in all three rows.
        QSignalSpy ended(detail, &PromoDetailCard::joinEnded);
        detail->joinTapped();
        QVERIFY(ended.wait());
        QCOMPARE(f.message(), std::optional<QString>(message));
        QCOMPARE(AuthManager::instance().isLogin(), loggedIn);
        // After an expired session the player is logged out, so what lies under the message is
        // checked only for the two refusals.
        if (loggedIn) {
            f.tapOk();
            QTRY_COMPARE(f.onTop<PromoDetailCard>(), detail);
        }
    }

    // Fault: every tap while a join ran sent a request of its own.
    void aSecondTapWhileJoiningSendsNothing()
    {
        PromoFixture f;
        PromoDetailCard::show(f.nav.get(), promotionWith({}));
        auto* detail = f.onTop<PromoDetailCard>();
        // The site keeps the first join unanswered, so the second tap surely falls while it runs.
        // Without this the first could already be over, and the test would prove nothing.
        f.site.hold("/Promotion/apply");
        QSignalSpy ended(detail, &PromoDetailCard::joinEnded);
        QTest::mouseClick(detail->joinButton(), Qt::LeftButton);
        // The second tap waits until the first request has reached the site.
        QTRY_COMPARE(f.site.waiting("/Promotion/apply"), 1);
        QTest::mouseClick(detail->joinButton(), Qt::LeftButton);
        f.site.release("/Promotion/apply");
        QVERIFY(ended.wait());
        QCOMPARE(f.site.count("/Promotion/apply"), 1);
    }

    // ---- The records

    void recordCards_data()
    {
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("bonus");
        // The time is expected in the form intToDateStr() gives it, so the row holds in whatever
        // time zone the test runs. Without a success time or a bonus the card's text is empty, not
        // a zero.
        QTest::newRow("status 1 green") << QJsonObject{{"status", 1}, {"success_time", 1715756400}, {"bonus", "10.00"}}
                                        << QRgb(0xFF88B253) << type_util::intToDateStr(1715756400) << "10.00";
        QTest::newRow("status 2 red") << QJsonObject{{"status", 2}, {"bonus", "3"}} << QRgb(0xFFF05036) << "" << "3";
        QTest::newRow("status 0 white, no bonus") << QJsonObject{{"status", 0}} << QRgb(0xFFFFFFFF) << "" << "";
        QTest::newRow("no status white") << QJsonObject{} << QRgb(0xFFFFFFFF) << "" << "";
    }
    void recordCards()
    {
        QFETCH(QJsonObject, fields);
        QFETCH(QRgb, colour);
        QFETCH(QString, time);
        QFETCH(QString, bonus);
        PromoFixture f;
        QJsonObject record{{"id", 4}, {"type_text", QJsonObject{{"en", "Deposit"}}}, {"status_text", QJsonObject{{"en", "Done"}}}};
        // The row's fields are laid over a record with the id and texts that all rows share;
        // insert() would replace a value under the same key.
        for (auto it = fields.begin(); it != fields.end(); ++it)
            record.insert(it.key(), it.value());
        f.site.answer("/Promotion/view", listOf({record}));
        PromotionJoinListDialog::show(f.nav.get());
        auto* list = f.onTop<PromotionJoinListDialog>();
        QSignalSpy loaded(list, &PromotionJoinListDialog::loaded);
        QVERIFY(loaded.wait());
        QCOMPARE(list->cards().size(), 1);
        PromoRecordListItem* card = list->cards().first();
        QCOMPARE(card->typeText(), QStringLiteral("Deposit"));
        QCOMPARE(card->idText(), QStringLiteral("4"));
        QCOMPARE(card->statusLabel()->text(), QStringLiteral("Done"));
        // rgba() includes the alpha, which is why the expected colours are written with a leading
        // FF.
        QCOMPARE(card->statusLabel()->palette().color(QPalette::WindowText).rgba(), colour);
        QCOMPARE(card->successTimeText(), time);
        QCOMPARE(card->bonusText(), bonus);
    }

    // ---- The daily log-in bonus

    void daysCarryTheirBonusAndCheck()
    {
        // Two of seven days are taken: cards 1 and 2 are signed, 3 to 7 are not. A special day's
        // amount stands in place of the daily 5 and is not added to it, so day 3 shows 50, day 7
        // shows 70 and day 4 shows 5.
        PromoFixture f;
        DailyAwardPage* dialog = f.openAward();
        QVERIFY(dialog);
        const QList<kit::DailyBonusCard*> cards = dialog->cards();
        QCOMPARE(cards.size(), 7);
        for (int i = 0; i < cards.size(); ++i) {
            const int day = i + 1;
            const bool special = day == 3 || day == 7;
            QCOMPARE(cards[i]->bonus().days, std::optional<QString>(QString::number(day)));
            QCOMPARE(cards[i]->isSigned(), day <= 2);
            QCOMPARE(cards[i]->isSpecial(), special);
            QCOMPARE(cards[i]->bonus().amount, std::optional<QString>(day == 3 ? "50" : day == 7 ? "70" : "5"));
        }
        QCOMPARE(dialog->loginDaysText(), i18n("currentLoginDays") + " 2");
        QCOMPARE(dialog->dailyAmountText(), i18n("dailyPickUp") + " 5");
        // The log-in date is null, so today is still open and the button is green.
        QCOMPARE(dialog->signInButton()->type(), CustomButtonType::green);
    }

    void dayCounts_data()
    {
        QTest::addColumn<QJsonValue>("allDays");
        QTest::addColumn<int>("tiles");
        // A count that cannot be used gives no cards at all: 400 is not cut down to a year, and -1
        // and text are treated like a missing count. The panel still reports loaded in these
        // cases, or openAward() would return null.
        QTest::newRow("none") << QJsonValue(QJsonValue::Null) << 0;
        QTest::newRow("not a number") << QJsonValue("seven") << 0;
        QTest::newRow("negative") << QJsonValue("-1") << 0;
        QTest::newRow("more than a year") << QJsonValue("400") << 0;
        QTest::newRow("a week") << QJsonValue("7") << 7;
    }
    void dayCounts()
    {
        QFETCH(QJsonValue, allDays);
        QFETCH(int, tiles);
        PromoFixture f;
        f.site.answer("/Promotion/loginInfo", loginInfo(allDays, 2));
        DailyAwardPage* dialog = f.openAward();
        QVERIFY(dialog);
        QCOMPARE(dialog->cards().size(), tiles);
    }

    void todayTakenGreysTheButtonAndATapSendsNothing()
    {
        PromoFixture f;
        // Today's date is what closes the button; the three days taken would not do so by
        // themselves.
        f.site.answer("/Promotion/loginInfo", loginInfo("7", 3, today()));
        DailyAwardPage* dialog = f.openAward();
        QVERIFY(dialog);
        QCOMPARE(dialog->signInButton()->type(), CustomButtonType::gray);
        QTest::mouseClick(dialog->signInButton(), Qt::LeftButton);
        // The handler is also called directly, past the button, so it has to refuse by itself
        // whatever the button lets through.
        dialog->signInTapped();
        // Lets pending events run before the requests are counted, so that a message or request
        // waiting in the queue has its chance to appear.
        QCoreApplication::processEvents();
        QCOMPARE(f.site.count("/Promotion/login"), 0);
        QVERIFY(!f.message());
    }

    void aSignInIsAnsweredThenTheStateLoadsAgain()
    {
        PromoFixture f;
        DailyAwardPage* dialog = f.openAward();
        QVERIFY(dialog);
        // Set after the panel has loaded its first state and before the tap, so the next load sees
        // day 3 as taken today.
        f.site.answer("/Promotion/loginInfo", loginInfo("7", 3, today()));
        QTest::mouseClick(dialog->signInButton(), Qt::LeftButton);
        QTRY_COMPARE(f.message(), std::optional<QString>("Signed in"));
        QCOMPARE(f.site.requestsTo("/Promotion/login").first().json().value("p_id").toInt(), 7);
        QCOMPARE(f.site.count("/Promotion/loginInfo"), 1);  // not before the answer is closed
        // The state loads again once OK closes the message, so the spy has to be there before that
        // tap.
        QSignalSpy loaded(dialog, &DailyAwardPage::loaded);
        f.tapOk();
        QVERIFY(loaded.wait());
        // Index 2 is day 3, which was unsigned in the first state: the cards now come from the
        // second answer.
        QCOMPARE(dialog->cards().at(2)->isSigned(), true);
        QCOMPARE(dialog->signInButton()->type(), CustomButtonType::gray);
    }

    void aSignInWithoutAMessageShowsNothingAndLoadsNothing()
    {
        PromoFixture f;
        // Code 0 makes this a sign-in that succeeded; just the text to show is empty. The reload
        // hangs on the OK of the message, so with no message there is none, and the count stays at
        // the one load from openAward().
        f.site.answer("/Promotion/login", Reply::envelope(QJsonValue::Null, 0, ""));
        DailyAwardPage* dialog = f.openAward();
        QVERIFY(dialog);
        QSignalSpy ended(dialog, &DailyAwardPage::signInEnded);
        dialog->signInTapped();
        QVERIFY(ended.wait());
        QVERIFY(!f.message());
        QCOMPARE(f.site.count("/Promotion/loginInfo"), 1);
    }

    // Fault: a sign-in the site refused with a reply of 200 showed its refusal as the answer and
    // loaded the state again as after a sign-in; now it is a failure and the panel stays as it was.
    void aRefusedSignInIsShownAndThePanelStays_data()
    {
        QTest::addColumn<Reply>("reply");
        // The same refusal under two statuses: code 3 must weigh the same in a reply of 200 as in
        // one of 500, so the checks below make no difference between them.
        QTest::newRow("refused with 200") << Reply::envelope(QJsonValue::Null, 3, "Come back tomorrow");
        QTest::newRow("refused with 500") << Reply::json(R"({"code":3,"message":"Come back tomorrow"})", 500);
    }
    void aRefusedSignInIsShownAndThePanelStays()
    {
        QFETCH(Reply, reply);
        PromoFixture f;
        f.site.answer("/Promotion/login", reply);
        DailyAwardPage* dialog = f.openAward();
        QVERIFY(dialog);
        QSignalSpy ended(dialog, &DailyAwardPage::signInEnded);
        dialog->signInTapped();
        QVERIFY(ended.wait());
        QCOMPARE(f.message(), std::optional<QString>("Exception: Come back tomorrow"));
        QCOMPARE(dialog->cards().size(), 7);
        // Green means that today is still open, so the player can try again; the count below shows
        // that no second state was asked for.
        QCOMPARE(dialog->signInButton()->type(), CustomButtonType::green);
        QCOMPARE(f.site.count("/Promotion/loginInfo"), 1);
    }
};

QTEST_MAIN(TstPromotions)
#include "tst_promotions.moc"
