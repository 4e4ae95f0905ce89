// The brand and template-5 theme managers: which entry the getters read, that absent fields
// stay absent, the saved index texts, and the compiled-in tables themselves.

#include "util/theme/t5_theme_manager.h"
#include "util/theme/theme_manager.h"
#include "util/theme/type_util_theme.h"

#include <QtTest>

namespace {

// Returns the list's own object by reference, not a copy. The managers and the text conversion
// recognise an entry by its address, so a test that passed a copy here would see it refused, as
// foreignThemeIsNotAnEntry shows.
const AppTheme& entry(int i) { return *allThemes().at(i); }

}  // namespace

// Both managers are singletons shared by the tests here, so each test chooses its own theme and
// relies on init to undo the choice of the one before. The expected values are written out as
// literals, so a change to a compiled-in table has to be made here as well.
class TestThemeManager : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and also before each data row, so a theme chosen
    // in one row of logoWidth does not carry over into the next.
    void init()
    {
        ThemeManager::instance().clearForTesting();
        T5ThemeManager::instance().clearForTesting();
    }

    void noChoiceReadsEntryZero()
    {
        auto& tm = ThemeManager::instance();
        // A null pointer means that nothing was chosen, yet the getters below still answer, from
        // entry 0.
        QVERIFY(tm.currentTheme() == nullptr);
        QCOMPARE(tm.backgroundColor(), QColor::fromRgba(0xFF595959));
        QCOMPARE(tm.menuBtnBgColor(), QColor::fromRgba(0xFFF4C602));
        QCOMPARE(tm.amtAmtColor(), QColor::fromRgba(0xFFF8CD5E));
        QVERIFY(tm.appbarLg().has_value());
        QCOMPARE(tm.appbarLg()->colors.size(), 3);
        QCOMPARE(tm.searchImgPath(), QStringLiteral("assets/brul/index/icon_search.png"));
        QCOMPARE(tm.indexLogoWidth(), 46.0);
        QCOMPARE(tm.btnBg().effectiveStops(), (QList<qreal>{0.0, 0.2, 0.8, 0.95, 1.0}));
        // Fields entry 0 leaves out are answered as absent.
        QVERIFY(!tm.menuBorder());
        QVERIFY(!tm.loginBtnColor());
        QVERIFY(!tm.loginTextColor());
        QVERIFY(!tm.settingsPageLg());
        QVERIFY(!tm.registerFW());
        QVERIFY(!tm.loginFW());
        QVERIFY(!tm.appbarBottomBarColors());
        QVERIFY(!tm.appbarBottomBarColorsStops());
    }

    // Fallback works on the whole theme, not field by field. Entry 0 has an app bar gradient of
    // three colours; if entry 1's missing one were filled in from there, appbarLg() would have a
    // value here.
    void absentFieldOfChosenThemeIsNotTakenFromEntryZero()
    {
        auto& tm = ThemeManager::instance();
        QVERIFY(tm.setCurrentTheme(entry(1)));
        QVERIFY(!tm.appbarLg());
        QVERIFY(!tm.toptabLg());
        QVERIFY(!tm.loginBtnLg());
        QCOMPARE(tm.mySSSliderRatio(), 3.0476190476190474);
        // The app bar therefore falls back to entry 1's own solid colour.
        const QBrush fill = tm.appbarFill(QRectF(0, 0, 390, 56));
        QCOMPARE(fill.style(), Qt::SolidPattern);
        QCOMPARE(fill.color(), QColor::fromRgba(0xFF840101));
        // ...while entry 0 fills it with its gradient.
        tm.clearForTesting();
        // With the choice cleared the same call reads entry 0 again, so the solid fill above came
        // from entry 1 lacking a gradient and not from the rectangle.
        QCOMPARE(tm.appbarFill(QRectF(0, 0, 390, 56)).style(), Qt::LinearGradientPattern);
    }

    // Entry 21 is the one entry from 20 on without settingsPageLg (see brandTable), so its drawer
    // is filled with its background colour, 0xFF393939. Entry 22 has the same background but also
    // a gradient, and the gradient wins.
    void settingsDrawerFallsBackToBackground()
    {
        auto& tm = ThemeManager::instance();
        tm.setCurrentTheme(entry(21));  // a brand entry without a drawer gradient
        QCOMPARE(tm.settingsPageFill(QRectF(0, 0, 300, 800)).color(), QColor::fromRgba(0xFF393939));
        tm.setCurrentTheme(entry(22));
        QCOMPARE(tm.settingsPageFill(QRectF(0, 0, 300, 800)).style(), Qt::LinearGradientPattern);
    }

    // The width follows logoKind: 100 for the large logo, which brandTable expects for entries 3
    // and 4 alone, and 46 for the others, sampled at both ends of the list.
    void logoWidth_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("width");
        QTest::newRow("entry 3 large") << 3 << 100.0;
        QTest::newRow("entry 4 large") << 4 << 100.0;
        QTest::newRow("entry 0 normal") << 0 << 46.0;
        QTest::newRow("entry 28 normal") << 28 << 46.0;
    }
    void logoWidth()
    {
        QFETCH(int, index);
        QFETCH(double, width);
        ThemeManager::instance().setCurrentTheme(entry(index));
        QCOMPARE(ThemeManager::instance().indexLogoWidth(), width);
    }

    // The first theme has strip colours with stops of its own, which are returned as they are. The
    // second has colours but no stops, so the default 0.3, 0.6, 0.8 is given, while the plain
    // getter still reports the stops as absent.
    void bottomStripStops()
    {
        auto& tm = ThemeManager::instance();
        tm.setCurrentTheme(appCindrelTheme());
        QCOMPARE(tm.appbarBottomBarStopsOrDefault(), (QList<double>{0.1, 0.5, 0.8}));
        tm.setCurrentTheme(appStelquinTheme());
        QVERIFY(tm.appbarBottomBarColors().has_value());
        QVERIFY(!tm.appbarBottomBarColorsStops());
        QCOMPARE(tm.appbarBottomBarStopsOrDefault(), (QList<double>{0.3, 0.6, 0.8}));
    }

    void savedIndexOfEntry29IsItsOwn()
    {
        // Entries 23 and 29 hold the same values; the saved text must still name 29.
        QVERIFY(appKerrowanTheme() == appHarnoviTheme());
        QVERIFY(&appKerrowanTheme() != &appHarnoviTheme());
        // A search by equal values would stop at entry 23 and save "23". Only a search by address
        // gives "29".
        QCOMPARE(type_util::themeStyleToString(appHarnoviTheme()), QStringLiteral("29"));
        QCOMPARE(type_util::strToThemeStyle(QStringLiteral("29")), &appHarnoviTheme());
        QCOMPARE(type_util::themeStyleToString(appKerrowanTheme()), QStringLiteral("23"));
    }

    void everyEntryRoundTrips()
    {
        for (int i = 0; i < kAppThemeCount; ++i) {
            const QString text = type_util::themeStyleToString(entry(i));
            QCOMPARE(text, QString::number(i));
            // Compares pointers, so reading the text back must give the very same entry and not
            // merely one with equal values.
            QCOMPARE(type_util::strToThemeStyle(text), &entry(i));
        }
        for (const T5AppTheme* t5 : t5AllThemes())
            QCOMPARE(type_util::strToT5ThemeStyle(type_util::t5ThemeStyleToString(*t5)), t5);
    }

    void foreignThemeIsNotAnEntry()
    {
        const AppTheme copy = entry(5);  // equal values, but not an entry of the list
        // "-1" is the text for a theme outside the list. It is also a row of unreadableSavedText,
        // so if it were saved it would read back as no theme.
        QCOMPARE(type_util::themeStyleToString(copy), QStringLiteral("-1"));
        // A refused theme leaves the manager as it was, here with no choice at all.
        QVERIFY(!ThemeManager::instance().setCurrentTheme(copy));
        QVERIFY(ThemeManager::instance().currentTheme() == nullptr);
    }

    // Texts that must give no entry. QString::toInt alone would not do: it accepts "+3" and " 3"
    // as 3, and it returns 0 for "dark", an empty text or an overflowing number, which would pass
    // for entry 0 if its ok flag were ignored.
    void unreadableSavedText_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::newRow("nothing saved") << std::optional<QString>();
        // An optional that holds an empty string, unlike the row above, where the optional itself
        // is empty.
        QTest::newRow("empty") << std::optional<QString>(QString());
        QTest::newRow("past the list") << std::optional<QString>(QStringLiteral("30"));
        QTest::newRow("negative") << std::optional<QString>(QStringLiteral("-1"));
        QTest::newRow("signed") << std::optional<QString>(QStringLiteral("+3"));
        QTest::newRow("blank around") << std::optional<QString>(QStringLiteral(" 3"));
        QTest::newRow("not a number") << std::optional<QString>(QStringLiteral("dark"));
        QTest::newRow("overflowing") << std::optional<QString>(QStringLiteral("99999999999999999999"));
    }
    // Each text goes through the parsers of both lists, which must refuse it alike by returning
    // null.
    void unreadableSavedText()
    {
        QFETCH(std::optional<QString>, text);
        QVERIFY(type_util::strToThemeStyle(text) == nullptr);
        QVERIFY(type_util::strToT5ThemeStyle(text) == nullptr);
    }

    // Choosing entry 0 and choosing nothing look the same on screen but are different states:
    // currentTheme() is set in the first case and null in the second.
    void savedZeroGivesTheDefaultValues()
    {
        auto& tm = ThemeManager::instance();
        const AppTheme& noChoice = tm.theme();
        QVERIFY(tm.setCurrentTheme(*type_util::strToThemeStyle(QStringLiteral("0"))));
        QVERIFY(tm.currentTheme() != nullptr);
        QVERIFY(tm.theme() == noChoice);
    }

    // The per-entry table of the brand list, row by row.
    void brandTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<quint32>("background");
        QTest::addColumn<quint32>("appbar");
        QTest::addColumn<quint32>("toptab");
        QTest::addColumn<quint32>("menuBtn");
        QTest::addColumn<bool>("gradientSet");
        QTest::addColumn<bool>("large");
        // The position in this array is the entry's index, so a row put in the middle shifts the
        // ones after it. Colours are written alpha first: 0x00000000 is fully transparent, not
        // black.
        const struct Row { quint32 bg, appbar, toptab, menu; bool grad, large; } rows[] = {
            {0xFF595959, 0xFF262626, 0xFF262626, 0xFFF4C602, true, false},
            {0xFF07111D, 0xFF840101, 0xFF010203, 0xFFDDDBDB, false, false},
            {0xFF07111D, 0xFF272727, 0xFFD9B300, 0xFFCDAC5E, false, false},
            {0xFF07111D, 0xFF2D1504, 0xFF2D1504, 0xFF00461B, false, true},
            {0xFF0E001A, 0xFF22033E, 0xFFDE404F, 0xFFFF5112, false, true},
            {0xFF262626, 0xFF272727, 0xFF5B5B5B, 0xFFDDDBDB, false, false},
            {0xFF262626, 0xFF262626, 0xFF262626, 0xFF000000, false, false},
            {0xFF07111D, 0xFF121213, 0xFF2F486D, 0xFF6AAACD, false, false},
            {0xFF07111D, 0xFF181B26, 0xFF115376, 0xFF81B1C8, false, false},
            {0xFF07111D, 0xFF800080, 0xFF22033E, 0xFFFE520F, false, false},
            {0xFF07111D, 0xFFFF0000, 0xFF06264D, 0xFF970808, false, false},
            {0xFF07111D, 0xFF000000, 0xFFEAC100, 0xFFEAC100, false, false},
            {0xFF07111D, 0xFF5B5B5B, 0xFF9B6400, 0xFF9B6400, false, false},
            {0xFF07111D, 0xFFFFDD33, 0xFFB7FF4A, 0xFF9B6400, false, false},
            {0xFF04180D, 0xFF000000, 0xFF00EC00, 0xFF00670C, false, false},
            {0xFF595959, 0xFF262626, 0xFF262626, 0xFFF4C602, true, false},
            {0xFF595959, 0xFF262626, 0xFF262626, 0xFFF4C602, true, false},
            {0xFF595959, 0xFF262626, 0xFF262626, 0xFFF4C602, true, false},
            {0xFF595959, 0xFF262626, 0xFF262626, 0x00000000, true, false},
            {0xFF595959, 0xFF262626, 0xFF262626, 0xFFF4C602, true, false},
            {0xFF595959, 0xFF262626, 0xFF262626, 0x00000000, true, false},
        };
        int i = 0;
        for (const Row& r : rows) {
            QTest::addRow("entry %d", i) << i << r.bg << r.appbar << r.toptab << r.menu << r.grad << r.large;
            ++i;
        }
        // Carries on from the i the loop above left, 21, because the entries from there to the end
        // share these values. The u suffix matters: a plain 0x00000000 is an int, and Qt Test
        // rejects a value whose type differs from the quint32 column.
        for (; i < kAppThemeCount; ++i)
            QTest::addRow("entry %d", i) << i << 0xFF393939u << 0xFF262626u << 0xFF262626u << 0x00000000u
                                         << true << false;
    }
    void brandTable()
    {
        QFETCH(int, index);
        QFETCH(quint32, background);
        QFETCH(quint32, appbar);
        QFETCH(quint32, toptab);
        QFETCH(quint32, menuBtn);
        QFETCH(bool, gradientSet);
        QFETCH(bool, large);
        const AppTheme& t = entry(index);
        QCOMPARE(t.backgroundColor.rgba(), background);
        QCOMPARE(t.appbarBgColor.rgba(), appbar);
        QCOMPARE(t.toptabBgColor.rgba(), toptab);
        QCOMPARE(t.menuBtnBgColor.rgba(), menuBtn);
        // One flag stands for the five gradients and the login button's border colour: an entry
        // has all six or none. The slider ratio further down goes with it, 1.0 with gradients and
        // 3.0476190476190474 without.
        QCOMPARE(t.appbarLg.has_value(), gradientSet);
        QCOMPARE(t.toptabLg.has_value(), gradientSet);
        QCOMPARE(t.indexContentLg.has_value(), gradientSet);
        QCOMPARE(t.loginBtnLg.has_value(), gradientSet);
        QCOMPARE(t.menuBtnLg.has_value(), gradientSet);
        QCOMPARE(t.loginBtnBorderColor.has_value(), gradientSet);
        QCOMPARE(t.logoKind == AppLogo::large, large);
        QCOMPARE(t.mySSSliderRatio, gradientSet ? 1.0 : 3.0476190476190474);

        // Entry 19 is left out: it has the font weights checked below, as 18 and later do, but no
        // menu border.
        const bool brand = index == 18 || index >= 20;
        QCOMPARE(t.menuBorder.has_value(), brand);
        QCOMPARE(t.registerFW.has_value(), index >= 18);
        QCOMPARE(t.loginFW.has_value(), index >= 18);
        QCOMPARE(t.registerBtnFill, index == 20);
        QCOMPARE(t.btnTitleSize, index == 19 ? 14.0 : 12.0);
        // Entry 21 is missing from this condition; settingsDrawerFallsBackToBackground depends on
        // that.
        QCOMPARE(t.settingsPageLg.has_value(), index == 20 || index >= 22);
        QCOMPARE(t.appbarBottomBarColors.has_value(), index == 24 || index == 28);
        QCOMPARE(t.appbarBottomBarColorsStops.has_value(), index == 28);
        QCOMPARE(t.fontColor.has_value(), index != 6);
        QCOMPARE(t.toptabsItemBgColor.has_value(), index != 5);
        QCOMPARE(t.thirdFooterColor.rgba(), index == 6 ? 0xFF000000u : 0xFF111111u);
        // The border is an optional, and reading through it is valid only for the entries that
        // have one.
        if (brand) {
            const quint32 border = index == 18 ? 0xFFF5A302 : index == 25 ? 0xFFA67C00
                                   : index == 28 ? 0xFFC2B884 : 0xFF000000;
            QCOMPARE(t.menuBorder->color.rgba(), border);
            QCOMPARE(t.menuBorder->width, 1.0);
        }

        // The Malaysia group is the same everywhere but for the carousel factor.
        AppTheme group = t;
        group.mySSSliderRatio = entry(0).mySSSliderRatio;
        const AppTheme& d = entry(0);
        // The expected values come from entry 0 itself, so a change made to one entry alone shows
        // up, while the same change made to all of them does not.
        QCOMPARE(group.myAppBarColor, d.myAppBarColor);
        QVERIFY(group.btnBg == d.btnBg);
        QVERIFY(group.loginBtnColors == d.loginBtnColors);
        QVERIFY(group.gmSelectedColor == d.gmSelectedColor);
        QCOMPARE(group.menuTransferIconsPath, d.menuTransferIconsPath);
        QCOMPARE(group.selectGmInnerBorder, d.selectGmInnerBorder);
        QCOMPARE(group.secFooterColor, d.secFooterColor);
        QCOMPARE(group.mainBgFit, BoxFit::cover);
    }

    void entry15DiffersOnlyWhereItShould()
    {
        AppTheme t = entry(15);
        // The two fields that differ are checked before they are overwritten below with entry 0's.
        // After that, comparing the whole theme shows that nothing else differs.
        QCOMPARE(t.toptabsItemBgColor->rgba(), 0xFFAEABABu);
        QCOMPARE(t.indexContentLg->begin, QPointF(0.5, 0.0));
        t.toptabsItemBgColor = entry(0).toptabsItemBgColor;
        t.indexContentLg = entry(0).indexContentLg;
        QVERIFY(t == entry(0));
    }

    // Spot checks of fields that brandTable covers only as present or absent, or not at all. The
    // gradient start (0.0, 0.5) is in fractions of the filled area: the middle of the left edge.
    void entry28AsGiven()
    {
        const AppTheme& t = appCindrelTheme();
        QCOMPARE(t.appbarLg->colors.size(), 5);
        QCOMPARE(t.toptabLg->begin, QPointF(0.0, 0.5));
        QCOMPARE(t.menuBtnIconColor.rgba(), 0xFFD5CEABu);
        QCOMPARE(t.loginTextColor->rgba(), 0xFFD5CEABu);
        QCOMPARE(t.registerBtnColor.rgba(), 0xFFD5CEABu);
        QCOMPARE(t.loginBtnBorderColor->rgba(), 0xFFC2B884u);
        QCOMPARE(t.marqueeBgColor.rgba(), 0xFF2A2A2Au);
        QCOMPARE(t.marqueeTextColor.rgba(), 0xFFFFFFFFu);
        QVERIFY(!t.loginBtnColor);
    }

    void t5NoChoiceIsEntryZero()
    {
        auto& t5 = T5ThemeManager::instance();
        // Unlike the brand manager, currentTheme() here gives a theme even when none was chosen,
        // so hasChosenTheme() is what tells the two states apart.
        QVERIFY(!t5.hasChosenTheme());
        QCOMPARE(&t5.currentTheme(), t5AllThemes().first());
        QCOMPARE(t5.primaryColor(), QColor::fromRgba(0xFF1E263D));
        QVERIFY(!t5.appbarBottomBarColor());
        QVERIFY(!t5.registerBorderColor());
        QVERIFY(!t5.navigationIconColor());
        QCOMPARE(t5.indexLogoWidth(), 46.0);
    }

    // Takes the path of a saved choice: theme to text, text back to theme, then into the manager.
    // The icon colour and the strip are absent in entry 0, so their values prove that entry 1 is
    // being read.
    void t5EntryOneRestored()
    {
        const QString saved = type_util::t5ThemeStyleToString(*t5AllThemes().at(1));
        QCOMPARE(saved, QStringLiteral("1"));
        auto& t5 = T5ThemeManager::instance();
        QVERIFY(t5.setCurrentTheme(*type_util::strToT5ThemeStyle(saved)));
        QCOMPARE(t5.navigationIconColor(), std::optional<QColor>(QColor::fromRgba(0xFF000000)));
        QVERIFY(t5.appbarBottomBarColor().has_value());
        QCOMPARE(t5.appbarBottomBarColor()->effectiveStops(), (QList<qreal>{0.3, 0.6, 0.8}));
        QCOMPARE(t5.primaryColor(), QColor::fromRgba(0xFF1D4652));
        QCOMPARE(t5.indexLogoWidth(), 46.0);
    }

    // The rectangle runs from x 10 to 110 and y 20 to 60, so the line goes down its middle at x =
    // 10 + 100 / 2 = 60. Three colours without stops lie at 0, 0.5 and 1, each 1 / (3 - 1) apart.
    void gradientWithoutStopsSpreadsEvenly()
    {
        const ThemeGradient g = ThemeGradient::topToBottom({Qt::black, Qt::gray, Qt::white});
        const QLinearGradient q = g.toLinearGradient(QRectF(10, 20, 100, 40));
        QCOMPARE(q.start(), QPointF(60, 20));
        QCOMPARE(q.finalStop(), QPointF(60, 60));
        QCOMPARE(q.stops().size(), 3);
        QCOMPARE(q.stops().at(1).first, 0.5);
        QCOMPARE(q.spread(), QGradient::PadSpread);
    }
};

// Runs the private slots as tests. The moc file has to be included after it because the Q_OBJECT
// class is defined in this .cpp and not in a header.
QTEST_MAIN(TestThemeManager)
#include "tst_theme_manager.moc"
