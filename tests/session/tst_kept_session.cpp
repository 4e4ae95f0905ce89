// What every layout's home page makes of each outcome of the restore of the kept session: which
// outcomes draw the page again, and which one hands the player a session.

#include "flows/kept_session.h"

#include <QTest>

using session_flow::Restore;

Q_DECLARE_METATYPE(session_flow::Restore)

class TstKeptSession : public QObject {
    Q_OBJECT

private slots:
    void afterRestore_data()
    {
        QTest::addColumn<Restore>("outcome");
        QTest::addColumn<bool>("redraw");
        QTest::addColumn<bool>("restored");
        // Neither touched the session: a redraw would only flicker.
        QTest::newRow("nothing kept") << Restore::NothingKept << false << false;
        QTest::newRow("store unreadable") << Restore::StoreFailed << false << false;
        QTest::newRow("restored") << Restore::Restored << true << true;
        // The token was deleted, or the session holds none: the page shows the player logged out.
        QTest::newRow("refused") << Restore::Refused << true << false;
        QTest::newRow("unreachable") << Restore::Unreachable << true << false;
        // A log-in made meanwhile owns the session, which the page shows.
        QTest::newRow("superseded") << Restore::Superseded << true << false;
    }
    void afterRestore()
    {
        QFETCH(Restore, outcome);
        QFETCH(bool, redraw);
        QFETCH(bool, restored);
        const kit::KeptSession kept = kit::afterRestore(outcome);
        QCOMPARE(kept.redraw, redraw);
        QCOMPARE(kept.restored, restored);
    }
};

QTEST_MAIN(TstKeptSession)
#include "tst_kept_session.moc"
