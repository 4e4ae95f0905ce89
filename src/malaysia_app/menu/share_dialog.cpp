/*
 * Shows the player's referral link as text and QR code, with buttons to copy, share and ask again,
 * and wraps that card in a full page. The state lives in the ReferralModel: the constructor builds
 * the widgets, connects stateChanged to follow, draws the starting state and then loads. On a
 * change, follow hands the link field, QR view, status label and retry button to
 * kit::showReferral. Taps go the other way, to the model's copy, share and load. MyReferencePage
 * passes its model on to ShareDialog and paints the background pictures behind it.
 */
#include "malaysia_app/menu/share_dialog.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/qr_view.h"
#include "kit/snack_bar.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/soft_button.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/dialog_parts.h"
#include "malaysia_app/widget/tap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const QString kFolder = QStringLiteral("assets/brul/menu/reference/");

// Takes the bare name, without folder or ending: "reference_share" becomes
// "assets/brul/menu/reference/reference_share.png".
QString picture(const char* name)
{
    return kFolder + QLatin1String(name) + QStringLiteral(".png");
}

// A picture as tall as asked, as wide as its proportions make it.
QLabel* pictureLabel(const QString& path, int height, qreal devicePixelRatio)
{
    auto* label = new QLabel;
    // Loaded first without a size, just to learn the proportions; the picture shown is asked for
    // again below at its final size and the screen's pixel ratio.
    const QPixmap source = engine::assets::pixmap(path);
    // When the picture is missing the label stays empty and gets no fixed size, so it holds no gap
    // of the asked height open.
    if (!source.isNull()) {
        // A source of 400 by 100 asked for at a height of 30 gives 400 * 30 / 100 = 120. The sum
        // is done in qreal so that the fraction is rounded and not cut off: 333 by 100 gives 99.9
        // and so 100.
        const int width = qRound(qreal(source.width()) * height / qMax(1, source.height()));
        label->setPixmap(engine::assets::pixmap(path, QSize(width, height), devicePixelRatio));
        label->setFixedSize(width, height);
    }
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The card: the share background stretched over it, rounded.
class Card : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& sh = myStyles().menu.share;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), sh.cardRadius, sh.cardRadius);
        // Set before anything is drawn, since it rounds the corners of the picture and of the
        // plain fill alike.
        p.setClipPath(clip);
        // Without the picture the card falls back to the palette's sheet colour.
        const QPixmap bg = engine::assets::pixmap(picture("reference_share_bg"));
        if (bg.isNull())
            p.fillRect(rect(), QColor::fromRgba(my_palette::sheet));
        else
            p.drawPixmap(rect(), bg);
    }
};

// The share button's content: "share", the share picture and the four service icons, each
// drawn over the one before.
class ShareLabel : public QWidget {
public:
    ShareLabel()
    {
        const auto& sh = myStyles().menu.share;
        // Lets presses pass through to the button beneath, which would not see them if this label
        // took them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Four icons in a row hide three overlaps. With icons of 24 and an overlap of 8 that is 96
        // - 24 = 72; painting steps by 16, so the icons start at 0, 16, 32 and 48 and the last one
        // ends at 72.
        const int icons = 4 * sh.serviceIcon - 3 * sh.serviceOverlap;
        setFixedSize(textWidth() + sh.gap + sh.sharePicture + sh.gap + icons, sh.serviceIcon);
    }

    // setFixedSize has set the minimum size, which serves as the hint here; a plain QWidget
    // without a layout would give an invalid one.
    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& sh = myStyles().menu.share;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const kit::TextStyle style = textStyle();
        p.setFont(style.font());
        p.setPen(style.color);
        const int text = textWidth();
        p.drawText(QRect(0, 0, text, height()), Qt::AlignCenter, QStringLiteral("share"));
        const qreal ratio = devicePixelRatioF();
        // From here x walks through the same widths that the constructor added up, so a change to
        // one of the two has to be made in the other.
        int x = text + sh.gap;
        p.drawPixmap(x, (height() - sh.sharePicture) / 2,
                     engine::assets::pixmap(picture("reference_share"), QSize(sh.sharePicture, sh.sharePicture), ratio));
        x += sh.sharePicture + sh.gap;
        for (const char* name : {"reference_gmail", "reference_meta", "reference_instagram", "reference_telegram"}) {
            p.drawPixmap(x, 0, engine::assets::pixmap(picture(name), QSize(sh.serviceIcon, sh.serviceIcon), ratio));
            x += sh.serviceIcon - sh.serviceOverlap;
        }
    }

private:
    // Shared by the measuring and the painting: with two different fonts the word would not fit
    // the width kept for it.
    static kit::TextStyle textStyle()
    {
        const auto& sh = myStyles().menu.share;
        return {.fontSize = sh.buttonText, .weight = QFont::Bold, .color = kit::SoftButtonStyle().text};
    }
    static int textWidth()
    {
        // Two pixels are added to the advance, as a letter's shape may reach a little beyond it.
        return QFontMetrics(textStyle().font()).horizontalAdvance(QStringLiteral("share")) + 2;
    }
};

}  // namespace

ShareDialog::ShareDialog(kit::ReferralModel* model, QWidget* parent)
    : QWidget(parent), model_(model ? model : new kit::ReferralModel({}, this))
{
    const auto& sh = myStyles().menu.share;
    // A model passed in becomes the dialog's child, as one made here already is, so either is
    // deleted with the dialog. The caller must not delete it or share it with a second dialog.
    if (model)
        model->setParent(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(sh.gap);

    card_ = new Card;
    auto* inside = new QVBoxLayout(card_);
    inside->setContentsMargins(sh.padding, sh.padding, sh.padding, sh.padding);
    inside->setSpacing(sh.gap);
    // This stretch and the one after the QR code share the spare height, which keeps the content
    // in the middle of the card.
    inside->addStretch(1);
    inside->addWidget(pictureLabel(picture("reference_share_logo"), sh.logoHeight, devicePixelRatioF()), 0,
                      Qt::AlignHCenter);
    inside->addWidget(pictureLabel(picture("reference_share_text"), sh.textPictureHeight, devicePixelRatioF()), 0,
                      Qt::AlignHCenter);

    auto* linkRow = new QHBoxLayout;
    linkRow->setSpacing(sh.gap);
    link_ = new QLineEdit;
    link_->setObjectName(QStringLiteral("referralLink"));
    // The player can still select the link and copy it by hand, but not change it.
    link_->setReadOnly(true);
    link_->setFixedHeight(sh.linkBoxHeight);
    link_->setFrame(false);
    kit::applyText(link_, {.fontSize = sh.linkSize, .color = sh.link});
    {
        // Starts from the field's palette as applyText left it and replaces the base colour alone,
        // so the other colours stay.
        QPalette palette = link_->palette();
        palette.setColor(QPalette::Base, sh.linkBox);
        link_->setPalette(palette);
        link_->setTextMargins(6, 0, 6, 0);
    }
    linkRow->addWidget(link_, 1);
    copy_ = new kit::GradientButton(i18n("copyBtnTitle"), [this] { copy(); }, sh.copyHeight, sh.copyWidth, sh.copyText,
                             QFont::Bold, 0, CustomButtonType::gold);
    linkRow->addWidget(copy_);
    inside->addLayout(linkRow);

    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("referralStatus"));
    status_->setWordWrap(true);
    status_->setAlignment(Qt::AlignCenter);
    // Shown letter by letter: by default a QLabel guesses the format, and a message with angle
    // brackets could be taken for markup.
    status_->setTextFormat(Qt::PlainText);
    kit::applyText(status_, {.fontSize = sh.linkSize, .color = sh.failure});
    inside->addWidget(status_);
    // Runs the same load as the constructor; its outcome comes back through stateChanged like the
    // first one.
    retry_ = new kit::GradientButton(i18n("retryButton"), [this] { model_->load(); }, sh.retryHeight, sh.retryWidth,
                              sh.copyText, QFont::Bold, 0, CustomButtonType::green);
    inside->addWidget(retry_, 0, Qt::AlignHCenter);

    qr_ = new engine::QrView(QString(), sh.qr);
    qr_->setFixedSize(sh.qr, sh.qr);
    inside->addWidget(qr_, 0, Qt::AlignHCenter);
    inside->addStretch(1);
    column->addWidget(card_, 1);

    // The button's own text is empty, as ShareLabel paints the word together with the pictures.
    share_ = new kit::SoftButton(QString(), [this] { share(); }, sh.buttonHeight, std::nullopt, sh.buttonText,
                               sh.buttonRadius, new ShareLabel);
    column->addWidget(share_);

    // The order matters: connected before load, so that a change made during the call itself is
    // not missed, with one follow in between so that the widgets match the model before the first
    // signal.
    connect(model_, &kit::ReferralModel::stateChanged, this, &ShareDialog::follow);
    follow();
    model_->load();
}

QString ShareDialog::shownLink() const
{
    return link_->text();
}

QString ShareDialog::statusText() const
{
    // Asks isHidden and not isVisible: a label inside a dialog that is not on screen yet is not
    // visible, but its text still counts.
    return status_->isHidden() ? QString() : status_->text();
}

void ShareDialog::follow()
{
    const auto& sh = myStyles().menu.share;
    kit::showReferral(*model_, {.link = link_, .qr = qr_, .status = status_, .retry = retry_,
                                .statusColour = QColor::fromRgba(my_palette::cream),
                                .failureColour = sh.failure});
}

void ShareDialog::copy()
{
    // The note appears only when the model reports that it copied; otherwise the tap ends here
    // without a word.
    if (!model_->copy())
        return;
    // Resting on the share button: over it, the note hid the one thing the player came to tap.
    kit::SnackBar::show(window(), model_->copiedText(), my_style::styleSet().snackBar, QStringLiteral("copiedNote"),
                        share_);
}

void ShareDialog::share()
{
    model_->share(share_);
}

// ---------------------------------------------------------------------------------------------

MyReferencePage::MyReferencePage(kit::ReferralModel* model, QWidget* parent) : QWidget(parent)
{
    const auto& sh = myStyles().menu.share;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(sh.pagePadding, sh.pagePadding, sh.pagePadding, sh.pagePadding);
    column->setSpacing(sh.gap);
    auto* back = new TapLabel([this] { my_dialog::closeRouteOf(this); });
    back->setObjectName(QStringLiteral("back"));
    back->setPixmap(engine::assets::pixmap(QStringLiteral("assets/brul/back_icon.png"), QSize(sh.backSize, sh.backSize),
                                           devicePixelRatioF()));
    back->setFixedSize(sh.backSize, sh.backSize);
    back_ = back;
    column->addWidget(back_, 0, Qt::AlignLeft);
    // A null model is passed on as it is, and ShareDialog then makes its own; a given one ends up
    // owned by ShareDialog and not by the page.
    share_ = new ShareDialog(model);
    // The one item with a stretch factor, so it takes the height that the back button and the
    // footer leave.
    column->addWidget(share_, 1);
    auto* footer = new QLabel(QStringLiteral("Terms & Conditions   |   Read more instructions."));
    footer->setAlignment(Qt::AlignCenter);
    kit::applyText(footer, {.fontSize = sh.footerSize, .color = sh.footer});
    column->addWidget(footer);
}

void MyReferencePage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Painted from back to front: the background, or the sheet colour when its picture is missing,
    // and then the shadow over the whole page. A missing shadow is just left out.
    const QPixmap bg = engine::assets::pixmap(QStringLiteral("assets/brul/bg2.png"));
    if (bg.isNull())
        p.fillRect(rect(), QColor::fromRgba(my_palette::sheet));
    else
        p.drawPixmap(rect(), bg);
    const QPixmap shadow = engine::assets::pixmap(picture("reference_shadow"));
    if (!shadow.isNull())
        p.drawPixmap(rect(), shadow);
}
