#pragma once
// How the template-5 screens open log-in and sign-up: the form in the full-screen dialog over
// the page of `context`, no route change. Each answers the dialog's handle (nullptr when
// `context` is on no navigator).

#include <QString>
#include <optional>

class QWidget;
namespace engine {
class Route;
}

namespace t5_forms {

engine::Route* openLogIn(QWidget* context);
// Without a code the referral field starts from the site's default code; a code given fills
// the field and locks it, an empty one leaves the field empty and open.
engine::Route* openSignUp(QWidget* context, std::optional<QString> referralCode = std::nullopt);

}  // namespace t5_forms
