/*
 * Builds the settings panel, with a language row above a version row, and the list of language
 * cards that the row's button opens. A tap on the button goes to LanguageDialog::open, and a tap
 * on a card to setLocal, which hands the code to language_switch::choose and then closes the
 * dialog's route. The button holds no language of its own: it reads language_switch::currentName
 * afresh on languageChanged and when it is shown. The row labels are filled by retranslate, at
 * construction and again on localeChanged, while the version text comes later from a coroutine.
 */
#include "malaysia_app/menu/setting_dialog.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/guarded.h"
#include "kit/scroll_bars.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/style/gold_text.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/dialog_parts.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/tap_label.h"
#include "services/auth_manager.h"
#include "services/language_switch.h"
#include "services/settings.h"
#include "services/version_updater.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kLanguagePicture = QStringLiteral("assets/brul/menu/setting/setting_language.png");

// One language of the dialog: its name in outlined letters on a card.
class LanguageCard : public Tappable<QWidget> {
public:
    LanguageCard(const QString& name, std::function<void()> onTap) : Tappable<QWidget>(std::move(onTap))
    {
        const auto& st = myStyles().menu.setting;
        setFixedHeight(st.languageCardHeight);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        // With an alignment the layout leaves the text at its own size in the middle of the card,
        // where without one it would be stretched over the row.
        row->addWidget(new kit::OutlinedText(name, my_style::goldText(st.languageNameSize)), 0, Qt::AlignCenter);
        setAccessibleName(name);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = myStyles().menu.setting;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(st.languageCardEdge, 1));
        p.setBrush(st.languageCard);
        // A pen one pixel wide is centred on its path, so the rectangle is drawn in by half a
        // pixel. On a card of 200 by 40 it runs from 0.5 to 199.5 and from 0.5 to 39.5, and the
        // widget's border does not cut half the edge away.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), st.languageCardRadius,
                          st.languageCardRadius);
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------------

LanguageBtn::LanguageBtn(QWidget* parent) : QWidget(parent)
{
    const auto& st = myStyles().menu.setting;
    auto* fill = new QHBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    button_ = new kit::GradientButton(language_switch::currentName(), [this] { openLanguages(); }, st.languageButtonHeight,
                               st.languageButtonWidth, st.languageButtonText, QFont::Normal,
                               st.languageButtonSpacing, CustomButtonType::green, this);
    fill->addWidget(button_);
    // Covers a change of language while the button is on screen; showEvent covers the one that
    // happened before it was shown.
    connect(&Settings::instance(), &Settings::languageChanged, this, &LanguageBtn::refresh);
}

QString LanguageBtn::text() const
{
    // Asks for the current name and not for the button's label, which can lag behind until the
    // next refresh.
    return language_switch::currentName();
}

void LanguageBtn::showEvent(QShowEvent* event)
{
    refresh();
    QWidget::showEvent(event);
}

void LanguageBtn::refresh()
{
    button_->setLabelText(language_switch::currentName());
}

engine::Route* LanguageBtn::openLanguages()
{
    return LanguageDialog::open(this);
}

// ---------------------------------------------------------------------------------------------

SettingDialog::SettingDialog(QWidget* parent) : QWidget(parent)
{
    const auto& st = myStyles().menu.setting;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* languageRow = new QHBoxLayout;
    auto* picture = new QLabel;
    picture->setPixmap(engine::assets::pixmap(kLanguagePicture, QSize(st.picture, st.picture), devicePixelRatioF()));
    picture->setFixedSize(st.picture, st.picture);
    languageRow->addWidget(picture);
    languageRow->addSpacing(st.pictureGap);
    // Both row labels start empty, so that their texts are set in one place, retranslate.
    languageLabel_ = new kit::OutlinedText(QString(), my_style::goldText(st.labelSize, Qt::AlignLeft | Qt::AlignVCenter));
    languageRow->addWidget(languageLabel_, 1);
    language_ = new LanguageBtn;
    languageRow->addWidget(language_);
    auto* languageBox = new QWidget;
    languageBox->setFixedHeight(st.rowHeight);
    languageBox->setLayout(languageRow);
    languageRow->setContentsMargins(0, 0, 0, 0);
    column->addWidget(languageBox);

    auto* versionRow = new QHBoxLayout;
    versionRow->setContentsMargins(0, 0, 0, 0);
    versionLabel_ = new kit::OutlinedText(QString(), my_style::goldText(st.labelSize, Qt::AlignLeft | Qt::AlignVCenter));
    versionRow->addWidget(versionLabel_, 1);
    version_ = new kit::OutlinedText(QString(), my_style::goldText(st.labelSize, Qt::AlignRight | Qt::AlignVCenter));
    versionRow->addWidget(version_);
    auto* versionBox = new QWidget;
    versionBox->setFixedHeight(st.rowHeight);
    versionBox->setLayout(versionRow);
    column->addWidget(versionBox);

    // Needs both labels to exist already, as it writes to them without a check.
    retranslate();
    connect(&engine::Localization::instance(), &engine::Localization::localeChanged, this,
            &SettingDialog::retranslate);
    // Last, because a QCoro task starts running at the call: version_ has to be there should the
    // answer come without a wait.
    kit::detach(fetchVersion(), "application version");
}

QString SettingDialog::versionText() const
{
    return version_->text();
}

void SettingDialog::retranslate()
{
    // The other two texts of the panel are not set here: LanguageBtn follows its own signal, and
    // the version number is not translated.
    languageLabel_->setText(i18n("brullanguageTitle"));
    versionLabel_->setText(i18n("verTitle"));
}

QCoro::Task<void> SettingDialog::fetchVersion()
{
    // The dialog may be gone when the wait ends, so the answer is tested before a member is
    // touched. When it was dropped or holds no value, versionText stays empty and versionShown is
    // not emitted.
    const auto answer = co_await kit::guarded(this, VersionUpdater::installedVersion());
    if (answer.dropped || !answer.value)
        co_return;
    version_->setText(*answer.value);
    emit versionShown();
}

// ---------------------------------------------------------------------------------------------

LanguageDialog::LanguageDialog(QWidget* parent) : QWidget(parent)
{
    const auto& st = myStyles().menu.setting;
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(st.languageCardGap);
    for (const auto& [code, name] : AuthManager::instance().app().languageNames) {
        // Each lambda keeps its own copy of the code, since the loop's reference ends with the
        // constructor.
        auto* card = new LanguageCard(name, [this, code = code] { setLocal(code); });
        card->setObjectName(code);
        cards_ << card;
        column->addWidget(card);
    }
    QScrollArea* area = kit::verticalScroller(list, my_style::styleSet().scrollBar);
    // The area is as high as its list up to the limit. With a limit of 300, a list of 180 gets 180
    // and shows whole, while one of 420 gets 300 and scrolls. The height is worked out once, from
    // the cards made above.
    area->setFixedHeight(qMin(st.languageListMax, list->sizeHint().height()));
    fill->addWidget(area);
}

engine::Route* LanguageDialog::open(QWidget* context)
{
    const auto& st = myStyles().menu.setting;
    // The title is a fixed text and not a translation key, so it reads the same in every language.
    return MyDialog::lable(new LanguageDialog, context, QStringLiteral("設定"), std::nullopt,
                           qreal(st.languageDialogWidth));
}

void LanguageDialog::setLocal(const QString& code)
{
    // The navigator that showed the dialog restarts at "/" after the dialog has closed.
    engine::Navigator* navigator = engine::Navigator::of(this);
    // On a tap, `code` refers to the copy inside the card's lambda, so it is used here, before the
    // route that holds the card is closed.
    language_switch::choose(code, navigator);
    my_dialog::closeRouteOf(this, true);
}
