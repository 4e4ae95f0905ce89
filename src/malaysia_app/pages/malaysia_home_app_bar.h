#pragma once
// The app bar of the Malaysia home page: left the logo or the user's button, right the icons over
// the wallet card or the log-in button, the jackpot banner in the middle. Made anew at each
// rebuild of the page.

#include "malaysia_app/pages/malaysia_home_page.h"

#include <QWidget>

class SmallLoginButton;
namespace home_app_bar {
class IconButton;
}

class MalaysiaHomePage::AppBar : public QWidget {
public:
    AppBar(MalaysiaHomePage* page, bool loggedIn);

    UserInfoButton* user_ = nullptr;
    MyAmountCard* card_ = nullptr;

    QRect bannerPicture() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    // Where the banner's picture stands in `box`.
    QRectF bannerPicture(const QRect& box) const;

    QWidget* left_ = nullptr;
    home_app_bar::IconButton* news_ = nullptr;
    home_app_bar::IconButton* menu_ = nullptr;
    SmallLoginButton* smallLogin_ = nullptr;
    QWidget* banner_ = nullptr;
};
