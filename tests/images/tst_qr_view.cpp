// The QR-code control: what it draws must decode back to exactly the text it was given, at the
// sizes the screens use, with the fixed white margin.

#include "engine/qr_view.h"
#include "support/loaded_libraries.h"
#include "support/qr_decode.h"

#include <QtTest>

using engine::QrView;

using test_qr::decode;

// Draws QR codes through the view and reads the pixels back with a separate decoder, so a code
// counts as right only if its text returns unchanged. Most checks grab a widget that was never
// shown; the margin check uses the static render instead. The slots depend on their order, because
// the first one needs a process in which the QR library is not loaded yet. The last one writes a
// sheet to disk for viewing.
class TestQrView : public QObject {
    Q_OBJECT

private slots:
    // First: nothing before it has drawn a code.
    void theQrLibraryComesWithTheFirstCode()
    {
        // Linux lists the libraries mapped into a process here; a system without this file fails
        // at this line, before the answers about the library count.
        QVERIFY(QFile::exists(QStringLiteral("/proc/self/maps")));
        // Qt Test runs slots in the order they are declared. Placed after a slot that draws a
        // code, this check would fail.
        QVERIFY(!loaded_libraries::isLoaded("libqrencode.so"));
        QrView view(QStringLiteral("https://play.pellorin.test?code=Ab3x"), 160);
        QVERIFY(view.isEncoded());
        QVERIFY(loaded_libraries::isLoaded("libqrencode.so"));
    }

    void drawnCodeDecodesToTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::newRow("referral link, 160") << QStringLiteral("https://play.pellorin.test?code=Ab3x") << 160;
        QTest::newRow("share link, 140") << QStringLiteral("https://play.pellorin.test?shareCode=9F2KQ7") << 140;
        QTest::newRow("download address, 128")
            << QStringLiteral("https://dl.pellorin.test/app/ios/Pellorin-1.0.0.ipa?channel=web&lang=en") << 128;
        QTest::newRow("code without a value, 160") << QStringLiteral("https://play.pellorin.test?code=") << 160;
        QTest::newRow("non-Latin text, 160") << QStringLiteral("推荐码 Mã giới thiệu ABC") << 160;
        QTest::newRow("contact link, 100") << QStringLiteral("https://t.me/pellorin_help") << 100;
    }
    void drawnCodeDecodesToTheText()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QrView view(text, size);
        QVERIFY(view.isEncoded());
        QCOMPARE(view.size(), size);
        QCOMPARE(view.accessibleName(), QStringLiteral("qr code"));
        const QImage shot = view.grab().toImage();
        // A grab is measured in device pixels, so this holds at a device pixel ratio of 1; at 2, a
        // 160 view would give 320.
        QCOMPARE(shot.size(), QSize(size, size));
        const QList<QByteArray> found = decode(shot);
        QCOMPARE(found.size(), 1);
        // The decoder returns raw bytes, read here as UTF-8; the non-Latin row shows that
        // multi-byte characters survive.
        QCOMPARE(QString::fromUtf8(found.first()), text);
    }

    void marginIsWhiteAndModulesBlack()
    {
        const QImage shot = QrView::render(QStringLiteral("https://play.pellorin.test?code=Ab3x"), 160);
        // Each pass checks one pixel on all four sides. For m = 0 these are row 0, column 0, row
        // 159 and column 159; larger m moves inwards up to the margin's width.
        for (int i = 0; i < 160; ++i) {
            for (int m = 0; m < QrView::kMargin; ++m) {
                QCOMPARE(shot.pixel(i, m), qRgb(255, 255, 255));
                QCOMPARE(shot.pixel(m, i), qRgb(255, 255, 255));
                QCOMPARE(shot.pixel(i, 159 - m), qRgb(255, 255, 255));
                QCOMPARE(shot.pixel(159 - m, i), qRgb(255, 255, 255));
            }
        }
        // The top-left finder pattern starts right inside the margin.
        QCOMPARE(shot.pixel(QrView::kMargin + 1, QrView::kMargin + 1), qRgb(0, 0, 0));
    }

    void changingTheTextRedraws()
    {
        QrView view(QStringLiteral("https://play.pellorin.test?code="), 160);
        view.setData(QStringLiteral("https://play.pellorin.test?code=ZZ99"));
        const QList<QByteArray> found = decode(view.grab().toImage());
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first(), QByteArray("https://play.pellorin.test?code=ZZ99"));
    }

    void tooLongTextStaysBlank()
    {
        // Even the largest QR code holds fewer than 3000 bytes, so 8000 letters cannot be encoded
        // at any version.
        QrView view(QString(8000, u'x'), 128);
        QVERIFY(!view.isEncoded());
        const QImage shot = view.grab().toImage();
        QCOMPARE(shot.pixel(64, 64), qRgb(255, 255, 255));
        QVERIFY(decode(shot).isEmpty());
    }

    void lookAtIt()
    {
        // Phone-sized sheet of the sizes the screens use, for a person to look at.
        QWidget sheet;
        sheet.resize(390, 200);
        sheet.setStyleSheet(QStringLiteral("background:#262626"));
        // The views sit at x = 5, 113 and 249; the last ends at 389, just inside the sheet's width
        // of 390.
        int x = 5;
        for (int size : {100, 128, 140}) {
            // The sheet is the parent and deletes the views when it goes out of scope.
            auto* v = new QrView(QStringLiteral("https://play.pellorin.test?code=Ab3x"), size, &sheet);
            v->move(x, 10);
            x += size + 8;
        }
        // Without the variable the picture goes to the temporary folder. A named folder must
        // already exist, since saving does not create it and the check would fail.
        const QString out = qEnvironmentVariable("PELLORIN_SHOT_DIR", QDir::tempPath());
        QVERIFY(sheet.grab().save(QDir(out).filePath(QStringLiteral("qr_views.png"))));
    }
};

QTEST_MAIN(TestQrView)
#include "tst_qr_view.moc"
