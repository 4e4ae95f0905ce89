#pragma once
// The template-5 app download page: the default page (the site logo, a card with a QR code and a
// download button for each app the site offers) in the template-5 frame, on the theme's primary
// colour. The title is written as it is translated; the white arrow at the bar's left leads to
// the home page alone, as the default page's does. Built by the route "/app", opened by the
// drawer and the bottom bar.

#include "pages/app_dl_page.h"

class T5AppDlPage : public AppDlPage {
    Q_OBJECT
public:
    explicit T5AppDlPage(QWidget* parent = nullptr);
};
