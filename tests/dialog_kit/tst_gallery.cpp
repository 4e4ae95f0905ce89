// The gallery of the Malaysia dialog kit: every dialog and control drawn in a
// window at phone (390x844) and tablet (820x1180) size and written as PNG
// files, so anyone can look at them. It also checks the pixels that say the
// frame is drawn where it should be: the dimmed barrier, the dark panel, the
// picture beside the message.
//
// Files go to $PELLORIN_GALLERY_DIR, else to "gallery" beside the test program.

#include "engine/navigator.h"
#include "flows/leader_board.h"
#include "kit/widgets/check_box.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/lobby/rank_detail_dialog.h"
#include "malaysia_app/widget/blank_pop.h"
#include "kit/widgets/soft_button.h"
#include "malaysia_app/widget/custom_switch.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "malaysia_app/widget/dialog_lable.h"
#include "malaysia_app/widget/dialog_loading.h"
#include "malaysia_app/widget/dialog_parts.h"
#include "malaysia_app/widget/dialog_square.h"
#include "malaysia_app/widget/my_dialog.h"
#include "support/gallery.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <memory>

namespace {

// The barrier checks blend their expected colour from this value, so changing it here moves the
// expectation along with the page.
const QColor pageColour(0x3A, 0x6E, 0xA5);

// A plain page under the dialogs, so the barrier's dimming can be seen and measured.
class Page : public QWidget {
protected:
    // The barrier checks sample 3 px from the right edge, so the text must end well before it. On
    // the phone the sample in dialogs() is (387, 439), level with the line whose baseline is y =
    // 440.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), pageColour);
        p.setPen(Qt::white);
        for (int y = 40; y < height(); y += 80)
            p.drawText(20, y, QStringLiteral("Lobby content under the dialog"));
    }
};

// One navigator, set as the root for as long as the Window lives, with a page that serves as the
// context the dialogs are opened from.
struct Window {
    std::unique_ptr<engine::Navigator> nav;
    QWidget* page;
    explicit Window(QSize size) : nav(std::make_unique<engine::Navigator>()) {
        engine::Navigator::setRoot(nav.get());
        nav->resize(size);
        page = new Page;
        nav->openPage(page, QStringLiteral("/"));
        nav->show();
    }
    // The body of a destructor runs before the members are destroyed, so the root pointer is
    // cleared while the navigator still exists and never dangles.
    ~Window() { engine::Navigator::setRoot(nullptr); }
};

// Body for the titled and square frames. It is short enough for the square frame to show it whole,
// which the scroll bar check in dialogs() relies on.
QWidget* form() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);
    lay->setSpacing(10);
    for (const char* label : {"Account", "Password", "Confirm password"}) {
        auto* l = new QLabel(QString::fromLatin1(label));
        l->setStyleSheet(QStringLiteral("color: white; font-size: 14px;"));
        auto* e = new QLineEdit;
        e->setMinimumHeight(34);
        lay->addWidget(l);
        lay->addWidget(e);
    }
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(new kit::GradientButton(QStringLiteral("Submit"), [] {}, 30, 80, 14, QFont::Normal, 0,
                                    CustomButtonType::gold));
    row->addStretch();
    // The row has no parent widget until now; adding it to the outer layout is what makes the
    // button a child of the form.
    lay->addLayout(row);
    // Expanding makes the form ask for the width the frame can offer instead of staying as narrow
    // as its fields.
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return w;
}

// The size is fixed so that the slide and the anchoring decide only where the menu stands, not how
// large it is.
QWidget* menuPanel() {
    auto* w = new QLabel(QStringLiteral("  Menu\n  Wallet\n  Settings\n  Log out"));
    w->setStyleSheet(QStringLiteral("background:#302946; color:white; border:1px solid #B5A4DE; font-size:15px;"));
    w->setFixedSize(150, 160);
    return w;
}

// Source-over blending on an opaque colour. For the page under 0x42 black, a = 66 / 255, about
// 0.259, so (58, 110, 165) becomes (43, 82, 122).
QColor blended(const QColor& under, QRgb over) {
    const qreal a = qAlpha(over) / 255.0;
    return QColor(qRound(under.red() * (1 - a) + qRed(over) * a), qRound(under.green() * (1 - a) + qGreen(over) * a),
                  qRound(under.blue() * (1 - a) + qBlue(over) * a));
}

// Compares channel by channel, leaving room for rounding in the painting: with the default
// tolerance an expected 43 accepts 40 to 46.
bool near(const QColor& a, const QColor& b, int tol = 3) {
    return qAbs(a.red() - b.red()) <= tol && qAbs(a.green() - b.green()) <= tol && qAbs(a.blue() - b.blue()) <= tol;
}

// The result goes into row and file names, so two sizes on the same side of 600 would share a name
// and overwrite each other's pictures.
QString sizeName(QSize s) { return s.width() < 600 ? QStringLiteral("phone") : QStringLiteral("tablet"); }

// A day's board without a site: three platforms (none with a logo) and twelve winners.
QCoro::Task<QList<LeaderBoardGame>> boardPlatforms()
{
    QList<LeaderBoardGame> platforms;
    for (const char* title : {"JILI", "Evolution", "Pragmatic"}) {
        LeaderBoardGame platform;
        // The size is read before the append, so the ids run 90, 91, 92.
        platform.gameId = 90 + platforms.size();
        platform.title.en = QString::fromLatin1(title);
        platforms.append(platform);
    }
    co_return platforms;
}

// The platform's id is ignored: whichever platform is asked for, the same twelve rows come back.
QCoro::Task<QList<LeaderBoard>> boardWinners(qint64)
{
    QList<LeaderBoard> rows;
    const QStringList names{"dragon88", "lucky", "ah", "kelvin_tan", "siti", "wong", "j", "meiling",
                            "boss", "rich", "x9", "tiger"};
    for (int i = 0; i < names.size(); ++i) {
        LeaderBoard row;
        row.userAccount = names[i];
        // Payouts fall by 4321.5 a row, from 98765.43 to 51228.93 in the twelfth, so the rows are
        // already in descending order.
        row.payout = QString::number(98765.43 - i * 4321.5, 'f', 2);
        // The day cycles 18, 17, 16 and so has two digits without any padding.
        row.openday = QStringLiteral("2024-06-%1").arg(18 - i % 3);
        rows.append(row);
    }
    co_return rows;
}

}  // namespace

class TestGallery : public QObject {
    Q_OBJECT
private slots:
    void dialogs_data();
    void dialogs();
    void rankDetail();
    void controls();
};

// Ten kinds at two sizes give twenty rows. A kind is more than a label: dialogs() picks its branch
// by the prefix and its variant by the suffix, and the name ends up in the file name. A kind that
// no branch knows leaves the route null and fails there.
void TestGallery::dialogs_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    const QStringList kinds{QStringLiteral("bunny_girl"),       QStringLiteral("bunny_girl_titled"),
                            QStringLiteral("loading"),          QStringLiteral("lable"),
                            QStringLiteral("lable_picture"),    QStringLiteral("square"),
                            QStringLiteral("slide_from_top"),   QStringLiteral("slide_from_bottom"),
                            QStringLiteral("slide_from_left"),  QStringLiteral("bottom_sheet")};
    for (const QString& k : kinds) {
        for (QSize s : {QSize(390, 844), QSize(820, 1180)})
            QTest::newRow(qPrintable(k + QLatin1Char('_') + sizeName(s))) << k << s;
    }
}

// Each row opens one dialog in a fresh window, checks what is particular to that frame, then saves
// the picture and runs the pixel checks shared by the kinds. A branch that sets panel opts in to
// the panel checks at the end.
void TestGallery::dialogs() {
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    Window w(size);
    engine::Route* route = nullptr;
    QWidget* panel = nullptr;
    if (kind == QLatin1String("bunny_girl") || kind == QLatin1String("bunny_girl_titled")) {
        MyDialog::BunnyGirlOptions o;
        if (kind.endsWith(QLatin1String("titled")))
            o.title = QStringLiteral("Transfer failed");
        route = MyDialog::bunnyGirl(
            w.page, QStringLiteral("Exception: the provider wallet did not answer in time. Please try again later."),
            o);
        auto* frame = qobject_cast<DialogBunnyGirl*>(route->content());
        panel = frame->panel();
        // The picture stands at the panel's left edge and reaches above it.
        QVERIFY(frame->picture()->height() > 0);
        QCOMPARE(frame->picture()->x(), panel->x());
        QVERIFY(frame->picture()->y() < panel->y());
        // The message keeps clear of the panel's right edge (it ran up to the border).
        const QRect text = frame->messageLabel()->geometry();
        QVERIFY2(panel->width() - (text.x() + text.width()) >= 10, qPrintable(QString::number(text.right())));
    } else if (kind == QLatin1String("loading")) {
        route = MyDialog::loading(w.page);
        panel = qobject_cast<DialogLoading*>(route->content())->box();
    } else if (kind.startsWith(QLatin1String("lable"))) {
        if (kind.endsWith(QLatin1String("picture"))) {
            // The picture is handed to the frame's constructor, so this variant builds the frame
            // itself and opens it on the navigator instead of going through MyDialog::lable.
            auto* frame = new DialogLable(QStringLiteral("RANK"), form(), std::nullopt,
                                          QStringLiteral("assets/brul/dialog/bunny_girl.png"));
            engine::Route::ModalOptions o;
            o.placement = engine::Route::Placement::Fill;
            route = w.nav->openModal(frame, o);
        } else {
            route = MyDialog::lable(form(), w.page, QStringLiteral("MEMBER"));
        }
        // Both ways of opening leave a DialogLable as the route's content, so one cast serves
        // them.
        panel = qobject_cast<DialogLable*>(route->content())->panel();
    } else if (kind == QLatin1String("square")) {
        route = MyDialog::square(form(), w.page);
        auto* frame = qobject_cast<DialogSquare*>(route->content());
        panel = frame->panel();
        // Pending layout requests have to run first; the heights below would otherwise be read
        // before the form has settled.
        QCoreApplication::processEvents();
        // Regression: the panel was cut to the body's height without its border, so a form that
        // fits showed a scroll bar for the two missing pixels.
        QVERIFY(frame->body()->widget()->height() <= frame->body()->viewport()->height());
        QVERIFY(!frame->body()->verticalScrollBar()->isVisible());
    } else if (kind.startsWith(QLatin1String("slide"))) {
        const auto handle = kind.endsWith(QLatin1String("top"))      ? my_dialog::fromTop
                            : kind.endsWith(QLatin1String("bottom")) ? my_dialog::fromBottom
                                                                     : my_dialog::fromLeft;
        auto* menu = menuPanel();
        // The margins count from the anchored edges: on the phone the top menu rests 88 px down
        // and at x = 390 - 5 - 150 = 235.
        const auto place = kind.endsWith(QLatin1String("top"))
                               ? BlankPop::anchored(Qt::AlignTop | Qt::AlignRight, QMargins(0, 88, 5, 0))
                           : kind.endsWith(QLatin1String("bottom"))
                               ? BlankPop::anchored(Qt::AlignBottom | Qt::AlignLeft, QMargins(2, 0, 0, 55))
                               : BlankPop::anchored(Qt::AlignVCenter | Qt::AlignLeft, QMargins());
        route = MyDialog::dialogWithOffset(new BlankPop(menu, place), w.page, handle);
        // Half-way through the slide first, then at rest.
        my_dialog::slideOf(route)->setCurrentTime(125);
        QVERIFY(w.nav->grab().save(
            test_support::galleryFile({}, QStringLiteral("%1_%2_halfway").arg(kind, sizeName(size)))));
        // 250 ms is the slide's whole length, so setting the time puts the menu at rest without
        // waiting on the clock.
        my_dialog::slideOf(route)->setCurrentTime(250);
        panel = nullptr;
    } else if (kind == QLatin1String("bottom_sheet")) {
        auto* sheet = new QLabel(QStringLiteral("Select avatar"));
        sheet->setAlignment(Qt::AlignCenter);
        sheet->setStyleSheet(QStringLiteral("background:#2A243D; color:white; font-size:16px;"));
        sheet->setFixedHeight(260);
        route = MyDialog::bottomSheet(sheet, w.page);
        my_dialog::slideOf(route)->setCurrentTime(250);
        // QRect::bottom() is the last row inside the rectangle, so a sheet flush with an 844 px
        // window ends at 843.
        QCOMPARE(sheet->geometry().bottom(), size.height() - 1);
    }
    QVERIFY(route);
    QCoreApplication::processEvents();
    // The checks below index this image with widget coordinates, which agree with its pixels at a
    // device pixel ratio of 1.
    const QImage img = w.nav->grab().toImage();
    QVERIFY(img.save(test_support::galleryFile({}, QStringLiteral("%1_%2").arg(kind, sizeName(size)))));

    // The barrier dims the page by 0x42 black where nothing else is drawn.
    const QColor corner = img.pixelColor(size.width() - 3, size.height() / 2 + 17);
    if (kind != QLatin1String("bottom_sheet") && !kind.startsWith(QLatin1String("slide_from_left")))
        QVERIFY2(near(corner, blended(pageColour, 0x42000000)), qPrintable(corner.name()));

    // The slides and the bottom sheet leave panel null, as their content is a plain label without
    // a frame.
    if (panel) {
        // Every panel is the dark 0xFF302946 inside its border.
        const QPoint inside = panel->mapTo(w.nav.get(), QPoint(panel->width() - 8, panel->height() - 8));
        QVERIFY2(near(img.pixelColor(inside), QColor::fromRgba(0xFF302946)),
                 qPrintable(img.pixelColor(inside).name()));
        // And it fits in the window.
        const QRect r(panel->mapTo(w.nav.get(), QPoint(0, 0)), panel->size());
        // contains() accepts shared edges, so a panel that touches the window's edge still passes.
        QVERIFY(QRect(QPoint(0, 0), size).contains(r));
    }
}

// The leader board's detail view: a bare panel resting on the bottom edge over the dimmed page.
void TestGallery::rankDetail() {
    // The sizes are looped over here, not given as rows, so a failure on the phone ends the test
    // before the tablet pictures are written. Each pass destroys its Window before the next one
    // sets a new root.
    for (QSize size : {QSize(390, 844), QSize(820, 1180)}) {
        Window w(size);
        // The model is given the two local coroutines as its sources, so the board fills without a
        // server.
        engine::Route* route =
            RankDetailDialog::open(w.page, new kit::LeaderBoardModel(&boardPlatforms, &boardWinners));
        QVERIFY(route);
        // open() returns the route, so the dialog itself is looked up by type among the
        // navigator's children.
        auto* detail = w.nav->findChild<RankDetailDialog*>();
        QVERIFY(detail);
        // Waits until the winners have arrived; a picture taken earlier could show an empty board.
        // The wait runs the event loop, in which the slide may move on, so its time is set only
        // afterwards.
        QTRY_COMPARE(detail->rows().size(), 12);
        my_dialog::slideOf(route)->setCurrentTime(125);
        QVERIFY(w.nav->grab().save(
            test_support::galleryFile({}, QStringLiteral("rank_detail_%1_halfway").arg(sizeName(size)))));
        my_dialog::slideOf(route)->setCurrentTime(250);
        QCoreApplication::processEvents();
        const QImage img = w.nav->grab().toImage();
        QVERIFY(img.save(test_support::galleryFile({}, QStringLiteral("rank_detail_%1").arg(sizeName(size)))));

        const QRect panel(detail->panel()->mapTo(w.nav.get(), QPoint(0, 0)), detail->panel()->size());
        QCOMPARE(panel.bottom(), size.height() - 1);
        QVERIFY(QRect(QPoint(0, 0), size).contains(panel));
        // This cap matters on the tablet, where the panel must not stretch to 820; on the phone
        // the window's 390 is the tighter limit.
        QVERIFY(panel.width() <= 400);
        // Above the panel the page is dimmed by the barrier.
        const QColor above = img.pixelColor(size.width() - 3, panel.top() / 2);
        QVERIFY2(near(above, blended(pageColour, 0x42000000)), qPrintable(above.name()));
    }
}

// Lays the controls out on a plain sheet without a navigator, taps one switch and one check box of
// each pair, then saves the sheet and compares the tapped control with its untouched twin.
void TestGallery::controls() {
    for (QSize size : {QSize(390, 844), QSize(820, 1180)}) {
        QWidget sheet;
        sheet.resize(size);
        sheet.setStyleSheet(QStringLiteral("background:#302946;"));
        sheet.setAutoFillBackground(true);
        auto* grid = new QGridLayout(&sheet);
        grid->setSpacing(14);
        int row = 0;
        // Only the first entry spells out std::pair; the bare braces after it take their type from
        // it.
        for (auto [type, name] : {std::pair{CustomButtonType::green, "green"}, {CustomButtonType::red, "red"},
                                  {CustomButtonType::gray, "gray"}, {CustomButtonType::purple, "purple"},
                                  {CustomButtonType::gold, "gold"}}) {
            grid->addWidget(new kit::GradientButton(QString::fromLatin1(name).toUpper(), [] {}, 30, 80, 14, QFont::Normal,
                                             0, type),
                            row, 0);
            // The row advances on this second button, not on the first, so both looks of a type
            // stand side by side; the five types fill rows 0 to 4.
            grid->addWidget(new kit::GradientButton(QStringLiteral("Deposit"), [] {}, 28, 120, 14, QFont::Bold, 1, type),
                            row++, 1);
        }
        // A label longer than its face ends in an ellipsis.
        grid->addWidget(new kit::GradientButton(QStringLiteral("A rather long label that does not fit"), [] {}, 28, 120, 14,
                                         QFont::Bold, 0, CustomButtonType::gold),
                        row++, 0);
        // Without a width the button fills its cell, here both columns.
        grid->addWidget(new kit::SoftButton(QStringLiteral("Submit"), [] {}, 36, std::nullopt, 14, 18), row++, 0, 1, 2);
        // The colours are passed in; the button above has none and shows the default purple pair.
        grid->addWidget(new kit::SoftButton(QStringLiteral("Male"), [] {}, 30, 90.0, 13, 15, nullptr,
                                          {QColor(0xE7, 0xD1, 0x79), QColor(0xBA, 0x8D, 0x62)}),
                        row++, 0);
        kit::OutlinedText::Options title;
        // An outline adds its own padding around the text: 2.5 px a side for a colour like this
        // one, 2 px for the gradient outline further down.
        title.outlineColor = QColor::fromRgba(0xFF704201);
        title.fillGradient = kit::verticalGradient(
            {QColor::fromRgba(0xFFFEF4C1), QColor::fromRgba(0xFFF7EDB9), QColor::fromRgba(0xFFD9BC73)});
        title.style.fontSize = 26;
        grid->addWidget(new kit::OutlinedText(QStringLiteral("JACKPOT 1,234,567.89"), title), row++, 0, 1, 2);
        kit::OutlinedText::Options grad;
        grad.outlineGradient = kit::horizontalGradient({Qt::red, Qt::yellow});
        grad.style.fontSize = 20;
        grad.style.italic = true;
        grid->addWidget(new kit::OutlinedText(QStringLiteral("Gradient outline"), grad), row++, 0, 1, 2);

        auto* off = new CustomSwitch([](bool) {});
        // Starts off like its neighbour; the tap below turns it on.
        auto* on = new CustomSwitch([](bool) {});
        grid->addWidget(off, row, 0);
        grid->addWidget(on, row++, 1);
        auto* unchecked = new kit::CheckBox([](bool) {}, 20, QColor::fromRgba(0xFF8C8686), false);
        // Created unchecked and ticked by a tap below, because a box created with true still shows
        // unchecked until it is rebuilt with another value.
        auto* checked = new kit::CheckBox([](bool) {}, 20, QColor::fromRgba(0xFF8C8686), false);
        grid->addWidget(unchecked, row, 0);
        grid->addWidget(checked, row++, 1);
        // After the last increment, row names the empty row under the controls. It takes the spare
        // height, so the rows above stay together.
        grid->setRowStretch(row, 1);
        sheet.show();
        QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(10, 10));
        // 200 ms is the knob's full run. Without this jump the grab would catch it still near the
        // left end.
        on->knobAnimation()->setCurrentTime(200);
        QTest::mouseClick(checked, Qt::LeftButton, {}, QPoint(10, 10));
        // A tap that missed the box fails here, before the pixel counts.
        QVERIFY(checked->isChecked());
        QCoreApplication::processEvents();

        const QImage img = sheet.grab().toImage();
        QVERIFY(img.save(test_support::galleryFile({}, QStringLiteral("controls_%1").arg(sizeName(size)))));
        // The knob of the switch that is off sits on its left half, and the
        // other's on its right half: their greens are where the knob is.
        const QImage offImg = off->grab().toImage(), onImg = on->grab().toImage();
        // Reads row 8 and asks for a clear green, not merely a light pixel: (60, 150, 70) passes,
        // (200, 210, 200) does not, as its green leads by only 10.
        auto greenAt = [](const QImage& i, int x) {
            const QColor c = i.pixelColor(x, 8);
            return c.green() > c.red() + 40 && c.green() > c.blue() + 40 && c.green() > 120;
        };
        // The columns mirror each other on the 95 px wide switch: 12 from the left, 94 - 12 = 82
        // on the right. The knob's left edge travels from 0 to 43.5, so each column lies under it
        // at one end only.
        QVERIFY(greenAt(offImg, 12));
        QVERIFY(!greenAt(offImg, 82));
        QVERIFY(greenAt(onImg, 82));
        // The check mark is white in the middle of the ticked box only.
        const QImage ticked = checked->grab().toImage(), blank = unchecked->grab().toImage();
        int whiteTicked = 0, whiteBlank = 0;
        // Looks at the middle 12 x 12 of the 20 px box, 144 pixels, which keeps the border out of
        // the count.
        for (int y = 4; y < 16; ++y)
            for (int x = 4; x < 16; ++x) {
                // The comparison yields 0 or 1, so adding it counts the light pixels.
                whiteTicked += ticked.pixelColor(x, y).lightness() > 200;
                whiteBlank += blank.pixelColor(x, y).lightness() > 200;
            }
        // A loose lower bound, since smoothed edges make the exact number of white pixels depend
        // on the rendering; the empty box must have none.
        QVERIFY(whiteTicked > 10);
        QCOMPARE(whiteBlank, 0);
    }
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
