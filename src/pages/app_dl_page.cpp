/*
 * Lays out the page's fixed parts first, the scaffold, the logo and an empty column for cards, and
 * fills that column when the site's answer comes. The constructor starts fetch(), which stores the
 * addresses, has build() make the cards and then emits loaded(). build() calls card() for each
 * address that is not empty, and the card's button hands its address to download(). Sizes and
 * colours come from the shared appDownloadPage style.
 */
#include "pages/app_dl_page.h"

#include "component/origin_style.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "engine/qr_view.h"
#include "engine/assets.h"
#include "flows/app_download.h"
#include "flows/failure_handler.h"
#include "kit/guarded.h"
#include "kit/layout_kit.h"
#include "kit/open_outside.h"
#include "kit/page_scaffold.h"
#include "kit/paint.h"
#include "kit/text_label.h"
#include "services/auth_manager.h"
#include "services/version_updater.h"
#include "util/theme/theme_manager.h"

#include <QAbstractButton>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QLabel* label(const QString& text, const QColor& colour, qreal size)
{
    QLabel* out = kit::wrappedLabel(text, {.fontSize = size, .color = colour});
    out->setAlignment(Qt::AlignCenter);
    return out;
}

// A white box lifted a little off the page.
class Card : public QWidget {
public:
    Card()
    {
        const auto& st = originStyles().appDownloadPage;
        // Taller when the lines under the button need it.
        setFixedWidth(st.cardSize.width());
        setMinimumHeight(st.cardSize.height());
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setColor(st.cardShadow);
        // The blur is twice the drop: at an elevation of 4 the shadow is blurred by 8 and shifted
        // down by 4, so it shows most under the lower edge.
        shadow->setBlurRadius(2 * st.cardElevation);
        shadow->setOffset(0, st.cardElevation);
        setGraphicsEffect(shadow);
    }

protected:
    // The shadow effect takes its shape from the pixels drawn here, so the fill has to cover the
    // whole rect.
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = originStyles().appDownloadPage;
        QPainter p(this);
        p.fillRect(rect(), st.cardFill);
    }
};

// The logo on its dark rounded box.
class LogoBox : public QWidget {
public:
    LogoBox()
    {
        const auto& st = originStyles().appDownloadPage;
        setFixedSize(st.logoBox, st.logoBox);
        auto* fill = new QVBoxLayout(this);
        // Without margins the picture gets the whole box; the rounded corners belong to the fill
        // painted beneath it.
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(new engine::NetworkImage(QUrl(AuthManager::instance().app().loadingLogoUrl), BoxFit::contain));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = originStyles().appDownloadPage;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        kit::fillRounded(p, rect(), st.logoRadius, st.logoFill);
    }
};

// The gold pill of a download.
class DownloadButton : public QAbstractButton {
public:
    explicit DownloadButton(QWidget* parent = nullptr) : QAbstractButton(parent)
    {
        const auto& st = originStyles().appDownloadPage;
        setText(i18n("dlTitle"));
        setAccessibleName(text());
        setFixedSize(st.button);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = originStyles().appDownloadPage;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Half the height as the radius makes each end a half circle: a button 40 high gets a
        // radius of 20.
        kit::fillRounded(p, rect(), height() / 2.0, st.buttonFill);
        const kit::TextStyle face{.fontSize = st.buttonTextSize, .color = st.buttonText};
        p.setFont(face.font());
        p.setPen(face.color);
        p.drawText(rect(), Qt::AlignCenter, text());
    }
};

}  // namespace

AppDlPage::AppDlPage(QWidget* parent) : QWidget(parent)
{
    const auto& st = originStyles().appDownloadPage;
    // Starts from the layout's page style and changes only what this page needs. The body padding
    // is cleared because the column below sets its own gaps above and below.
    const kit::PageStyle look = kit::variant(kit::layoutKit().styles().page, [&st](kit::PageStyle& s) {
        s.appBar.fill = ThemeManager::instance().backgroundColor();
        s.appBar.title.fontSize = st.titleSize;
        s.background = st.background;
        s.bodyPadding = QMargins();
    });
    page_ = kit::PageScaffold::filling(this, look);
    page_->setTitle(i18n("appdlTitle").toUpper());
    // Leaving the page rebuilds the navigation from the home page.
    page_->setBackAction([this] {
        leave();
    });

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, st.topGap, 0, st.cardGap);
    column->setSpacing(0);
    column->addWidget(new LogoBox, 0, Qt::AlignHCenter);
    column->addSpacing(st.logoGap);
    cards_ = new QWidget;
    auto* cardColumn = new QVBoxLayout(cards_);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(st.cardGap);
    column->addWidget(cards_, 0, Qt::AlignHCenter);
    // Takes the spare height, so the logo and the cards keep to the top however many cards there
    // are.
    column->addStretch(1);
    page_->setBody(body);

    // Must stay last: a QCoro task runs at once up to its first suspension, and build() needs
    // cards_ with its layout in place.
    kit::detach(fetch(), "app download addresses");
}

QCoro::Task<void> AppDlPage::fetch()
{
    const auto answer = co_await kit::guarded(this, kit::appDownloadLinks());
    // A dropped answer stores nothing, builds no cards and emits no loaded().
    if (answer.dropped)
        co_return;
    // Without an answer both addresses count as empty: the logo stands alone.
    urls_ = answer.value.value_or(std::nullopt);
    build();
    emit loaded();
}

// Meant to run once per page: it only adds cards and clears none, so a second call would put
// another set under the first.
void AppDlPage::build()
{
    // A missing answer and a missing address both become an empty text, so one test per platform
    // covers both.
    const QString iosAddress = urls_ ? urls_->iosAppUrl.value_or(QString()) : QString();
    const QString androidAddress = urls_ ? urls_->androidAppUrl.value_or(QString()) : QString();
    // The cast relies on the constructor having given cards_ a QVBoxLayout; change the two
    // together.
    auto* column = static_cast<QVBoxLayout*>(cards_->layout());
    if (!iosAddress.isEmpty()) {
        // The demo build has no iOS package to give.
        const bool ipaNote = AuthManager::instance().app().appName == QLatin1String("dev");
        ios_ = card(iosAddress, QStringLiteral("assets/images/apple.png"), QStringLiteral("IOS"), true, ipaNote);
        column->addWidget(ios_);
    }
    if (!androidAddress.isEmpty()) {
        android_ = card(androidAddress, QStringLiteral("assets/images/android.png"), QStringLiteral("ANDROID"), false,
                        false);
        column->addWidget(android_);
    }
}

// Puts the QR code beside a column with the name, the hint, the button and the note. The address
// goes into both the code and the button, so they lead to the same place. qrFirst decides the
// order in the row: the iOS card adds its code first, the Android card adds it last.
QWidget* AppDlPage::card(const QString& address, const QString& picture, const QString& name, bool qrFirst,
                         bool ipaNote)
{
    const auto& st = originStyles().appDownloadPage;
    auto* box = new Card;
    box->setObjectName(name);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(st.cardPadding, st.cardPadding, st.cardPadding, st.cardPadding);
    row->setSpacing(st.innerGap);

    auto* qr = new engine::QrView(address, st.qrSize);
    qr->setFixedSize(st.qrSize, st.qrSize);

    auto* side = new QVBoxLayout;
    side->setSpacing(0);
    // Pairs with the stretch at the end of the column: they share the spare height, so the lines
    // stay centred beside the code with or without the hint and the note.
    side->addStretch(1);
    auto* head = new QHBoxLayout;
    head->setSpacing(4);
    head->addStretch(1);
    auto* image = new QLabel;
    image->setFixedSize(st.pictureSize, st.pictureSize);
    // Uses the page's pixel ratio, as the label has no parent yet to take one from.
    image->setPixmap(engine::assets::pixmap(picture, image->size(), devicePixelRatioF()));
    head->addWidget(image);
    head->addWidget(label(name, st.name, st.nameSize));
    head->addStretch(1);
    side->addLayout(head);
    // An unset result counts as no update. It is read once, while the card is built, so a result
    // that comes later adds no line.
    if (VersionUpdater::instance().updateNeeded.value_or(false)) {
        QLabel* hint = label(i18n("updateHint"), st.hint, st.hintSize);
        hint->setObjectName(QStringLiteral("updateHint"));
        side->addWidget(hint);
    }
    side->addSpacing(st.innerGap);
    auto* button = new DownloadButton;
    // The address is captured by value: the reference points at a local of build(), which is gone
    // by the time of a click.
    connect(button, &QAbstractButton::clicked, this, [this, address] {
        download(address);
    });
    side->addWidget(button, 0, Qt::AlignHCenter);
    if (ipaNote) {
        QLabel* note = label(i18n("demoIsNoIpa"), st.hint, st.hintSize);
        note->setObjectName(QStringLiteral("demoIsNoIpa"));
        note->setMaximumWidth(st.ipaNoteWidth);
        side->addWidget(note, 0, Qt::AlignHCenter);
    }
    side->addStretch(1);

    if (qrFirst) {
        row->addWidget(qr, 0, Qt::AlignVCenter);
        row->addLayout(side, 1);
    } else {
        row->addLayout(side, 1);
        row->addWidget(qr, 0, Qt::AlignVCenter);
    }
    return box;
}

void AppDlPage::leave()
{
    // Does nothing when the page stands under no navigator.
    if (engine::Navigator* navigator = engine::Navigator::of(this))
        navigator->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
}

void AppDlPage::download(const QString& address)
{
    // App addresses are let through as well as web ones, so that a store's own address can open
    // its app.
    kit::openOutside(this, address, url_policy::Schemes::WebAndApps);
}
