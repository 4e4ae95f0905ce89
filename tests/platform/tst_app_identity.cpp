// Each app (a layout built for a site) keeps its secrets, choices and pictures apart, and the
// shipped app alone takes over the place all apps once shared: its folders moved in one rename,
// each secret moved when first read, nothing lost when a move fails.
#include "doubles/test_doubles.h"
#include "platform/linux/app_identity.h"
#include "platform/linux/inheriting_secure_store.h"
#include "support/await_task.h"

#include <QTemporaryDir>
#include <QtTest>

using platform::SecureReadResult;
using platform::desktop::AppIdentity;
using platform::desktop::InheritingSecureStore;
using test_await::awaitTask;
using test_doubles::FakeSecureStore;

namespace {

const QString kShippedSite = QStringLiteral("http://127.0.0.1:8765");
const QString kToken = QStringLiteral("token");

bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// An inheriting store over two fakes that the test keeps its hands on.
struct Stores {
    FakeSecureStore* own = new FakeSecureStore;
    FakeSecureStore* shared = new FakeSecureStore;
    InheritingSecureStore store{std::unique_ptr<platform::SecureStore>(own), std::unique_ptr<platform::SecureStore>(shared)};
};

}  // namespace

class AppIdentityTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir xdg_;

private slots:
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg_.filePath(QStringLiteral("data"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(xdg_.filePath(QStringLiteral("cache"))));
    }

    // Fault: every layout and every site's build kept its session token, remembered password,
    // preferences and picture cache under one name, so a build for site B sent the token site A's
    // client had stored to site B, and two clients at once swept each other's pictures.
    void appsKeepTheirThingsApart_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("otherLayout");
        QTest::addColumn<QString>("otherOrigin");
        QTest::addColumn<bool>("same");
        QTest::newRow("same layout and site") << "my" << kShippedSite << "my" << kShippedSite << true;
        QTest::newRow("another layout") << "my" << kShippedSite << "origin" << kShippedSite << false;
        QTest::newRow("another site") << "my" << kShippedSite << "my" << "https://play.example.com" << false;
        QTest::newRow("another port") << "t5" << kShippedSite << "t5" << "http://127.0.0.1:8766" << false;
        QTest::newRow("another path") << "origin" << "https://h.example/a" << "origin" << "https://h.example/b" << false;
        QTest::newRow("one site written two ways")
            << "origin" << "https://play.example.com" << "origin" << "HTTPS://Play.Example.com:443/" << true;
    }
    void appsKeepTheirThingsApart()
    {
        QFETCH(QString, layout);
        QFETCH(QString, origin);
        QFETCH(QString, otherLayout);
        QFETCH(QString, otherOrigin);
        QFETCH(bool, same);
        const AppIdentity app{layout, origin};
        const AppIdentity other{otherLayout, otherOrigin};
        QCOMPARE(app.secureStoreService() == other.secureStoreService(), same);
        QCOMPARE(app.folders().data == other.folders().data, same);
        QCOMPARE(app.folders().cache == other.folders().cache, same);
        // Never the place all apps once shared, nor inside it.
        const auto shared = platform::desktop::sharedFolders();
        QVERIFY(app.secureStoreService() != QLatin1String(platform::desktop::sharedSecureStoreService));
        for (const QString& folder : {app.folders().data, app.folders().cache}) {
            QVERIFY2(folder != shared.data && folder != shared.cache, qPrintable(folder));
            QVERIFY2(!folder.startsWith(shared.data + u'/') && !folder.startsWith(shared.cache + u'/'), qPrintable(folder));
        }
        QVERIFY(app.folders().data.startsWith(xdg_.filePath(QStringLiteral("data/"))));
        QVERIFY(app.folders().cache.startsWith(xdg_.filePath(QStringLiteral("cache/"))));
    }

    void onlyTheShippedAppTakesOverTheSharedPlace_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<bool>("shipped");
        QTest::newRow("Malaysia for the default site") << "my" << kShippedSite << true;
        QTest::newRow("Malaysia for the default site, final slash") << "my" << kShippedSite + u'/' << true;
        QTest::newRow("the default layout for the default site") << "origin" << kShippedSite << false;
        QTest::newRow("template-5 for the default site") << "t5" << kShippedSite << false;
        QTest::newRow("Malaysia for another site") << "my" << "https://play.example.com" << false;
        QTest::newRow("Malaysia for the default host's other port") << "my" << "http://127.0.0.1:8766" << false;
    }
    void onlyTheShippedAppTakesOverTheSharedPlace()
    {
        QFETCH(QString, layout);
        QFETCH(QString, origin);
        QFETCH(bool, shipped);
        QCOMPARE((AppIdentity{layout, origin}.isShippedApp()), shipped);
    }

    void sharedFolderIsTakenOverInOneMove_data()
    {
        QTest::addColumn<bool>("sharedThere");
        QTest::addColumn<bool>("ownThere");
        QTest::addColumn<bool>("ownCannotBeMade");
        QTest::addColumn<QString>("used");         // "own" or "shared"
        QTest::addColumn<QByteArray>("ownHolds");  // the choices file in the app's own folder
        QTest::addColumn<bool>("sharedLeft");
        QTest::newRow("first start: moved") << true << false << false << "own" << QByteArray("old choices") << false;
        QTest::newRow("nothing shared") << false << false << false << "own" << QByteArray("(none)") << false;
        // An older build run again after the move made the shared folder anew: the app's own wins
        // and the shared one is left as it is.
        QTest::newRow("own folder there already") << true << true << false << "own" << QByteArray("new choices") << true;
        // Fault this pins: a move that failed must not leave the app without its choices, nor
        // lose them: the shared folder is used where it is and moved at a later start.
        QTest::newRow("move fails") << true << false << true << "shared" << QByteArray("(none)") << true;
    }
    void sharedFolderIsTakenOverInOneMove()
    {
        QFETCH(bool, sharedThere);
        QFETCH(bool, ownThere);
        QFETCH(bool, ownCannotBeMade);
        QFETCH(QString, used);
        QFETCH(QByteArray, ownHolds);
        QFETCH(bool, sharedLeft);
        QTemporaryDir root;
        const QString shared = root.filePath(QStringLiteral("Pellorin"));
        QString own = root.filePath(QStringLiteral("pellorin-my-0123abcd"));
        if (sharedThere) {
            QVERIFY(writeFile(shared + QStringLiteral("/preferences.json"), "old choices"));
            QVERIFY(writeFile(shared + QStringLiteral("/network_images/ab12"), "picture"));
        }
        if (ownThere)
            QVERIFY(writeFile(own + QStringLiteral("/preferences.json"), "new choices"));
        if (ownCannotBeMade) {
            // Its parent is a file: no rename can make it, whoever runs the test.
            QVERIFY(writeFile(root.filePath(QStringLiteral("blocked")), "x"));
            own = root.filePath(QStringLiteral("blocked/pellorin-my-0123abcd"));
        }
        const QString chosen = platform::desktop::takeOverFolder(shared, own);
        QCOMPARE(chosen, used == QLatin1String("own") ? own : shared);
        QCOMPARE(readFile(own + QStringLiteral("/preferences.json")), ownHolds);
        QCOMPARE(QFileInfo::exists(shared), sharedLeft);
        if (sharedThere)
            QCOMPARE(readFile(chosen + QStringLiteral("/network_images/ab12")), ownThere ? QByteArray("(none)") : QByteArray("picture"));
        if (sharedLeft)
            QCOMPARE(readFile(shared + QStringLiteral("/preferences.json")), QByteArray("old choices"));
    }

    // The shipped app's first read of a key that its own entries lack finds it in the shared place
    // and moves it; every other outcome leaves the shared entry where it was.
    void sharedSecretIsMovedWhenFirstRead_data()
    {
        QTest::addColumn<QString>("ownValue");     // empty: none
        QTest::addColumn<QString>("sharedValue");  // empty: none
        QTest::addColumn<bool>("ownWritesFail");
        QTest::addColumn<bool>("sharedReadsFail");
        QTest::addColumn<int>("status");           // SecureReadResult::Status
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("ownAfter");     // empty: none
        QTest::addColumn<QString>("sharedAfter");  // empty: none
        const int found = int(SecureReadResult::Status::Found);
        QTest::newRow("moved") << "" << "old" << false << false << found << "old" << "old" << "";
        // Fault this pins: a copy that failed must not cost the player the session.
        QTest::newRow("copy fails: still read, kept where it was")
            << "" << "old" << true << false << found << "old" << "" << "old";
        QTest::newRow("own entry wins") << "mine" << "old" << false << false << found << "mine" << "mine" << "old";
        QTest::newRow("nothing anywhere")
            << "" << "" << false << false << int(SecureReadResult::Status::NotFound) << "" << "" << "";
        // A shared place that cannot be read may hold the session: not "nothing stored".
        QTest::newRow("shared place unreadable")
            << "" << "old" << false << true << int(SecureReadResult::Status::Failed) << "" << "" << "old";
    }
    void sharedSecretIsMovedWhenFirstRead()
    {
        QFETCH(QString, ownValue);
        QFETCH(QString, sharedValue);
        QFETCH(bool, ownWritesFail);
        QFETCH(bool, sharedReadsFail);
        QFETCH(int, status);
        QFETCH(QString, value);
        QFETCH(QString, ownAfter);
        QFETCH(QString, sharedAfter);
        Stores stores;
        if (!ownValue.isEmpty())
            stores.own->values.insert(kToken, ownValue);
        if (!sharedValue.isEmpty())
            stores.shared->values.insert(kToken, sharedValue);
        stores.own->failWrites = ownWritesFail;
        stores.shared->failReads = sharedReadsFail;
        const SecureReadResult read = awaitTask(stores.store.read(kToken));
        QCOMPARE(int(read.status), status);
        QCOMPARE(read.value, value);
        QCOMPARE(stores.own->values.value(kToken), ownAfter);
        QCOMPARE(stores.shared->values.value(kToken), sharedAfter);
    }

    // Fault this pins: a log-out that removed only the app's own entry would have the next start
    // take the session over from the shared place again.
    void removalClearsBothPlaces()
    {
        Stores stores;
        stores.shared->values.insert(kToken, QStringLiteral("old"));
        QVERIFY(awaitTask(stores.store.remove(kToken)).ok);
        QVERIFY(stores.shared->values.isEmpty());
        QCOMPARE(int(awaitTask(stores.store.read(kToken)).status), int(SecureReadResult::Status::NotFound));

        // A shared entry that could not be removed is no removal.
        stores.shared->values.insert(QStringLiteral("pwd"), QStringLiteral("old"));
        stores.shared->failWrites = true;
        QVERIFY(!awaitTask(stores.store.remove(QStringLiteral("pwd"))).ok);
    }

    // Fault this pins: a value written (a fresh log-in) while a shared one was being moved was
    // overwritten by the older, moved one.
    void aWriteDuringTheMoveWins()
    {
        Stores stores;
        stores.shared->values.insert(kToken, QStringLiteral("old"));
        stores.shared->hold = true;
        QCoro::Task<SecureReadResult> reading = stores.store.read(kToken);
        QTRY_COMPARE(stores.shared->pendingCount(), 1);
        QCoro::Task<platform::SecureWriteResult> writing = stores.store.write(kToken, QStringLiteral("new"));
        stores.shared->hold = false;
        stores.shared->releaseHeld();
        QCOMPARE(awaitTask(std::move(reading)).value, QStringLiteral("old"));
        QVERIFY(awaitTask(std::move(writing)).ok);
        QCOMPARE(stores.own->values.value(kToken), QStringLiteral("new"));
        QVERIFY(stores.shared->values.isEmpty());
    }
};

QTEST_GUILESS_MAIN(AppIdentityTest)
#include "tst_app_identity.moc"
