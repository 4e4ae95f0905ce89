#pragma once
// The site's customer-service contacts as a sheet along the bottom edge: one row per contact
// with a QR code of its link and, right-aligned, its type, title and link. A link that is a web
// address (it begins with "http://" or "https://" exactly) is underlined and opens outside the
// app when tapped; any other link is plain text. The list is fetched once per opening, the
// visitors' list or the members' one as the session is at that moment; a waiting ring shows
// until it has come, and a failure shows an empty sheet.

#include "model/site_content.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

class QVBoxLayout;
namespace engine {
class Route;
}

class ContactusDialog : public QWidget {
    Q_OBJECT
public:
    explicit ContactusDialog(QSize screen, QWidget* parent = nullptr);
    ~ContactusDialog() override;

    // Opens the sheet over `context`, a quarter of the window high along its bottom edge.
    static engine::Route* show(QWidget* context);
    // The sheet's height in a window of that size.
    static int sheetHeight(QSize window);

    // Whether a link is underlined and opens when tapped.
    static bool isLink(const QString& text);

    bool busy() const { return busy_; }
    const QList<OnlineService>& contacts() const { return contacts_; }
    // The rows shown, one per contact.
    QList<QWidget*> rows() const;

    // A tap on a row's link text.
    void openLink(const QString& text);

signals:
    void loaded();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<void> load();
    void showContacts();

    QSize screen_;
    bool busy_ = false;
    QList<OnlineService> contacts_;
    QWidget* spinner_ = nullptr;
    QWidget* scroll_ = nullptr;
    QWidget* list_ = nullptr;
    QVBoxLayout* rowsLayout_ = nullptr;
    QList<QWidget*> rows_;
};
