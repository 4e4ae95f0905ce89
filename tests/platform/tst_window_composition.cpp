// Which Qt versions the window's plain flushing writes Qt's private widget data with.
// Regression: a build made with Qt 6.4.2 wrote those fields whatever Qt the program loaded (a
// system's later Qt 6 loads under the same library names), though another Qt may lay them out
// otherwise.
#include "platform/linux/window_composition.h"

#include <QtTest>

class WindowCompositionTest : public QObject {
    Q_OBJECT
private slots:
    void privateFieldsOnlyWithTheQtTheyWereWrittenFor_data()
    {
        QTest::addColumn<QString>("builtWith");
        QTest::addColumn<QString>("runningOn");
        QTest::addColumn<bool>("fit");
        QTest::newRow("built with and running on 6.4.2") << "6.4.2" << "6.4.2" << true;
        QTest::newRow("running on a later patch release") << "6.4.2" << "6.4.3" << false;
        QTest::newRow("running on a later minor release") << "6.4.2" << "6.5.0" << false;
        QTest::newRow("built with another, running on 6.4.2") << "6.5.0" << "6.4.2" << false;
        QTest::newRow("built with and running on another") << "6.5.0" << "6.5.0" << false;
        QTest::newRow("a version spelled longer") << "6.4.2" << "6.4.2.1" << false;
    }
    void privateFieldsOnlyWithTheQtTheyWereWrittenFor()
    {
        QFETCH(QString, builtWith);
        QFETCH(QString, runningOn);
        QFETCH(bool, fit);
        QCOMPARE(platform::desktop::privateFieldsFit(builtWith.toStdString(), runningOn.toStdString()), fit);
    }
};

QTEST_GUILESS_MAIN(WindowCompositionTest)
#include "tst_window_composition.moc"
