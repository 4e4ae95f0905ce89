/*
 * Fetches the site's contacts as soon as the dialog is built and turns them into tappable rows.
 * The constructor starts fetch() and returns at once, so the dialog is first shown empty at its
 * minimum height; when the answer arrives, showContacts() adds the rows, asks for a new size and
 * emits contactsShown. A tap carries the row's index back to openContact(), which looks up the
 * address in contacts_.
 */
#include "malaysia_app/menu/contact_online_dialog.h"

#include "engine/localization.h"
#include "engine/network_image.h"
#include "flows/contacts.h"
#include "kit/style.h"
#include "kit/guarded.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/tap_label.h"
#include "util/url_policy.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ContactOnlineDialog::ContactOnlineDialog(QWidget* parent) : QWidget(parent)
{
    const auto& ct = myStyles().menu.contact;
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(ct.rowGap);
    setMinimumHeight(ct.minHeight);
    kit::detach(fetch(), "contacts");
}

engine::Route* ContactOnlineDialog::open(QWidget* context)
{
    return MyDialog::lable(new ContactOnlineDialog, context, i18n("contactUsTitle"));
}

QSize ContactOnlineDialog::sizeHint() const
{
    const auto& ct = myStyles().menu.contact;
    const QSize wanted = QWidget::sizeHint();
    // A minimum height set on the widget does not raise its own size hint, so the floor is applied
    // here too.
    return QSize(wanted.width(), qMax(ct.minHeight, wanted.height()));
}

QCoro::Task<void> ContactOnlineDialog::fetch()
{
    const auto answer = co_await kit::guarded(this, kit::contacts::siteList());
    // A dropped answer ends the coroutine before any member is touched. A failed one becomes an
    // empty list, so contactsShown is still emitted, with no rows.
    if (answer.dropped)
        co_return;
    contacts_ = answer.value.value_or(QList<OnlineService>{});
    showContacts();
}

// Appends to rows_ and column_ without clearing them, so it must run once per dialog; a second
// call would add every row again.
void ContactOnlineDialog::showContacts()
{
    const auto& ct = myStyles().menu.contact;
    for (int i = 0; i < contacts_.size(); ++i) {
        const OnlineService& contact = contacts_.at(i);
        // Captures the index, not the contact, so contacts_ must keep its order while the rows
        // exist.
        auto* row = new Tappable<QWidget>([this, i] { openContact(i); });
        row->setMinimumHeight(ct.rowHeight);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        line->addStretch(1);
        const QString icon = contact.iconUrl.value_or(QString());
        if (!icon.isEmpty()) {
            auto* picture = new engine::NetworkImage(QUrl(icon), BoxFit::contain);
            picture->setFixedSize(ct.icon, ct.icon);
            line->addWidget(picture);
            line->addSpacing(ct.iconGap);
        }
        auto* title = new QLabel(contact.title.value_or(QString()));
        // Titles come from the site; plain text makes QLabel show any markup in them literally.
        title->setTextFormat(Qt::PlainText);
        kit::applyText(title, {.fontSize = ct.titleSize, .color = ct.title});
        line->addWidget(title);
        line->addStretch(1);
        row->setAccessibleName(title->text());
        rows_ << row;
        column_->addWidget(row);
    }
    updateGeometry();
    emit contactsShown();
}

void ContactOnlineDialog::openContact(int index)
{
    // value() yields a default contact for an index out of range, which ends in the empty-address
    // return below.
    const QString address = contacts_.value(index).qrcodePath.value_or(QString());
    if (address.isEmpty())
        return;
    // A chat app's own address opens when the device has the app; the player hears when nothing can.
    if (!url_policy::open(address, platform::LaunchMode::ExternalApplication, url_policy::Schemes::WebAndApps))
        MyDialog::bunnyGirl(this, i18n("deviceNotSupport"));
}
