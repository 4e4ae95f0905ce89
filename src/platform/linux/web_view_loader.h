#pragma once
// The web-view factory the desktop host registers. QtWebEngine (and the Quick/QML libraries it
// drags in) costs more to load and relocate than the rest of the client put together, and only a
// game needs it, so the real view lives in a library of its own that is loaded on the first
// create(). When that library cannot be loaded, create() still returns a view: one that says so
// and reports every load as failed, so the screen that asked shows its own error instead of a
// page that never comes.

#include "platform/module_loader.h"
#include "platform/services.h"

#include <QStringList>

class QLabel;

namespace platform::desktop {

// The entry the web-view library exports: a new view for the parent, or null when it cannot make one.
inline constexpr char webViewEntryName[] = "pellorin_create_web_view";
using WebViewEntry = WebView* (*)(QWidget* parent);

class ModuleWebViewFactory : public WebViewFactory {
public:
    // Tried in order; the first that loads and exports the entry is used.
    explicit ModuleWebViewFactory(QStringList candidates = defaultCandidates());

    // The library in the build tree, then the one next to the executable.
    static QStringList defaultCandidates();

    WebView* create(QWidget* parent) override;

    // Why the library is not in use (empty before the first create() or once it loaded).
    QString loadError() const { return library_.error(); }

private:
    ModuleLoader library_;  // never unloaded: views made by it may outlive anything here
};

// Stands in for the web view when it cannot be had. Nothing is loaded or run; each load is
// reported as started and failed, after the caller's current call returns.
class UnavailableWebView : public WebView {
    Q_OBJECT
public:
    explicit UnavailableWebView(QWidget* parent = nullptr);

    void loadUrl(const QUrl& url, const QMap<QByteArray, QByteArray>& headers = {}) override;
    void loadHtml(const QString& html, const QUrl& baseUrl = {}) override;
    void addJavaScriptChannel(const QString&) override {}
    void runJavaScript(const QString&) override {}
    void reload() override;
    QUrl currentUrl() const override { return url_; }

    QString message() const;

private:
    void failLoad(const QUrl& url);

    QLabel* label_ = nullptr;
    QUrl url_;
};

}  // namespace platform::desktop
