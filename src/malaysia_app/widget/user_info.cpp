/*
 * Shows the logged-in player's avatar, account, wallet and dates, and lets the player pick another
 * avatar. UserInfoButton starts the user and avatar requests and opens UserInfoDialog on a tap.
 * That card opens SelectAvatar, whose AvatarList reports the tapped position, which becomes a code
 * and is sent through session_flow::changeAvatar. The widgets do not pass results back to each
 * other: they share the state in AuthManager, read it once when built and then follow its change
 * signals. Network work runs in coroutines that may outlive the widget that started them.
 */
#include "malaysia_app/widget/user_info.h"

#include "engine/asset_paint.h"
#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "kit/avatar_address.h"
#include "kit/button.h"
#include "kit/submit.h"
#include "flows/failure_handler.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/style/my_style.h"
#include "kit/widgets/soft_button.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/tap_label.h"
#include "my_app.h"
#include "services/auth_manager.h"
#include "services/session_flow.h"
#include "util/formatter.h"
#include "util/route_util.h"
#include "util/theme/theme_manager.h"
#include "util/type_util.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace user_info {

// Positions count from 0 and codes from 1, padded to two digits: male at position 8 gives "M-09",
// female at position 54 gives "W-55". The position is not range-checked here, so callers keep it
// within the row.
QString avatarCodeAt(Gender gender, int position)
{
    return QStringLiteral("%1-%2")
        .arg(gender == Gender::male ? QStringLiteral("M") : QStringLiteral("W"))
        .arg(position + 1, 2, 10, QLatin1Char('0'));
}

// With coinTimes100 set, a balance of 12.5 is formatted as 1250. An unknown balance has to become
// 0 before the multiplication, since an empty optional has no number to scale.
QString coinText(std::optional<double> balance, bool coinTimes100)
{
    if (coinTimes100)
        return formatter::formatDoubleToStr(balance.value_or(0.0) * 100);
    return formatter::formatDoubleToStr(balance);
}

QString totalBalanceText(std::optional<double> balance)
{
    return formatter::formatDoubleToStr(balance);
}

}  // namespace user_info

namespace {

// The colour goes in through the palette's WindowText role, the one QLabel draws plain text with.
// Without a parent the label belongs to the caller until a layout or another widget adopts it.
QLabel* textLabel(const QString& text, int pixelSize, QColor color, QWidget* parent = nullptr)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// The pixmap is requested for the label's device pixel ratio, so the icon stays sharp on dense
// screens while the label keeps its logical size.
QLabel* iconLabel(const QString& assetPath, int side)
{
    auto* label = new QLabel;
    label->setPixmap(engine::assets::pixmap(assetPath, QSize(side, side), label->devicePixelRatioF()));
    label->setFixedSize(side, side);
    return label;
}

// Answers null when nobody is logged in. The pointer leads into the session's own record, so read
// it at once and do not keep it across a co_await or a user change.
const User* sessionUser()
{
    const std::optional<User>& user = AuthManager::instance().user();
    return user ? &*user : nullptr;
}

// Continues without the control: the session learns the answer even when the control has gone.
QCoro::Task<bool> fetchUserIntoSession()
{
    try {
        // The new record itself is not returned: widgets pick it up from AuthManager. The bool
        // only tells whether the request went through.
        co_await session_flow::refreshUser();
        co_return true;
    } catch (...) {
        // The button keeps what it shows.
        co_return false;
    }
}

// A failure is swallowed, because an avatar that could not be refreshed should not disturb the
// player. There is no result to return either: avatars learn a new code from avatarCodeChanged.
QCoro::Task<void> fetchAvatarCode()
{
    try {
        co_await session_flow::refreshAvatar();
    } catch (...) {
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

AvatarView::AvatarView(int diameter, int ringWidth, QColor ringColor, QWidget* parent)
    : kit::Tappable<QWidget>([this] { emit tapped(); }, parent), diameter_(diameter), ringWidth_(ringWidth),
      ringColor_(ringColor),
      image_(new engine::NetworkImage(this))
{
    setFixedSize(diameter, diameter);
    image_->setFit(BoxFit::cover);
    // The picture covers most of the widget, so it must let the mouse through, or taps would land
    // on it instead of on the tappable avatar.
    image_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Avatars with a fixed code stay connected too; the flag is tested at each signal because
    // setFixedCode() may be called at any time after construction.
    connect(&AuthManager::instance(), &AuthManager::avatarCodeChanged, this, [this](std::optional<QString> code) {
        if (!fixed_)
            show(code);
    });
    // The signal only tells of later changes, so the code the session already has must be read
    // once here.
    show(AuthManager::instance().avatarCode());
}

// Once fixed, an avatar never returns to following the session, as nothing clears the flag.
// Calling it again simply shows the other code.
void AvatarView::setFixedCode(const QString& code)
{
    fixed_ = true;
    show(code);
}

void AvatarView::setRing(int width, QColor color)
{
    ringWidth_ = width;
    ringColor_ = color;
    // A new ring width leaves the widget's size alone, so Qt sends no resize event and the picture
    // has to be refitted by hand. Passing null works only as long as resizeEvent() ignores its
    // argument.
    resizeEvent(nullptr);
    update();
}

QUrl AvatarView::url() const
{
    return image_->url();
}

// Skips the picture when the address is unchanged, which matters because AvatarList::rebuild()
// passes through here for the whole row on every tap. The name hides QWidget::show() for code
// holding an AvatarView.
void AvatarView::show(const std::optional<QString>& code)
{
    const QUrl url = kit::avatarUrl(code);
    if (url != image_->url())
        image_->setUrl(url);
}

// Fits the picture inside the ring and rounds it to a circle. With a diameter of 60 and a ring of
// 3 the picture is 54 wide and its corner radius is 27.
void AvatarView::resizeEvent(QResizeEvent*)
{
    const int inset = ringWidth_;
    image_->setGeometry(rect().adjusted(inset, inset, -inset, -inset));
    image_->setCornerRadius((diameter_ - 2 * inset) / 2.0);
}

// Paints the ground disc and the ring; the picture is a child widget and therefore lies above
// both. The ground shows wherever the picture does not cover it.
void AvatarView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(myStyles().avatar.ground);
    p.drawEllipse(rect());
    if (ringWidth_ > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ringColor_, ringWidth_));
        // A pen is centred on its path, so the circle is inset by half the ring width. A ring of 4
        // is drawn on a circle inset by 2 and covers 0 to 4 from the edge, ending where the
        // picture starts.
        p.drawEllipse(QRectF(rect()).adjusted(ringWidth_ / 2.0, ringWidth_ / 2.0, -ringWidth_ / 2.0, -ringWidth_ / 2.0));
    }
}

// ---------------------------------------------------------------------------------------------

UserInfoButton::UserInfoButton(QWidget* parent)
    : QWidget(parent),
      avatar_(new AvatarView(myStyles().userButton.avatar, myStyles().userButton.ringWidth,
                             ThemeManager::instance().userIdColor())),
      id_(textLabel({}, myStyles().userButton.textSize, ThemeManager::instance().userIdColor()))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(myStyles().userButton.idGap);
    column->addWidget(avatar_, 0, Qt::AlignHCenter);
    column->addWidget(id_, 0, Qt::AlignHCenter);
    id_->setAlignment(Qt::AlignCenter);
    setFixedWidth(myStyles().userButton.width);
    connect(avatar_, &AvatarView::tapped, this, [this] { openMemberCard(); });
    connect(&AuthManager::instance(), &AuthManager::userChanged, this, &UserInfoButton::refresh);
    // Shows what the session already knows, before the request below has answered.
    refresh();

    // With this button as context, the callback is dropped if the button is destroyed first, while
    // the request still runs to its end and updates the session.
    QCoro::connect(fetchUserIntoSession(), this, [this](bool answered) {
        if (answered)
            emit refreshed();
    });
    if (AuthManager::instance().isLogin())
        kit::detach(fetchAvatarCode(), "avatar code");
}

// Without a user the prefix stays and the account is left blank.
void UserInfoButton::refresh()
{
    const User* user = sessionUser();
    id_->setText(QStringLiteral("ID : ") + (user ? user->account : QString()));
}

QString UserInfoButton::idText() const
{
    return id_->text();
}

engine::Route* UserInfoButton::openMemberCard()
{
    return UserInfoDialog::open(this);
}

// ---------------------------------------------------------------------------------------------

namespace {

// One row of the member card: icon, label, value at the right.
QWidget* infoRow(const QString& iconPath, const QString& title, QWidget* value)
{
    const auto& ms = myStyles().memberCard;
    auto* row = new QWidget;
    row->setFixedHeight(ms.rowHeight);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(ms.rowInset, 0, ms.rowInset, 0);
    layout->setSpacing(ms.rowSpacing);
    layout->addWidget(iconLabel(iconPath, ms.rowIcon));
    layout->addWidget(textLabel(title, ms.textSize, ms.label));
    layout->addStretch(1);
    layout->addWidget(value);
    // A plain child widget does not paint its background by itself; without this the row colour
    // set in the palette would not appear.
    row->setAutoFillBackground(true);
    QPalette palette = row->palette();
    palette.setColor(QPalette::Window, ms.rowFill);
    row->setPalette(palette);
    return row;
}

// Starts empty; refreshAmounts() fills in the figure.
kit::OutlinedText* amountText()
{
    const auto& ms = myStyles().memberCard;
    kit::OutlinedText::Options options;
    options.outlineColor = ms.amountOutline;
    options.style.fontSize = ms.amountSize;
    options.style.weight = QFont::Bold;
    options.style.italic = true;
    options.style.color = ms.amountFill;
    options.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return new kit::OutlinedText(QString(), options);
}

}  // namespace

UserInfoDialog::UserInfoDialog(QWidget* parent)
    : QWidget(parent),
      avatar_(new AvatarView(myStyles().memberCard.avatar, myStyles().memberCard.ringWidth,
                             myStyles().memberCard.ring)),
      account_(textLabel({}, myStyles().memberCard.textSize, ThemeManager::instance().userIdColor())),
      nickname_(textLabel({}, myStyles().memberCard.textSize, Qt::white)),
      coins_(amountText()),
      total_(amountText()),
      join_(textLabel({}, myStyles().memberCard.textSize, Qt::white)),
      last_(textLabel({}, myStyles().memberCard.textSize, Qt::white))
{
    const auto& ms = myStyles().memberCard;
    setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ms.rowGap);

    // The card: avatar with its edit badge at the left, account and nickname at the right.
    auto* card = new QWidget;
    auto* cardRow = new QHBoxLayout(card);
    cardRow->setContentsMargins(0, 0, 0, 0);
    cardRow->setSpacing(ms.avatarGap);
    auto* avatarBox = new QWidget;
    avatarBox->setFixedSize(ms.avatar, ms.avatar);
    // The avatar and the badge overlap, so they are placed by hand in a fixed box instead of a
    // layout. The badge is added to the box after the avatar, which stacks it on top and lets it
    // receive its own taps.
    avatar_->setParent(avatarBox);
    avatar_->move(0, 0);
    auto* edit = new TapLabel([this] { changeAvatar(); }, avatarBox);
    edit->setPixmap(engine::assets::pixmap(QStringLiteral("assets/brul/user_info/edit.png"),
                                           QSize(ms.editBadge, ms.editBadge), devicePixelRatioF()));
    // Puts the badge in the bottom right corner: with an avatar of 80 and a badge of 24 it starts
    // at 56, 56.
    edit->setGeometry(ms.avatar - ms.editBadge, ms.avatar - ms.editBadge, ms.editBadge, ms.editBadge);
    cardRow->addWidget(avatarBox);
    auto* names = new QVBoxLayout;
    names->setSpacing(ms.nameGap);
    names->addStretch(1);
    names->addWidget(account_);
    names->addWidget(nickname_);
    names->addStretch(1);
    cardRow->addLayout(names, 1);
    column->addWidget(card);

    column->addWidget(infoRow(QStringLiteral("assets/brul/user_info/coin.png"), i18n("brulCoinTitle"), coins_));
    column->addWidget(
        infoRow(QStringLiteral("assets/brul/user_info/coin.png"), i18n("brulTotalBalanceTitle"), total_));
    // The two date rows are kept as members so that refreshUser() can hide a whole row, icon and
    // title included.
    joinRow_ = infoRow(QStringLiteral("assets/brul/user_info/user.png"), i18n("brulJoinTimeTitle"), join_);
    lastRow_ = infoRow(QStringLiteral("assets/brul/user_info/logout.png"), i18n("brulLastLoginTimeTitle"), last_);
    column->addWidget(joinRow_);
    column->addWidget(lastRow_);
    column->addStretch(1);

    connect(avatar_, &AvatarView::tapped, this, [this] { changeAvatar(); });
    AuthManager& auth = AuthManager::instance();
    connect(&auth, &AuthManager::userChanged, this, &UserInfoDialog::refreshUser);
    connect(&auth, &AuthManager::balanceChanged, this, &UserInfoDialog::refreshAmounts);
    // The first fill must come after the date rows are built, because refreshUser() uses both.
    refreshUser();
    refreshAmounts();
}

engine::Route* UserInfoDialog::open(QWidget* context)
{
    const auto& ms = myStyles().memberCard;
    return MyDialog::lable(new UserInfoDialog, context, i18n("brulMemberTitle"), std::nullopt,
                           qreal(ms.width));
}

// Runs once at construction and again on every userChanged. Without a user the texts are emptied
// and the date rows hidden, so nothing of the previous user remains on the card.
void UserInfoDialog::refreshUser()
{
    const User* user = sessionUser();
    account_->setText(QStringLiteral("ID : ") + (user ? user->account : QString()));
    nickname_->setText(user ? user->nickname : QString());
    // A fresh session's empty record (creation time 0) has no dates worth showing yet.
    const bool dated = user && user->createTime >= 1;
    joinRow_->setVisible(dated);
    lastRow_->setVisible(dated);
    join_->setText(dated ? type_util::intToDayStr(user->createTime) : QString());
    last_->setText(dated ? type_util::intToDateStr(user->lastLoginTime) : QString());
}

// Reads the balance again instead of taking it from the signal, so the first fill and later
// changes share one path.
void UserInfoDialog::refreshAmounts()
{
    const std::optional<double> balance = AuthManager::instance().balance();
    coins_->setText(user_info::coinText(balance, AuthManager::instance().app().coinTimes100));
    total_->setText(user_info::totalBalanceText(balance));
}

QString UserInfoDialog::accountText() const { return account_->text(); }
QString UserInfoDialog::nicknameText() const { return nickname_->text(); }
QString UserInfoDialog::coinAmount() const { return coins_->text(); }
QString UserInfoDialog::totalAmount() const { return total_->text(); }
// Asks for visibility relative to the card, so the answer depends on whether refreshUser() hid the
// row and not on whether the card is on screen.
QString UserInfoDialog::joinDate() const { return joinRow_->isVisibleTo(this) ? join_->text() : QString(); }
QString UserInfoDialog::lastLoginDate() const { return lastRow_->isVisibleTo(this) ? last_->text() : QString(); }

// Nothing comes back from the sheet: an accepted change reaches this card's avatar through the
// session's avatar code.
engine::Route* UserInfoDialog::changeAvatar()
{
    return MyDialog::bottomSheet(new SelectAvatar, this);
}

// ---------------------------------------------------------------------------------------------

AvatarList::AvatarList(std::function<void(int)> onSelect, Gender gender, QWidget* parent)
    : QWidget(parent), onSelect_(std::move(onSelect)), gender_(gender)
{
    const auto& as = myStyles().avatarSheet;
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    // Moved by dragging, as with a finger; no bar under the row.
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HoriScrollBehavior::apply(scroller);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The sheet's tiles show through.
    scroller->viewport()->setAutoFillBackground(false);
    auto* strip = new QWidget;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(as.padding, as.avatarRoom, as.padding, as.avatarRoom);
    row->setSpacing(as.avatarGap);
    for (int i = 0; i < 55; ++i) {
        auto* avatar = new AvatarView(as.avatar, 0, as.selected);
        // The position is captured by value, so each avatar keeps its own index after the loop has
        // moved on.
        connect(avatar, &AvatarView::tapped, this, [this, i] { select(i); });
        row->addWidget(avatar);
        avatars_.append(avatar);
    }
    // The strip must be filled before it is handed over: the scroll area does not resize its
    // widget, so the strip takes its size from its layout at this point. The scroll area owns it
    // from here on.
    scroller->setWidget(strip);
    strip->setAutoFillBackground(false);  // setWidget() turned it on
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
    setFixedHeight(as.avatar + 2 * as.avatarRoom);
    // Until this call the avatars show the session's code and not their own.
    rebuild();
}

// The ring stays at its position while the codes beneath it change, and onSelect_ is not called.
// With position 2 selected, the ring moves from "M-03" to "W-03" as the row switches.
void AvatarList::setGender(Gender gender)
{
    gender_ = gender;
    rebuild();
}

void AvatarList::select(int position)
{
    selected_ = position;
    rebuild();
    // Calling an empty std::function throws, so a list made without a callback only moves its
    // ring.
    if (onSelect_)
        onSelect_(position);
}

// Answers null for a position outside the row.
AvatarView* AvatarList::avatarAt(int position) const
{
    return avatars_.value(position);
}

// Gives every avatar its code and ring for the present gender and selection. With nothing selected
// the empty optional equals no index, so no avatar is ringed.
void AvatarList::rebuild()
{
    const auto& as = myStyles().avatarSheet;
    for (int i = 0; i < avatars_.size(); ++i) {
        avatars_[i]->setFixedCode(user_info::avatarCodeAt(gender_, i));
        avatars_[i]->setRing(selected_ == i ? as.selectedRing : 0, as.selected);
    }
}

// ---------------------------------------------------------------------------------------------

namespace {

// The gender chips: the chosen one filled, the other outlined.
const kit::ButtonStyle& chipStyle(bool chosen)
{
    const auto& as = myStyles().avatarSheet;
    return chosen ? as.chosenChip : as.chip;
}

}  // namespace

SelectAvatar::SelectAvatar(QWidget* parent) : QWidget(parent)
{
    const auto& as = myStyles().avatarSheet;
    setFixedHeight(as.height);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(as.padding, as.padding, as.padding, as.padding);
    column->setSpacing(as.rowGap);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(as.titleGap);
    QLabel* title = textLabel(i18n("brulSelectAvatarTitle"), as.titleSize, as.text);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    titleRow->addWidget(title);
    // Both chips start in the unchosen look; restyleChips() at the end of the constructor gives
    // the right one its filled look, once both exist.
    male_ = new kit::Button(QStringLiteral("Male"), chipStyle(false), [this] { setGender(Gender::male); });
    female_ = new kit::Button(QStringLiteral("Female"), chipStyle(false), [this] { setGender(Gender::female); });
    titleRow->addWidget(male_);
    titleRow->addWidget(female_);
    titleRow->addStretch(1);
    auto* close = new TapLabel([this] {
        // The route is looked up at the time of the tap, since the sheet is not on one while it is
        // being built. Without a route the tap does nothing.
        if (engine::Route* route = route_util::routeOf(this))
            route->close();
    });
    close->setText(QStringLiteral("✕"));
    close->setAlignment(Qt::AlignCenter);
    close->setFixedSize(as.closeSize, as.closeSize);
    kit::applyText(close, as.close);
    titleRow->addWidget(close);
    column->addLayout(titleRow);

    list_ = new AvatarList([this](int position) { setSelectedAvacode(position); }, gender_);
    column->addWidget(list_);

    auto* submitButton = new kit::SoftButton(i18n("brulSubmitTitle"), [this] { submit(); }, as.submitHeight,
                                           qreal(as.submitWidth), as.submitTextSize, as.submitHeight / 2.0);
    column->addWidget(submitButton, 0, Qt::AlignHCenter);
    restyleChips();
}

void SelectAvatar::setGender(Gender gender)
{
    // The pick stays as it was: the chosen code keeps the gender of its tap.
    gender_ = gender;
    list_->setGender(gender);
    restyleChips();
}

void SelectAvatar::restyleChips()
{
    male_->setLook(chipStyle(gender_ == Gender::male));
    female_->setLook(chipStyle(gender_ == Gender::female));
}

// Keeps the finished code and not the position: position 6 tapped in the female row stays "W-07"
// whatever gender is shown later.
void SelectAvatar::setSelectedAvacode(int position)
{
    chosen_ = user_info::avatarCodeAt(gender_, position);
}

void SelectAvatar::submit()
{
    if (!chosen_)
        return;
    // The code is handed over by value into the coroutine, so a later pick or the end of the sheet
    // cannot change what is being sent.
    kit::detach(send(*chosen_), "avatar change");
}

QCoro::Task<void> SelectAvatar::send(QString code)
{
    // One change at a time. The avatar changes even when the sheet was closed meanwhile; a
    // failure counts as not changed.
    // Made before it is awaited: GCC 12 destroys the argument temporaries of a call inside a
    // co_await expression twice.
    QCoro::Task<bool> sending = kit::submit(sending_, this, [code] { return session_flow::changeAvatar(code); },
                                            kit::SubmitTold<SelectAvatar, Settled<bool>>{
                                                .onScreen = [](SelectAvatar& sheet, const Settled<bool>& outcome) {
                                                    // A failed request leaves the value empty, which is
                                                    // read the same way as a refusal. The sheet then
                                                    // stays open with its choice kept, so the player can
                                                    // submit again.
                                                    const bool ok = outcome.value.value_or(false);
                                                    if (ok) {
                                                        if (engine::Route* route = route_util::routeOf(&sheet))
                                                            route->close();
                                                    }
                                                    // Sent for both outcomes, and after the route was
                                                    // told to close, so the sheet must outlive that
                                                    // call.
                                                    emit sheet.submitted(ok);
                                                }});
    co_await std::move(sending);
}

void SelectAvatar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Falls back to a plain ground colour when the tile picture cannot be loaded, so the sheet is
    // never left unpainted.
    const QPixmap tile = engine::assets::pixmap(QStringLiteral("assets/brul/user_info/avatar_background.png"));
    if (tile.isNull())
        p.fillRect(rect(), myStyles().avatarSheet.ground);
    else
        engine::assets::paintTiled(p, rect(), tile);
}
