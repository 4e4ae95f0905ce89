// The transfer maxima the screens edit: what a card shows for a saved maximum, what a typed text
// stores, the amount given to every platform, and no cards (and nothing stored) when the
// platforms or the saved maxima are missing.
#include "engine/localization.h"
#include "flows/trans_max.h"
#include "services/settings.h"
#include "support/app_fixture.h"

#include <QSignalSpy>
#include <QtTest>
#include <stdexcept>

using kit::TransMaxModel;

namespace {

// Without a title the card is named after the code in capitals, so platformOf("pg") is titled PG
// while platformOf("km", "King") keeps King.
GamePlatform platformOf(const QString& code, const QString& title = {})
{
    GamePlatform p;
    p.gm = code;
    p.titleText.en = title.isEmpty() ? code.toUpper() : title;
    return p;
}

// The site's platform list, or its failure.
struct FakePlatforms {
    QList<GamePlatform> list;
    bool fail = false;
    int asked = 0;

    // The returned function holds a pointer to this object, so the fake must outlive a model that
    // may still call it. As a member of the test class it does, and assigning over it in init()
    // leaves its address the same.
    TransMaxModel::PlatformsRequest request()
    {
        return [this] { return answer(); };
    }

private:
    // Nothing is awaited here, so the answer is complete as soon as the request is made and the
    // tests can read the cards straight after load(). The count goes up before the failure check,
    // so a failed request is counted too.
    QCoro::Task<std::optional<GamePlatformList>> answer()
    {
        ++asked;
        if (fail)
            co_return std::nullopt;
        std::optional<GamePlatformList> out = GamePlatformList{list};
        co_return out;
    }
};

}  // namespace

class TstTransMax : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;
    FakePlatforms site;

    // The raw stored text, so the tests also pin its exact format. No value means that nothing was
    // written, which differs from a stored empty text.
    std::optional<QString> saved() const { return app->doubles.preferences->getString(QStringLiteral("tranSetting")); }

    // Each call builds a new model, so a second call sees only what the first one saved, as a
    // reopened screen would.
    std::unique_ptr<TransMaxModel> opened()
    {
        auto model = std::make_unique<TransMaxModel>(site.request());
        model->load();
        return model;
    }

    QStringList cardTexts(const TransMaxModel& model) const
    {
        QStringList texts;
        for (int i = 0; i < model.cardCount(); ++i)
            texts << model.cardText(i);
        return texts;
    }

private slots:
    void init()
    {
        app = std::make_unique<test_support::AppFixture>();
        // Clears the failure switch and the request count left by the test before. The list set
        // next fixes the card order the tests count on: 0 is km, 1 is pg, 2 is jili.
        site = FakePlatforms{};
        site.list = {platformOf("km", "King"), platformOf("pg"), platformOf("jili")};
    }
    void cleanup() { app.reset(); }

    void shownAmount_data()
    {
        QTest::addColumn<std::optional<double>>("saved");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a whole number keeps one decimal") << std::optional<double>(100) << "100.0";
        QTest::newRow("decimals as they are") << std::optional<double>(5.25) << "5.25";
        QTest::newRow("-1 is the whole wallet") << std::optional<double>(-1) << i18n("allTitle");
        QTest::newRow("nothing saved") << std::optional<double>() << "";
        // Zero is shown as nothing, not as the whole wallet: a typed 0 is stored as -1, and -1 is
        // the value that shows the word.
        QTest::newRow("0") << std::optional<double>(0) << "";
        QTest::newRow("another negative amount") << std::optional<double>(-5) << "";
    }
    void shownAmount()
    {
        QFETCH(std::optional<double>, saved);
        QFETCH(QString, shown);
        QCOMPARE(TransMaxModel::shownAmount(saved), shown);
    }

    void cardsFollowThePlatforms()
    {
        // Saved before the model opens. Only pg has an amount, so the middle card alone reads 30.0
        // and its neighbours stay blank, which shows that amounts are matched by key and not by
        // position.
        Settings::instance().setTransVal(QStringLiteral("pg"), 30);
        auto model = opened();
        QCOMPARE(model->cardCount(), 3);
        QCOMPARE(model->cardTitle(0), QStringLiteral("King"));
        QCOMPARE(model->cardKey(0), QStringLiteral("km"));
        QCOMPARE(cardTexts(*model), (QStringList{"", "30.0", ""}));
    }

    void typedTextStores_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");  // the saved text afterwards; empty: nothing saved
        QTest::newRow("0 is the whole wallet") << "0" << R"({"km":-1.0})";
        QTest::newRow("a trailing point") << "5." << R"({"km":5.0})";
        QTest::newRow("a leading point") << ".5" << R"({"km":0.5})";
        QTest::newRow("a lone point") << "." << "";
        QTest::newRow("two points") << "1.2.3" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("the whole-wallet word") << i18n("allTitle") << "";
    }
    void typedTextStores()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        auto model = opened();
        // edit() must return true exactly when the row expects something stored. For "5." that is
        // true with 5.0 saved; for "1.2.3" it is false and the preference is still absent, which
        // value_or turns into the empty text of the row.
        QCOMPARE(model->edit(0, typed), !stored.isEmpty());
        QCOMPARE(saved().value_or(QString()), stored);
    }

    void zeroShowsTheWholeWalletWordAtTheNextOpening()
    {
        // This model is gone at the end of the statement, so the word read below can come only
        // from the saved -1.
        opened()->edit(0, QStringLiteral("0"));
        auto reopened = opened();
        QCOMPARE(reopened->cardText(0), i18n("allTitle"));
        // Typing into that card keeps only the digits typed.
        const QString kept = text_rules::afterEdit(reopened->cardText(0), reopened->cardText(0) + "7",
                                                   TransMaxModel::cardRule);
        // The edit rule gets the old text and the old text with 7 added, and drops the word,
        // leaving a text that edit() accepts.
        QCOMPARE(kept, QStringLiteral("7"));
        QVERIFY(reopened->edit(0, kept));
        QCOMPARE(opened()->cardText(0), QStringLiteral("7.0"));
    }

    void setAllGivesEveryPlatformTheAmount()
    {
        auto model = opened();
        // Gives pg an amount of its own first, so that setAll() has to replace 9 as well as fill
        // the two blank cards.
        model->edit(1, QStringLiteral("9"));
        // Created after the edit so that it counts the signals of setAll() alone: one redraw for
        // the whole set, not one for each card.
        QSignalSpy redraw(model.get(), &TransMaxModel::cardsChanged);
        QVERIFY(model->setAll(QStringLiteral("250")));
        QCOMPARE(redraw.size(), 1);
        QCOMPARE(cardTexts(*model), (QStringList{"250.0", "250.0", "250.0"}));
        // The saved keys stand in alphabetical order, unlike the cards, which keep the platforms'
        // order.
        QCOMPARE(saved(), std::optional<QString>(R"({"jili":250.0,"km":250.0,"pg":250.0})"));
        // A text with two points is refused as a whole, and the cards keep the 250 set before.
        QVERIFY(!model->setAll(QStringLiteral("2.5.0")));
        QCOMPARE(cardTexts(*model), (QStringList{"250.0", "250.0", "250.0"}));
    }

    // Two platforms the client does not know share the key "" and so one amount.
    void unknownProvidersShareOneAmount()
    {
        site.list = {platformOf("newone"), platformOf("another")};
        auto model = opened();
        model->edit(0, QStringLiteral("12"));
        QCOMPARE(cardTexts(*model), (QStringList{"12.0", "12.0"}));
    }

    void failedPlatformRequestGivesNoCards()
    {
        site.fail = true;
        auto model = opened();
        // Shows that the missing cards come from a failed answer and not from a request that was
        // not made. Both ways of writing must then refuse, including an edit of index 0, which has
        // no card.
        QCOMPARE(site.asked, 1);
        QCOMPARE(model->cardCount(), 0);
        QVERIFY(!model->setAll(QStringLiteral("250")));
        QVERIFY(!model->edit(0, QStringLiteral("5")));
        QVERIFY(!saved());
    }

    // Saved maxima that cannot be read stay as they are: no card is offered to write over them.
    void unreadableSavedMaximaGiveNoCards()
    {
        // Put straight into the preferences, past Settings, because the text has to be valid JSON
        // of the wrong shape: a list where the maxima are a map by key.
        app->doubles.preferences->values.insert(QStringLiteral("tranSetting"), QStringLiteral("[1,2]"));
        auto model = opened();
        QCOMPARE(model->cardCount(), 0);
        QVERIFY(!model->setAll(QStringLiteral("250")));
        QCOMPARE(saved(), std::optional<QString>("[1,2]"));
    }
};

QTEST_MAIN(TstTransMax)
#include "tst_trans_max.moc"
