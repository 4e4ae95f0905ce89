#pragma once
// The Malaysia layout's panel for getting the phone app: per platform a QR code of the download
// address, the address with a button that opens it and a link that copies it, and, where the
// site offers one, an iOS service item. It stands at the foot of the log-in dialog and fills the
// dialog of the pop menu's download entry. Empty until the addresses arrive (and for good when
// they cannot be had).
//
// Partners: kit::appDownloadLinks, the URL launcher and the clipboard, QrView, CustomButton.

#include "model/site_content.h"

#include <QCoroTask>
#include <QWidget>
#include <optional>

class QVBoxLayout;

class AppDlWidget : public QWidget {
    Q_OBJECT
public:
    explicit AppDlWidget(QWidget* parent = nullptr);

    const std::optional<AppDlUrls>& urls() const { return urls_; }
    // Sites whose items show a single button instead of the address box.
    static bool isLinkBtn(const QString& appName);

    // The items' actions, as their controls run them.
    // Opens the address outside the client; when nothing on the device can, says so over
    // `context` and answers false.
    static bool openAddress(QWidget* context, const QString& address);
    static void copyAddress(const QString& address);

signals:
    // The addresses arrived (or could not be had: `shown` false) and the panel was built.
    void loaded(bool shown);

private:
    QCoro::Task<void> fetch();
    void build();
    QWidget* downloadItem(const QString& address, bool linkMode, const QString& title, const QString& buttonText,
                          bool qrVisible = true);
    QWidget* linkBtn(const QString& address, const QString& buttonText);
    QWidget* urlBox(const QString& address, bool qrVisible);

    std::optional<AppDlUrls> urls_;
    QVBoxLayout* column_;
};
