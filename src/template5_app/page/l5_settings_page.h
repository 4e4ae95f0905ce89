#pragma once
// The template-5 settings drawer, at the start edge of the template-5 home page: the default
// drawer (SettingsPage) with this layout's rows, look and pages. On top the site's banner, the
// template-5 theme list at the end of a row of its own and the close cross over the corner;
// then the rows on a rounded panel, and under them the language row, the flag of the language in
// force, whose tap offers the four languages in the kit's picker (kit::pickChoice) in the
// layout's picker style, where one tap chooses. The drawer is 600 wide on a screen wider than
// 800, else as wide as the screen.
//
// What differs from the default drawer besides the look: no promotion row; the password row
// opens the template-5 form, the contacts row the template-5 sheet (the home page's parts); the
// app download row closes the drawer and pushes the template-5 page; the pages come from the
// template-5 routes; choosing the language in force changes nothing.
//
// Partners: SettingsPage, T5HomePage (its parts; its refresh callback), t5_routes,
// T5ThemeManager and AppPreference (theme), language_switch.

#include "pages/settings_page.h"

#include <QPointer>

namespace engine {
class NetworkImage;
class Route;
}

class L5SettingsPage : public SettingsPage {
    Q_OBJECT
public:
    // The languages of the section, in order ("en", "ms_MY", "vi", "zh_CN").
    static QStringList languages();
    // The flag the section's header shows for a saved language text ("EN", "CN", ...); empty
    // for none.
    static QString flagOf(const QString& stored);

    // `onRefresh`: the home page's refresh (balances fetched again, the page drawn again).
    explicit L5SettingsPage(std::function<void()> onRefresh, QWidget* parent = nullptr);
    ~L5SettingsPage() override;

    // The language row, and the picker its tap opens while it is open.
    QAbstractButton* languageHeader() const;
    engine::Route* languagePicker() const { return languagePicker_; }
    engine::NetworkImage* banner() const { return banner_; }
    // Offers the languages (the row's tap); nullptr once the drawer has left the screen.
    engine::Route* openLanguages();

    QSize sizeHint() const override;

protected:
    void buildHeader(QVBoxLayout* column, QWidget* body) override;
    void buildBelowRows(QVBoxLayout* column, QWidget* body) override;
    QMargins rowsMargins() const override;
    RowLook rowLook() const override;
    void paintRowsGround(QPainter& painter, const QRect& box) override;
    void showChoices() override;
    void paintBackground(QPainter& painter) override;
    QWidget* makePage(default_routes::Page page) const override;
    void openChangePassword(engine::Navigator* navigator) override;
    void openContacts(engine::Navigator* navigator) override;
    void openAppDownload() override;
    bool applyTheme(int index) override;

    void resizeEvent(QResizeEvent* event) override;

private:
    class LanguageHeader;
    void sizeBanner();

    engine::NetworkImage* banner_ = nullptr;
    LanguageHeader* languageHeader_ = nullptr;
    QPointer<engine::Route> languagePicker_;
};
