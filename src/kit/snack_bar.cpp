#include "kit/snack_bar.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/lines_label.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QEvent>
#include <QTimer>

namespace kit {

namespace {

// A bar holds a few lines; what a page or the server sends may be of any length, and laying out
// megabytes of it would hold the GUI thread.
constexpr int kMaxLines = 4;
constexpr qsizetype kMaxCharacters = 600;

}  // namespace

SnackBar::SnackBar(QWidget* host, const QString& text, const SnackBarStyle& style, QWidget* floor)
    : QLabel(host), full_(text.size() > kMaxCharacters ? text.left(kMaxCharacters) + QChar(0x2026) : text), floor_(floor)
{
    setTextFormat(Qt::PlainText);
    setText(full_);
    // Taps go to what is beneath: the bar is never the one thing standing over a control.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWordWrap(true);
    setContentsMargins(style.padding, style.padding, style.padding, style.padding);
    applyText(this, style.text);
    QPalette fill = palette();
    fill.setColor(QPalette::Window, style.fill);
    setPalette(fill);
    setAutoFillBackground(true);
    host->installEventFilter(this);
    if (floor_)
        floor_->installEventFilter(this);
}

SnackBar* SnackBar::show(QWidget* host, const QString& text, const SnackBarStyle& style, const QString& name,
                         QWidget* floor)
{
    if (!host)
        return nullptr;
    if (SnackBar* earlier = current(host)) {
        earlier->hide();
        earlier->deleteLater();
    }
    auto* bar = new SnackBar(host, text, style, floor);
    bar->setObjectName(name);
    bar->place();
    bar->QLabel::show();
    bar->raise();
    QTimer::singleShot(style.showMs, bar, [bar] {
        bar->hide();
        bar->deleteLater();
    });
    return bar;
}

SnackBar* SnackBar::current(const QWidget* host)
{
    if (!host)
        return nullptr;
    // A replaced bar is hidden at once and deleted later.
    for (SnackBar* bar : host->findChildren<SnackBar*>(Qt::FindDirectChildrenOnly))
        if (!bar->isHidden())
            return bar;
    return nullptr;
}

bool SnackBar::eventFilter(QObject* watched, QEvent* event)
{
    const bool moved = event->type() == QEvent::Resize || event->type() == QEvent::Move;
    if ((watched == parent() && event->type() == QEvent::Resize) || (floor_ && watched == floor_.data() && moved))
        place();
    return QLabel::eventFilter(watched, event);
}

void SnackBar::place()
{
    auto* host = parentWidget();
    if (!host)
        return;
    setText(full_);
    int measured = heightForWidth(host->width());
    const QMargins margins = contentsMargins();
    const int tallest = kMaxLines * fontMetrics().lineSpacing() + margins.top() + margins.bottom();
    if (measured > tallest) {
        setText(linesWithin(full_, font(), host->width() - margins.left() - margins.right(), kMaxLines));
        measured = heightForWidth(host->width());
    }
    const int height = measured > 0 ? measured : sizeHint().height();
    int bottom = host->height();
    if (floor_ && floor_->isVisible() && host->isAncestorOf(floor_))
        bottom = qBound(height, floor_->mapTo(host, QPoint(0, 0)).y(), host->height());
    setGeometry(0, bottom - height, host->width(), height);
}

void copyWithNote(QWidget* context, const QString& text, const SnackBarStyle& style)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    // Over the whole window, above the dialogs, as a phone's notes are.
    SnackBar::show(engine::Navigator::of(context), i18n("copiedTitle") + QLatin1Char(' ') + text, style,
                   QStringLiteral("copiedNote"));
}

}  // namespace kit
