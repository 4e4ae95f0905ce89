#pragma once
// Test doubles of the ten device services. Each records what the code under test asked of
// it and answers what the test scripted. installAll() registers a fresh set, in the fixed
// order, and hands back pointers so that a test can script and inspect them; the registry
// owns the doubles, so the pointers stay valid until the next installAll()/reset.

#include "platform/registry.h"
#include "platform/services.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace test_doubles {

// 1. Device information with settable values.
class FakeDeviceInfo : public platform::DeviceInfo {
public:
    QString model = QStringLiteral("iPhone14,2");
    QString version = QStringLiteral("17.1");
    bool physical = true;

    QString modelName() const override { return model; }
    QString systemVersion() const override { return version; }
    bool isPhysicalDevice() const override { return physical; }
};

// 2. Secure store over an in-memory map. failReads/failWrites make the calls report a failure
// (as a locked or unavailable store does) without touching the map. With hold set, every call
// waits until releaseHeld() so a test can act while a read or write is still pending.
class FakeSecureStore : public QObject, public platform::SecureStore {
    Q_OBJECT
public:
    struct Call {
        enum class Op { Read, Write, Remove };
        Op op;
        QString key;
        QString value;  // the written value, for Write
    };

    QMap<QString, QString> values;
    bool failReads = false;
    bool failWrites = false;   // writes and removes
    QSet<QString> failingWriteKeys;  // writes of these keys fail; removing them works
    bool hold = false;
    QList<Call> calls;

    QCoro::Task<platform::SecureReadResult> read(QString key) override;
    QCoro::Task<platform::SecureWriteResult> write(QString key, QString value) override;
    QCoro::Task<platform::SecureWriteResult> remove(QString key) override;

    // Lets every held call go on (the switches are read after the release).
    void releaseHeld() { emit released(); }
    int pendingCount() const { return pending_; }
    int count(Call::Op op) const;
    QStringList keysOf(Call::Op op) const;

signals:
    void released();
    void callStarted();

private:
    QCoro::Task<void> waitIfHeld();
    int pending_ = 0;
};

// 3. Package information with settable values.
class FakePackageInfo : public platform::PackageInfo {
public:
    QString name = QStringLiteral("Pellorin");
    QString package = QStringLiteral("com.pellorin.app");
    QString versionValue = QStringLiteral("1.0.0");
    QString build = QStringLiteral("1");

    QString appName() const override { return name; }
    QString packageName() const override { return package; }
    QString version() const override { return versionValue; }
    QString buildNumber() const override { return build; }
};

// 4. App directories: folders under one temporary directory removed with the double.
class FakeAppDirectories : public platform::AppDirectories {
public:
    FakeAppDirectories();
    QString temporaryDirectory() const override { return sub(QStringLiteral("tmp")); }
    QString applicationSupportDirectory() const override { return sub(QStringLiteral("support")); }
    QString documentsDirectory() const override { return sub(QStringLiteral("documents")); }
    QString cacheDirectory() const override { return sub(QStringLiteral("cache")); }
    QString root() const { return root_.path(); }

private:
    QString sub(const QString& name) const;
    QTemporaryDir root_;
};

// 5. Share sheet recording what was shared, and handing it on to `passOn` when a test sets one
// (the desktop's sheet, to see where its notice stands).
class FakeShareSheet : public platform::ShareSheet {
public:
    struct Shared {
        QString text;
        QString subject;
        QPointer<const QWidget> origin;
    };
    QList<Shared> shared;
    platform::ShareSheet* passOn = nullptr;
    void share(const QString& text, const QString& subject = {}, const QWidget* origin = nullptr) override
    {
        shared.append({text, subject, origin});
        if (passOn)
            passOn->share(text, subject, origin);
    }
};

// 6. In-memory preferences. Values keep their type: reading a key with another type's getter
// answers nothing, as the real store does. failWrites makes every set/remove report failure.
class FakePreferences : public platform::PreferencesStore {
public:
    QVariantMap values;
    bool failWrites = false;
    QStringList writtenKeys;  // every key set or removed, in order

    bool contains(const QString& key) const override { return values.contains(key); }
    std::optional<QString> getString(const QString& key) const override;
    std::optional<bool> getBool(const QString& key) const override;
    std::optional<qint64> getInt(const QString& key) const override;
    std::optional<double> getDouble(const QString& key) const override;
    bool setString(const QString& key, const QString& value) override { return set(key, value); }
    bool setBool(const QString& key, bool value) override { return set(key, value); }
    bool setInt(const QString& key, qint64 value) override { return set(key, QVariant::fromValue(value)); }
    bool setDouble(const QString& key, double value) override { return set(key, value); }
    bool remove(const QString& key) override;

private:
    bool set(const QString& key, const QVariant& value);
};

// 7. SQLite with its files in a temporary directory.
class FakeSqlite : public platform::SqliteService {
public:
    FakeSqlite();
    ~FakeSqlite() override;
    bool open(const QString& fileName, const QString& connectionName) override;
    void close(const QString& connectionName) override;
    QString directory() const { return dir_.path(); }
    QStringList opened;  // file names, in order
    bool failOpen = false;

private:
    QTemporaryDir dir_;
    QSet<QString> connections_;
};

// 8. Deep links: a settable initial link and later links sent by the test.
class FakeDeepLinks : public platform::DeepLinks {
    Q_OBJECT
public:
    std::optional<QUrl> initial;
    std::optional<QUrl> initialLink() const override { return initial; }
    void emitLink(const QUrl& url) { emit linkReceived(url); }
};

// 9. URL opening recording launches. canLaunch answers from canLaunchAnswer (a function of
// the URL) when set, else from the scheme sets; launch answers launchResult when the URL can be
// launched and records it either way.
class FakeUrlLauncher : public platform::UrlLauncher {
public:
    struct Launch {
        QUrl url;
        platform::LaunchMode mode;
    };
    QSet<QString> launchableSchemes{QStringLiteral("http"), QStringLiteral("https")};
    std::function<bool(const QUrl&)> canLaunchAnswer;
    bool launchResult = true;
    QList<Launch> launches;          // every launch asked for
    mutable QList<QUrl> canLaunchAsked;

    bool canLaunch(const QUrl& url) const override;
    bool launch(const QUrl& url, platform::LaunchMode mode = platform::LaunchMode::PlatformDefault) override;
    QList<QUrl> launchedUrls() const;
};

// 10. Web view recording loads, channels and scripts; the test plays the page's part.
class FakeWebView : public platform::WebView {
    Q_OBJECT
public:
    using platform::WebView::WebView;
    struct UrlLoad {
        QUrl url;
        QMap<QByteArray, QByteArray> headers;
    };
    struct HtmlLoad {
        QString html;
        QUrl baseUrl;
    };
    QList<UrlLoad> urlLoads;
    QList<HtmlLoad> htmlLoads;
    QStringList channels;
    QStringList scripts;
    int reloads = 0;

    void loadUrl(const QUrl& url, const QMap<QByteArray, QByteArray>& headers = {}) override;
    void loadHtml(const QString& html, const QUrl& baseUrl = {}) override;
    void addJavaScriptChannel(const QString& name) override { channels.append(name); }
    void runJavaScript(const QString& script) override { scripts.append(script); }
    void reload() override { ++reloads; }
    QUrl currentUrl() const override { return current_; }

    // The page posts on a channel; ignored (returns false) unless the channel was added.
    bool emitMessage(const QString& channel, const QString& message);
    // The current load ends (pageFinished with the current URL).
    void finishLoad(bool ok = true) { emit pageFinished(current_, ok); }

private:
    QUrl current_;
};

class FakeWebViewFactory : public platform::WebViewFactory {
public:
    platform::WebView* create(QWidget* parent) override;
    QList<QPointer<FakeWebView>> created;
    FakeWebView* last() const { return created.isEmpty() ? nullptr : created.last().data(); }
};

struct Doubles {
    FakeDeviceInfo* deviceInfo = nullptr;
    FakeSecureStore* secureStore = nullptr;
    FakePackageInfo* packageInfo = nullptr;
    FakeAppDirectories* appDirectories = nullptr;
    FakeShareSheet* shareSheet = nullptr;
    FakePreferences* preferences = nullptr;
    FakeSqlite* sqlite = nullptr;
    FakeDeepLinks* deepLinks = nullptr;
    FakeUrlLauncher* urlLauncher = nullptr;
    FakeWebViewFactory* webView = nullptr;
};

// Forgets every registered service and registers a fresh set of doubles in the fixed order.
Doubles installAll();

}  // namespace test_doubles
