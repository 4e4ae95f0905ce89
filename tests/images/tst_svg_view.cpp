// The SVG view: drawn sharp at the asked size, kept in proportion, and tinted in one colour.

#include "engine/svg_view.h"
#include "support/loaded_libraries.h"

#include <QTemporaryDir>
#include <QtTest>

using engine::SvgView;

class TestSvgView : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString icon_;

private slots:
    void initTestCase()
    {
        // A 20 x 10 icon: a black left half and a red right half.
        icon_ = dir_.filePath(QStringLiteral("icon.svg"));
        QFile f(icon_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' viewBox='0 0 20 10'>"
                "<rect x='0' y='0' width='10' height='10' fill='#000000'/>"
                "<rect x='10' y='0' width='10' height='10' fill='#ff0000'/></svg>");
    }

    // Runs first: QtSvg is not loaded with App, only with the first vector picture.
    void theSvgLibraryComesWithTheFirstPicture()
    {
        QVERIFY(QFile::exists(QStringLiteral("/proc/self/maps")));
        QVERIFY(!loaded_libraries::isLoaded("libQt6Svg.so"));
        SvgView view(icon_);
        QVERIFY(view.isValid());
        QVERIFY(loaded_libraries::isLoaded("libQt6Svg.so"));
    }

    void drawsInProportion()
    {
        const QImage img = SvgView::render(icon_, QSize(40, 40));
        // contain: 40 x 20, centred vertically; above and below stay transparent.
        QCOMPARE(qAlpha(img.pixel(20, 5)), 0);
        QCOMPARE(img.pixelColor(5, 20), QColor(Qt::black));
        QCOMPARE(img.pixelColor(35, 20), QColor(Qt::red));
        QCOMPARE(qAlpha(img.pixel(20, 35)), 0);
    }

    void tintRecoloursTheShapeOnly()
    {
        const QImage img = SvgView::render(icon_, QSize(40, 40), QColor(0xF8, 0xCD, 0x5E));
        QCOMPARE(img.pixelColor(5, 20), QColor(0xF8, 0xCD, 0x5E));
        QCOMPARE(img.pixelColor(35, 20), QColor(0xF8, 0xCD, 0x5E));
        QCOMPARE(qAlpha(img.pixel(20, 5)), 0);
    }

    void viewPaintsLikeRender()
    {
        SvgView view(icon_);
        QVERIFY(view.isValid());
        QCOMPARE(view.sizeHint(), QSize(20, 10));
        view.setTint(QColor(Qt::white));
        view.resize(27, 27);
        const QImage shot = view.grab().toImage();
        QCOMPARE(shot.pixelColor(3, 13), QColor(Qt::white));
    }

    void missingFileIsInvalidAndDrawsNothing()
    {
        SvgView view(QStringLiteral("assets/images/no_such_icon.svg"));
        QVERIFY(!view.isValid());
        QCOMPARE(view.sizeHint(), QSize(0, 0));
    }
};

QTEST_MAIN(TestSvgView)
#include "tst_svg_view.moc"
