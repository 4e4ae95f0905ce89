#pragma once
// The one language switch of every layout: the log-in dialog's flags, the Malaysia language
// dialog, the default and template-5 drawers. It saves the language ("locale_key"), makes the
// next request speak it (requests read Settings when they are sent) and switches the
// translations; the screens that restart at "/" then get a fresh home page in that language.
//
// The push channel follows the session, not the page: a running session keeps its channel (and
// its live balance) across the switch and the restart, and the new home page's wallet card finds
// it connected. Without a session the switch closes whatever is left of the channel.
//
// Partners: Settings (language text, "locale_key"), engine::Localization (the tables),
// SocketIOConnect, AuthManager (is a session running), the navigator of the restart.

#include <QString>

namespace engine {
class Navigator;
}

namespace language_switch {

// The five language texts the translations know: "en", "zh", "zh_CN", "ms_MY", "vi".
bool isKnown(const QString& code);

// The saved language text, "en" when none is saved.
QString current();
// The name the language button shows: the current language's name in App::languageNames
// ("English" when none is saved); a text the configuration does not name shows as it is.
QString currentName();

// What choosing the saved language again does.
enum class Same {
    switchesAgain,   // as any other: saved, the translations switched, the navigation restarted
    changesNothing,  // nothing beyond the push channel's rule
};

// Switches to `code`. A text the translations do not know is still saved and sets the request
// language ("en-us"), but leaves the translations and the navigation as they are; false then.
// For a known one, when `restartOn` is given, the navigation restarts there at "/" with every
// other route removed, once the event that chose the language has been handled (the dialog
// that offered the choice closes first). With Same::changesNothing, a `code` equal to the saved
// text (the empty text is not "en" here) changes nothing; false then.
bool choose(const QString& code, engine::Navigator* restartOn = nullptr, Same same = Same::switchesAgain);

}  // namespace language_switch
