#include "platform/linux/web_view.h"
#include "platform/linux/window_composition.h"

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

// The engine follows a server redirect with the request's headers still on it, and a request
// interceptor only sees the next hop once it is on its way: blocking the hop there is too late.
// The navigation check of a redirect runs before the hop is followed, so while a load carries
// extra headers its redirects are refused here and their target is loaded as a new navigation,
// which carries nothing.
class Page : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    // From the moment a main-frame request goes out with extra headers until that load ends or
    // another load replaces it.
    bool carryingHeaders = false;
    std::function<void(const QUrl&)> redirectRefused;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (isLocalUrl(url))
            return false;
        if (isMainFrame && type == NavigationTypeRedirect && carryingHeaders) {
            carryingHeaders = false;
            if (redirectRefused)
                redirectRefused(url);
            return false;
        }
        return true;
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
// not to later navigations, never to another origin. Interceptors run on the UI thread, like the
// page's navigation checks.
class HeaderInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void arm(const QUrl& url, const QMap<QByteArray, QByteArray>& headers)
    {
        if (headers.isEmpty())
            pending_.reset();
        else
            pending_ = Pending{url, headers};
    }
    std::function<void()> headersAdded;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (!pending_ || info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
            return;
        const Pending p = *pending_;
        pending_.reset();  // the first main-frame request is the load's own, or the load was replaced
        if (!sameOrigin(info.requestUrl(), p.url))
            return;
        for (auto it = p.headers.cbegin(); it != p.headers.cend(); ++it)
            info.setHttpHeader(it.key(), it.value());
        if (headersAdded)
            headersAdded();
    }

private:
    struct Pending {
        QUrl url;
        QMap<QByteArray, QByteArray> headers;
    };
    std::optional<Pending> pending_;
};

DesktopWebView::DesktopWebView(QWidget* parent) : WebView(parent)
{
    profile_ = new QWebEngineProfile(this);  // no storage name: off the record
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    interceptor_ = new HeaderInterceptor(profile_);
    profile_->setUrlRequestInterceptor(interceptor_);

    auto* page = new Page(profile_, this);
    page_ = page;
    interceptor_->headersAdded = [page] { page->carryingHeaders = true; };
    page->redirectRefused = [this](const QUrl& url) {
        // The refused hop ends as an aborted load; that is not the page's own outcome.
        swallowFailedLoad_ = true;
        const quint64 generation = loadGeneration_;
        QMetaObject::invokeMethod(
            this,
            [this, url, generation] {
                if (generation == loadGeneration_)  // not replaced by a load asked for since
                    page_->load(url);
            },
            Qt::QueuedConnection);
    };
    QWebEngineSettings* s = page_->settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    s->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    // A page cannot hand a link of another program (a file manager's, any handler installed on
    // the desktop) to the desktop: the engine would open it on a click, past the client's own
    // checks of what it opens outside.
    s->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);

    channel_ = new QWebChannel(this);
    page_->setWebChannel(channel_, QWebEngineScript::MainWorld);

    view_ = new QWebEngineView(this);
    view_->setPage(page_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    connect(page_, &QWebEnginePage::loadStarted, this, [this] { emit pageStarted(page_->url()); });
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        static_cast<Page*>(page_)->carryingHeaders = false;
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
    QWidget* shownIn = window() != this ? window() : nullptr;
    // The page must go before its profile.
    delete view_;
    delete page_;
    view_ = nullptr;
    page_ = nullptr;
    // The page drew into a texture, which made Qt compose the whole window from then on: the
    // window is flushed plainly again once nothing in it draws that way.
    dropUnusedComposition(shownIn);
}

void DesktopWebView::loadUrl(const QUrl& url, const QMap<QByteArray, QByteArray>& headers)
{
    if (isLocalUrl(url) || !url.isValid())
        return;
    startLoad();
    interceptor_->arm(url, headers);
    page_->load(url);
}

void DesktopWebView::loadHtml(const QString& html, const QUrl& baseUrl)
{
    startLoad();
    interceptor_->arm({}, {});
    page_->setHtml(html, isLocalUrl(baseUrl) ? QUrl() : baseUrl);
}

void DesktopWebView::startLoad()
{
    // The load this one replaces is dropped by the engine as this one starts, redirects and all.
    ++loadGeneration_;
    static_cast<Page*>(page_)->carryingHeaders = false;
    swallowFailedLoad_ = false;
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
    // The channels are the top-level page's only: a frame inside it (an advert, another host)
    // gets none, and the engine gives frames no channel transport of their own.
    script.setRunsOnSubFrames(false);
    script.setSourceCode(channelLibrary + bootstrap);
    scripts.insert(script);
}

void DesktopWebView::runJavaScript(const QString& script) { page_->runJavaScript(script); }

void DesktopWebView::reload() { page_->triggerAction(QWebEnginePage::Reload); }

QUrl DesktopWebView::currentUrl() const { return page_->url(); }

}  // namespace platform::desktop

#include "web_view.moc"
