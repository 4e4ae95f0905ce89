/*
 * Builds a panel of download items from addresses that it requests once, on construction. The
 * answer is kept in urls_, and build() makes the whole column anew from it, both when the answer
 * arrives and when the language changes, so no text or widget has to be updated in place. Each
 * address becomes one item through downloadItem(), which ends in either a lone button or an
 * address box. The controls all act through the static openAddress() and copyAddress().
 */
#include "malaysia_app/widget/app_download.h"

#include "engine/localization.h"
#include "engine/qr_view.h"
#include "flows/app_download.h"
#include "flows/failure_handler.h"
#include "kit/tappable.h"
#include "kit/form_field.h"
#include "kit/guarded.h"
#include "kit/open_outside.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/my_dialog.h"
#include "platform/registry.h"
#include "services/auth_manager.h"
#include "util/url_policy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Makes a centred, wrapping label in the panel's text colour. It has no parent yet; the layout it
// is added to gives it one.
QLabel* spacedLabel(const QString& text, int pixelSize, bool bold = false)
{
    const auto& ds = myStyles().appDownload;
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, ds.letterSpacing);
    label->setFont(font);
    // Vietnamese capitals stack their marks above the font's ascent ("TẢI ỨNG DỤNG"): the label
    // makes room for them, which its line's height alone did not (the hook of the "Ả" was cut).
    const QFontMetrics metrics(font);
    // The rectangle's top is measured from the baseline and is negative above it. With an ascent
    // of 18 and a top of -22, above is 4 and the label gets 4 pixels of top margin; a top of -15
    // gives -3 and no margin.
    if (const int above = -(metrics.tightBoundingRect(text).top() + metrics.ascent()); above > 0)
        label->setContentsMargins(0, above, 0, 0);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ds.text);
    label->setPalette(palette);
    return label;
}

// An underlined label that copies its address when tapped. The handler holds its own copy of the
// address and calls a static method, so it needs no pointer to the panel.
class CopyLink : public kit::Tappable<QLabel> {
public:
    CopyLink(const QString& address) : kit::Tappable<QLabel>([address] { AppDlWidget::copyAddress(address); })
    {
        const auto& ds = myStyles().appDownload;
        setText(i18n("brulCopyDlLinkTitle"));
        QFont f = font();
        f.setUnderline(true);
        f.setPixelSize(ds.boxTextSize);
        setFont(f);
        setAlignment(Qt::AlignCenter);
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, ds.link);
        setPalette(palette);
    }
};

}  // namespace

// The layout must exist before fetch() starts, since build() fills it. The constructor does not
// wait for the answer: the task runs detached and reports through loaded().
AppDlWidget::AppDlWidget(QWidget* parent) : QWidget(parent), column_(new QVBoxLayout(this))
{
    const auto& ds = myStyles().appDownload;
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(ds.gap);
    kit::detach(fetch(), "app download addresses");
    // The panel's words follow a language switch while it is open (the log-in dialog stays).
    connect(&engine::Localization::instance(), &engine::Localization::localeChanged, this, [this] {
        // Before the addresses arrive there is nothing to translate, and build() may not run
        // without them.
        if (urls_)
            build();
    });
}

// Compares the whole name without regard to case: "ZKV_MY" matches, while "zkv_t6" does not.
bool AppDlWidget::isLinkBtn(const QString& appName)
{
    static const QStringList linkSites{QStringLiteral("nubrel"), QStringLiteral("zkv"), QStringLiteral("zkv_my"),
                                       QStringLiteral("zkv_t5")};
    return linkSites.contains(appName.toLower());
}

bool AppDlWidget::openAddress(QWidget* context, const QString& address)
{
    // A store's own address opens in its app when the device has one; the player hears when
    // nothing on the device can open it.
    return kit::openOutside(context, address, url_policy::Schemes::WebAndApps);
}

void AppDlWidget::copyAddress(const QString& address)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(address);
}

QCoro::Task<void> AppDlWidget::fetch()
{
    // A failed request shows the panel without addresses.
    const auto answer = co_await kit::guarded(this, kit::appDownloadLinks());
    // A dropped answer ends the task before it touches a member or emits loaded().
    if (answer.dropped)
        co_return;
    // A failed request and an answer without addresses both end up as an empty urls_.
    urls_ = answer.value.value_or(std::nullopt);
    if (urls_)
        build();
    // Emitted after build(), so a receiver already finds the items in place. A rebuild for a new
    // language does not emit it again.
    emit loaded(urls_.has_value());
}

// Requires urls_ to be set, which both callers check first. It can run repeatedly, as it clears
// the column before filling it.
void AppDlWidget::build()
{
    const auto& ds = myStyles().appDownload;
    // A layout item does not own its widget, so the two are deleted separately; otherwise the old
    // labels and boxes would stay on the panel as its children.
    while (QLayoutItem* item = column_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const AppDlUrls& urls = *urls_;
    const bool linkMode = isLinkBtn(AuthManager::instance().app().appName);
    column_->addWidget(spacedLabel(i18n("brulAppdlTitle").toUpper(), ds.titleSize, true));
    const QString serviceUrl = urls.iosAppServiceUrl.value_or(QString());
    const QString tips = urls.iosAppDownloadTips.value_or(QString());
    // The service item needs both its address and its tips, because the tips serve as its title.
    // It is the one item without a QR code, and therefore also without a copy link.
    if (!serviceUrl.isEmpty() && !tips.isEmpty()) {
        if (QWidget* item = downloadItem(serviceUrl, linkMode, tips, i18n("serviceBtnTitle"), false))
            column_->addWidget(item);
    }
    if (QWidget* item = downloadItem(urls.iosAppUrl.value_or(QString()), linkMode, QStringLiteral("IOS"),
                                     i18n("dlBtnTitle")))
        column_->addWidget(item);
    if (QWidget* item = downloadItem(urls.androidAppUrl.value_or(QString()), linkMode, QStringLiteral("Android"),
                                     i18n("dlBtnTitle")))
        column_->addWidget(item);
}

// Returns null for an empty address, so callers must test the result before adding it. The button
// text matters in link mode alone; the address box has its own caption.
QWidget* AppDlWidget::downloadItem(const QString& address, bool linkMode, const QString& title,
                                   const QString& buttonText, bool qrVisible)
{
    const auto& ds = myStyles().appDownload;
    if (address.isEmpty())
        return nullptr;
    auto* item = new QWidget;
    item->setObjectName(title);
    auto* column = new QVBoxLayout(item);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(spacedLabel(title, ds.itemTitleSize));
    if (qrVisible) {
        column->addSpacing(8);
        column->addWidget(new engine::QrView(address, ds.qrSize), 0, Qt::AlignHCenter);
    }
    column->addSpacing(qrVisible ? ds.gapAfterQr : ds.gapWithoutQr);
    column->addWidget(linkMode ? linkBtn(address, buttonText) : urlBox(address, qrVisible));
    return item;
}

// The stretches on both sides keep the button centred at its fixed place in the row. The click
// handler captures the address by value because the reference passed in may be a temporary of
// build().
QWidget* AppDlWidget::linkBtn(const QString& address, const QString& buttonText)
{
    const auto& ds = myStyles().appDownload;
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(new kit::GradientButton(buttonText, [this, address] { openAddress(this, address); }, ds.linkButtonHeight,
                                    ds.linkButtonWidth, ds.buttonTextSize, QFont::Bold, ds.buttonLetterSpacing,
                                    CustomButtonType::green));
    row->addStretch(1);
    return holder;
}

QWidget* AppDlWidget::urlBox(const QString& address, bool qrVisible)
{
    const auto& ds = myStyles().appDownload;
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    // Selectable and scrollable sideways, never editable.
    auto* box = new kit::FormField({.readOnly = true}, myStyles().appDownload.addressBox);
    box->edit()->setText(address);
    // Setting the text leaves the cursor at its end, which would scroll a long address to its
    // tail; moving it to 0 shows the beginning.
    box->edit()->setCursorPosition(0);
    row->addWidget(box, 1);
    row->addWidget(new kit::GradientButton(i18n("brulGoToTitle"), [this, address] { openAddress(this, address); }, ds.goButtonHeight,
                                    ds.goButtonWidth, ds.buttonTextSize, QFont::Bold, ds.buttonLetterSpacing,
                                    CustomButtonType::green));
    column->addLayout(row);
    if (qrVisible)
        column->addWidget(new CopyLink(address));
    return holder;
}
