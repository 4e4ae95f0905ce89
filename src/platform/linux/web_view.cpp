#include "platform/linux/web_view.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <functional>

namespace platform::desktop {

namespace {
const QString kChannelScriptName = QStringLiteral("pellorin-channels");

bool isLocalUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isLocalFile() || scheme == QLatin1String("file") || scheme == QLatin1String("qrc");
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    auto defaultPort = [](const QUrl& u) {
        return u.port(u.scheme() == QLatin1String("https") ? 443 : u.scheme() == QLatin1String("http") ? 80 : -1);
    };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && defaultPort(a) == defaultPort(b);
}

class Page : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        Q_UNUSED(type);
        Q_UNUSED(isMainFrame);
        return !isLocalUrl(url);
    }
};

// What a page script posts on a named channel.
class ChannelEndpoint : public QObject {
    Q_OBJECT
public:
    ChannelEndpoint(QString name, DesktopWebView* view) : QObject(view), name_(std::move(name)), view_(view) {}
    Q_INVOKABLE void postMessage(const QString& message) { emit view_->javaScriptMessage(name_, message); }

private:
    QString name_;
    DesktopWebView* view_;
};
}  // namespace

// Adds the headers of a load to the main-frame request of that load only: not to sub-resources,
// not to later navigations, never to another origin. The engine would carry them on through a
// redirect, so a redirect hop is stopped and loaded afresh, without them.
class HeaderInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void arm(const QUrl& url, const QMap<QByteArray, QByteArray>& headers)
    {
        carried_.clear();
        if (headers.isEmpty())
            pending_.reset();
        else
            pending_ = Pending{url, headers};
    }
    // The load has ended: no redirect of it can follow.
    void loadEnded() { carried_.clear(); }
    std::function<void(const QUrl&)> reloadWithoutHeaders;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
            return;
        if (pending_) {
            const Pending p = *pending_;
            pending_.reset();  // the first main-frame request is the load's own, or the load was replaced
            if (!sameOrigin(info.requestUrl(), p.url))
                return;
            for (auto it = p.headers.cbegin(); it != p.headers.cend(); ++it)
                info.setHttpHeader(it.key(), it.value());
            carried_ = p.headers.keys();
            return;
        }
        if (carried_.isEmpty())
            return;
        carried_.clear();
        info.block(true);
        if (reloadWithoutHeaders)
            reloadWithoutHeaders(info.requestUrl());
    }

private:
    struct Pending {
        QUrl url;
        QMap<QByteArray, QByteArray> headers;
    };
    std::optional<Pending> pending_;
    QList<QByteArray> carried_;
};

DesktopWebView::DesktopWebView(QWidget* parent) : WebView(parent)
{
    profile_ = new QWebEngineProfile(this);  // no storage name: off the record
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    interceptor_ = new HeaderInterceptor(profile_);
    profile_->setUrlRequestInterceptor(interceptor_);
    interceptor_->reloadWithoutHeaders = [this](const QUrl& url) {
        // The stopped hop ends as a failed load; that is not the page's own outcome.
        swallowFailedLoad_ = true;
        QMetaObject::invokeMethod(this, [this, url] { page_->load(url); }, Qt::QueuedConnection);
    };

    page_ = new Page(profile_, this);
    QWebEngineSettings* s = page_->settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    s->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);

    channel_ = new QWebChannel(this);
    page_->setWebChannel(channel_, QWebEngineScript::MainWorld);

    view_ = new QWebEngineView(this);
    view_->setPage(page_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    connect(page_, &QWebEnginePage::loadStarted, this, [this] { emit pageStarted(page_->url()); });
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        interceptor_->loadEnded();
        if (!ok && swallowFailedLoad_) {
            swallowFailedLoad_ = false;
            return;
        }
        swallowFailedLoad_ = false;
        emit pageFinished(page_->url(), ok);
    });
}

DesktopWebView::~DesktopWebView()
{
    // The page must go before its profile.
    delete view_;
    delete page_;
    view_ = nullptr;
    page_ = nullptr;
}

void DesktopWebView::loadUrl(const QUrl& url, const QMap<QByteArray, QByteArray>& headers)
{
    if (isLocalUrl(url) || !url.isValid())
        return;
    interceptor_->arm(url, headers);
    page_->load(url);
}

void DesktopWebView::loadHtml(const QString& html, const QUrl& baseUrl)
{
    interceptor_->arm({}, {});
    page_->setHtml(html, isLocalUrl(baseUrl) ? QUrl() : baseUrl);
}

bool DesktopWebView::isValidChannelName(const QString& name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*$"));
    return identifier.match(name).hasMatch();
}

void DesktopWebView::addJavaScriptChannel(const QString& name)
{
    if (!isValidChannelName(name) || channelNames_.contains(name))
        return;
    channelNames_.append(name);
    channel_->registerObject(name, new ChannelEndpoint(name, this));
    installChannelScript();
}

void DesktopWebView::installChannelScript()
{
    static const QString channelLibrary = [] {
        QFile f(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }();
    // Each channel exists from the page's first line; messages posted before the channel is
    // connected are kept and delivered in order.
    const QString names = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(channelNames_)).toJson(QJsonDocument::Compact));
    const QString bootstrap = QStringLiteral(R"JS(
(function () {
  var names = %1;
  var queue = [];
  var objects = null;
  function deliver(name, text) {
    if (objects && objects[name]) objects[name].postMessage(text); else queue.push([name, text]);
  }
  names.forEach(function (name) {
    window[name] = { postMessage: function (message) { deliver(name, String(message)); } };
  });
  function connect() {
    if (typeof qt === 'undefined' || !qt.webChannelTransport) { setTimeout(connect, 10); return; }
    new QWebChannel(qt.webChannelTransport, function (channel) {
      objects = channel.objects;
      var pending = queue; queue = [];
      pending.forEach(function (m) { deliver(m[0], m[1]); });
    });
  }
  connect();
})();
)JS").arg(names);

    QWebEngineScriptCollection& scripts = page_->scripts();
    for (const QWebEngineScript& old : scripts.find(kChannelScriptName))
        scripts.remove(old);
    QWebEngineScript script;
    script.setName(kChannelScriptName);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(channelLibrary + bootstrap);
    scripts.insert(script);
}

void DesktopWebView::runJavaScript(const QString& script) { page_->runJavaScript(script); }

void DesktopWebView::reload() { page_->triggerAction(QWebEnginePage::Reload); }

QUrl DesktopWebView::currentUrl() const { return page_->url(); }

}  // namespace platform::desktop

#include "web_view.moc"
