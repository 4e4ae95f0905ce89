/*
 * Draws the pop menu as a bubble with an arrow on top and runs the entry that is tapped. The
 * constructor makes one row per item of the kit's list, in the same order, so an index means the
 * same entry in items_ and rows_. Size, row positions and separators are worked out from the same
 * measures and have to change together. A tap reaches run(), which either opens a dialog over the
 * menu or closes the menu first and opens through the navigator. Logging out ends the session,
 * closes the menu and then calls the page back.
 */
#include "malaysia_app/menu/pop_menu.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/form_field.h"
#include "kit/style.h"
#include "malaysia_app/lobby/rank_dialog.h"
#include "malaysia_app/menu/change_pwd_dialog.h"
#include "malaysia_app/menu/contact_online_dialog.h"
#include "malaysia_app/menu/msg_dialog.h"
#include "malaysia_app/menu/set_trans_max_dialog.h"
#include "malaysia_app/menu/setting_dialog.h"
#include "malaysia_app/menu/share_dialog.h"
#include "malaysia_app/menu/suggest_dialog.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/app_download.h"
#include "malaysia_app/widget/dialog_parts.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/tap_label.h"
#include "malaysia_app/widget/user_info.h"
#include "services/session_flow.h"
#include "util/theme/theme_manager.h"

#include <QPainter>
#include <QPointer>

using kit::MenuEntry;

namespace {

// A row asks for its path once, when it is made, while the text colour is read at each paint. The
// switch has no default, so a compiler that checks enums can point out an entry without an icon.
QString iconOf(MenuEntry entry)
{
    const ThemeManager& theme = ThemeManager::instance();
    switch (entry) {
    case MenuEntry::settings: return theme.menumenuIconPath();
    case MenuEntry::myAccount: return theme.menuUserIconPath();
    case MenuEntry::rank: return theme.menuRankIconPath();
    case MenuEntry::changePassword: return theme.menuChangePwdIconPath();
    case MenuEntry::transferSettings: return theme.menuTransferIconsPath();
    case MenuEntry::mail: return theme.menuMsgIconPath();
    case MenuEntry::feedback: return theme.menuSuggerstIconPath();
    case MenuEntry::referFriends: return theme.menuReferenceIconPath();
    case MenuEntry::contact: return theme.menuServiceIconPath();
    case MenuEntry::appDownload: return theme.menuAppdlIconPath();
    case MenuEntry::logout: return theme.menuLogoutIconPath();
    }
    return {};
}

// One entry: its icon, then its title over the rest of the row; a tap anywhere on it counts.
class MenuRow : public Tappable<QWidget> {
public:
    MenuRow(const kit::MenuItem& item, std::function<void()> onTap, QWidget* parent)
        : Tappable<QWidget>(std::move(onTap), parent), title_(item.title), icon_(iconOf(item.entry))
    {
        const auto& mp = myStyles().menu.pop;
        // The name lets a row be found by its item's key. The title is painted rather than held in
        // a label, so the accessible name is what a screen reader can read.
        setObjectName(item.key);
        setAccessibleName(item.title);
        setFixedHeight(mp.rowHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& mp = myStyles().menu.pop;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Centred in height: an icon of 20 in a row of 48 starts at 14.
        const QRect iconBox(mp.rowPadding, (height() - mp.icon) / 2, mp.icon, mp.icon);
        const QPixmap picture = engine::assets::pixmap(icon_, iconBox.size(), devicePixelRatioF());
        // Without a picture the row still shows its title, at the same place as in the other rows.
        if (!picture.isNull())
            p.drawPixmap(iconBox, picture);
        const kit::TextStyle style{.fontSize = mp.textSize, .color = ThemeManager::instance().popmenuTextColor()};
        p.setFont(style.font());
        p.setPen(style.color);
        // right() is the last pixel inside the box, hence the 1. With an icon from 10 to 29, a gap
        // of 10 and a menu 140 wide, the text starts at 40 and is 90 wide, leaving 10 at the
        // right.
        const QRect textBox(iconBox.right() + 1 + mp.iconGap, 0,
                            width() - iconBox.right() - 1 - mp.iconGap - mp.rowPadding, height());
        // A title too long for the narrow menu takes a second line, then a smaller size.
        const kit::HintFit fit = kit::fitHint(title_, style.font(), mp.textSize, mp.minTextSize, textBox.size(), 2);
        QFont font = style.font();
        font.setPixelSize(qRound(fit.fontSize));
        p.setFont(font);
        // The line breaks come from the fit; drawText() is given no wrap flag and adds none of its
        // own. Both lines are centred in height as one block.
        p.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, fit.lines.join(QLatin1Char('\n')));
    }

private:
    QString title_;
    QString icon_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

MenusPainter::MenusPainter(QColor fill, QColor border, qreal arrowBand, qreal arrowWidth)
    : fill_(std::move(fill)), border_(std::move(border)), arrowBand_(arrowBand), arrowWidth_(arrowWidth)
{
}

// Runs clockwise from the top left of the body, with the arrow's tip at y 0 and its foot at the
// band. The arrow starts at five sixths of the width: for a width of 139 at about 115.8, with the
// tip at 123.3 and the end at 130.8. The arrow must be no wider than a sixth of the menu, or it
// would pass the right edge.
QPainterPath MenusPainter::path(const QSizeF& size) const
{
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal a = w / 6 * 5;
    QPainterPath path(QPointF(0, arrowBand_));
    path.lineTo(a, arrowBand_);
    path.lineTo(a + arrowWidth_ / 2, 0);
    path.lineTo(a + arrowWidth_, arrowBand_);
    path.lineTo(w, arrowBand_);
    path.lineTo(w, h);
    path.lineTo(0, h);
    path.closeSubpath();
    return path;
}

void MenusPainter::paint(QPainter& p, const QSizeF& size) const
{
    const QPainterPath outline = path(size);
    p.fillPath(outline, fill_);
    // Stroked after the fill, which would otherwise cover the inner half of the border.
    p.strokePath(outline, QPen(border_, 1));
}

// ---------------------------------------------------------------------------------------------

PopMenu::PopMenu(std::function<void()> onLogout, QWidget* parent)
    : QWidget(parent), onLogout_(std::move(onLogout)), items_(kit::popMenuItems())
{
    // Nothing is painted beside the arrow, so what lies under the menu shows there.
    setAttribute(Qt::WA_TranslucentBackground);
    for (const kit::MenuItem& item : items_) {
        // A copy for the row's callback, which runs long after this loop.
        const MenuEntry entry = item.entry;
        rows_ << new MenuRow(item, [this, entry] { run(entry); }, this);
    }
    // After the loop, as the height is counted from the rows.
    setFixedSize(sizeHint());
}

// Null when the menu's list does not hold this entry, so the caller has to check.
QWidget* PopMenu::row(MenuEntry entry) const
{
    for (int i = 0; i < items_.size(); ++i)
        if (items_.at(i).entry == entry)
            return rows_.at(i);
    return nullptr;
}

QSize PopMenu::sizeHint() const
{
    const auto& mp = myStyles().menu.pop;
    const int count = int(rows_.size());
    // Two lines between neighbours and none after the last. Three rows of 48 make 144 + 4 = 148,
    // and 178 with the band of 30. Without rows the qMax keeps the count of gaps from going
    // negative, and the minimum height applies.
    const int entries = count * mp.rowHeight + qMax(0, count - 1) * 2 * mp.separatorLine;
    return QSize(mp.width, qMax(mp.minHeight, mp.arrowBand + entries));
}

// Steps by a row and its two lines, so the rows start at 30, 80, 130 and so on. sizeHint() counts
// on the same step; a change in one alone would cut off the last row or leave a gap.
void PopMenu::resizeEvent(QResizeEvent*)
{
    const auto& mp = myStyles().menu.pop;
    int y = mp.arrowBand;
    for (QWidget* row : rows_) {
        row->setGeometry(0, y, width(), mp.rowHeight);
        y += mp.rowHeight + 2 * mp.separatorLine;
    }
}

void PopMenu::paintEvent(QPaintEvent*)
{
    const auto& mp = myStyles().menu.pop;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ThemeManager& theme = ThemeManager::instance();
    // Half a pixel in, so the stroke of the outline is drawn whole.
    p.translate(0.5, 0.5);
    // One pixel less each way makes up for the shift of half a pixel, so the right and bottom
    // strokes stay inside the widget.
    MenusPainter(theme.popmenuColor(), theme.popmenuBorderColor(), mp.arrowBand, mp.arrowWidth)
        .paint(p, QSizeF(width() - 1, height() - 1));
    // The separators are filled on whole pixels; with the shift or the smoothing left on, they
    // would blur.
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i + 1 < rows_.size(); ++i) {
        // bottom() is the row's last pixel. A row from 30 to 77 gets its dark line at 78 and the
        // border-coloured one at 79, and the next row starts at 80.
        const int y = rows_.at(i)->geometry().bottom() + 1;
        // Starts and ends one pixel in, so that the outline at the sides is not painted over.
        p.fillRect(QRect(1, y, width() - 2, mp.separatorLine), mp.separatorDark);
        p.fillRect(QRect(1, y + mp.separatorLine, width() - 2, mp.separatorLine), theme.popmenuBorderColor());
    }
}

// The entries that return inside the switch use the menu as their context and leave it open, apart
// from logout, which closes it. The three that break share the path after the switch.
void PopMenu::run(MenuEntry entry)
{
    const auto& ms = myStyles().menu;
    switch (entry) {
    case MenuEntry::settings:
        MyDialog::lable(new SettingDialog, this, i18n("brulSettingTitle"), std::nullopt, ms.setting.dialogWidth);
        return;
    case MenuEntry::myAccount:
        UserInfoDialog::open(this);
        return;
    case MenuEntry::rank:
        MyDialog::dialogWithOffset(new RankDialog, this);
        return;
    case MenuEntry::changePassword:
        ChangePwdDialog::open(this);
        return;
    case MenuEntry::transferSettings:
        MyDialog::square(new SetTransMaxDialog, this, std::nullopt, ms.transMax.dialogWidth);
        return;
    case MenuEntry::mail:
        MyDialog::lable(new MsgDialog, this, i18n("mailTitle"));
        return;
    case MenuEntry::feedback:
        MyDialog::lable(new SuggestDialog, this, i18n("feedbackTitle"), QMarginsF(2, 2, 2, 2));
        return;
    case MenuEntry::logout:
        logOut();
        return;
    case MenuEntry::referFriends:
    case MenuEntry::contact:
    case MenuEntry::appDownload:
        break;
    }
    // These open over what lies beneath the menu, which closes first (and goes with its route).
    QPointer<engine::Navigator> navigator = engine::Navigator::of(this);
    // The navigator is looked up before this, since it is found from the menu's own place. After
    // this call the menu's members must not be used; entry is a parameter and stays valid.
    my_dialog::closeRouteOf(this);
    // Null if none was found, or if the navigator itself went while the route closed; the menu is
    // then closed and nothing opens.
    if (!navigator)
        return;
    // Only the three entries that broke out of the switch arrive here, so the last branch is the
    // app download. A new entry that breaks as well needs a branch of its own.
    if (entry == MenuEntry::referFriends)
        navigator->openPage(new MyReferencePage, QStringLiteral("reference"));
    else if (entry == MenuEntry::contact)
        ContactOnlineDialog::open(navigator);
    else
        MyDialog::lable(new AppDlWidget, navigator, QString());
}

void PopMenu::logOut()
{
    // Taken first: the menu goes with its route.
    const std::function<void()> onLogout = onLogout_;
    // The session ends before the page hears of it, so the callback already finds the player
    // logged out.
    session_flow::logOut();
    my_dialog::closeRouteOf(this);
    // The callback may be empty, and calling an empty std::function throws.
    if (onLogout)
        onLogout();
}
