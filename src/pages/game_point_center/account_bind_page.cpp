/*
 * Builds the account form of the point centre by handing kit::ProfileView a set of styles and
 * control factories. The constructor makes the scaffold, has addParts fill a column, puts that
 * column in as the body and then calls start. Taps on the page's controls come back through the
 * overridden actions, and the end of a save arrives in saved, which reports it and, on success,
 * closes the page and shows the message on the navigator it was handed.
 */
#include "pages/game_point_center/account_bind_page.h"

#include "component/game_point_center/game_point_button.h"
#include "component/game_point_center/game_point_text.h"
#include "component/game_point_center/game_point_textfield.h"
#include "component/origin_style.h"
#include "dialog/change_pwd_dialog.h"
#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/layout_kit.h"
#include "kit/page_scaffold.h"
#include "flows/records/order_card.h"
#include "util/route_util.h"
#include "util/theme/theme_manager.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

GamePointButton* formButton(const QString& text, std::function<void()> onTap, QWidget* parent)
{
    const auto& pc = originStyles().pointCentre;
    return new GamePointButton(text, std::move(onTap), pc.buttonHeight, pc.buttonWidth, pc.buttonTextSize,
                               QFont::Normal, 0, pc.buttonRadius, {}, parent);
}

// A section title: the icon in gold and the title beside it.
QWidget* sectionTitle(const QString& iconPath, const QString& text, QWidget* parent)
{
    // The title gets the stretch, so it takes the width the icon leaves and the icon stays at the
    // left.
    const auto& pc = originStyles().pointCentre;
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, pc.sectionTitlePadding, 0, pc.sectionTitlePadding);
    layout->setSpacing(0);
    auto* icon = new QLabel(row);
    // The pixel ratio goes along with the logical size so that the icon stays sharp on dense
    // screens.
    icon->setPixmap(engine::assets::pixmap(iconPath, QSize(pc.sectionIcon, pc.sectionIcon),
                                           row->devicePixelRatioF()));
    layout->addWidget(icon);
    layout->addWidget(new GamePointText(text, row), 1);
    return row;
}

}  // namespace

AccountBindPage::Look AccountBindPage::Look::origin()
{
    // Works on the layout's own page style and changes only what is set here. The title style is
    // replaced whole, so what is not named in it falls back to its defaults. Only page is given,
    // which leaves emailField at true.
    return {.page = kit::variant(kit::layoutKit().styles().page, [](kit::PageStyle& s) {
        const auto& pc = originStyles().pointCentre;
        s.background = ThemeManager::instance().indexContentBgColor();
        s.appBar.fill = pc.background;
        s.appBar.title = {.fontSize = pc.titleSize, .color = pc.text};
        s.bodyPadding = QMargins(pc.sideInset, pc.bodyTop, pc.sideInset, pc.bodyTop);
    })};
}

namespace {

// The factories are called by the base view. The button factory ignores which button is asked for,
// so they all look alike, and the highlight is a function, so the theme colour is read when it is
// needed. Without an e-mail field the label is null.
kit::ProfileView::Look profileLook(bool emailField)
{
    return {
        .style = originStyles().pointCentre.profile,
        .field = [](kit::FormField::Options options, QWidget* parent) -> kit::FormField* {
            return new GamePointTextFeild(std::move(options), parent);
        },
        .title = sectionTitle,
        .button = [](kit::ProfileView::Button, const QString& text, std::function<void()> onTap,
                     QWidget* parent) -> QAbstractButton* { return formButton(text, std::move(onTap), parent); },
        .emailLabel = emailField ? tk("brulEmailTitle") : nullptr,
        .pickerHighlight = [] { return ThemeManager::instance().indexContentBgColor(); },
        .showSave = [](QAbstractButton* save, bool live) { save->setEnabled(live); },
    };
}

}  // namespace

AccountBindPage::AccountBindPage(const Look& look, QWidget* parent) : kit::ProfileView(profileLook(look.emailField), parent)
{
    // The base class is already built from look.emailField at this point; the scaffold uses only
    // look.page.
    page_ = kit::PageScaffold::filling(this, look.page);
    page_->setTitle(i18n("accountBindingTitle"));

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    addParts(column, body);
    page_->setBody(body);
    // Comes last, when the controls exist and sit in the page.
    start();
}

AccountBindPage::~AccountBindPage() = default;

void AccountBindPage::openChangePwd()
{
    origin_dialog::ChangePwdDialog::show(this);
}

void AccountBindPage::copy()
{
    kit::copyWithNote(this, form().text(Field::account), kit::layoutKit().styles().snackBar);
}

void AccountBindPage::saved(kit::money_requests::Sent sent, engine::Navigator* navigator)
{
    // Sent for a failed save as well, and before the page starts to close.
    emit saveSettled();
    if (sent != kit::money_requests::Sent::done)
        return;  // shown; every entry stays for another try
    // Done: the page closes and the message stands over the page below.
    if (engine::Route* route = route_util::routeOf(this))
        route->close();
    // The message is put on the navigator because this page is closing; with no navigator the page
    // closes without one.
    if (navigator)
        kit::layoutKit().message(navigator, i18n("successHint"));
}
