#pragma once
// The template-5 mail box: the default mail box (announcements and personal mails, a mail's text
// in the mail dialog, the list following the site once a mail has been read) in the template-5
// frame, on the theme's primary colour. Pushed without arguments by the drawer and the bottom
// bar.

#include "pages/mail_box_page.h"

class T5MailBoxPage : public MailBoxPage {
    Q_OBJECT
public:
    explicit T5MailBoxPage(QWidget* parent = nullptr);
};
