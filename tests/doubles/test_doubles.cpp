#include "test_doubles.h"

#include "doubles/recording_chrome.h"

#include <QCoroSignal>
#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>

namespace test_doubles {

using platform::SecureReadResult;
using platform::SecureWriteResult;

// ---- secure store ----

QCoro::Task<void> FakeSecureStore::waitIfHeld()
{
    // Emitted whether or not the call will be held, and after the caller has logged itself, so a
    // directly connected slot already finds the call in calls. hold is read only afterwards, and
    // not again after released().
    emit callStarted();
    if (!hold)
        co_return;
    ++pending_;
    co_await qCoro(this, &FakeSecureStore::released);
    --pending_;
}

QCoro::Task<SecureReadResult> FakeSecureStore::read(QString key)
{
    calls.append({Call::Op::Read, key, {}});
    co_await waitIfHeld();
    SecureReadResult result;
    // Decided after the wait, so a test can change failReads or values while the read is held. A
    // failure wins over a stored value.
    if (failReads) {
        result.status = SecureReadResult::Status::Failed;
        result.error = QStringLiteral("the secure store is locked");
    } else if (auto it = values.constFind(key); it != values.cend()) {
        result.status = SecureReadResult::Status::Found;
        result.value = *it;
    } else {
        result.status = SecureReadResult::Status::NotFound;
    }
    co_return result;
}

QCoro::Task<SecureWriteResult> FakeSecureStore::write(QString key, QString value)
{
    calls.append({Call::Op::Write, key, value});
    co_await waitIfHeld();
    // failingWriteKeys fails single keys while other writes succeed. A failed write leaves the old
    // value in place.
    if (failWrites || failingWriteKeys.contains(key))
        co_return SecureWriteResult{false, QStringLiteral("the secure store is locked")};
    values.insert(key, value);
    co_return SecureWriteResult{true, {}};
}

QCoro::Task<SecureWriteResult> FakeSecureStore::remove(QString key)
{
    calls.append({Call::Op::Remove, key, {}});
    co_await waitIfHeld();
    if (failWrites)
        co_return SecureWriteResult{false, QStringLiteral("the secure store is locked")};
    // Removing a key that is absent also reports success.
    values.remove(key);
    co_return SecureWriteResult{true, {}};
}

int FakeSecureStore::count(Call::Op op) const
{
    return int(std::count_if(calls.cbegin(), calls.cend(), [op](const Call& c) { return c.op == op; }));
}

QStringList FakeSecureStore::keysOf(Call::Op op) const
{
    QStringList keys;
    for (const Call& c : calls)
        if (c.op == op)
            keys.append(c.key);
    return keys;
}

// ---- directories ----

FakeAppDirectories::FakeAppDirectories()
{
    // Made up front so that the folders exist even before sub() is asked for one.
    for (const char* name : {"tmp", "support", "documents", "cache"})
        QDir(root_.path()).mkpath(QString::fromLatin1(name));
}

QString FakeAppDirectories::sub(const QString& name) const
{
    const QString path = QDir(root_.path()).filePath(name);
    QDir().mkpath(path);  // a test may have deleted it; the contract is "exists when returned"
    return path;
}

// ---- preferences ----

std::optional<QString> FakePreferences::getString(const QString& key) const
{
    const QVariant v = values.value(key);
    // No conversion between types: a missing key gives an invalid QVariant, and both that and a
    // value of another type come back as nullopt. A stored string "1" is therefore no answer to
    // getBool() or getInt().
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

std::optional<bool> FakePreferences::getBool(const QString& key) const
{
    const QVariant v = values.value(key);
    if (v.typeId() != QMetaType::Bool)
        return std::nullopt;
    return v.toBool();
}

std::optional<qint64> FakePreferences::getInt(const QString& key) const
{
    const QVariant v = values.value(key);
    // Both integer widths count, since a plain int put into a QVariant has type Int, not LongLong.
    if (v.typeId() != QMetaType::LongLong && v.typeId() != QMetaType::Int)
        return std::nullopt;
    return v.toLongLong();
}

std::optional<double> FakePreferences::getDouble(const QString& key) const
{
    const QVariant v = values.value(key);
    // A whole number stored as an int is not found here: 3 gives nullopt, 3.0 gives a value.
    if (v.typeId() != QMetaType::Double)
        return std::nullopt;
    return v.toDouble();
}

bool FakePreferences::set(const QString& key, const QVariant& value)
{
    // Holds attempts from set() and remove() alike, in order, including those that failWrites
    // turns down.
    writtenKeys.append(key);
    if (failWrites)
        return false;
    values.insert(key, value);
    return true;
}

bool FakePreferences::remove(const QString& key)
{
    writtenKeys.append(key);
    if (failWrites)
        return false;
    values.remove(key);
    return true;
}

// ---- SQLite ----

FakeSqlite::FakeSqlite() = default;

FakeSqlite::~FakeSqlite()
{
    for (const QString& name : std::as_const(connections_))
        close(name);
}

bool FakeSqlite::open(const QString& fileName, const QString& connectionName)
{
    opened.append(fileName);
    if (failOpen)
        return false;
    if (QSqlDatabase::contains(connectionName)) {
        // database() itself tries to open a closed connection, so only one that cannot be opened
        // gets removed and built again. An open one is kept as it is, without comparing fileName.
        if (QSqlDatabase::database(connectionName).isOpen())
            return true;
        QSqlDatabase::removeDatabase(connectionName);
    }
    {
        // The inner block matters: db must be gone before removeDatabase() below, since Qt warns
        // that a connection is still in use while a handle to it exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(QDir(dir_.path()).filePath(fileName));
        if (db.open()) {
            connections_.insert(connectionName);
            return true;
        }
    }
    // Reached only when opening failed; without this the dead connection would stay registered
    // under its name.
    QSqlDatabase::removeDatabase(connectionName);
    return false;
}

void FakeSqlite::close(const QString& connectionName)
{
    connections_.remove(connectionName);
    if (!QSqlDatabase::contains(connectionName))
        return;
    {
        // Passing false fetches the handle without opening a closed connection just to close it.
        // The block again ends the handle's life before the removal.
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

// ---- URL opening ----

bool FakeUrlLauncher::canLaunch(const QUrl& url) const
{
    canLaunchAsked.append(url);
    // When set, canLaunchAnswer replaces the scheme list altogether. Entries in launchableSchemes
    // must be lower case to match.
    if (canLaunchAnswer)
        return canLaunchAnswer(url);
    return launchableSchemes.contains(url.scheme().toLower());
}

bool FakeUrlLauncher::launch(const QUrl& url, platform::LaunchMode mode)
{
    launches.append({url, mode});
    // Repeats the rule of canLaunch() instead of calling it, so canLaunchAsked holds only the
    // questions the code under test really asked. With launchResult false, a URL can be launchable
    // and still fail to launch.
    const bool can = canLaunchAnswer ? canLaunchAnswer(url) : launchableSchemes.contains(url.scheme().toLower());
    return can && launchResult;
}

QList<QUrl> FakeUrlLauncher::launchedUrls() const
{
    QList<QUrl> urls;
    for (const Launch& l : launches)
        urls.append(l.url);
    return urls;
}

// ---- web view ----

void FakeWebView::loadUrl(const QUrl& url, const QMap<QByteArray, QByteArray>& headers)
{
    urlLoads.append({url, headers});
    // Set before the signal, so that a slot run by pageStarted finds the new address in place.
    current_ = url;
    emit pageStarted(url);
}

void FakeWebView::loadHtml(const QString& html, const QUrl& baseUrl)
{
    htmlLoads.append({html, baseUrl});
    current_ = baseUrl.isEmpty() ? QUrl(QStringLiteral("about:blank")) : baseUrl;
    emit pageStarted(current_);
}

bool FakeWebView::emitMessage(const QString& channel, const QString& message)
{
    // A message on a channel that was not added is dropped, and false tells the test so.
    if (!channels.contains(channel))
        return false;
    emit javaScriptMessage(channel, message);
    return true;
}

platform::WebView* FakeWebViewFactory::create(QWidget* parent)
{
    auto* view = new FakeWebView(parent);
    created.append(view);
    return view;
}

// ---- registration ----

namespace {

// Makes a double, keeps its address in `kept` for the test, and registers it through `put`.
template <typename Fake, typename Service>
void install(platform::ServiceRegistry& registry, bool (platform::ServiceRegistry::*put)(std::unique_ptr<Service>),
             Fake*& kept)
{
    auto made = std::make_unique<Fake>();
    // Must be read before the move empties made. The registry receives the ownership; kept is only
    // a borrowed address.
    kept = made.get();
    (registry.*put)(std::move(made));
}

}  // namespace

Doubles installAll()
{
    auto& registry = platform::services();
    registry.resetForTesting();
    // The doubles go with the application, while Qt's own registries still exist. Left to the
    // end of the process (a test without its own reset, or a run of one test function), the
    // SQLite double closed its connections after QtSql's registry of connections was gone: the
    // program crashed on its way out, and the crash report alone could take minutes on a busy
    // machine.
    static const bool releasedWithTheApplication = [] {
        // The static's initializer runs once per process, so repeated calls of installAll() add a
        // single post routine. Qt runs it while the application object is being destroyed.
        qAddPostRoutine([] { platform::services().resetForTesting(); });
        return true;
    }();
    Q_UNUSED(releasedWithTheApplication);
    Doubles d;
    install(registry, &platform::ServiceRegistry::registerDeviceInfo, d.deviceInfo);
    install(registry, &platform::ServiceRegistry::registerSecureStore, d.secureStore);
    install(registry, &platform::ServiceRegistry::registerPackageInfo, d.packageInfo);
    install(registry, &platform::ServiceRegistry::registerAppDirectories, d.appDirectories);
    install(registry, &platform::ServiceRegistry::registerShareSheet, d.shareSheet);
    install(registry, &platform::ServiceRegistry::registerPreferences, d.preferences);
    install(registry, &platform::ServiceRegistry::registerSqlite, d.sqlite);
    install(registry, &platform::ServiceRegistry::registerDeepLinks, d.deepLinks);
    install(registry, &platform::ServiceRegistry::registerUrlLauncher, d.urlLauncher);
    install(registry, &platform::ServiceRegistry::registerWebView, d.webView);
    // Has to follow all the registrations. Q_ASSERT checks nothing in builds with QT_NO_DEBUG.
    Q_ASSERT(registry.isComplete());
    // Not a service, but no test should turn its window by opening a page that asks for an
    // orientation: a recording chrome comes with every set (RecordingChrome::current()).
    engine::setSystemChrome(std::make_unique<RecordingChrome>());
    return d;
}

}  // namespace test_doubles
