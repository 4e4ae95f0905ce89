/*
 * Builds the default mail box, then puts the template-5 bar, ground and state text on it.
 */
#include "template5_app/components/setting/t5_mail_box_page.h"

#include "engine/localization.h"
#include "template5_app/components/setting/t5_sub_page.h"

T5MailBoxPage::T5MailBoxPage(QWidget* parent) : MailBoxPage(parent)
{
    t5_sub_page::frame(scaffold(), i18n("mailTitle"));
}
