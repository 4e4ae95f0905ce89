#pragma once
// The ten device services that the application reaches the device through.
// The host program fills the registry (registry.h) with one implementation of each,
// in the order of ServiceId, before it hands over to the application. Tests register
// doubles instead. Nothing in App talks to the device any other way.

#include <QCoroTask>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <optional>

namespace platform {

// 1. Device information.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual QString modelName() const = 0;      // e.g. "ThinkPad X1" or "iPhone14,2"
    virtual QString systemVersion() const = 0;  // e.g. "12" or "17.1"
    virtual bool isPhysicalDevice() const = 0;
};

// 2. Secure key store. Every call can fail (store locked, unavailable, timed out):
// a failed read is never the same as "nothing stored".
struct SecureReadResult {
    enum class Status { Found, NotFound, Failed };
    Status status = Status::Failed;
    QString value;   // set when Found
    QString error;   // set when Failed; never contains the secret
    bool found() const { return status == Status::Found; }
    bool failed() const { return status == Status::Failed; }
};
struct SecureWriteResult {
    bool ok = false;
    QString error;  // set when not ok; never contains the secret (the callers log it)
};
class SecureStore {
public:
    virtual ~SecureStore() = default;
    virtual QCoro::Task<SecureReadResult> read(QString key) = 0;
    virtual QCoro::Task<SecureWriteResult> write(QString key, QString value) = 0;
    // Removing a key that is not there is a success.
    virtual QCoro::Task<SecureWriteResult> remove(QString key) = 0;
};

// 3. The app's package information.
class PackageInfo {
public:
    virtual ~PackageInfo() = default;
    virtual QString appName() const = 0;
    virtual QString packageName() const = 0;
    virtual QString version() const = 0;      // "1.0.0"
    virtual QString buildNumber() const = 0;
};

// 4. The app's directories. Each exists when returned.
class AppDirectories {
public:
    virtual ~AppDirectories() = default;
    // A folder the app owns (never a shared system temp root); its contents may be deleted.
    virtual QString temporaryDirectory() const = 0;
    virtual QString applicationSupportDirectory() const = 0;
    virtual QString documentsDirectory() const = 0;
    virtual QString cacheDirectory() const = 0;
};

// 5. The system share sheet. `origin` is the control that asked (none: the middle of the screen):
// a tablet's sheet points at it, and what the sheet shows beside the page keeps off it.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void share(const QString& text, const QString& subject = {}, const QWidget* origin = nullptr) = 0;
};

// 6. The preferences store: small typed values by key, kept across runs.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;
    virtual bool contains(const QString& key) const = 0;
    virtual std::optional<QString> getString(const QString& key) const = 0;
    virtual std::optional<bool> getBool(const QString& key) const = 0;
    virtual std::optional<qint64> getInt(const QString& key) const = 0;
    virtual std::optional<double> getDouble(const QString& key) const = 0;
    virtual bool setString(const QString& key, const QString& value) = 0;
    virtual bool setBool(const QString& key, bool value) = 0;
    virtual bool setInt(const QString& key, qint64 value) = 0;
    virtual bool setDouble(const QString& key, double value) = 0;
    virtual bool remove(const QString& key) = 0;
};

// 7. SQLite.
// The database is handed over through QtSql's own list of connections: after a successful open,
// QSqlDatabase::database(connectionName) is the open database. Nothing here names a QtSql type,
// so neither the services nor App load QtSql before their first database (the image index,
// opened after the first frame).
class SqliteService {
public:
    virtual ~SqliteService() = default;
    // Opens (creating if needed) the database file `fileName` (a plain file name) under the app's
    // directories, as QtSql's connection `connectionName`. False when it cannot be opened: no
    // connection of that name is left then.
    virtual bool open(const QString& fileName, const QString& connectionName) = 0;
    // Closes the connection and takes it off QtSql's list; nothing when there is none.
    virtual void close(const QString& connectionName) = 0;
};

// 8. Deep links: the link that started the app and a stream of later links.
class DeepLinks : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual std::optional<QUrl> initialLink() const = 0;
signals:
    void linkReceived(const QUrl& url);
};

// 9. Opening a URL outside the app.
enum class LaunchMode { PlatformDefault, ExternalBrowser, ExternalApplication, InAppBrowser };
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual bool canLaunch(const QUrl& url) const = 0;
    // False when the URL was refused or nothing could open it.
    virtual bool launch(const QUrl& url, LaunchMode mode = LaunchMode::PlatformDefault) = 0;
};

// 10. The embedded web view.
class WebView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Headers go on this top-level load only, never on sub-resources or later navigations.
    virtual void loadUrl(const QUrl& url, const QMap<QByteArray, QByteArray>& headers = {}) = 0;
    virtual void loadHtml(const QString& html, const QUrl& baseUrl = {}) = 0;
    // Pages post to a channel with `<name>.postMessage(text)`. Only the top-level page (the main
    // frame, whatever host it has moved to) has the channels; frames inside it do not.
    virtual void addJavaScriptChannel(const QString& name) = 0;
    virtual void runJavaScript(const QString& script) = 0;
    virtual void reload() = 0;
    virtual QUrl currentUrl() const = 0;
signals:
    void javaScriptMessage(const QString& channel, const QString& message);
    void pageStarted(const QUrl& url);
    void pageFinished(const QUrl& url, bool ok);
};
class WebViewFactory {
public:
    virtual ~WebViewFactory() = default;
    virtual WebView* create(QWidget* parent) = 0;
};

}  // namespace platform
