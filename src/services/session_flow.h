#pragma once
// The session's part of log-in, sign-up, restore and log-out, the same for every layout. A screen
// keeps its own look (its fields, its waiting box, its messages and where it goes afterwards) and
// calls these for what the session needs: the token and the user in AuthManager, the token and
// the remembered account on the device, and the site told.
//
// What the layouts keep on the device differs, and is said by a Keep:
//   - the Malaysia log-in dialog keeps the token and remembers the pair when its box is ticked;
//   - the default and template-5 log-in forms always remember the pair, and keep the token while
//     their keep-me switch is on (off deletes one kept before);
//   - sign-up, in every layout, keeps the token and remembers no pair.
// Writes to the device are started, not awaited: the session stands whatever the store answers.
// When the token cannot be kept, a kept one cannot be removed (keep-me-signed-in off), the pair
// cannot be remembered, or the kept token cannot be read at start, the player is told once per
// run, in the layout's message box (session_notice).
//
// Partners: HttpConnect (log-in, sign-up, the user), AuthManager (the one owner of the session),
// Settings (the secure store), the platform's temporary directory.

#include <QCoroTask>
#include <QString>

namespace session_flow {

struct Keep {
    // Remember the account and password; false leaves an earlier pair as it is.
    bool rememberPair = false;
    // Keep the token on the device; false deletes a token kept earlier.
    bool keepSession = true;
    // The log-in is complete only once the user has been fetched ("/Me/View"): until then
    // nothing is kept, and when that request fails the half-made session is ended (the site
    // told, as at a log-out) and the failure reaches the caller.
    bool awaitUser = false;
};

// Logs in: tries to delete the application's own temporary directory (a failure changes
// nothing), asks the site, and completes the session: the token and an empty user (a fresh
// log-in until the user is fetched) in AuthManager, then the writes `keep` asks for. Answers the
// token. A refusal (LoginFailedException with the server's words) or any other failure reaches
// the caller and leaves no user in the session, unless a whole session was held when the answer
// came (a restore that finished while the form was open): that session stays as it was.
QCoro::Task<QString> logIn(QString account, QString password, Keep keep);

struct SignUpForm {
    QString account;
    QString nickname;  // the account when empty
    QString password;
    QString passwordAgain;
    QString referralCode;
    QString mobile;
};

// Registers the account, then logs in with it and completes the session as a sign-up does (the
// token kept, no pair remembered), then fetches the new player's user; a failure of that last
// fetch changes nothing (the player is signed up and logged in). Answers the server's message of
// the registration. A failure of either first step reaches the caller; after a failed log-in the
// account exists without a session.
QCoro::Task<QString> signUp(SignUpForm form);

enum class Restore {
    NothingKept,   // no token on the device, or none that can be one (networking::isSessionToken):
                   // nothing is sent with it
    Restored,      // the user of the kept token is the session's
    Refused,       // the site refused the token (401, or no user): logged out, token deleted
    Unreachable,   // no answer the client can read (time-out, transport failure, a reply that
                   // is no envelope, such as a maintenance page): the kept token stays on the
                   // device for next time, and the session holds none (no request carries it)
    StoreFailed,   // the device's store could not be read: nothing changed, nothing deleted,
                   // the player told (once per run)
    Superseded,    // a log-in made meanwhile owns the session: this restore changed nothing
};

// Restores the session kept on the device: reads "token", puts it in the session and asks the
// site for its user ("/Me/View").
QCoro::Task<Restore> restore();

enum class Refresh {
    Taken,     // the answer's user is the session's now
    Empty,     // the site answered without one (no user, no code): the session is left as it is
    Superseded // the session changed while the question was out (a log-out, another log-in):
               // an answer about the earlier token is not the current session's, and was dropped
};

// Asks the site for the session's user again ("/Me/View") and puts it in the session, as long as
// the session still holds the token the question went out with. A failure reaches the caller and
// changes nothing.
QCoro::Task<Refresh> refreshUser();

// Asks the site for the player's picture code ("/Me/getPhoto") and puts it in the session, on the
// same terms. A failure reaches the caller and changes nothing.
QCoro::Task<Refresh> refreshAvatar();

// Sends the player's new picture code ("/Me/setPhoto") and, once the site has taken it, puts it
// in the session, as long as the session still holds the token it went out with. Answers whether
// the site took it.
QCoro::Task<bool> changeAvatar(QString code);

// Ends the session (AuthManager::logout); calling it again changes nothing more.
void logOut();

// Tests: the player has not been told anything yet in this run.
void resetForTesting();

}  // namespace session_flow
