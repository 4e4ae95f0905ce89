// Pictures of the default layout's pager, buttons and small dialogs at phone (390x844) and tablet
// (1024x768) size, written as PNG files so they can be looked at beside the Malaysia gallery,
// with the checks that say each is drawn whole inside the window over the dimmed page.
//
// Files go to $PELLORIN_GALLERY_DIR/origin_kit, else to "gallery/origin_kit" beside the test
// program.

#include "component/border_button.h"
#include "component/linear_button.h"
#include "component/origin_palette.h"
#include "component/outline_button.h"
#include "component/page_navigator.h"
#include "component/selector_chip.h"
#include "dialog/err_msg_dialog.h"
#include "dialog/mail_content_dialog.h"
#include "dialog/success_dialog.h"
#include "support/app_fixture.h"
#include "support/gallery.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

using test_support::sizeName;

namespace {

// Page paints this colour and dialogs() blends the barrier over it to get the colour it expects in
// the corner, so both have to use the same value.
const QColor pageColour(0x2B, 0x3A, 0x55);

// A record page's dark background with a few lines on it, so dimming and placing can be seen.
class Page : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The text starts at x 20 with its first baseline at y 40, so the corner pixel that
        // dialogs() samples at (2, 2) stays plain background.
        p.fillRect(rect(), pageColour);
        p.setPen(Qt::white);
        for (int y = 40; y < height(); y += 80)
            p.drawText(20, y, QStringLiteral("Records of the page under the dialog"));
    }
};

QString longMail()
{
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("Paragraph %1: the weekly bonus is paid every Monday to players who played at "
                                "least three days of the week before.").arg(i);
    return lines.join(QStringLiteral("\n\n"));
}

// Lays `over` on `under` in proportion to its alpha, channel by channel, and returns an opaque
// colour. Black with alpha 128 over a red of 43 gives a = 0.502 and 43 * 0.498 = 21.4, rounded to
// 21; alpha 0 gives back the colour of `under`.
QColor blended(const QColor& under, QRgb over)
{
    const qreal a = qAlpha(over) / 255.0;
    return QColor(qRound(under.red() * (1 - a) + qRed(over) * a), qRound(under.green() * (1 - a) + qGreen(over) * a),
                  qRound(under.blue() * (1 - a) + qBlue(over) * a));
}

// Red, green and blue may each differ by up to the tolerance; alpha is not compared. The margin
// takes up rounding differences between the painter and blended(): with 3, a red of 24 against 21
// passes and 25 fails.
bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace

// open() and save() stand outside the private slots, so QtTest does not run them as cases. They
// share `app`: open() fills it and save() grabs its window, so a test has to call open() first.
class TstOriginGallery : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    void open(QSize size)
    {
        // The navigator is set up by hand so that the painted Page is what lies under "/". The
        // fixture's unique_ptr owns it, while setRoot() gets a bare pointer. The dialogs are shown
        // from firstPage, so that is set here too.
        app = std::make_unique<test_support::AppFixture>();
        app->nav = std::make_unique<engine::Navigator>();
        engine::Navigator::setRoot(app->nav.get());
        app->firstPage = new Page;
        app->nav->openPage(app->firstPage, QStringLiteral("/"));
        app->nav->resize(size);
        app->nav->show();
    }

    QImage save(const QString& name, QSize size)
    {
        // Pending layout and paint events run first, otherwise the grab could catch a dialog not
        // yet laid out. The tests also measure widgets after this call and rely on their places
        // being settled by then.
        QCoreApplication::processEvents();
        const QImage image = app->nav->grab().toImage();
        test_support::saveToGallery(image, QStringLiteral("origin_kit"), name + QLatin1Char('_') + sizeName(size));
        return image;
    }

private slots:
    // Runs after each data row, also when a check failed, so no open dialog carries over into the
    // next picture.
    void cleanup() { app.reset(); }

    void dialogs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        for (const char* kind : {"err_msg", "success", "mail_short", "mail_long", "mail_none"})
            for (QSize size : {QSize(390, 844), QSize(1024, 768)})
                QTest::newRow(qPrintable(QString::fromLatin1(kind) + QLatin1Char('_') + sizeName(size)))
                    << QString::fromLatin1(kind) << size;
    }
    void dialogs()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        open(size);
        engine::Route* route = nullptr;
        if (kind == QLatin1String("err_msg"))
            route = ErrMsgDialog::show(app->firstPage, QStringLiteral("Account or password is wrong"));
        else if (kind == QLatin1String("success"))
            route = SuccessDialog::show(app->firstPage, QStringLiteral("Password changed"));
        else if (kind == QLatin1String("mail_short"))
            route = MailContentDialog::show(app->firstPage, QStringLiteral("Welcome to the site! Your first deposit "
                                                                           "gets a 100% bonus this week."),
                                            QStringLiteral("Welcome bonus"));
        else if (kind == QLatin1String("mail_long"))
            route = MailContentDialog::show(app->firstPage, longMail(),
                                            QStringLiteral("Weekly bonus rules and the days that coun…"));
        else
            route = MailContentDialog::show(app->firstPage, std::nullopt, QStringLiteral("A mail without text"));
        QVERIFY(route);
        // Saved ahead of the geometry and colour checks, so a dialog that fails them still leaves
        // its picture to look at.
        const QImage image = save(kind, size);

        QWidget* content = route->content();
        // The content's place in window coordinates. QRect::contains() accepts touching edges, so
        // the full-width sheet passes. That sheet also shows why the centre check below allows 1:
        // a box from 0 to 389 has its centre at 194, while 390 / 2 is 195.
        const QRect box(content->mapTo(app->nav.get(), QPoint(0, 0)), content->size());
        QVERIFY2(QRect(QPoint(0, 0), size).contains(box), qPrintable(kind));
        // Dialogs stand in the middle; the sheet spans the width.
        QVERIFY2(qAbs(box.center().x() - size.width() / 2) <= 1, qPrintable(QString::number(box.x())));
        // The page is dimmed around the dialog.
        const QColor corner = image.pixelColor(2, 2);
        QVERIFY2(near(corner, blended(pageColour, origin_palette::barrier)), qPrintable(corner.name()));
    }

    void controls_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("tablet") << QSize(1024, 768);
    }
    void controls()
    {
        QFETCH(QSize, size);
        open(size);
        auto* sheet = new QWidget;
        auto* grid = new QGridLayout(sheet);
        grid->setSpacing(14);
        // The next free grid row. What fills a row alone advances it at once; where controls share
        // a row, the last of them does the row++.
        int row = 0;
        const auto caption = [&](const QString& text) {
            auto* label = new QLabel(text);
            kit::applyText(label, {.fontSize = 12, .color = QColor(0xB0, 0xB0, 0xB0)});
            grid->addWidget(label, row++, 0, 1, 3);
        };

        caption(QStringLiteral("Pager: page 3 of 9, 5 typed; last page 0 without counts"));
        auto* typed = new PageNavigator({3, 9}, 10, 87, {});
        grid->addWidget(typed, row++, 0, 1, 3);
        grid->addWidget(new PageNavigator({1, 0}, 0, 0, {}), row++, 0, 1, 3);
        typed->pageField()->setText(QStringLiteral("5"));

        caption(QStringLiteral("Border buttons: filled, plain, own colours, gradient, long text"));
        QLinearGradient violet(0, 0, 1, 0);
        // With ObjectMode the coordinates run from 0 to 1 across whatever is painted, so the
        // colours spread over the button at any width. Taken as pixels, the change would be over
        // after the first one and the rest would be plain end colour.
        violet.setCoordinateMode(QGradient::ObjectMode);
        violet.setColorAt(0, QColor(0x8E, 0x2D, 0xE2));
        violet.setColorAt(1, QColor(0x4A, 0x00, 0xE0));
        grid->addWidget(new BorderButton(QStringLiteral("Log in"), {}, {.filled = true}), row, 0);
        grid->addWidget(new BorderButton(QStringLiteral("Sign up"), {}, {.borderColor = QColor(Qt::white)}), row, 1);
        grid->addWidget(new BorderButton(QStringLiteral("Deposit"), {},
                                         {.filled = true, .fillColor = QColor(0x2E, 0x7D, 0x32),
                                          .textColor = QColor(Qt::white), .fontWeight = QFont::Bold}),
                        row++, 2);
        grid->addWidget(new BorderButton(QStringLiteral("Play"), {}, {.filled = true, .textColor = QColor(Qt::white),
                                                                      .gradient = violet}),
                        row, 0);
        grid->addWidget(new BorderButton(QStringLiteral("Registration"), {}, {.filled = true}), row, 1);
        grid->addWidget(new BorderButton(QStringLiteral("Log in"), {}, {.filled = true, .fontSize = 16, .width = 120,
                                                                        .height = 36}),
                        row++, 2);

        caption(QStringLiteral("Outline and gradient pills"));
        auto* pills = new QHBoxLayout;
        pills->addWidget(new OutlineButton(QStringLiteral("Cancel"), {}));
        pills->addWidget(new LinearButton(144, 34, QStringLiteral("Submit"), 14, Qt::white, {}));
        pills->addStretch(1);
        grid->addLayout(pills, row++, 0, 1, 3);

        caption(QStringLiteral("Filter chips: chosen, not chosen"));
        grid->addWidget(new SelectorChip({}, 90, true, QStringLiteral("All games")), row, 0);
        grid->addWidget(new SelectorChip({}, 90, false, QStringLiteral("This week")), row++, 1);
        // After the chips' row++ this is the empty row below them, row 10. It takes the spare
        // height, so the controls stay packed at the top.
        grid->setRowStretch(row, 1);

        app->nav->openPage(sheet);
        // The pages of the record lists are dark.
        sheet->setAutoFillBackground(true);
        // Auto fill paints the widget in its palette's Window colour, so both settings are needed.
        // palette() gives a copy, which has to be set back.
        QPalette palette = sheet->palette();
        palette.setColor(QPalette::Window, pageColour);
        sheet->setPalette(palette);
        const QImage image = save(QStringLiteral("controls"), size);
        // The pager row is whole on the window and centred.
        const QRect pager(typed->mapTo(app->nav.get(), QPoint(0, 0)), typed->size());
        QVERIFY(QRect(QPoint(0, 0), size).contains(pager));
        QAbstractButton* first = typed->button(PageNavigator::Icon::firstPage);
        QAbstractButton* last = typed->button(PageNavigator::Icon::lastPage);
        // `left` is the gap before the first button and `right` the gap after the last one,
        // measured from the point just past its right edge. The check wants the right gap 5 wider,
        // give or take 1: 20 and 25 pass, 20 and 27 fail.
        const int left = first->mapTo(typed, QPoint(0, 0)).x();
        const int right = typed->width() - last->mapTo(typed, QPoint(last->width(), 0)).x();
        QVERIFY2(qAbs(left - (right - 5)) <= 1, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
        Q_UNUSED(image);
    }
};

QTEST_MAIN(TstOriginGallery)
#include "tst_origin_gallery.moc"
