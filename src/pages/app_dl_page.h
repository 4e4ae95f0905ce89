#pragma once
// The site's phone apps, for download: the site logo, then a card per app the site offers (iOS,
// Android), each with a QR code of its download address and a button that opens the address
// outside the client (a store's own address opens in its app when the device has one; when
// nothing on the device can, the player is told). A card shows only when the site gives its
// address; without addresses the logo stands alone. A line under each button says a newer
// version is out when the start-up check found one. The back arrow returns to the home page alone.
//
// Partners: kit::appDownloadLinks, VersionUpdater, engine::QrView, kit::openOutside,
// kit::PageScaffold, kit::guarded.

#include "model/site_content.h"

#include <QCoroTask>
#include <QWidget>
#include <optional>

class QLabel;
namespace kit {
class PageScaffold;
}

class AppDlPage : public QWidget {
    Q_OBJECT
public:
    explicit AppDlPage(QWidget* parent = nullptr);

    const std::optional<AppDlUrls>& urls() const { return urls_; }
    // The card of a platform; none while its address is not known.
    QWidget* iosCard() const { return ios_; }
    QWidget* androidCard() const { return android_; }
    kit::PageScaffold* scaffold() const { return page_; }

    // What a card's download button does.
    void download(const QString& address);
    // What the back arrow does: the home page, alone.
    void leave();

signals:
    // The addresses have been asked for (whatever the outcome) and the cards built.
    void loaded();

private:
    QCoro::Task<void> fetch();
    void build();
    QWidget* card(const QString& address, const QString& picture, const QString& name, bool qrFirst, bool ipaNote);

    std::optional<AppDlUrls> urls_;
    kit::PageScaffold* page_;
    QWidget* cards_;
    QWidget* ios_ = nullptr;
    QWidget* android_ = nullptr;
};
