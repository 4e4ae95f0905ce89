// The button beside a balance: its picture, or the waiting ring while what it started runs; a tap
// runs its action; the layout's look gives a filled disc or an outlined rounded box.

#include "kit/refresh_button.h"
#include "kit/spinner.h"

#include "engine/svg_view.h"

#include <QImage>
#include <QTest>

namespace {

kit::RefreshButton::Look disc()
{
    return {.side = 25, .picture = QStringLiteral("assets/images/refresh.svg"), .pictureSize = 17, .spinnerSize = 14,
            .mark = QColor(0xFF3B1F5C), .fill = QColor(0xFFD9A441)};
}

kit::RefreshButton::Look box()
{
    return {.side = 20, .picture = QStringLiteral("assets/images/refresh.svg"), .pictureSize = 13, .spinnerSize = 13,
            .mark = QColor(0xFF2F6FD6), .border = QColor(0xFF2F6FD6), .radius = 4};
}

}  // namespace

class TstRefreshButton : public QObject {
    Q_OBJECT

private slots:
    void thePictureGivesWayToTheRingWhileBusy_data()
    {
        QTest::addColumn<bool>("round");
        QTest::newRow("disc") << true;
        QTest::newRow("outlined box") << false;
    }
    void thePictureGivesWayToTheRingWhileBusy()
    {
        QFETCH(bool, round);
        const kit::RefreshButton::Look look = round ? disc() : box();
        int taps = 0;
        kit::RefreshButton button(look, [&taps] { ++taps; });
        button.show();
        QCOMPARE(button.size(), QSize(look.side, look.side));
        auto* picture = button.findChild<engine::SvgView*>();
        auto* ring = button.findChild<kit::Spinner*>();
        QVERIFY(picture && ring);
        // Both stand in the middle of the button (to a pixel where the room left is odd).
        for (const QWidget* part : {static_cast<const QWidget*>(picture), static_cast<const QWidget*>(ring)}) {
            const QRect at = part->geometry();
            QVERIFY(button.rect().contains(at));
            QVERIFY(qAbs(at.left() - (look.side - 1 - at.right())) <= 1);
            QVERIFY(qAbs(at.top() - (look.side - 1 - at.bottom())) <= 1);
        }
        QCOMPARE(picture->size(), QSize(look.pictureSize, look.pictureSize));
        QCOMPARE(ring->size(), QSize(look.spinnerSize, look.spinnerSize));
        QVERIFY(picture->isVisible());
        QVERIFY(!ring->isVisible());

        button.setBusy(true);
        QVERIFY(!picture->isVisible());
        QVERIFY(ring->isVisible());
        button.setBusy(false);
        QVERIFY(picture->isVisible());
        QVERIFY(!ring->isVisible());

        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(taps, 1);
    }

    // On a white ground: a disc leaves its corners to the ground and is filled at its edge's
    // middle; an outlined box is drawn on its edge and leaves its inside to the ground.
    void theLookGivesTheBox()
    {
        const QRgb white = QColor(Qt::white).rgb();
        QImage r = onWhite(disc());
        QCOMPARE(r.pixel(0, 0), white);
        QCOMPARE(r.pixel(1, 12), QColor(0xFFD9A441).rgb());

        QImage s = onWhite(box());
        QCOMPARE(s.pixel(0, 10), QColor(0xFF2F6FD6).rgb());
        QCOMPARE(s.pixel(2, 10), white);
    }

private:
    static QImage onWhite(const kit::RefreshButton::Look& look)
    {
        QWidget ground;
        ground.setAutoFillBackground(true);
        QPalette palette = ground.palette();
        palette.setColor(QPalette::Window, Qt::white);
        ground.setPalette(palette);
        ground.resize(look.side, look.side);
        new kit::RefreshButton(look, {}, &ground);
        return ground.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

QTEST_MAIN(TstRefreshButton)
#include "tst_refresh_button.moc"
