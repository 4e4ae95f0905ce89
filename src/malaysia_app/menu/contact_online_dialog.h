#pragma once
// The site's customer-service contacts of the Malaysia layout (chat apps and the like), one row
// each with its icon and title; a tap opens the contact's address outside the application. The
// pop menu shows it in the titled frame "contactUsTitle", for a player logged in or not.
//
// Partners: kit::contacts::siteList (the list, empty on any failure), the address policy and the
// URL launcher (an address nothing on the device can open is told, not silently dropped).

#include "model/site_content.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

class QVBoxLayout;
namespace engine {
class Route;
}

class ContactOnlineDialog : public QWidget {
    Q_OBJECT
public:
    explicit ContactOnlineDialog(QWidget* parent = nullptr);

    // Opens it titled "contactUsTitle" over `context`.
    static engine::Route* open(QWidget* context);

    const QList<OnlineService>& contacts() const { return contacts_; }
    // The rows in the server's order.
    QList<QWidget*> rows() const { return rows_; }
    // A row's tap: opens its address when it has one.
    void openContact(int index);

    QSize sizeHint() const override;

signals:
    void contactsShown();

private:
    QCoro::Task<void> fetch();
    void showContacts();

    QList<OnlineService> contacts_;
    QList<QWidget*> rows_;
    QVBoxLayout* column_;
};
