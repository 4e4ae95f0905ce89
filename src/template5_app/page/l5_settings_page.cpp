/*
 * Fills the shared settings drawer with the template-5 rows, banner, theme list and language
 * section, and sends its actions to template-5 pages and forms. The constructor runs build() and
 * then adds the close button; the overrides supply the header, the look of the rows and the
 * section below them. List positions are the common key: painting, marking and choosing an entry
 * use the same index into t5AllThemes() or kLanguages. The theme and language in force are read
 * from their managers whenever they are painted or marked.
 */
#include "template5_app/page/l5_settings_page.h"

#include "component/drop_down_picker.h"
#include "component/icon_button.h"
#include "engine/asset_paint.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/choice_picker.h"
#include "engine/network_image.h"
#include "kit/style.h"
#include "services/app_preference.h"
#include "services/auth_manager.h"
#include "services/settings.h"
#include "template5_app/page/t5_home_page.h"
#include "template5_app/page/t5_routes.h"
#include "template5_app/t5_style.h"
#include "util/theme/t5_theme_manager.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using default_routes::Page;
using Row = SettingsPage::Row;

namespace {

const QList<SettingsPage::Entry> kEntries = {
    {Row::myWallet, tk("myWalletTitle"), "assets/template5/home/menu/wallet_white.png"},
    {Row::changePassword, tk("chpwdTitle"), "assets/template5/home/menu/password_white.png"},
    {Row::gamePointCenter, tk("gamePointCenterTitle"), "assets/template5/home/menu/game_point_center_white.png"},
    {Row::transRecord, tk("trRecordTitle"), "assets/template5/home/menu/trade_white.png"},
    {Row::betRecord, tk("betRecordTitle"), "assets/template5/home/menu/casino_white.png"},
    {Row::mail, tk("mailTitle"), "assets/template5/home/menu/mail_white.png"},
    {Row::referFriends, tk("referFriendsTitle"), "assets/template5/home/menu/friend_white.png"},
    {Row::contactUs, tk("contactUsTitle"), "assets/template5/home/menu/contact_white.png"},
    {Row::transferSettings, tk("transferSettingsTitle"), "assets/template5/home/menu/setting_white.png"},
    {Row::cleanCache, tk("cleanCacheTitle"), "assets/menu/folder_delete_symbol.png"},
    {Row::appDownload, tk("appdlTitle"), "assets/template5/home/menu/download_white.png"},
    {Row::feedback, tk("feedbackTitle"), "assets/template5/home/menu/qa_white.png"},
    {Row::logout, tk("logoutTitle"), "assets/template5/home/menu/sign_out_white.png"},
};

// The code is matched against the stored locale and passed on when chosen, the flag is the bare
// name of a picture, and the label is UTF-8 text shown in the picker.
struct Language {
    const char* code;
    const char* flag;
    const char* label;
};

// The order here is the order of the picker, and languages() and flagOf() walk the same table, so
// a new line reaches all three; its flag needs a picture under assets/menu.
const Language kLanguages[] = {
    {"en", "EN", "English"},
    {"ms_MY", "Malaysia", "Melayu"},
    {"vi", "VI", "Tiếng Việt"},
    {"zh_CN", "CN", "简体中文"},
};

QString flagPath(const QString& flag)
{
    return QStringLiteral("assets/menu/%1.png").arg(flag);
}

// White at 12 %, with the bottom corners rounded by `radius` (0: square).
void paintPanel(QPainter& p, const QRectF& box, qreal radius, bool topRounded)
{
    // topRounded chooses which corners stay round: true squares off the lower half, false the
    // upper half.
    const auto& ds = t5Styles().drawer;
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    // Square off the corners that stay square.
    if (topRounded)
        path.addRect(QRectF(box.left(), box.center().y(), box.width(), box.height() / 2));
    else
        path.addRect(QRectF(box.left(), box.top(), box.width(), box.height() / 2));
    // The added rectangle overlaps half of the rounded one. The winding rule makes simplified()
    // join the two; under the default odd-even rule the overlap would be left unpainted. It must
    // therefore be set before simplified() runs.
    path.setFillRule(Qt::WindingFill);
    p.fillPath(path.simplified(), ds.panelFill);
}

void drawWhite(QPainter& p, const QRectF& box, const QString& text, qreal size)
{
    const kit::TextStyle style{.fontSize = size, .color = Qt::white};
    // The font is set before the text is measured, since fontMetrics() follows the painter's
    // current font and the cut would otherwise fall in the wrong place.
    p.setFont(style.font());
    p.setPen(style.color);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(text, Qt::ElideRight, int(box.width())));
}

// An entry of the theme list: a swatch sweeping through the theme's marquee, primary (twice)
// and secondary colours, then its label.
void paintT5Theme(QPainter& p, const QRectF& box, int index, const QColor& ink)
{
    // value() gives null for an index outside the list, and then nothing is painted.
    const T5AppTheme* theme = t5AllThemes().value(index);
    if (!theme)
        return;
    SettingsPage::paintThemeEntry(p, box,
                                  {theme->marqueeColor, theme->primaryColor, theme->primaryColor, theme->secondaryColor},
                                  SettingsPage::themeLabel(index), ink);
}

// An entry of the language picker: its flag, then its own name in the row's ink.
void paintLanguage(QPainter& p, const QRectF& box, int index, const QColor& ink)
{
    const auto& ds = t5Styles().drawer;
    // The index is used unchecked, so it must lie within the table; openLanguages() gives the
    // picker exactly one entry per language.
    const Language& language = kLanguages[index];
    const QRectF flag(box.left(), box.center().y() - ds.entryFlag / 2.0, ds.entryFlag, ds.entryFlag);
    engine::assets::paintCentred(p, flagPath(QString::fromLatin1(language.flag)), flag);
    const kit::TextStyle style{.fontSize = ds.titleSize, .color = ink};
    p.setFont(style.font());
    p.setPen(ink);
    // The name gets what the flag and one gap leave: in a box from 0 to 200 with a flag of 24 and
    // a gap of 10, it starts at 34 and may be 166 wide before it is cut short.
    const QRectF text(flag.right() + ds.entryFlagSide, box.top(), box.right() - flag.right() - ds.entryFlagSide,
                      box.height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(QString::fromUtf8(language.label), Qt::ElideRight, int(text.width())));
}

}  // namespace

// The language row: the flag of the language in force and the section's title, on the panel's
// ground with its lower corners rounded, and the small arrow that says a list opens here.
class L5SettingsPage::LanguageHeader : public QAbstractButton {
public:
    explicit LanguageHeader(QWidget* parent) : QAbstractButton(parent)
    {
        const auto& ds = t5Styles().drawer;
        // The title is kept as the button's text, from which paintEvent() draws it.
        setText(i18n("brullanguageTitle"));
        setFixedHeight(ds.languageHeader);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& ds = t5Styles().drawer;
        QPainter p(this);
        paintPanel(p, rect(), ds.panelRadius, false);
        // The locale is read at each painting, so an update() is enough to show a newly chosen
        // language's flag.
        const QString flag = L5SettingsPage::flagOf(Settings::instance().currentLocale());
        const QRectF flagBox(ds.iconSide, (height() - ds.headerFlag) / 2.0, ds.headerFlag, ds.headerFlag);
        // A locale without a known flag leaves this place empty, and the title does not move, as
        // it is placed from flagBox.
        if (!flag.isEmpty())
            engine::assets::paintCentred(p, flagPath(flag), flagBox);
        const qreal arrow = ds.languageArrow;
        // The arrow is half as high as it is wide and centred in the row: with a width of 12 in a
        // row of 40, it is 6 high and starts at 17.
        const QRectF arrowBox(width() - ds.iconSide - arrow, (height() - arrow / 2) / 2, arrow, arrow / 2);
        QPainterPath tip;
        tip.moveTo(arrowBox.topLeft());
        tip.lineTo(arrowBox.topRight());
        tip.lineTo(arrowBox.center().x(), arrowBox.bottom());
        tip.closeSubpath();
        p.fillPath(tip, Qt::white);
        // One gap is taken off at each end, so a long title is cut short before it reaches the
        // arrow.
        drawWhite(p, QRectF(flagBox.right() + ds.iconSide, 0, arrowBox.left() - flagBox.right() - 2 * ds.iconSide,
                            height()),
                  text(), ds.titleSize);
    }
};

QAbstractButton* L5SettingsPage::languageHeader() const
{
    return languageHeader_;
}

QStringList L5SettingsPage::languages()
{
    QStringList codes;
    for (const Language& language : kLanguages)
        codes << QString::fromLatin1(language.code);
    return codes;
}

QString L5SettingsPage::flagOf(const QString& stored)
{
    // An empty setting counts as English, as it does in openLanguages(). The comparison minds
    // upper and lower case, which is why "ms_My" needs its own test below.
    const QString code = stored.isEmpty() ? QStringLiteral("en") : stored;
    for (const Language& language : kLanguages)
        if (code == QLatin1String(language.code))
            return QString::fromLatin1(language.flag);
    // Two stored forms the list does not offer.
    if (code == QLatin1String("ms_My"))
        return QStringLiteral("Malaysia");
    if (code == QLatin1String("zh"))
        return QStringLiteral("HK");
    return {};
}

L5SettingsPage::L5SettingsPage(std::function<void()> onRefresh, QWidget* parent)
    : SettingsPage(std::move(onRefresh), Variant{.entries = kEntries, .keepsCurrentLanguage = true}, parent)
{
    const auto& ds = t5Styles().drawer;
    // Called here and not left to the base constructor, because virtual calls made during base
    // construction would not reach the overrides of this class.
    build();
    // Over the column, at the top corner.
    auto* close = new IconButton(
        QSize(ds.closeSize, ds.closeSize),
        [](QPainter& p, const QRectF& box, bool) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::white, t5Styles().drawer.closeStroke, Qt::SolidLine, Qt::RoundCap));
            // The cross keeps 22 % of the box free on each side: in a box of 50 its strokes run
            // from 11 to 39, and the round caps reach half a stroke further.
            const QRectF cross = box.adjusted(box.width() * 0.22, box.height() * 0.22, -box.width() * 0.22,
                                              -box.height() * 0.22);
            p.drawLine(cross.topLeft(), cross.bottomRight());
            p.drawLine(cross.topRight(), cross.bottomLeft());
        },
        [this] { closeDrawer(); }, this);
    close->setObjectName(QStringLiteral("closeDrawer"));
    close->setAccessibleName(QStringLiteral("close"));
    // Registers the button with the base, so that resizeEvent() can find it through closeButton()
    // and put it in its corner.
    setCloseButton(close);
}

L5SettingsPage::~L5SettingsPage() = default;

QSize L5SettingsPage::sizeHint() const
{
    const auto& ds = t5Styles().drawer;
    const engine::Navigator* navigator = engine::Navigator::of(this);
    // Without a navigator the wide width stands in for the screen, and the result is that width
    // whichever way the test below goes.
    const int screen = navigator ? navigator->width() : ds.wideWidth;
    return QSize(screen > ds.wideAbove ? ds.wideWidth : screen, SettingsPage::sizeHint().height());
}

void L5SettingsPage::buildHeader(QVBoxLayout* column, QWidget* body)
{
    const auto& ds = t5Styles().drawer;
    const App& app = AuthManager::instance().app();
    auto* bannerRow = new QHBoxLayout;
    bannerRow->setContentsMargins(ds.bannerLead, ds.bannerTop, 0, 0);
    auto* banner = new engine::NetworkImage(QUrl(app.bannerUrl), app.logoFit, body);
    banner->setObjectName(QStringLiteral("drawerBanner"));
    banner->setFixedHeight(ds.bannerMaxHeight);
    banner_ = banner;
    // The picture's proportions are known only once it has loaded, so the banner's width is worked
    // out again then.
    connect(banner, &engine::NetworkImage::loaded, this, &L5SettingsPage::sizeBanner);
    bannerRow->addWidget(banner);
    bannerRow->addStretch(1);
    column->addLayout(bannerRow);

    // Whatever the build says about a fixed theme.
    auto* themeRow = new QHBoxLayout;
    themeRow->setContentsMargins(ds.themeRowMargin, 0, ds.themeRowMargin, 0);
    themeRow->addStretch(1);
    // The picker's index is a position in t5AllThemes(), the same one that paintT5Theme(),
    // applyTheme() and showChoices() use.
    auto* themes = new DropDownPicker(int(t5AllThemes().size()), paintT5Theme,
                                      {.size = ds.themeList, .boxFill = ds.themeMenuFill},
                                      [this](int index) { chooseTheme(index); }, body);
    themes->setObjectName(QStringLiteral("themeList"));
    themeRow->addWidget(themes);
    column->addLayout(themeRow);
    setLists(nullptr, themes);
}

QMargins L5SettingsPage::rowsMargins() const
{
    const auto& ds = t5Styles().drawer;
    // No margin at the bottom: the language section follows with none at its top, so the two
    // grounds can meet as one panel.
    return QMargins(ds.panelMargin, ds.panelMargin, ds.panelMargin, 0);
}

SettingsPage::RowLook L5SettingsPage::rowLook() const
{
    const auto& ds = t5Styles().drawer;
    return {.height = ds.itemHeight,
            .padding = ds.itemPad,
            .indent = ds.iconSide,
            .iconSize = ds.iconSize,
            .iconGap = ds.iconSide,
            .titleSize = ds.titleSize,
            .line = ds.itemLine,
            .pressShade = ds.pressShade};
}

void L5SettingsPage::paintRowsGround(QPainter& p, const QRect& box)
{
    const auto& ds = t5Styles().drawer;
    // Rounds the upper corners only; the language header paints the matching lower end with the
    // same radius.
    paintPanel(p, box, ds.panelRadius, true);
}

void L5SettingsPage::buildBelowRows(QVBoxLayout* column, QWidget* body)
{
    const auto& ds = t5Styles().drawer;
    auto* section = new QVBoxLayout;
    section->setContentsMargins(ds.panelMargin, 0, ds.panelMargin, ds.panelMargin);
    section->setSpacing(0);
    languageHeader_ = new LanguageHeader(body);
    languageHeader_->setObjectName(QStringLiteral("languageHeader"));
    connect(languageHeader_, &QAbstractButton::clicked, this, &L5SettingsPage::openLanguages);
    section->addWidget(languageHeader_);
    column->addLayout(section);
}

engine::Route* L5SettingsPage::openLanguages()
{
    // Nothing once the drawer has gone from the screen; one picker at a time.
    if (!isVisible())
        return nullptr;
    // A second tap while the picker is open gets the same route back and does not stack another
    // one.
    if (languagePicker_)
        return languagePicker_;
    kit::PickOptions options;
    for (int i = 0; i < int(std::size(kLanguages)); ++i)
        options.entries.append(kit::PickEntry{QString::fromUtf8(kLanguages[i].label), {}});
    // The mark is a position in the table: an empty setting gives 0, "ms_My" gives 1 through its
    // newer spelling, and a code the table lacks, such as "zh", gives -1.
    const QString stored = Settings::instance().currentLocale();
    // The older spelling of Malay stands for the entry it names.
    options.current = languages().indexOf(stored.isEmpty() ? QStringLiteral("en")
                                          : stored == QLatin1String("ms_My") ? QStringLiteral("ms_MY")
                                                                             : stored);
    options.paintEntry = paintLanguage;
    // The page may be destroyed before the choice arrives, so the callback holds it through a
    // QPointer and also checks the index before reading the table.
    languagePicker_ = kit::pickChoice(this, std::move(options), [self = QPointer<L5SettingsPage>(this)](int index) {
        if (self && index >= 0 && index < int(std::size(kLanguages)))
            self->chooseLanguage(QString::fromLatin1(kLanguages[index].code));
    });
    return languagePicker_;
}

void L5SettingsPage::showChoices()
{
    if (DropDownPicker* themes = themeList()) {
        const T5ThemeManager& manager = T5ThemeManager::instance();
        // Until a theme has been chosen the first entry is marked. Otherwise the theme is looked
        // up by its address, so the manager's current theme must be one of the objects in
        // t5AllThemes() to be found.
        themes->setCurrent(manager.hasChosenTheme() ? int(t5AllThemes().indexOf(&manager.currentTheme())) : 0);
    }
    // Repainting is all the header needs, as it looks up its flag while painting.
    if (languageHeader_)
        languageHeader_->update();
}

void L5SettingsPage::paintBackground(QPainter& p)
{
    // The brush is made for the drawer's whole rectangle, so it is built anew at each painting and
    // follows both the size and the theme.
    p.fillRect(rect(), T5ThemeManager::instance().settingPageColor().brush(QRectF(rect())));
}

QWidget* L5SettingsPage::makePage(Page page) const
{
    return t5_routes::makePage(page);
}

void L5SettingsPage::openChangePassword(engine::Navigator* navigator)
{
    // The form belongs to the home page's parts; when none has been set there, the call does
    // nothing.
    if (const auto& open = T5HomePage::parts().changePassword)
        open(navigator);
}

void L5SettingsPage::openContacts(engine::Navigator* navigator)
{
    if (const auto& open = T5HomePage::parts().contacts)
        open(navigator);
}

void L5SettingsPage::openAppDownload()
{
    // A page over the home page, the drawer closed first.
    const QPointer<engine::Navigator> navigator = closeDrawer();
    // Without a navigator there is nowhere to open the page, so none is made.
    if (!navigator)
        return;
    if (QWidget* page = t5_routes::makePage(Page::appDownload))
        navigator->openPage(page);
}

bool L5SettingsPage::applyTheme(int index)
{
    // An index outside the list gives null; the call then returns false and leaves both the saved
    // and the current theme as they were.
    const T5AppTheme* theme = t5AllThemes().value(index);
    if (!theme)
        return false;
    // Saved without waiting: a failed save still leaves the theme in force for this run.
    AppPreference().setT5Theme(theme);
    T5ThemeManager::instance().setCurrentTheme(*theme);
    return true;
}

void L5SettingsPage::resizeEvent(QResizeEvent* event)
{
    const auto& ds = t5Styles().drawer;
    SettingsPage::resizeEvent(event);
    if (QAbstractButton* close = closeButton()) {
        close->move(width() - ds.closeInset - close->width(), ds.closeInset);
        // The button shares its parent with the drawer's other children, so it is lifted above
        // them to stay visible and open to taps.
        close->raise();
    }
    sizeBanner();
}

void L5SettingsPage::sizeBanner()
{
    const auto& ds = t5Styles().drawer;
    // The picture's width at the banner's height, between its least width and half the screen.
    const engine::Navigator* navigator = engine::Navigator::of(this);
    // The upper limit is never below the least width, even on a very narrow screen, which keeps
    // the bounds given to qBound() in order.
    const int most = qMax(ds.bannerMinWidth, (navigator ? navigator->width() : width()) / 2);
    const QSize picture = banner_->sizeHint();
    // Scales the width to the banner's height: a picture of 300 × 100 at a height of 50 wants 150.
    // A hint without height gives 0, which avoids dividing by zero and ends as the least width.
    const int wanted = picture.height() > 0 ? picture.width() * ds.bannerMaxHeight / picture.height() : 0;
    banner_->setFixedWidth(qBound(ds.bannerMinWidth, wanted, most));
}
