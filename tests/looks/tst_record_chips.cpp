// The filter chips of every record list, in the three layouts at a phone's size (390x844) against
// the demo site, in English, Malay and Vietnamese: each list's panel opened on its kind button
// (the bet list's chips are the site's providers, all of them read, the panel scrolled to each)
// and on its time button (the transaction and bet lists first choose a kind, as their time is
// fixed while "all" is chosen), read by the text check of tests/support/text_faults, which reads
// what each chip draws: no chip may cut its title. The chips are made where the list's page is,
// so each language is read once in a window started in it and once after a switch of language
// in the running client. A row is a layout and a language (and the language the window started
// in, when it switched), with the three lists and both buttons; the rows of one walk follow one
// another. Pictures of each panel go to "screens/looks/chips_*" beside the test.

#include "tour.h"

#include "malaysia_app/components/report/report_dialog.h"
#include "malaysia_app/pages/malaysia_home_page.h"
#include "malaysia_app/widget/my_dialog.h"
#include "pages/origin_page_table.h"
#include "support/demo_site.h"
#include "template5_app/page/t5_routes.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace looks_tour;
using default_routes::Page;

namespace {

enum class List { transactions, bets, orders };
enum class Button { kind, time };

const char* nameOf(List list)
{
    switch (list) {
    case List::transactions:
        return "transactions";
    case List::bets:
        return "bets";
    case List::orders:
        return "orders";
    }
    return "";
}

// The record list `list` of the walk's layout, opened over its home page as a player opens it;
// nullptr (with `why` said) when it did not open.
QWidget* openList(Walk& walk, const QString& layout, List list, QString& why)
{
    QWidget* home = walk.home();
    if (!home) {
        why = QStringLiteral("no home page");
        return nullptr;
    }
    if (layout == QLatin1String("my")) {
        auto* page = qobject_cast<MalaysiaHomePage*>(home);
        if (!page) {
            why = QStringLiteral("no Malaysia home page");
            return nullptr;
        }
        const int tab = list == List::transactions ? report_tab::tradeRecord
                        : list == List::bets       ? report_tab::betRecord
                                                   : report_tab::inquiry;
        MyDialog::square(new ReportDialog(tab), page);
    } else {
        const Page which = list == List::transactions ? Page::transRecord : list == List::bets ? Page::betRecord : Page::pointRecord;
        QWidget* content = layout == QLatin1String("t5") ? t5_routes::makePage(which) : origin_pages::makePage(which);
        if (!content) {
            why = QStringLiteral("no page");
            return nullptr;
        }
        walk.nav()->openPage(content);
    }
    quiet(walk.nav());
    return topOf(walk.nav());
}

// Opens the panel of `frame` on `button`, as the player taps it; what went wrong, empty when
// nothing did.
QString openPanel(kit::RecordFrame* frame, Button button)
{
    const kit::FilterPanel& panel = frame->fetch().filter().panel();
    const kit::BetChipType type = button == Button::kind ? kit::BetChipType::platform : kit::BetChipType::time;
    if (button == Button::time && !frame->fetch().filter().timeEnabled()) {
        // The time is fixed while every kind is chosen: a kind is chosen first.
        if (!panel.isOpen() || panel.chipType() != kit::BetChipType::platform)
            frame->tapKindButton();
        frame->tapChip(1);
        if (!frame->fetch().filter().timeEnabled())
            return QStringLiteral("the time cannot be chosen");
    }
    if (!panel.isOpen() || panel.chipType() != type) {
        if (button == Button::kind)
            frame->tapKindButton();
        else
            frame->tapTimeButton();
    }
    if (!panel.isOpen() || panel.chipType() != type)
        return QStringLiteral("the panel did not open on the button");
    if (!QTest::qWaitFor([frame] { return frame->panelFraction() == 1.0; }, 5000))
        return QStringLiteral("the panel did not unfold");
    return {};
}

// The faults of the panel's texts and of the header's buttons, the chips scrolled through when
// they scroll, each said once.
QStringList chipFaults(kit::RecordFrame* frame, const test_support::TextFaultOptions& options)
{
    QStringList faults;
    const auto read = [&](QWidget* root) {
        for (const TextFault& fault : test_support::textFaults(root, options)) {
            const QString said = test_support::describe(fault);
            if (!faults.contains(said))
                faults.append(said);
        }
    };
    auto* panel = frame->findChild<QWidget*>(QStringLiteral("filterPanel"));
    auto* scroll = panel ? panel->findChild<QScrollArea*>() : nullptr;
    QScrollBar* bar = scroll ? scroll->verticalScrollBar() : nullptr;
    if (bar)
        bar->setValue(bar->minimum());
    for (;;) {
        QCoreApplication::processEvents();
        read(panel);
        if (!bar || bar->value() >= bar->maximum())
            break;
        bar->setValue(bar->value() + bar->pageStep());
    }
    if (bar)
        bar->setValue(bar->minimum());
    read(frame->kindButton());
    read(frame->timeButton());
    return faults;
}

const Layout kMy{.name = QStringLiteral("my"), .version = AppVersion::my,
                 .openHome = [](engine::Navigator* nav) {
                     return nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
                 }};
const Layout kOrigin{.name = QStringLiteral("origin"), .version = AppVersion::origin, .openHome = kMy.openHome};
const Layout kT5{.name = QStringLiteral("t5"), .version = AppVersion::t5, .openHome = kMy.openHome};

const Layout* layoutNamed(const QString& name)
{
    for (const Layout* layout : {&kMy, &kOrigin, &kT5})
        if (layout->name == name)
            return layout;
    return nullptr;
}

}  // namespace

class TstRecordChips : public QObject {
    Q_OBJECT

    test_support::DemoSite site;
    std::unique_ptr<Walk> walk;
    QString walkLayout;
    QString walkStart;

private slots:
    void initTestCase()
    {
        test_doubles::installAll();
        QVERIFY(test_support::startForProgram(site));
    }

    void cleanupTestCase() { endWalks(walk, site); }

    void chips_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("startedIn");  // empty: the window started in `language`
        // Each walk reads its first language, then switches to the next and reads that: a
        // window started in English reads English, then Malay after a switch, then Vietnamese
        // after another; windows started in Malay and in Vietnamese read those, and English after
        // a switch from Vietnamese.
        const QString en = QStringLiteral("en"), ms = QStringLiteral("ms_MY"), vi = QStringLiteral("vi");
        const QList<std::pair<QString, QString>> order{{en, {}}, {ms, en}, {vi, ms}, {ms, {}}, {vi, {}}, {en, vi}};
        for (const QString& layout : {QStringLiteral("my"), QStringLiteral("origin"), QStringLiteral("t5")})
            for (const auto& [language, from] : order)
                QTest::addRow("%s %s%s", qPrintable(layout), qPrintable(language),
                              from.isEmpty() ? "" : qPrintable(QStringLiteral(" after ") + from))
                    << layout << language << from;
    }
    void chips()
    {
        QFETCH(QString, layout);
        QFETCH(QString, language);
        QFETCH(QString, startedIn);
        const Layout* shown = layoutNamed(layout);
        QVERIFY(shown);

        // A window started in the row's first language; one that has switched to it already is
        // the same walk.
        const QString start = startedIn.isEmpty() ? language : startedIn;
        const QSize size(390, 844);
        const bool same = walk && walkLayout == layout && (walk->language() == language || walk->language() == start) &&
                          (walkStart == start || !startedIn.isEmpty());
        if (!same) {
            walk.reset();
            walk = std::make_unique<Walk>(*shown, site.origin(), start, size);
            walkLayout = layout;
            walkStart = start;
        }
        QVERIFY(walk->ready());
        walk->back();
        if (walk->language() != language)
            QVERIFY2(walk->switchLanguage(language), "the language did not switch");

        QDir folder = test_support::screensFolder();
        folder.mkpath(QStringLiteral("looks"));
        QStringList faults;
        for (List list : {List::transactions, List::bets, List::orders}) {
            for (Button button : {Button::kind, Button::time}) {
                const QString panelName = QStringLiteral("%1 %2").arg(QString::fromLatin1(nameOf(list)),
                                                                      button == Button::kind ? QStringLiteral("kind")
                                                                                             : QStringLiteral("time"));
                QString why;
                QWidget* root = openList(*walk, layout, list, why);
                QVERIFY2(root, qPrintable(panelName + QStringLiteral(": ") + why));
                auto* frame = root->findChild<kit::RecordFrame*>();
                QVERIFY2(frame, qPrintable(panelName + QStringLiteral(": no record list")));
                const QString opened = openPanel(frame, button);
                QVERIFY2(opened.isEmpty(), qPrintable(panelName + QStringLiteral(": ") + opened));
                quiet(walk->nav());

                QList<kit::FilterChipButton*> chips;
                for (QWidget* chip : frame->chips())
                    if (auto* painted = qobject_cast<kit::FilterChipButton*>(chip))
                        chips.append(painted);
                QVERIFY2(!chips.isEmpty(), qPrintable(panelName + QStringLiteral(": no chip")));
                QCOMPARE(chips.size(), frame->fetch().filter().chips().size());
                // The site's providers, and "all".
                if (list == List::bets && button == Button::kind)
                    QVERIFY2(chips.size() > 22, qPrintable(QStringLiteral("%1 provider chips").arg(chips.size())));

                QVERIFY(walk->nav()->grab().save(folder.filePath(
                    QStringLiteral("looks/chips_%1_%2_%3%4.png")
                        .arg(layout, QString(panelName).replace(QLatin1Char(' '), QLatin1Char('_')), language,
                             startedIn.isEmpty() ? QString() : QStringLiteral("_after_") + startedIn))));
                for (const QString& fault : chipFaults(frame, {}))
                    faults.append(panelName + QStringLiteral(": ") + fault);
                walk->back();
            }
        }
        // Each told on a line of its own: a failure's message is cut after its first lines.
        for (const QString& fault : std::as_const(faults))
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 texts cut, the first: %2").arg(faults.size()).arg(faults.value(0))));
    }
};

QTEST_MAIN(TstRecordChips)
#include "tst_record_chips.moc"
