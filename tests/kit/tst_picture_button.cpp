// The picture that is a button: its asset drawn whole in the middle of its box, another picture
// (and the name assistive tools read) on setAsset, and a tap that clicks it.

#include "kit/picture_button.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString black = QStringLiteral("assets/game_point/add_bank_black.png");
const QString white = QStringLiteral("assets/game_point/add_bank_white.png");

// The button drawn on a grey ground.
QImage onGrey(kit::PictureButton& button)
{
    QWidget ground;
    ground.setAutoFillBackground(true);
    QPalette palette = ground.palette();
    palette.setColor(QPalette::Window, Qt::gray);
    ground.setPalette(palette);
    ground.resize(button.size());
    button.setParent(&ground);
    const QImage image = ground.grab().toImage().convertToFormat(QImage::Format_RGB32);
    button.setParent(nullptr);
    return image;
}

}  // namespace

class TstPictureButton : public QObject {
    Q_OBJECT

private slots:
    void showsItsPictureAndAnother()
    {
        kit::PictureButton button(black, QSize(40, 40));
        QCOMPARE(button.size(), QSize(40, 40));
        const QImage first = onGrey(button);
        // Something of the picture is drawn over the ground.
        bool drawn = false;
        for (int y = 0; y < first.height() && !drawn; ++y)
            for (int x = 0; x < first.width() && !drawn; ++x)
                drawn = first.pixel(x, y) != QColor(Qt::gray).rgb();
        QVERIFY(drawn);

        button.setAsset(white);
        QCOMPARE(button.asset(), white);
        QCOMPARE(button.accessibleName(), white);
        QVERIFY(onGrey(button) != first);
    }

    void aPictureThatIsNotThereDrawsNothing()
    {
        kit::PictureButton button(QStringLiteral("assets/no/such/picture.png"), QSize(24, 24));
        const QImage image = onGrey(button);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y), QColor(Qt::gray).rgb());
    }

    void aTapClicksIt()
    {
        kit::PictureButton button(black, QSize(30, 30));
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(TstPictureButton)
#include "tst_picture_button.moc"
