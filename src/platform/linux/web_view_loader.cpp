#include "platform/linux/web_view_loader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace platform::desktop {

ModuleWebViewFactory::ModuleWebViewFactory(QStringList candidates) : candidates_(std::move(candidates)) {}

QStringList ModuleWebViewFactory::defaultCandidates()
{
    QStringList candidates{QStringLiteral(PELLORIN_WEB_VIEW_LIBRARY_NAME)};
    // An installed client has no build tree: its library sits beside the program.
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(PELLORIN_WEB_VIEW_LIBRARY_FILE));
    if (!candidates.contains(beside))
        candidates << beside;
    return candidates;
}

void ModuleWebViewFactory::load()
{
    tried_ = true;
    QStringList errors;
    for (const QString& candidate : std::as_const(candidates_)) {
        if (!QFileInfo::exists(candidate)) {
            errors << QStringLiteral("%1: no such file").arg(candidate);
            continue;
        }
        library_.setFileName(candidate);
        entry_ = reinterpret_cast<WebViewEntry>(library_.resolve(webViewEntryName));
        if (entry_) {
            error_.clear();
            return;
        }
        errors << library_.errorString();
    }
    if (candidates_.isEmpty())
        errors << QStringLiteral("no library to look in");
    error_ = errors.join(QStringLiteral("; "));
    qWarning().noquote() << "the web view cannot be loaded:" << error_;
}

WebView* ModuleWebViewFactory::create(QWidget* parent)
{
    // A library that failed once fails again: it is looked for once per run.
    if (!tried_)
        load();
    if (entry_) {
        if (WebView* view = entry_(parent))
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
