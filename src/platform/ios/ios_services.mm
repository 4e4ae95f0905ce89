#include "platform/ios/ios_services.h"

#include <QDesktopServices>
#include <QDir>
#include <QSqlDatabase>
#include <QVBoxLayout>
#include <QWindow>
#include <optional>

#import <SafariServices/SafariServices.h>
#import <Security/Security.h>
#import <UIKit/UIKit.h>
#import <WebKit/WebKit.h>
#include <sys/sysctl.h>

namespace platform::ios {

namespace {
std::optional<QUrl>& launchUrl()
{
    static std::optional<QUrl> url;
    return url;
}

UIViewController* topViewController()
{
    UIViewController* vc = UIApplication.sharedApplication.keyWindow.rootViewController;
    while (vc.presentedViewController != nil)
        vc = vc.presentedViewController;
    return vc;
}

// ---- 1. device information ----
class IosDeviceInfo : public DeviceInfo {
public:
    QString modelName() const override
    {
        size_t size = 0;
        sysctlbyname("hw.machine", nullptr, &size, nullptr, 0);
        QByteArray machine(int(size), '\0');
        sysctlbyname("hw.machine", machine.data(), &size, nullptr, 0);
        return QString::fromLatin1(machine.constData());
    }
    QString systemVersion() const override { return QString::fromNSString(UIDevice.currentDevice.systemVersion); }
    bool isPhysicalDevice() const override
    {
#if TARGET_OS_SIMULATOR
        return false;
#else
        return true;
#endif
    }
};

// ---- 2. secure store: the keychain, readable while the device is unlocked ----
class IosSecureStore : public SecureStore {
public:
    QCoro::Task<SecureReadResult> read(QString key) override
    {
        NSMutableDictionary* query = base(key);
        query[(__bridge id)kSecReturnData] = @YES;
        query[(__bridge id)kSecMatchLimit] = (__bridge id)kSecMatchLimitOne;
        CFTypeRef data = nullptr;
        const OSStatus status = SecItemCopyMatching((__bridge CFDictionaryRef)query, &data);
        SecureReadResult result;
        if (status == errSecSuccess) {
            result.status = SecureReadResult::Status::Found;
            result.value = QString::fromNSString([[NSString alloc] initWithData:(__bridge_transfer NSData*)data
                                                                       encoding:NSUTF8StringEncoding]);
        } else if (status == errSecItemNotFound) {
            result.status = SecureReadResult::Status::NotFound;
        } else {
            // errSecInteractionNotAllowed: the device is locked. Never "nothing stored".
            result.status = SecureReadResult::Status::Failed;
            result.error = QStringLiteral("keychain error %1").arg(int(status));
        }
        co_return result;
    }
    QCoro::Task<SecureWriteResult> write(QString key, QString value) override
    {
        NSData* data = [value.toNSString() dataUsingEncoding:NSUTF8StringEncoding];
        NSMutableDictionary* query = base(key);
        OSStatus status = SecItemUpdate((__bridge CFDictionaryRef)query,
                                        (__bridge CFDictionaryRef) @{(__bridge id)kSecValueData : data});
        if (status == errSecItemNotFound) {
            query[(__bridge id)kSecValueData] = data;
            query[(__bridge id)kSecAttrAccessible] = (__bridge id)kSecAttrAccessibleWhenUnlocked;
            status = SecItemAdd((__bridge CFDictionaryRef)query, nullptr);
        }
        co_return status == errSecSuccess ? SecureWriteResult{true, {}}
                                          : SecureWriteResult{false, QStringLiteral("keychain error %1").arg(int(status))};
    }
    QCoro::Task<SecureWriteResult> remove(QString key) override
    {
        const OSStatus status = SecItemDelete((__bridge CFDictionaryRef)base(key));
        co_return (status == errSecSuccess || status == errSecItemNotFound)
            ? SecureWriteResult{true, {}}
            : SecureWriteResult{false, QStringLiteral("keychain error %1").arg(int(status))};
    }

private:
    static NSMutableDictionary* base(const QString& key)
    {
        return [@{
            (__bridge id)kSecClass : (__bridge id)kSecClassGenericPassword,
            (__bridge id)kSecAttrService : NSBundle.mainBundle.bundleIdentifier ?: @"com.pellorin.app",
            (__bridge id)kSecAttrAccount : key.toNSString(),
        } mutableCopy];
    }
};

// ---- 3. package information ----
class IosPackageInfo : public PackageInfo {
    static QString info(NSString* key)
    {
        id value = [NSBundle.mainBundle objectForInfoDictionaryKey:key];
        return [value isKindOfClass:NSString.class] ? QString::fromNSString(value) : QString();
    }

public:
    QString appName() const override { return info(@"CFBundleDisplayName"); }
    QString packageName() const override { return QString::fromNSString(NSBundle.mainBundle.bundleIdentifier); }
    QString version() const override { return info(@"CFBundleShortVersionString"); }
    QString buildNumber() const override { return info(@"CFBundleVersion"); }
};

// ---- 4. directories: all inside the app's sandbox ----
class IosAppDirectories : public AppDirectories {
    static QString ensure(const QString& path)
    {
        QDir().mkpath(path);
        return path;
    }
    static QString searchPath(NSSearchPathDirectory d)
    {
        return ensure(QString::fromNSString(NSSearchPathForDirectoriesInDomains(d, NSUserDomainMask, YES).firstObject));
    }

public:
    QString temporaryDirectory() const override { return ensure(QDir::cleanPath(QString::fromNSString(NSTemporaryDirectory()))); }
    QString applicationSupportDirectory() const override { return searchPath(NSApplicationSupportDirectory); }
    QString documentsDirectory() const override { return searchPath(NSDocumentDirectory); }
    QString cacheDirectory() const override { return searchPath(NSCachesDirectory); }
};

// ---- 5. share sheet ----
class IosShareSheet : public ShareSheet {
public:
    void share(const QString& text, const QString& subject, const QWidget* origin) override
    {
        UIActivityViewController* sheet = [[UIActivityViewController alloc] initWithActivityItems:@[ text.toNSString() ]
                                                                            applicationActivities:nil];
        if (!subject.isEmpty())
            [sheet setValue:subject.toNSString() forKey:@"subject"];
        UIViewController* top = topViewController();
        // iPad presents it as a popover pointing at the control that asked (Qt's global points are
        // the screen's, which the top view fills).
        sheet.popoverPresentationController.sourceView = top.view;
        const QPoint at = origin ? origin->mapToGlobal(QPoint(0, 0)) : QPoint();
        sheet.popoverPresentationController.sourceRect =
            origin ? CGRectMake(at.x(), at.y(), origin->width(), origin->height())
                   : CGRectMake(CGRectGetMidX(top.view.bounds), CGRectGetMidY(top.view.bounds), 0, 0);
        [top presentViewController:sheet animated:YES completion:nil];
    }
};

// ---- 6. preferences: NSUserDefaults, typed ----
class IosPreferences : public PreferencesStore {
    static NSString* k(const QString& key) { return [@"pellorin." stringByAppendingString:key.toNSString()]; }
    static id get(const QString& key) { return [NSUserDefaults.standardUserDefaults objectForKey:k(key)]; }
    static bool isBool(id v) { return [v isKindOfClass:NSNumber.class] && CFGetTypeID((__bridge CFTypeRef)v) == CFBooleanGetTypeID(); }
    static bool set(const QString& key, id value)
    {
        [NSUserDefaults.standardUserDefaults setObject:value forKey:k(key)];
        return true;
    }

public:
    bool contains(const QString& key) const override { return get(key) != nil; }
    std::optional<QString> getString(const QString& key) const override
    {
        id v = get(key);
        return [v isKindOfClass:NSString.class] ? std::optional<QString>(QString::fromNSString(v)) : std::nullopt;
    }
    std::optional<bool> getBool(const QString& key) const override
    {
        id v = get(key);
        return isBool(v) ? std::optional<bool>([v boolValue]) : std::nullopt;
    }
    std::optional<qint64> getInt(const QString& key) const override
    {
        id v = get(key);
        if (![v isKindOfClass:NSNumber.class] || isBool(v) || CFNumberIsFloatType((__bridge CFNumberRef)v))
            return std::nullopt;
        return qint64([v longLongValue]);
    }
    std::optional<double> getDouble(const QString& key) const override
    {
        id v = get(key);
        if (![v isKindOfClass:NSNumber.class] || !CFNumberIsFloatType((__bridge CFNumberRef)v))
            return std::nullopt;
        return [v doubleValue];
    }
    bool setString(const QString& key, const QString& value) override { return set(key, value.toNSString()); }
    bool setBool(const QString& key, bool value) override { return set(key, @(value)); }
    bool setInt(const QString& key, qint64 value) override { return set(key, @(static_cast<long long>(value))); }
    bool setDouble(const QString& key, double value) override { return set(key, @(value)); }
    bool remove(const QString& key) override
    {
        [NSUserDefaults.standardUserDefaults removeObjectForKey:k(key)];
        return true;
    }
};

// ---- 7. SQLite ----
class IosSqlite : public SqliteService {
public:
    bool open(const QString& fileName, const QString& connectionName) override
    {
        if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
            return false;
        if (QSqlDatabase::contains(connectionName)) {
            if (QSqlDatabase::database(connectionName).isOpen())
                return true;
            QSqlDatabase::removeDatabase(connectionName);
        }
        IosAppDirectories dirs;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
            db.setDatabaseName(QDir(dirs.applicationSupportDirectory()).filePath(fileName));
            if (db.open())
                return true;
        }
        QSqlDatabase::removeDatabase(connectionName);
        return false;
    }
    void close(const QString& connectionName) override
    {
        if (!QSqlDatabase::contains(connectionName))
            return;
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
    }
};

// ---- 8. deep links ----
class IosDeepLinks : public DeepLinks {
    Q_OBJECT
public:
    IosDeepLinks()
    {
        // Qt's application delegate hands opened URLs and universal links to these handlers.
        for (const char* scheme : {"pellorin", "https", "http"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "handleUrl");
    }
    std::optional<QUrl> initialLink() const override { return launchUrl(); }
    Q_INVOKABLE void handleUrl(const QUrl& url)
    {
        // iOS hands the launch URL over once more after launching: it is not a later link.
        if (!seenFirst_ && launchUrl() && *launchUrl() == url) {
            seenFirst_ = true;
            return;
        }
        seenFirst_ = true;
        emit linkReceived(url);
    }

private:
    bool seenFirst_ = false;
};

// ---- 9. URL opening ----
class IosUrlLauncher : public UrlLauncher {
    static bool refused(const QUrl& url)
    {
        static const QStringList local{QStringLiteral("file"), QStringLiteral("javascript"), QStringLiteral("data"),
                                       QStringLiteral("vbscript"), QStringLiteral("about"), QStringLiteral("blob")};
        return !url.isValid() || url.isRelative() || local.contains(url.scheme().toLower());
    }

public:
    bool canLaunch(const QUrl& url) const override
    {
        return !refused(url) && [UIApplication.sharedApplication canOpenURL:url.toNSURL()];
    }
    bool launch(const QUrl& url, LaunchMode mode) override
    {
        if (refused(url))
            return false;
        const QString scheme = url.scheme().toLower();
        const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
        if (mode == LaunchMode::InAppBrowser && web) {
            SFSafariViewController* safari = [[SFSafariViewController alloc] initWithURL:url.toNSURL()];
            [topViewController() presentViewController:safari animated:YES completion:nil];
            return true;
        }
        if (![UIApplication.sharedApplication canOpenURL:url.toNSURL()])
            return false;
        NSDictionary* options = mode == LaunchMode::ExternalApplication && !web
            ? @{UIApplicationOpenURLOptionUniversalLinksOnly : @NO}
            : @{};
        [UIApplication.sharedApplication openURL:url.toNSURL() options:options completionHandler:nil];
        return true;
    }
};

}  // namespace
}  // namespace platform::ios

// ---- 10. web view: WKWebView with a non-persistent store ----
@interface PellorinWebDelegate : NSObject <WKScriptMessageHandler, WKNavigationDelegate>
@property(nonatomic, assign) platform::WebView* owner;
@end

namespace platform::ios {
namespace {
class IosWebView : public WebView {
    Q_OBJECT
public:
    explicit IosWebView(QWidget* parent) : WebView(parent)
    {
        WKWebViewConfiguration* config = [[WKWebViewConfiguration alloc] init];
        config.websiteDataStore = WKWebsiteDataStore.nonPersistentDataStore;
        delegate_ = [[PellorinWebDelegate alloc] init];
        delegate_.owner = this;
        web_ = [[WKWebView alloc] initWithFrame:CGRectZero configuration:config];
        web_.navigationDelegate = delegate_;
        QWindow* native = QWindow::fromWinId(WId(web_));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(QWidget::createWindowContainer(native, this));
    }
    ~IosWebView() override
    {
        for (const QString& name : std::as_const(channels_))
            [web_.configuration.userContentController removeScriptMessageHandlerForName:name.toNSString()];
        delegate_.owner = nullptr;
    }
    void loadUrl(const QUrl& url, const QMap<QByteArray, QByteArray>& headers) override
    {
        if (url.isLocalFile())
            return;
        NSMutableURLRequest* request = [NSMutableURLRequest requestWithURL:url.toNSURL()];
        for (auto it = headers.cbegin(); it != headers.cend(); ++it)
            [request setValue:QString::fromUtf8(it.value()).toNSString()
                forHTTPHeaderField:QString::fromUtf8(it.key()).toNSString()];
        [web_ loadRequest:request];
    }
    void loadHtml(const QString& html, const QUrl& baseUrl) override
    {
        [web_ loadHTMLString:html.toNSString() baseURL:baseUrl.isLocalFile() ? nil : baseUrl.toNSURL()];
    }
    void addJavaScriptChannel(const QString& name) override
    {
        if (channels_.contains(name))
            return;
        channels_ << name;
        WKUserContentController* content = web_.configuration.userContentController;
        [content addScriptMessageHandler:delegate_ name:name.toNSString()];
        // `<name>.postMessage(text)` as pages expect it.
        NSString* source = [NSString stringWithFormat:@"window['%@'] = { postMessage: function (m) { "
                                                      @"window.webkit.messageHandlers['%@'].postMessage(String(m)); } };",
                                                      name.toNSString(), name.toNSString()];
        [content addUserScript:[[WKUserScript alloc] initWithSource:source
                                                      injectionTime:WKUserScriptInjectionTimeAtDocumentStart
                                                   forMainFrameOnly:YES]];
    }
    void runJavaScript(const QString& script) override { [web_ evaluateJavaScript:script.toNSString() completionHandler:nil]; }
    void reload() override { [web_ reload]; }
    QUrl currentUrl() const override { return QUrl::fromNSURL(web_.URL); }

private:
    WKWebView* web_ = nil;
    PellorinWebDelegate* delegate_ = nil;
    QStringList channels_;
};

class IosWebViewFactory : public WebViewFactory {
public:
    WebView* create(QWidget* parent) override { return new IosWebView(parent); }
};
}  // namespace

void setLaunchUrl(const QUrl& url) { launchUrl() = url; }
std::unique_ptr<DeviceInfo> makeDeviceInfo() { return std::make_unique<IosDeviceInfo>(); }
std::unique_ptr<SecureStore> makeSecureStore() { return std::make_unique<IosSecureStore>(); }
std::unique_ptr<PackageInfo> makePackageInfo() { return std::make_unique<IosPackageInfo>(); }
std::unique_ptr<AppDirectories> makeAppDirectories() { return std::make_unique<IosAppDirectories>(); }
std::unique_ptr<ShareSheet> makeShareSheet() { return std::make_unique<IosShareSheet>(); }
std::unique_ptr<PreferencesStore> makePreferences() { return std::make_unique<IosPreferences>(); }
std::unique_ptr<SqliteService> makeSqlite() { return std::make_unique<IosSqlite>(); }
std::unique_ptr<DeepLinks> makeDeepLinks() { return std::make_unique<IosDeepLinks>(); }
std::unique_ptr<UrlLauncher> makeUrlLauncher() { return std::make_unique<IosUrlLauncher>(); }
std::unique_ptr<WebViewFactory> makeWebViewFactory() { return std::make_unique<IosWebViewFactory>(); }

}  // namespace platform::ios

@implementation PellorinWebDelegate

- (void)userContentController:(WKUserContentController*)controller didReceiveScriptMessage:(WKScriptMessage*)message
{
    (void)controller;
    if (self.owner == nullptr)
        return;
    const QString text = [message.body isKindOfClass:NSString.class] ? QString::fromNSString(message.body) : QString();
    emit self.owner->javaScriptMessage(QString::fromNSString(message.name), text);
}

- (void)webView:(WKWebView*)webView decidePolicyForNavigationAction:(WKNavigationAction*)action
    decisionHandler:(void (^)(WKNavigationActionPolicy))decisionHandler
{
    (void)webView;
    decisionHandler(action.request.URL.isFileURL ? WKNavigationActionPolicyCancel : WKNavigationActionPolicyAllow);
}

- (void)webView:(WKWebView*)webView didStartProvisionalNavigation:(WKNavigation*)navigation
{
    (void)navigation;
    if (self.owner)
        emit self.owner->pageStarted(QUrl::fromNSURL(webView.URL));
}

- (void)webView:(WKWebView*)webView didFinishNavigation:(WKNavigation*)navigation
{
    (void)navigation;
    if (self.owner)
        emit self.owner->pageFinished(QUrl::fromNSURL(webView.URL), true);
}

- (void)webView:(WKWebView*)webView didFailNavigation:(WKNavigation*)navigation withError:(NSError*)error
{
    (void)navigation;
    (void)error;
    if (self.owner)
        emit self.owner->pageFinished(QUrl::fromNSURL(webView.URL), false);
}

@end

#include "ios_services.moc"
