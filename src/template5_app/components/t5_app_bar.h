#pragma once
// The title bar of the template-5 sub-pages: 50 points high in the theme's primary colour over a
// shadow, the title centred in white, bold, at 20 points. A leading control of the page's own
// stands at the left; without one a back arrow closes the page while it lies over another one,
// and nothing stands there when it is the first page.
//
// A page on the page scaffold takes the bar by its style:
//     kit::variant(styles.page, [](kit::PageStyle& s) { s.appBar = T5AppBar::look(); })
// and a page without one puts `new T5AppBar(title)` at its top.

#include "kit/app_bar.h"

class T5AppBar : public kit::AppBar {
    Q_OBJECT
public:
    explicit T5AppBar(const QString& title, QWidget* leading = nullptr, QWidget* parent = nullptr);

    // The bar's look in the theme in force.
    static kit::AppBarStyle look();
};
