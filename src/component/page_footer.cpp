/*
 * Stacks the links, version line, logo wall and notice in one column without gaps, over two
 * painted grounds. The constructor builds all the widgets and only then starts loadVersion, which
 * fills in the version text and emits versionShown once an answer comes. Logos load on their own;
 * one without a fixed width resizes its slot on arrival and has the wall laid out again. Resizing
 * and painting read widgets that makeNotice creates, so it has to run during construction.
 */
#include "component/page_footer.h"

#include "component/origin_style.h"
#include "engine/localization.h"
#include "engine/network_image.h"
#include "kit/asset_picture.h"
#include "flows/failure_handler.h"
#include "kit/guarded.h"
#include "kit/style.h"
#include "kit/text_label.h"
#include "kit/wrap_row.h"
#include "services/auth_manager.h"
#include "services/version_updater.h"
#include "util/constants.h"
#include "util/theme/theme_manager.h"
#include "util/type_util.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QLabel* smallText(const QString& text, QWidget* parent)
{
    const auto& st = originStyles().footer;
    return kit::textLabel(text, {.fontSize = st.smallTextSize, .color = st.smallText}, parent);
}

QLabel* noticeLabel(const QString& text, QFont::Weight weight, QWidget* parent)
{
    const auto& st = originStyles().footer;
    return kit::textLabel(text, {.fontSize = st.noticeTextSize, .weight = weight, .color = st.noticeText}, parent);
}

// One provider's logo with its padding: at the fixed width, or at its own width for the height
// once it has arrived (a logo that cannot be had leaves its slot empty).
engine::NetworkImage* makeLogo(GameMaker maker, const QString& address, kit::WrapRow* wall)
{
    const auto& st = originStyles().footer;
    auto* slot = new QWidget;
    auto* logo = new engine::NetworkImage(QUrl(address), BoxFit::fitHeight, slot);
    logo->setObjectName(QStringLiteral("footerLogo"));
    logo->setErrorState(engine::NetworkImage::ErrorState::nothing());
    const bool fixed = PageFooter::hasFixedLogoWidth(maker);
    if (fixed)
        logo->setFit(BoxFit::fitWidth);
    // Sizes logo and slot together, so the padding stays the same on both sides. At width 0 the
    // slot still takes up twice the side padding. The style is held by reference and must outlive
    // the slot's connection.
    const auto size = [&st, slot, logo](int width) {
        logo->setGeometry(st.logoSidePadding, st.logoTopPadding, width, st.logoHeight);
        slot->setFixedSize(width + 2 * st.logoSidePadding, st.logoHeight + 2 * st.logoTopPadding);
    };
    size(fixed ? st.fixedLogoWidth : 0);
    if (!fixed) {
        // The slot is the connection's context, so the handler is dropped when the slot is
        // destroyed.
        QObject::connect(logo, &engine::NetworkImage::loaded, slot, [&st, logo, wall, size] {
            const QSize picture = logo->pictureSize();
            // An empty size would mean dividing by a zero height below; the slot then keeps its
            // zero-width logo.
            if (picture.isEmpty())
                return;
            // Keeps the picture's proportions at the fixed height: with a logoHeight of 30, a 200
            // x 50 picture becomes 30 * 200 / 50 = 120 wide.
            size(qRound(st.logoHeight * qreal(picture.width()) / picture.height()));
            // The wider slot can change where the rows break, so the wall has to place its slots
            // again.
            wall->relayout();
        });
    }
    wall->add(slot);
    return logo;
}

}  // namespace

PageFooter::PageFooter(QWidget* parent) : QWidget(parent)
{
    const auto& st = originStyles().footer;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeLinks());

    version_ = smallText(QStringLiteral("Version  "), this);
    version_->setAlignment(Qt::AlignCenter);
    version_->setFixedHeight(st.versionHeight);
    column->addWidget(version_);

    wall_ = new kit::WrapRow(0, 0, Qt::AlignHCenter, this);
    // The list index doubles as the GameMaker value, which holds because logoAddresses builds its
    // list in that same order. logos_ follows it too.
    const QList<QString> addresses = logoAddresses();
    for (int i = 0; i < addresses.size(); ++i)
        logos_.append(makeLogo(GameMaker(i), addresses.at(i), wall_));
    column->addWidget(wall_);
    column->addWidget(makeNotice());

    // Comes last because a QCoro task starts running at once and may reach version_ before this
    // call returns.
    kit::detach(loadVersion(), "app version");
}

PageFooter::~PageFooter() = default;

QList<QString> PageFooter::logoAddresses()
{
    QList<QString> addresses;
    // Relies on the GameMaker values running from 0 to kGameMakerCount - 1 without holes.
    for (int i = 0; i < kGameMakerCount; ++i)
        addresses.append(Constants::imgDomain() + QStringLiteral("/static/game_maker/logo_")
                         + type_util::gmLogoCode(GameMaker(i)) + QStringLiteral(".png"));
    return addresses;
}

bool PageFooter::hasFixedLogoWidth(GameMaker maker)
{
    switch (maker) {
    case GameMaker::jili:
    case GameMaker::fc:
    case GameMaker::pg:
    case GameMaker::ds:
    case GameMaker::play8:
    case GameMaker::cq9:
    case GameMaker::clubsuncity:
    case GameMaker::marioclub:
    case GameMaker::joker:
        return true;
    // A maker not listed above takes its own picture's width, so a new one needs an entry here
    // only if it wants the fixed width.
    default:
        return false;
    }
}

QString PageFooter::noticeText()
{
    return QStringLiteral("Minors under the age of 18 are prohibited from buying lottery tickets and redeeming prizes!");
}

// The title is inserted as it is; an empty one leaves two spaces in a row in the line.
QString PageFooter::copyrightLine(const QString& siteTitle)
{
    return QStringLiteral("Copyright © ") + siteTitle + QStringLiteral(" all rights reserved");
}

// Includes the "Version  " prefix, and is just that prefix until loadVersion succeeds.
QString PageFooter::versionText() const
{
    return version_->text();
}

// Includes the space that makeNotice appends, so a missing title gives a single space, not an
// empty string.
QString PageFooter::titleText() const
{
    return title_->text();
}

QString PageFooter::copyrightText() const
{
    return copyright_->text();
}

QWidget* PageFooter::makeLinks()
{
    const auto& st = originStyles().footer;
    auto* links = new QWidget(this);
    links->setFixedHeight(st.linksHeight);
    auto* row = new QHBoxLayout(links);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // This stretch and the equal one after the links keep the group centred at any width.
    row->addStretch(1);
    const char* keys[] = {"contactUsTitle", "partnerTitle", "rulesTitle", "helpCenterTitle"};
    bool first = true;
    for (const char* key : keys) {
        // A divider goes before each link but the first, so four links get three dividers and none
        // at the ends.
        if (!first) {
            auto* divider = new QWidget(links);
            divider->setFixedSize(1, st.dividerHeight);
            // A plain QWidget doesn't paint its palette's Window colour by itself; without this
            // the divider would be invisible.
            divider->setAutoFillBackground(true);
            QPalette palette = divider->palette();
            palette.setColor(QPalette::Window, st.divider);
            divider->setPalette(palette);
            row->addWidget(divider, 0, Qt::AlignVCenter);
        }
        first = false;
        QLabel* link = smallText(i18n(key), links);
        link->setContentsMargins(st.linkPadding, 0, st.linkPadding, 0);
        row->addWidget(link, 0, Qt::AlignVCenter);
    }
    row->addStretch(1);
    return links;
}

QWidget* PageFooter::makeNotice()
{
    const auto& st = originStyles().footer;
    notice_ = new QWidget(this);
    notice_->setFixedHeight(st.noticeHeight);
    auto* column = new QVBoxLayout(notice_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* rowBox = new QWidget(notice_);
    rowBox->setFixedHeight(st.noticeRowHeight);
    auto* row = new QHBoxLayout(rowBox);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(st.noticeGap);
    row->addStretch(1);
    auto* limit = new kit::AssetPicture(QString::fromLatin1(st.limitAsset), BoxFit::contain, rowBox);
    limit->setFixedSize(st.limitSize, st.limitSize);
    row->addWidget(limit, 0, Qt::AlignVCenter);

    // The title is read once, while the footer is built; these labels don't follow a later change.
    // A missing site or title counts as an empty string.
    const std::optional<SiteInfo>& site = AuthManager::instance().siteInfo();
    const QString siteTitle = site ? site->title.value_or(QString()) : QString();
    auto* words = new QWidget(rowBox);
    auto* wordsRow = new QHBoxLayout(words);
    wordsRow->setContentsMargins(0, st.titleDrop, 0, 0);
    wordsRow->setSpacing(0);
    title_ = noticeLabel(siteTitle + QLatin1Char(' '), QFont::Bold, words);
    wordsRow->addWidget(title_, 0, Qt::AlignTop);
    reminder_ = noticeLabel(QStringLiteral("Reminder: "), QFont::Normal, words);
    wordsRow->addWidget(reminder_, 0, Qt::AlignTop);
    noticeText_ = noticeLabel(noticeText(), QFont::Normal, words);
    noticeText_->setWordWrap(true);
    // The widest the text may get; resizeEvent narrows it when the footer is too small.
    noticeText_->setFixedWidth(st.noticeTextWidth);
    wordsRow->addWidget(noticeText_, 0, Qt::AlignTop);
    row->addWidget(words, 0, Qt::AlignVCenter);
    row->addStretch(1);
    column->addWidget(rowBox);

    copyright_ = noticeLabel(copyrightLine(siteTitle), QFont::Normal, notice_);
    copyright_->setAlignment(Qt::AlignCenter);
    // The stretch gives this label the height left below the row box, which is the band that
    // paintEvent fills.
    column->addWidget(copyright_, 1);
    return notice_;
}

QCoro::Task<void> PageFooter::loadVersion()
{
    // The installed app's own version; without it the row keeps "Version  " alone.
    const auto answer = co_await kit::guarded(this, VersionUpdater::installedVersion());
    // A dropped call or an empty answer ends here, so the label stays as it is and versionShown
    // isn't emitted.
    if (answer.dropped || !answer.value)
        co_return;
    version_->setText(QStringLiteral("Version  ") + *answer.value);
    emit versionShown();
}

void PageFooter::resizeEvent(QResizeEvent* event)
{
    const auto& st = originStyles().footer;
    QWidget::resizeEvent(event);
    // The notice's box is 250 wide, narrower on a phone where the row would not fit otherwise.
    const int room = width() - st.limitSize - 2 * st.noticeGap - title_->sizeHint().width()
                   - reminder_->sizeHint().width();
    // The room is what the picture, two gaps and the two labels leave over. With a width of 360, a
    // picture of 24, gaps of 8 and labels of 60 and 56, that is 360 - 24 - 16 - 60 - 56 = 204,
    // used as long as it lies between the two limits.
    noticeText_->setFixedWidth(qBound(st.noticeTextMinWidth, room, st.noticeTextWidth));
}

void PageFooter::paintEvent(QPaintEvent*)
{
    const auto& st = originStyles().footer;
    QPainter p(this);
    const ThemeManager& theme = ThemeManager::instance();
    p.fillRect(rect(), theme.secFooterColor());
    // The copyright band under the notice row.
    const QRect band(0, notice_->y() + st.noticeRowHeight, width(), notice_->height() - st.noticeRowHeight);
    // notice_ is a direct child, so its y() is already in the footer's coordinates. The band has
    // to be filled after the whole ground, which would otherwise cover it.
    p.fillRect(band, theme.thirdFooterColor());
}
