#pragma once
// The embedded web view over QtWebEngine. Each view has its own off-the-record profile, so
// nothing a page stores outlives the view; local files and insecure content are off. Extra
// headers go on the top-level request of the load they were given with, nothing else.
// When the view goes, its window is flushed plainly again (window_composition.h).

#include "platform/services.h"

#include <QPointer>
#include <optional>

class QWebChannel;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

namespace platform::desktop {

class HeaderInterceptor;

class DesktopWebView : public WebView {
    Q_OBJECT
public:
    explicit DesktopWebView(QWidget* parent = nullptr);
    ~DesktopWebView() override;

    void loadUrl(const QUrl& url, const QMap<QByteArray, QByteArray>& headers = {}) override;
    void loadHtml(const QString& html, const QUrl& baseUrl = {}) override;
    void addJavaScriptChannel(const QString& name) override;
    void runJavaScript(const QString& script) override;
    void reload() override;
    QUrl currentUrl() const override;

    QWebEnginePage* page() const { return page_; }
    static bool isValidChannelName(const QString& name);

private:
    void installChannelScript();
    void startLoad();

    QWebEngineProfile* profile_ = nullptr;
    HeaderInterceptor* interceptor_ = nullptr;
    QWebEnginePage* page_ = nullptr;
    QWebEngineView* view_ = nullptr;
    QWebChannel* channel_ = nullptr;
    QStringList channelNames_;
    bool swallowFailedLoad_ = false;
    quint64 loadGeneration_ = 0;
};

class DesktopWebViewFactory : public WebViewFactory {
public:
    WebView* create(QWidget* parent) override { return new DesktopWebView(parent); }
};

}  // namespace platform::desktop
