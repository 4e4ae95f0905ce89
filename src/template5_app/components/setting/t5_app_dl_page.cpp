/*
 * Frames the default download page with an arrow that runs the page's own leave().
 */
#include "template5_app/components/setting/t5_app_dl_page.h"

#include "engine/localization.h"
#include "template5_app/components/setting/t5_sub_page.h"

#include <QPointer>

T5AppDlPage::T5AppDlPage(QWidget* parent) : AppDlPage(parent)
{
    // The guarded pointer turns a tap into nothing once the page is gone.
    QPointer<T5AppDlPage> self = this;
    t5_sub_page::frame(scaffold(), i18n("appdlTitle"), t5_sub_page::backArrow([self] {
                           if (self)
                               self->leave();
                       }));
}
