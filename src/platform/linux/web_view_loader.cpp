#include "platform/linux/web_view_loader.h"
#include "platform/linux/shared_gl_context.h"

#include <QDebug>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace platform::desktop {

ModuleWebViewFactory::ModuleWebViewFactory(QStringList candidates) : library_(std::move(candidates)) {}

QStringList ModuleWebViewFactory::defaultCandidates()
{
    return ModuleLoader::candidatesFor(QStringLiteral(PELLORIN_WEB_VIEW_LIBRARY_NAME),
                                       QStringLiteral(PELLORIN_WEB_VIEW_LIBRARY_FILE));
}

WebView* ModuleWebViewFactory::create(QWidget* parent)
{
    // QtWebEngine needs the global share context from the moment it is loaded.
    ensureGlobalShareContext();
    // A library that failed once fails again: it is looked for once per run.
    if (const auto entry = reinterpret_cast<WebViewEntry>(library_.entry(webViewEntryName))) {
        if (WebView* view = entry(parent))
            return view;
        qWarning() << "the web view library could not make a view";
    }
    return new UnavailableWebView(parent);
}

UnavailableWebView::UnavailableWebView(QWidget* parent) : WebView(parent)
{
    // Its own window colours, so the text stays readable on whatever page it is put.
    setAutoFillBackground(true);
    label_ = new QLabel(message(), this);
    label_->setObjectName(QStringLiteral("webViewUnavailable"));
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
}

QString UnavailableWebView::message() const
{
    return QStringLiteral("This page cannot be shown: the web view is not installed with this client.");
}

void UnavailableWebView::failLoad(const QUrl& url)
{
    url_ = url;
    // Callers connect before or after asking to load; either way they hear of it.
    QTimer::singleShot(0, this, [this, url] {
        emit pageStarted(url);
        emit pageFinished(url, false);
    });
}

void UnavailableWebView::loadUrl(const QUrl& url, const QMap<QByteArray, QByteArray>&) { failLoad(url); }

void UnavailableWebView::loadHtml(const QString&, const QUrl& baseUrl) { failLoad(baseUrl); }

void UnavailableWebView::reload() { failLoad(url_); }

}  // namespace platform::desktop
