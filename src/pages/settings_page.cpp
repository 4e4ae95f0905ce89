/*
 * Draws the settings drawer and carries out what its rows, its two pickers and its close button
 * ask for. rowsFor picks rows from a table by login state and site settings, buildRows turns them
 * into RowButtons, and their clicks go to run, which in most cases closes the drawer and opens
 * something on the navigator it sat on. build() makes the widgets once; rebuild() refreshes the
 * pickers and rows after a theme change, and a late unread count remakes the rows alone. The
 * constructor taking a Variant does not call build(), so its user has to.
 */
#include "pages/settings_page.h"

#include "component/drop_down_picker.h"
#include "component/icon_button.h"
#include "component/origin_style.h"
#include "dialog/change_pwd_dialog.h"
#include "dialog/contactus_dialog.h"
#include "dialog/feedback_dialog.h"
#include "dialog/model_dialog.h"
#include "dialog/origin_layout_kit.h"
#include "engine/image_cache.h"
#include "engine/asset_paint.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "flows/failure_handler.h"
#include "flows/site_notices.h"
#include "kit/guarded.h"
#include "kit/layout_kit.h"
#include "kit/scroll_bars.h"
#include "pages/home_page.h"
#include "pages/origin_page_table.h"
#include "services/app_preference.h"
#include "services/auth_manager.h"
#include "services/language_switch.h"
#include "services/session_flow.h"
#include "services/settings.h"
#include "services/temporary_files.h"
#include "util/route_util.h"
#include "util/theme/theme_manager.h"

#include <QConicalGradient>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

using default_routes::Page;

namespace {

using RowEntry = SettingsPage::Entry;

// Every row in its order; which ones show is rowsFor's choice.
const QList<RowEntry> kRows = {
    {SettingsPage::Row::myWallet, tk("myWalletTitle"), "assets/menu/wallet_symbol.png"},
    {SettingsPage::Row::changePassword, tk("chpwdTitle"), "assets/menu/change_pw.png"},
    {SettingsPage::Row::gamePointCenter, tk("gamePointCenterTitle"), "assets/menu/game.png"},
    {SettingsPage::Row::promotion, tk("activityPromotion"), "assets/menu/gift.png"},
    {SettingsPage::Row::transRecord, tk("trRecordTitle"), "assets/menu/transaction_record.png"},
    {SettingsPage::Row::betRecord, tk("betRecordTitle"), "assets/menu/bet_record.png"},
    {SettingsPage::Row::mail, tk("mailTitle"), "assets/menu/mail_symbol.png"},
    {SettingsPage::Row::referFriends, tk("referFriendsTitle"), "assets/menu/refer_friends.png"},
    {SettingsPage::Row::contactUs, tk("contactUsTitle"), "assets/menu/contact.png"},
    {SettingsPage::Row::transferSettings, tk("transferSettingsTitle"), "assets/menu/trading.png"},
    {SettingsPage::Row::cleanCache, tk("cleanCacheTitle"), "assets/menu/folder_delete_symbol.png"},
    {SettingsPage::Row::appDownload, tk("appdlTitle"), "assets/images/app_download.png"},
    {SettingsPage::Row::feedback, tk("feedbackTitle"), "assets/menu/feedback.png"},
    {SettingsPage::Row::logout, tk("logoutTitle"), "assets/menu/logout.png"},
};

// Falls back to the first entry when the row is not listed, so the list must not be empty. The
// result refers into that list and is valid only as long as the list is.
const RowEntry& entryOf(SettingsPage::Row row, const QList<RowEntry>& entries = kRows)
{
    for (const RowEntry& entry : entries)
        if (entry.row == row)
            return entry;
    return entries.first();
}

struct Language {
    const char* code;
    const char* flag;  // none: the label alone
    const char* label;
};

// The position here is the picker's index: paintLanguage, languages() and the choice callback all
// count on the same order.
const Language kLanguages[] = {
    {"en", "EN", "English"},
    {"vi", nullptr, "Tiếng Việt"},
    {"zh_CN", "CN", "简体中文"},
};

void drawListText(QPainter& p, const QRectF& box, const QString& text, const QColor& ink)
{
    const auto& sd = originStyles().settingsDrawer;
    const kit::TextStyle style{.fontSize = sd.listTextSize, .color = ink};
    p.setFont(style.font());
    p.setPen(style.color);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(text, Qt::ElideRight, int(box.width())));
}

// An entry of the language list: the flag, then the language's own name.
void paintLanguage(QPainter& p, const QRectF& box, int index, const QColor& ink)
{
    const auto& sd = originStyles().settingsDrawer;
    const Language& language = kLanguages[index];
    QRectF text = box;
    // Without a flag the label keeps the whole box and starts at its left edge.
    if (language.flag) {
        const QRectF flag(box.left(), box.center().y() - sd.flag.height() / 2.0, sd.flag.width(), sd.flag.height());
        engine::assets::paintCentred(p, QStringLiteral("assets/menu/%1.png").arg(QLatin1String(language.flag)), flag);
        text.setLeft(flag.right() + sd.flagGap);
    }
    drawListText(p, text, QString::fromUtf8(language.label), ink);
}

// The colours of a theme's swatch: white, then the app bar's, the menu button's and the top
// tabs' (each gradient, or its solid partner), then the tab item's colour or none.
QList<QColor> swatchColours(const AppTheme& theme)
{
    QList<QColor> colours{Qt::white};
    // A gradient adds all its colours, so the length varies: a two-colour app bar with solid menu
    // button and tabs gives 1 + 2 + 1 + 1, and the tab item's makes 6.
    const auto add = [&colours](const std::optional<ThemeGradient>& gradient, const QColor& solid) {
        if (gradient)
            colours += gradient->colors;
        else
            colours << solid;
    };
    add(theme.appbarLg, theme.appbarBgColor);
    add(theme.menuBtnLg, theme.menuBtnBgColor);
    add(theme.toptabLg, theme.toptabBgColor);
    colours << theme.toptabsItemBgColor.value_or(Qt::transparent);
    return colours;
}

// An entry of the theme list: a round swatch sweeping through the theme's colours, its label.
void paintTheme(QPainter& p, const QRectF& box, int index, const QColor& ink)
{
    // value() gives null for an index outside the list, and then nothing is drawn.
    if (const AppTheme* theme = allThemes().value(index))
        SettingsPage::paintThemeEntry(p, box, swatchColours(*theme), SettingsPage::themeLabel(index), ink);
}

}  // namespace

// One row: the icon (with the unread badge on its corner), the title, a line under it when the
// look has one; a tap anywhere on it.
class SettingsPage::RowButton : public QAbstractButton {
public:
    // The unread count and the look are fixed for the button's life; a new count needs a new
    // button.
    RowButton(const RowEntry& entry, qint64 unread, const RowLook& look, QWidget* parent)
        : QAbstractButton(parent), icon_(QString::fromLatin1(entry.icon)), unread_(unread), look_(look)
    {
        setText(i18n(entry.titleKey));
        // The padding counts above and below, and the line takes one pixel more: height 40,
        // padding 5 and a line make 51.
        setFixedHeight(look_.height + 2 * look_.padding + (look_.line ? 1 : 0));
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (isDown())
            p.fillRect(rect(), look_.pressShade);
        // The icon and the title are centred in this band, without the padding; the press shade
        // covers the whole button.
        const QRectF line(0, look_.padding, width(), look_.height);
        const QRectF icon(look_.indent, line.center().y() - look_.iconSize / 2.0, look_.iconSize, look_.iconSize);
        engine::assets::paintCentred(p, icon_, icon);
        const kit::TextStyle title{.fontSize = look_.titleSize, .color = Qt::white};
        p.setFont(title.font());
        p.setPen(title.color);
        // The indent is kept free on the right too. At width 300, indent 20, icon 24 and gap 10,
        // the icon ends at 44 and the title runs from 54 for 226, up to 280.
        const QRectF text(icon.right() + look_.iconGap, line.top(), width() - icon.right() - look_.iconGap - look_.indent,
                          line.height());
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(this->text(), Qt::ElideRight, int(text.width())));
        if (unread_)
            SettingsPage::paintBadge(p, icon, unread_);
        // Uses the extra pixel the constructor added to the height.
        if (look_.line)
            p.fillRect(QRect(0, height() - 1, width(), 1), *look_.line);
    }

private:
    QString icon_;
    qint64 unread_;
    RowLook look_;
};

void SettingsPage::paintBadge(QPainter& p, const QRectF& icon, qint64 unread)
{
    const auto& sd = originStyles().settingsDrawer;
    // On the icon's upper right corner, a little past its edge; a long number widens it.
    const kit::TextStyle style{.fontSize = sd.badgeTextSize, .color = Qt::white};
    p.setFont(style.font());
    const QString number = QString::number(unread);
    // The right edge stays put and the badge grows leftwards over the icon. With the icon ending
    // at 44, 6 beyond it and a number 20 wide, the width is 24 and the box runs from 26 to 50.
    const qreal width = qMax<qreal>(sd.badge.width(), p.fontMetrics().horizontalAdvance(number) + 4);
    const QRectF box(icon.right() + sd.badgeBeyond - width, icon.top(), width, sd.badge.height());
    QPainterPath shape;
    shape.addRoundedRect(box, sd.badgeRadius, sd.badgeRadius);
    p.fillPath(shape, sd.badgeFill);
    p.setPen(style.color);
    p.drawText(box, Qt::AlignCenter, number);
}

void SettingsPage::paintThemeEntry(QPainter& p, const QRectF& box, const QList<QColor>& colours, const QString& label,
                                   const QColor& ink)
{
    const auto& sd = originStyles().settingsDrawer;
    // A round swatch sweeping through the colours, then the label.
    const QRectF swatch(box.left(), box.center().y() - sd.swatch / 2.0, sd.swatch, sd.swatch);
    // The sweep starts at three o'clock and runs counter-clockwise; the first and last colours
    // meet there without blending.
    QConicalGradient sweep(swatch.center(), 0);
    for (int i = 0; i < colours.size(); ++i)
        sweep.setColorAt(colours.size() == 1 ? 0 : qreal(i) / (colours.size() - 1), colours.at(i));
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath round;
    round.addRoundedRect(swatch, sd.swatch / 2.0, sd.swatch / 2.0);
    p.fillPath(round, sweep);
    drawListText(p, box.adjusted(sd.swatch + sd.swatchGap, 0, 0, 0), label, ink);
}

QList<SettingsPage::Row> SettingsPage::rowsFor(bool loggedIn, const App& app)
{
    return rowsFor(loggedIn, app, kRows);
}

// Keeps the order of the entries. Logged out, the default table yields contactUs, cleanCache and
// appDownload; two further rows need a login and a site setting as well.
QList<SettingsPage::Row> SettingsPage::rowsFor(bool loggedIn, const App& app, const QList<Entry>& entries)
{
    QList<Row> rows;
    for (const RowEntry& entry : entries) {
        switch (entry.row) {
        case Row::contactUs:
        case Row::cleanCache:
        case Row::appDownload:
            rows << entry.row;
            break;
        case Row::gamePointCenter:
            if (loggedIn && app.siteVersion == SiteVersion::version2)
                rows << entry.row;
            break;
        case Row::transferSettings:
            if (loggedIn && app.transferSettingsOn)
                rows << entry.row;
            break;
        // A Row without a case of its own lands here and shows only to a logged-in player.
        default:
            if (loggedIn)
                rows << entry.row;
        }
    }
    return rows;
}

// Looks in the default table, so a title that a variant gives the row in its own entries is not
// seen here.
const char* SettingsPage::titleKey(Row row)
{
    return entryOf(row).titleKey;
}

// Same order as kLanguages, so an index from the picker can be looked up here and a stored code
// turned back into an index.
QStringList SettingsPage::languages()
{
    QStringList codes;
    for (const Language& language : kLanguages)
        codes << QString::fromLatin1(language.code);
    return codes;
}

// The zero is put before every index as it is, not as padding to a width: 3 gives 03, 10 gives
// 010.
QString SettingsPage::themeLabel(int index)
{
    return QLatin1Char('0') + QString::number(index);
}

// Delegates with the default table and then builds at once, so the drawer is ready when the
// constructor returns.
SettingsPage::SettingsPage(std::function<void()> onRefresh, QWidget* parent)
    : SettingsPage(std::move(onRefresh), Variant{kRows}, parent)
{
    build();
}

// Only stores its arguments. A derived drawer can call build() from its own constructor, where its
// overrides are in force; a call made here would not reach them.
SettingsPage::SettingsPage(std::function<void()> onRefresh, Variant variant, QWidget* parent)
    : QWidget(parent), onRefresh_(std::move(onRefresh)), variant_(std::move(variant))
{
}

// The rows' box: what the drawer paints behind them, under them.
class SettingsPage::RowsBox : public QWidget {
public:
    // The box paints nothing itself: it hands its own painter and rectangle to the drawer, so the
    // ground is drawn in the box's coordinates.
    RowsBox(SettingsPage* drawer, QWidget* parent) : QWidget(parent), drawer_(drawer) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        drawer_->paintRowsGround(p, rect());
    }

private:
    SettingsPage* drawer_;
};

// To be called once per drawer, as it installs the layout and creates the widgets that the other
// methods use without checking, such as languageList_ and rowsLayout_.
void SettingsPage::build()
{
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    body_ = new QWidget;
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildHeader(column, body_);

    rowsBox_ = new RowsBox(this, body_);
    rowsLayout_ = new QVBoxLayout(rowsBox_);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(0);
    auto* rowsArea = new QVBoxLayout;
    rowsArea->setContentsMargins(rowsMargins());
    rowsArea->addWidget(rowsBox_);
    column->addLayout(rowsArea);
    buildBelowRows(column, body_);
    column->addStretch(1);
    scroller_ = kit::verticalScroller(body_, origin_style::styleSet().scrollBar);
    fill->addWidget(scroller_);

    // Has to follow the header and the rows' layout, because it sets the pickers' current entries
    // and adds the buttons.
    rebuild();
    // Asked only with a login and not waited for: the drawer appears without a badge, and
    // loadUnread adds it when the count arrives.
    if (AuthManager::instance().isLogin())
        kit::detach(loadUnread(), "unread count");
}

void SettingsPage::buildHeader(QVBoxLayout* column, QWidget* body)
{
    const auto& sd = originStyles().settingsDrawer;
    auto* header = new QHBoxLayout;
    header->setContentsMargins(sd.headerLead, sd.headerTop, sd.headerTrail, sd.headerBottom);
    header->setSpacing(sd.headerGap);
    languageList_ = new DropDownPicker(int(std::size(kLanguages)), paintLanguage,
                                       {.size = sd.languageList, .boxFill = menuFill()},
                                       [this](int index) { chooseLanguage(languages().at(index)); }, body);
    languageList_->setObjectName(QStringLiteral("languageList"));
    header->addWidget(languageList_);
    // With a fixed theme no theme picker is made; showChoices tests themeList_ for that case.
    if (!AuthManager::instance().app().fixedTheme) {
        themeList_ = new DropDownPicker(int(allThemes().size()), paintTheme,
                                        {.size = sd.themeList, .boxFill = menuFill()},
                                        [this](int index) { chooseTheme(index); }, body);
        themeList_->setObjectName(QStringLiteral("themeList"));
        header->addWidget(themeList_);
    }
    header->addStretch(1);
    close_ = IconButton::picture(QStringLiteral("assets/menu/close.png"), QSize(sd.closeSize, sd.closeSize),
                                 [this] { closeDrawer(); }, body);
    close_->setObjectName(QStringLiteral("closeDrawer"));
    header->addWidget(close_);
    column->addLayout(header);
}

// Called after the rows' area and before the stretch, so what is added to the column stays right
// under the rows.
void SettingsPage::buildBelowRows(QVBoxLayout*, QWidget*) {}

QMargins SettingsPage::rowsMargins() const { return {}; }

// Runs before the rows paint, since they are child widgets of the box and lie over this ground.
void SettingsPage::paintRowsGround(QPainter&, const QRect&) {}

// The padding and the line are left at their defaults, so only a look that sets a line gets one
// under its rows.
SettingsPage::RowLook SettingsPage::rowLook() const
{
    const auto& sd = originStyles().settingsDrawer;
    return {.height = sd.rowHeight,
            .indent = sd.rowIndent,
            .iconSize = sd.iconSize,
            .iconGap = sd.iconGap,
            .titleSize = sd.titleSize,
            .pressShade = sd.rowPressed};
}

SettingsPage::~SettingsPage() = default;

// The width comes from the style alone; the height is what the layout asks for.
QSize SettingsPage::sizeHint() const
{
    const auto& sd = originStyles().settingsDrawer;
    return QSize(sd.width, QWidget::sizeHint().height());
}

// Gives null for a row that is not shown at present. The pointer is valid until the next
// buildRows, which deletes the buttons.
QAbstractButton* SettingsPage::row(Row which) const
{
    for (const auto& [row, button] : rows_)
        if (row == which)
            return button;
    return nullptr;
}

// Empty unless the mail row is shown and the count is not 0, the same condition under which the
// badge is painted.
QString SettingsPage::badgeText(Row which) const
{
    return row(which) && which == Row::mail && unread_ ? QString::number(unread_) : QString();
}

QList<SettingsPage::Row> SettingsPage::rowsShown() const
{
    QList<Row> shown;
    for (const auto& entry : rows_)
        shown << entry.first;
    return shown;
}

QCoro::Task<void> SettingsPage::loadUnread()
{
    // Any failure answers 0: no badge, nothing told. An answer after the drawer closed is dropped.
    const auto answer = co_await kit::guarded(this, kit::notices::unreadMails());
    // Checked before any member is touched, since a dropped answer means the drawer may no longer
    // exist.
    if (answer.dropped || !answer.value)
        co_return;
    unread_ = *answer.value;
    // The mail button took its count when it was made, so the rows are made again for the badge to
    // show; the pickers stay as they are.
    buildRows();
    emit unreadShown();
}

// Takes the second colour of the app bar's gradient. Without a gradient, or with fewer than two
// colours in it, the solid app bar colour is used.
QColor SettingsPage::menuFill() const
{
    const ThemeManager& theme = ThemeManager::instance();
    if (const auto& bar = theme.appbarLg(); bar && bar->colors.size() > 1)
        return bar->colors.at(1);
    return theme.appbarBgColor();
}

void SettingsPage::rebuild()
{
    // The language shown is the one in force: kept (and saved) again at every drawing.
    Settings::instance().locale(engine::Localization::instance().currentLocale().code());
    // Comes after the language is saved, because showChoices reads it back from Settings.
    showChoices();
    buildRows();
    update();
}

void SettingsPage::showChoices()
{
    const QString stored = Settings::instance().currentLocale();
    // An empty setting counts as English. A stored code missing from the table gives -1, not the
    // first entry.
    languageList_->setCurrent(languages().indexOf(stored.isEmpty() ? QStringLiteral("en") : stored));
    languageList_->setBoxFill(menuFill());
    if (themeList_) {
        const AppTheme* current = ThemeManager::instance().currentTheme();
        // The list holds pointers, so the current theme is found by address, not by equal colours;
        // with no current theme the first entry is chosen.
        themeList_->setCurrent(current ? int(allThemes().indexOf(current)) : 0);
        themeList_->setBoxFill(menuFill());
    }
}

// Makes all the buttons anew, since login, site settings and the unread count may have changed.
void SettingsPage::buildRows()
{
    // Deleted at once, which also takes them out of the layout. For that reason this must not run
    // from inside a row's own clicked signal.
    for (const auto& entry : std::as_const(rows_))
        delete entry.second;
    rows_.clear();
    for (Row which : rowsFor(AuthManager::instance().isLogin(), AuthManager::instance().app(), variant_.entries)) {
        // The entry is looked up in the variant's list, the same one the rows were chosen from, so
        // its icon and title apply.
        auto* button = new RowButton(entryOf(which, variant_.entries), which == Row::mail ? unread_ : 0, rowLook(), rowsBox_);
        connect(button, &QAbstractButton::clicked, this, [this, which] { run(which); });
        rowsLayout_->addWidget(button);
        rows_.append({which, button});
    }
}

QPointer<engine::Navigator> SettingsPage::closeDrawer()
{
    // Looked up before the close, while the drawer still sits in its navigator. The QPointer turns
    // null if the navigator is deleted, so callers test it before opening anything.
    QPointer<engine::Navigator> navigator = engine::Navigator::of(this);
    if (engine::Route* route = route_util::routeOf(this))
        route->close();
    return navigator;
}

// Closes the drawer first and then opens the page on the navigator beneath. When makePage returns
// null, the drawer stays closed and nothing opens. With refreshAfter, as for the wallet,
// onRefresh_ runs once the opened route finishes.
void SettingsPage::openPlugged(Page page, bool refreshAfter)
{
    const QPointer<engine::Navigator> navigator = closeDrawer();
    if (!navigator)
        return;
    QWidget* content = makePage(page);
    if (!content)
        return;
    // The transfer settings open as a dialog over the current screen, the other pages as full
    // routes.
    engine::Route* route = page == Page::setTrans ? origin_layout::openDialog(content, navigator, true)
                                                  : navigator->openPage(content);
    // The callback is copied and the navigator is the context, because the drawer is already
    // closed: capturing this, or tying the connection to it, could lose the refresh.
    if (route && refreshAfter)
        connect(route, &engine::Route::finished, navigator, [refresh = onRefresh_] {
            if (refresh)
                refresh();
        });
}

// Every Row has its case and there is no default, so a compiler can warn about one added later.
// Only appDownload and cleanCache leave the drawer open.
void SettingsPage::run(Row which)
{
    switch (which) {
    case Row::myWallet:
        openPlugged(Page::wallet, true);
        return;
    case Row::gamePointCenter:
        openPlugged(Page::gamePointCentre, false);
        return;
    case Row::promotion:
        openPlugged(Page::promotionList, false);
        return;
    case Row::transRecord:
        openPlugged(Page::transRecord, false);
        return;
    case Row::betRecord:
        openPlugged(Page::betRecord, false);
        return;
    case Row::mail:
        openPlugged(Page::mailBox, false);
        return;
    case Row::referFriends:
        openPlugged(Page::referFriends, false);
        return;
    case Row::transferSettings:
        openPlugged(Page::setTrans, false);
        return;
    case Row::changePassword:
        // The drawer is closed by now, so the dialog gets the navigator it sat on; with a null one
        // nothing opens. The contacts and feedback rows work the same way.
        if (const QPointer<engine::Navigator> navigator = closeDrawer())
            openChangePassword(navigator);
        return;
    case Row::contactUs:
        if (const QPointer<engine::Navigator> navigator = closeDrawer())
            openContacts(navigator);
        return;
    case Row::feedback:
        if (const QPointer<engine::Navigator> navigator = closeDrawer())
            FeedbackDialog::show(navigator);
        return;
    case Row::appDownload:
        openAppDownload();
        return;
    case Row::cleanCache:
        cleanCache();
        return;
    case Row::logout:
        session_flow::logOut();
        closeDrawer();
        return;
    }
}

QWidget* SettingsPage::makePage(Page page) const
{
    return origin_pages::makePage(page);
}

void SettingsPage::openChangePassword(engine::Navigator* navigator)
{
    origin_dialog::ChangePwdDialog::show(navigator);
}

void SettingsPage::openContacts(engine::Navigator* navigator)
{
    ContactusDialog::show(navigator);
}

void SettingsPage::openAppDownload()
{
    // Over the drawer, which stays open beneath.
    if (engine::Navigator* navigator = engine::Navigator::of(this))
        navigator->openNamed(QStringLiteral("/app"));
}

void SettingsPage::cleanCache()
{
    // Both are cleaned, whatever becomes of the first: the temporary folder and the pictures
    // kept from the network (served for a month without asking the site again otherwise).
    const bool temporaryCleared = temporary_files::clearContents();
    // Kept in a variable of its own: joined to the first call with &&, it would be skipped after a
    // failure there.
    const bool picturesCleared = engine::ImageCache::shared().clear();
    if (!temporaryCleared || !picturesCleared) {
        // Never "cleared" while files are left.
        kit::layoutKit().message(this, i18n("cleanCacheIncomplete"), {});
        // One failure is enough to stop here, so the closing dialog is not shown and the session
        // goes on.
        return;
    }
    // Its OK ends the session and starts again at "/", as the cleaning asks of every player.
    ModelDialog::show(this, new ModelDialog(i18n("cleanCacheFinTitle"), i18n("cleanCacheTitle"), false, false, false));
}

// Unlike chooseTheme, this neither rebuilds the drawer nor calls onRefresh_; the whole change is
// left to language_switch, which gets the drawer's navigator.
void SettingsPage::chooseLanguage(const QString& code)
{
    language_switch::choose(code, engine::Navigator::of(this),
                            variant_.keepsCurrentLanguage ? language_switch::Same::changesNothing
                                                          : language_switch::Same::switchesAgain);
}

void SettingsPage::chooseTheme(int index)
{
    if (!applyTheme(index))
        return;
    // Only after the theme is in force, as the pickers' fill is read from ThemeManager.
    rebuild();
    // The callback is optional, and calling an empty std::function would throw.
    if (onRefresh_)
        onRefresh_();
}

// An index outside the list returns false before anything is saved or changed, and chooseTheme
// then skips its refresh.
bool SettingsPage::applyTheme(int index)
{
    const AppTheme* theme = allThemes().value(index);
    if (!theme)
        return false;
    // Saved without waiting: a failed save still leaves the theme in force for this run.
    AppPreference().setTheme(theme);
    ThemeManager::instance().setCurrentTheme(*theme);
    return true;
}

void SettingsPage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintBackground(p);
}

void SettingsPage::paintBackground(QPainter& p)
{
    // The fill is asked for at each paint with the drawer's present rectangle, so it follows both
    // a resize and a change of theme.
    p.fillRect(rect(), ThemeManager::instance().settingsPageFill(rect()));
}
