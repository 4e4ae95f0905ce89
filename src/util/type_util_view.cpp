// The parts of type_util that need the site origin, the translations or the screen.
#include "util/type_util.h"

#include <QPainter>
#include <QPixmap>
#include <QUrl>
#include <QWidget>

#include "engine/localization.h"
#include "engine/network_image.h"
#include "model/money/p_type.h"
#include "model/record_locale.h"
#include "platform/core_palette.h"
#include "util/constants.h"

namespace {

// The hall icon: a thin gold ring with the hall picture in its middle.
constexpr int kHallIconBox = 30;
// Leaves 3 pixels on each side within the 30-pixel box.
constexpr int kHallIconPicture = 24;

// Loads its picture once when built and scales it at each paint.
class HallIcon : public QWidget {
public:
    HallIcon(const QString& assetPath, QWidget* parent) : QWidget(parent), picture_(assetPath) {
        setFixedSize(kHallIconBox, kHallIconBox);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(core_palette::hallRing), 1));
        p.setBrush(Qt::NoBrush);
        // A pen one pixel wide is centred on its path, so the half-pixel offset and the side of 29
        // keep the whole ring inside the box. The radius of 15 is more than half that side, which
        // makes the shape a circle.
        p.drawRoundedRect(QRectF(0.5, 0.5, kHallIconBox - 1, kHallIconBox - 1), kHallIconBox / 2.0,
                          kHallIconBox / 2.0);
        // A picture that could not be loaded leaves the ring alone.
        if (picture_.isNull()) return;
        QPixmap scaled = picture_.scaledToWidth(kHallIconPicture, Qt::SmoothTransformation);
        // The height follows the picture's proportions, so it is centred separately: a 24 by 20
        // result is drawn at 3, 5.
        p.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
    }

private:
    QPixmap picture_;
};

// Lets the logo and icon methods return a widget in every case, so callers need no null test; at
// size zero it takes no room.
QWidget* emptyBox(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setFixedSize(0, 0);
    return box;
}

}  // namespace

namespace type_util {

// The early return keeps an unknown maker from yielding an address that ends in "logo_.png".
QString gmLogoUrl(GameMaker maker) {
    const QString code = gmLogoCode(maker);
    if (code.isEmpty()) return QString();
    return Constants::imgDomain() + QStringLiteral("/static/game_maker/logo_") + code + QStringLiteral(".png");
}

// The three b2b makers share one translated name. Makers not listed show their logo code in
// capitals, such as "RICH88" or "KM"; unknown leaves nothing between prefix and suffix.
QString getReloadHintText(GameMaker maker) {
    QString name;
    switch (maker) {
    case GameMaker::b2b:
    case GameMaker::b2bsportsbook:
    case GameMaker::b2blottery: name = i18n("b2bGameName"); break;
    case GameMaker::mega888: name = i18n("mega888GameName"); break;
    case GameMaker::pussy: name = i18n("pussygn"); break;
    case GameMaker::kiss918: name = i18n("kiss918gn"); break;
    case GameMaker::alibaba: name = i18n("aliGameName"); break;
    default: name = gmLogoCode(maker).toUpper(); break;  // "" for unknown
    }
    return i18n("b2bHintPrefixContent") + name + i18n("b2bHintSuffixContent");
}

QWidget* gmToGameMakerLogo(GameMaker maker, QWidget* parent) {
    const QString url = gmLogoUrl(maker);
    if (url.isEmpty()) return emptyBox(parent);
    constexpr int kWidth = 30;
    auto* logo = new engine::NetworkImage(QUrl(url), BoxFit::fitWidth, parent);
    logo->setFixedSize(kWidth, kWidth);
    return logo;
}

// The width is also used as the height, so the picture is fitted into a square.
QWidget* stringToGameMakerLogo(const QString& code, int width, QWidget* parent) {
    const QString url = gmLogoUrl(strToGM(code));
    if (url.isEmpty()) return emptyBox(parent);
    auto* logo = new engine::NetworkImage(QUrl(url), BoxFit::fitWidth, parent);
    logo->setFixedSize(width, width);
    return logo;
}

QWidget* intToGameTypeIcon(int type, QWidget* parent) {
    const QString name = gameTypeIconName(type);
    if (name.isEmpty()) return emptyBox(parent);
    return new HallIcon(QStringLiteral(":/assets/toptabs/icon_") + name + QStringLiteral(".png"), parent);
}

QString getLocaleTitle(const TitleLang& title) { return getLocaleTitle(title, record_locale::languageText()); }

QString getFeedbackTitle(FeedbackType type) { return i18n(feedbackTitleKey(type)); }

}  // namespace type_util
