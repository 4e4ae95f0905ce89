// The Malaysia dialog kit on the window's navigator: which taps and back
// requests close which dialog, what runs after OK, the loading box closed by
// its handle, the square frame's close callback, the caps on the frames'
// widths and the 250 ms slides.

#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/widget/blank_pop.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "malaysia_app/widget/dialog_lable.h"
#include "malaysia_app/widget/dialog_parts.h"
#include "malaysia_app/widget/dialog_square.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/style/my_style.h"
#include "doubles/test_doubles.h"
#include "support/gallery.h"

#include <QCoroTask>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QVariantAnimation>
#include <memory>

namespace {

// A window holding the navigator with one page, as the app has it.
struct Window {
    std::unique_ptr<engine::Navigator> nav;
    engine::Route* home = nullptr;
    QWidget* page = nullptr;

    explicit Window(QSize size = {390, 844}) : nav(std::make_unique<engine::Navigator>()) {
        engine::Navigator::setRoot(nav.get());
        nav->resize(size);
        page = new QWidget;
        home = nav->openPage(page, QStringLiteral("/"));
        nav->show();
    }
    ~Window() { engine::Navigator::setRoot(nullptr); }
    QStringList names() const { return nav->routeNames(); }
};

// A press and release on the window at a point, as a finger tap would land.
void tapAt(engine::Navigator* nav, QPoint pos) {
    QWidget* target = nav->childAt(pos);
    if (!target)
        target = nav;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(nav, pos));
}

void backRequest(engine::Navigator* nav) { QTest::keyClick(nav, Qt::Key_Escape); }

QLabel* makeContent(QSize size = {200, 120}, bool expanding = false) {
    auto* l = new QLabel(QStringLiteral("content"));
    l->setMinimumSize(size);
    if (expanding)
        l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return l;
}

}  // namespace

class TestMyDialog : public QObject {
    Q_OBJECT
private slots:
    void bunnyGirlDismissible_data();
    void bunnyGirlDismissible();
    void bunnyGirlOkClosesThenRunsCallbackOnRouteBelow();
    void bunnyGirlMessageSize_data();
    void bunnyGirlMessageSize();
    void loadingRefusesUserClose();
    void closingLoadingLeavesMessageOnTop();
    void closingLoadingTwiceIsHarmless();
    void squareCloseButton_data();
    void squareCloseButton();
    void asyncSquareCompletesWhenClosed();
    void framesCapWidthWithoutWidth_data();
    void framesCapWidthWithoutWidth();
    void lableEmptyTitleKeepsTab();
    void lableTitleStaysOnItsTab_data();
    void lableTitleStaysOnItsTab();
    void framesLeaveTheHomeBarWhole_data();
    void framesLeaveTheHomeBarWhole();
    void slideOffsets_data();
    void slideOffsets();
    void slidePlacesContent_data();
    void slidePlacesContent();
    void blankPopClosesOnTapBeside();
    void bottomSheetSitsAtBottomAndBarrierCloses();
};

void TestMyDialog::bunnyGirlDismissible_data() {
    QTest::addColumn<bool>("dismissible");
    QTest::newRow("dismissible: barrier and back close") << true;
    QTest::newRow("not dismissible: only OK closes") << false;
}

void TestMyDialog::bunnyGirlDismissible() {
    QFETCH(bool, dismissible);
    Window w;
    engine::Route* box = MyDialog::bunnyGirl(w.page, QStringLiteral("Transfer failed"),
                                             {.barrierDismissible = dismissible});
    QCOMPARE(w.nav->depth(), 2);
    QCOMPARE(box->barrierColor(), QColor::fromRgba(0x42000000));

    tapAt(w.nav.get(), QPoint(3, 3));  // beside the box
    QCOMPARE(w.nav->depth(), dismissible ? 1 : 2);
    if (dismissible)
        return;
    backRequest(w.nav.get());
    QCOMPARE(w.nav->depth(), 2);
    QVERIFY(box->isCurrent());
    // A tap on the panel itself is not a tap beside it.
    auto* frame = qobject_cast<DialogBunnyGirl*>(box->content());
    QVERIFY(frame);
    tapAt(w.nav.get(), frame->panel()->geometry().center());
    QCOMPARE(w.nav->depth(), 2);
}

void TestMyDialog::bunnyGirlOkClosesThenRunsCallbackOnRouteBelow() {
    Window w;
    engine::Route* topAtTap = nullptr;
    int depthAtTap = -1;
    int calls = 0;
    QPointer<engine::Route> box = MyDialog::bunnyGirl(
        w.page, QStringLiteral("Session expired"),
        {.barrierDismissible = false,
         .onTap =
             [&] {
                 ++calls;
                 topAtTap = w.nav->current();
                 depthAtTap = w.nav->depth();
             },
         .title = QStringLiteral("Notice")});
    auto* frame = qobject_cast<DialogBunnyGirl*>(box->content());
    QVERIFY(frame);
    QCOMPARE(frame->okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(frame->okButton()->type(), CustomButtonType::green);
    QTest::mouseClick(frame->okButton(), Qt::LeftButton);
    QCOMPARE(calls, 1);
    QCOMPARE(depthAtTap, 1);
    QCOMPARE(topAtTap, w.home);
    QVERIFY(!box || !box->isActive());
}

void TestMyDialog::bunnyGirlMessageSize_data() {
    QTest::addColumn<bool>("withTitle");
    QTest::addColumn<qreal>("size");
    QTest::newRow("no title: 14") << false << 14.0;
    QTest::newRow("with title: 16") << true << 16.0;
}

void TestMyDialog::bunnyGirlMessageSize() {
    QFETCH(bool, withTitle);
    QFETCH(qreal, size);
    DialogBunnyGirl frame(withTitle ? std::optional<QString>(QStringLiteral("T")) : std::nullopt,
                          QStringLiteral("message"));
    QCOMPARE(frame.messageLabel()->options().style.fontSize.value_or(0), size);
    QCOMPARE(frame.titleLabel() != nullptr, withTitle);
    if (withTitle)
        QCOMPARE(frame.titleLabel()->options().style.fontSize.value_or(0), 18.0);
}

void TestMyDialog::loadingRefusesUserClose() {
    Window w;
    engine::Route* box = MyDialog::loading(w.page);
    tapAt(w.nav.get(), QPoint(3, 3));
    backRequest(w.nav.get());
    QVERIFY(!w.nav->maybePop());
    QCOMPARE(w.nav->depth(), 2);
    QVERIFY(box->isCurrent());
}

// Regression: closing the loading box used to pop whatever route was on top,
// so a message that arrived during the request was closed in its place and the
// loading box stayed, blocking the screen.
void TestMyDialog::closingLoadingLeavesMessageOnTop() {
    Window w;
    QPointer<engine::Route> box = MyDialog::loading(w.page);
    engine::Route* message = MyDialog::bunnyGirl(w.page, QStringLiteral("Server notice"));
    QCOMPARE(w.nav->depth(), 3);
    MyDialog::closeLoading(box);
    QVERIFY(box.isNull());
    QCOMPARE(w.nav->depth(), 2);
    QCOMPARE(w.nav->current(), message);
    QVERIFY(qobject_cast<DialogBunnyGirl*>(w.nav->current()->content()));
}

void TestMyDialog::closingLoadingTwiceIsHarmless() {
    Window w;
    QPointer<engine::Route> box = MyDialog::loading(w.page);
    QPointer<engine::Route> same = box;
    MyDialog::closeLoading(box);
    MyDialog::closeLoading(box);
    // A stale copy of the handle no longer closes anything either.
    engine::Route* other = MyDialog::square(makeContent(), w.page);
    MyDialog::closeLoading(same);
    QCOMPARE(w.nav->depth(), 2);
    QCOMPARE(w.nav->current(), other);
}

void TestMyDialog::squareCloseButton_data() {
    QTest::addColumn<bool>("withCallback");
    QTest::newRow("with onClose: stays open, callback runs") << true;
    QTest::newRow("without onClose: closes") << false;
}

void TestMyDialog::squareCloseButton() {
    QFETCH(bool, withCallback);
    Window w;
    int closes = 0;
    std::function<void()> onClose;
    if (withCallback)
        onClose = [&] { ++closes; };
    auto* frame = new DialogSquare(makeContent(), std::nullopt, std::nullopt, onClose);
    engine::Route::ModalOptions o;
    o.placement = engine::Route::Placement::Fill;
    engine::Route* route = w.nav->openModal(frame, o);
    QTest::mouseClick(frame->closeButton(), Qt::LeftButton);
    QCOMPARE(closes, withCallback ? 1 : 0);
    QCOMPARE(route->isActive(), withCallback);
    QCOMPARE(w.nav->depth(), withCallback ? 2 : 1);
}

void TestMyDialog::asyncSquareCompletesWhenClosed() {
    Window w;
    bool done = false;
    QVariant value;
    QCoro::connect(MyDialog::asyncSquare(makeContent(), w.page), w.nav.get(), [&](const QVariant& v) {
        done = true;
        value = v;
    });
    QCOMPARE(w.nav->depth(), 2);
    QVERIFY(!done);
    auto* frame = qobject_cast<DialogSquare*>(w.nav->current()->content());
    QVERIFY(frame);
    QTest::mouseClick(frame->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(done);
    QCOMPARE(w.nav->depth(), 1);
}

void TestMyDialog::framesCapWidthWithoutWidth_data() {
    QTest::addColumn<bool>("lable");
    QTest::addColumn<int>("panelWidth");
    QTest::newRow("titled frame panel capped at 680") << true << 680;
    QTest::newRow("square frame panel capped at 700") << false << 700;
}

void TestMyDialog::framesCapWidthWithoutWidth() {
    QFETCH(bool, lable);
    QFETCH(int, panelWidth);
    Window w(QSize(1180, 820));
    engine::Route* route = lable ? MyDialog::lable(makeContent({100, 100}, true), w.page, QStringLiteral("Title"))
                                 : MyDialog::square(makeContent({100, 100}, true), w.page);
    QWidget* panel = lable ? qobject_cast<DialogLable*>(route->content())->panel()
                           : qobject_cast<DialogSquare*>(route->content())->panel();
    QCOMPARE(panel->width(), panelWidth);
    QVERIFY(panel->height() >= 100 && panel->height() <= 700);

    // With a width given, that width holds.
    engine::Route* narrow = lable ? MyDialog::lable(makeContent({100, 100}, true), w.page, QStringLiteral("T"),
                                                    std::nullopt, 400.0)
                                  : MyDialog::square(makeContent({100, 100}, true), w.page, std::nullopt, 400.0);
    QWidget* p2 = lable ? qobject_cast<DialogLable*>(narrow->content())->panel()
                        : qobject_cast<DialogSquare*>(narrow->content())->panel();
    QCOMPARE(p2->width(), lable ? 380 : 400);
}

void TestMyDialog::lableEmptyTitleKeepsTab() {
    Window w;
    engine::Route* route = MyDialog::lable(makeContent(), w.page, QString());
    auto* frame = qobject_cast<DialogLable*>(route->content());
    QVERIFY(frame->titleLetters().isEmpty());
    // The tab is still drawn: the panel's middle top is filled, its corner top is not.
    const QImage img = frame->panel()->grab().toImage();
    const int mid = img.width() / 2;
    QCOMPARE(img.pixelColor(mid, 15).rgb(), QColor::fromRgba(0xFF302946).rgb());
    QCOMPARE(img.pixelColor(3, 15).alpha(), 0);

    engine::Route* titled = MyDialog::lable(makeContent(), w.page, QStringLiteral("MEMBER"));
    QCOMPARE(qobject_cast<DialogLable*>(titled->content())->titleLetters().size(), 6);
}

// Every title the layout gives its titled frames stands on the frame's tab in every language:
// the tab keeps its width, and a title whose letters needed more spilled out over the panel's
// shoulders ("Maklum balas", "Hubungi kami"). Each letter's ink lies on the tab's fill as it is
// drawn, clear of its outline, whose sloped shoulders are narrower at the letters' height than
// at its foot: "Contact us", its letters' boxes laid end to end, reached over them.
void TestMyDialog::lableTitleStaysOnItsTab_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "zh_CN", "ms_MY", "vi"})
        for (const char* key : {"brulMemberTitle", "brulSettingTitle", "mailTitle", "feedbackTitle", "contactUsTitle",
                                "brulAnnounceTitle", "brulRankTitle"})
            QTest::addRow("%s %s", key, language) << QString::fromLatin1(key) << QString::fromLatin1(language);
}

void TestMyDialog::lableTitleStaysOnItsTab() {
    QFETCH(QString, key);
    QFETCH(QString, language);
    // The language's texts come with the player's preferences.
    test_doubles::installAll();
    QVERIFY(engine::Localization::instance().setLocale(language));
    const QString title = i18n(key.toLatin1().constData());
    engine::Localization::instance().setLocale(QStringLiteral("en"));
    Window w;
    engine::Route* route = MyDialog::lable(makeContent(), w.page, title);
    auto* frame = qobject_cast<DialogLable*>(route->content());
    QVERIFY(frame);
    QCoreApplication::processEvents();
    const QList<kit::OutlinedText*> letters = frame->titleLetters();
    QVERIFY(!letters.isEmpty());
    // The letters (their boxes less the outline's room) stand within the tab's width.
    QRectF ink;
    for (kit::OutlinedText* letter : letters) {
        const qreal pad = letter->padding();
        ink |= QRectF(letter->mapTo(frame, QPoint(0, 0)), letter->size()).adjusted(pad, pad, -pad, -pad);
    }
    const qreal middle = frame->panel()->x() + frame->panel()->width() / 2.0;
    const qreal half = myStyles().lable.tabWidth / 2;
    QVERIFY2(ink.left() >= middle - half && ink.right() <= middle + half,
             qPrintable(QStringLiteral("\"%1\" from %2 to %3, the tab from %4 to %5")
                            .arg(title).arg(ink.left()).arg(ink.right()).arg(middle - half).arg(middle + half)));

    QVERIFY(test_support::grabToGallery(w.nav.get(), QStringLiteral("dialog_kit"), QStringLiteral("lable_%1_%2").arg(key, language)));
    const QImage tab = frame->panel()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor fill = myStyles().dialogFrame.panelFill;
    for (kit::OutlinedText* letter : letters) {
        QImage drawn(letter->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter p(&drawn);
        letter->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        p.end();
        const QPoint at = letter->mapTo(frame, QPoint(0, 0)) - frame->panel()->pos();
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                if (qAlpha(drawn.pixel(x, y)) < 96)
                    continue;
                const QPoint onPanel = at + QPoint(x, y);
                // Its fill a little way either side too: clear of the outline.
                for (int aside : {-3, 0, 3}) {
                    const QPoint under = onPanel + QPoint(aside, 0);
                    QVERIFY2(tab.rect().contains(under) && tab.pixel(under) == fill.rgba(),
                             qPrintable(QStringLiteral("\"%1\": \"%2\" is drawn past the tab's fill at %3,%4")
                                            .arg(title, letter->text()).arg(onPanel.x()).arg(onPanel.y())));
                }
            }
    }
}

// Regression: the log-in dialog, taller than the room under the home page's bar, stood in the
// middle of the window over the bar and cut its log-in button in two under the dialog's edge and
// close control. A frame that scrolls even in the whole window starts under the bar; one with
// room keeps the window's middle; one the whole window shows whole, but the room under the bar
// would not, keeps the whole window (it was not made to scroll).
void TestMyDialog::framesLeaveTheHomeBarWhole_data() {
    QTest::addColumn<bool>("lable");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("contentHeight");
    QTest::addColumn<bool>("tall");
    for (bool lable : {false, true}) {
        const char* frame = lable ? "titled" : "square";
        QTest::addRow("%s frame, tall", frame) << lable << QSize(390, 844) << 1200 << true;
        QTest::addRow("%s frame, short", frame) << lable << QSize(390, 844) << 200 << false;
        // Too tall for the room under the bar by a little (the frames' margins differ).
        QTest::addRow("%s frame, whole only in the whole window", frame) << lable << QSize(1024, 768) << (lable ? 560 : 620)
                                                                         << false;
    }
}

void TestMyDialog::framesLeaveTheHomeBarWhole() {
    QFETCH(bool, lable);
    QFETCH(QSize, window);
    QFETCH(int, contentHeight);
    QFETCH(bool, tall);
    Window w(window);
    engine::Route* route = lable ? MyDialog::lable(makeContent({200, contentHeight}), w.page, QStringLiteral("Title"))
                                 : MyDialog::square(makeContent({200, contentHeight}), w.page);
    auto* frame = qobject_cast<my_dialog::Frame*>(route->content());
    QVERIFY(frame);
    QCoreApplication::processEvents();
    QWidget* panel = lable ? qobject_cast<DialogLable*>(frame)->panel() : qobject_cast<DialogSquare*>(frame)->panel();
    const int bar = myStyles().homeAppBar.height;
    const QRect closeBox(frame->closeButton()->mapTo(w.nav.get(), QPoint(0, 0)), frame->closeButton()->size());
    const QRect panelBox(panel->mapTo(w.nav.get(), QPoint(0, 0)), panel->size());
    if (tall) {
        QVERIFY2(closeBox.top() >= bar && panelBox.top() >= bar,
                 qPrintable(QStringLiteral("the close control at %1, the panel at %2").arg(closeBox.top()).arg(panelBox.top())));
        QVERIFY(panelBox.bottom() < w.nav->height());
    } else {
        QVERIFY(qAbs(panelBox.center().y() - w.nav->height() / 2) <= 1);
        QCOMPARE(frame->body()->verticalScrollBar()->maximum(), 0);
    }
}

void TestMyDialog::slideOffsets_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPointF>("at025");
    QTest::addColumn<QPointF>("at1");
    QTest::newRow("from left") << 0 << QPointF(-0.75, 0) << QPointF(0, 0);
    QTest::newRow("from top") << 1 << QPointF(0, -0.75) << QPointF(0, 0);
    QTest::newRow("from bottom") << 2 << QPointF(0, 0.75) << QPointF(0, 0);
}

namespace {
my_dialog::SlideHandle handleOf(int direction) {
    switch (direction) {
    case 1:
        return my_dialog::fromTop;
    case 2:
        return my_dialog::fromBottom;
    default:
        return my_dialog::fromLeft;
    }
}
}  // namespace

void TestMyDialog::slideOffsets() {
    QFETCH(int, direction);
    QFETCH(QPointF, at025);
    QFETCH(QPointF, at1);
    const auto handle = handleOf(direction);
    QCOMPARE(handle(0.25), at025);
    QCOMPARE(handle(1.0), at1);
}

void TestMyDialog::slidePlacesContent_data() {
    QTest::addColumn<int>("direction");  // -1: no handle given
    QTest::addColumn<QPoint>("quarter");
    QTest::newRow("no handle slides from the left") << -1 << QPoint(-300, 0);
    QTest::newRow("from left") << 0 << QPoint(-300, 0);
    QTest::newRow("from top") << 1 << QPoint(0, -600);
    QTest::newRow("from bottom") << 2 << QPoint(0, 600);
}

void TestMyDialog::slidePlacesContent() {
    QFETCH(int, direction);
    QFETCH(QPoint, quarter);
    Window w(QSize(400, 800));
    auto* content = new QWidget;
    engine::Route* route = direction < 0 ? MyDialog::dialogWithOffset(content, w.page)
                                         : MyDialog::dialogWithOffset(content, w.page, handleOf(direction));
    QVariantAnimation* slide = my_dialog::slideOf(route);
    QVERIFY(slide);
    QCOMPARE(slide->duration(), 250);
    QCOMPARE(slide->easingCurve().type(), QEasingCurve::Linear);
    slide->setCurrentTime(0);
    slide->setCurrentTime(62);  // 0.248 of the way; a quarter at 62.5 ms
    const QPoint at = content->pos();
    QVERIFY2((at - quarter).manhattanLength() <= 2,
             qPrintable(QStringLiteral("at (%1,%2)").arg(at.x()).arg(at.y())));
    slide->setCurrentTime(250);
    QCOMPARE(content->geometry(), QRect(0, 0, 400, 800));
}

void TestMyDialog::blankPopClosesOnTapBeside() {
    Window w;
    auto* menu = makeContent({150, 200});
    auto* pop = new BlankPop(menu, BlankPop::anchored(Qt::AlignTop | Qt::AlignRight, QMargins(0, 88, 5, 0)));
    engine::Route* route = MyDialog::dialogWithOffset(pop, w.page, my_dialog::fromTop);
    my_dialog::slideOf(route)->setCurrentTime(250);
    QCOMPARE(menu->geometry(), QRect(390 - 5 - 150, 88, 150, 200));
    tapAt(w.nav.get(), menu->geometry().center() + pop->pos());
    QCOMPARE(w.nav->depth(), 2);
    tapAt(w.nav.get(), QPoint(20, 600));
    QCOMPARE(w.nav->depth(), 1);
}

void TestMyDialog::bottomSheetSitsAtBottomAndBarrierCloses() {
    Window w;
    auto* sheet = makeContent({390, 300});
    sheet->setFixedHeight(300);
    engine::Route* route = MyDialog::bottomSheet(sheet, w.page);
    QCOMPARE(route->barrierColor(), QColor::fromRgba(0x42000000));
    my_dialog::slideOf(route)->setCurrentTime(250);
    QCOMPARE(sheet->geometry(), QRect(0, 844 - 300, 390, 300));
    tapAt(w.nav.get(), QPoint(100, 100));
    QCOMPARE(w.nav->depth(), 1);
}

QTEST_MAIN(TestMyDialog)
#include "tst_my_dialog.moc"
