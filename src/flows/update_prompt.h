#pragma once
// The update prompt of the default and template-5 home pages without its look: its text, and
// its button, which asks the site for the download addresses and opens the store address
// outside the app. Only a web address, or a store or install address that the device can open,
// is opened: never a file, a script or inline data, whatever the site names.

#include "model/site_content.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>
#include <optional>

namespace kit::update_prompt {

// The translated "hasNewVersion", ": " and the version the site offers.
QString text(const QString& version);

// The store address of the download addresses ("ios_app_url"), when it may be opened.
std::optional<QUrl> storeAddress(const std::optional<AppDlUrls>& urls);

// The button: asks for the addresses (every tap asks again) and opens the store address
// outside the app. True when it was opened: the prompt closes. False (no record, a failed
// request, no usable address, nothing on the device opened it) leaves the prompt open. An
// answer after the prompt was dismissed still opens the store.
QCoro::Task<bool> openStore();

}  // namespace kit::update_prompt
