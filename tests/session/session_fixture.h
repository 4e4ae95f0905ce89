#pragma once
// What the session tests share beyond the common fixture (tests/support): the site's replies to
// a log-in, the message box on top, and typing as a player does. Their fixture is an AppFixture
// with a window, whose navigator holds one plain page "/" (a log-in pushes a fresh one).

#include "engine/localization.h"
#include "engine/navigator.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "malaysia_app/widget/my_dialog.h"
#include "networking/http_connect.h"
#include "services/auth_manager.h"
#include "services/settings.h"
#include "support/app_fixture.h"

#include <QInputMethodEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

namespace session_tests {

inline QByteArray envelope(int code, const QString& message, const QJsonValue& data = QJsonValue::Null)
{
    return QJsonDocument(QJsonObject{{"code", code}, {"message", message}, {"data", data}}).toJson(QJsonDocument::Compact);
}
inline test_support::Reply loginOk(const QString& token)
{
    return test_support::Reply::json(envelope(0, QString(), QJsonObject{{"token", token}}));
}
inline test_support::Reply refused(const QString& message) { return test_support::Reply::json(envelope(1, message)); }

// The message box on top of the stack, if that is what is on top.
inline DialogBunnyGirl* topMessage(const test_support::AppFixture& app)
{
    QWidget* top = app.top();
    if (!top)
        return nullptr;
    if (auto* box = qobject_cast<DialogBunnyGirl*>(top))
        return box;
    return top->findChild<DialogBunnyGirl*>();
}

// What a submit of the dialog came to: true when it went through; none when no outcome came in
// time. `send` sends it, by default the dialog's own submit().
template <class Dialog>
std::optional<bool> outcomeOf(Dialog* dialog, const std::function<void()>& send = {})
{
    QSignalSpy done(dialog, &Dialog::submitted);
    if (send)
        send();
    else
        dialog->submit();
    if (!done.wait(5000))
        return std::nullopt;
    return done.first().first().toBool();
}

// The text of the message box on top, for a failure's report.
inline QString messageOnTop(const test_support::AppFixture& app)
{
    DialogBunnyGirl* box = topMessage(app);
    return box ? box->message() : QStringLiteral("(no message box on top)");
}

// The message box on top says `message`, or any text at all when `message` is empty.
inline bool saysOnTop(const test_support::AppFixture& app, const QString& message)
{
    DialogBunnyGirl* box = topMessage(app);
    if (!box)
        return false;
    return message.isEmpty() ? !box->message().isEmpty() : box->message() == message;
}

// Types text into a widget as a player would: ASCII as key presses, anything else as text that an
// input method commits.
inline void typeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() > 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(widget, char(c.unicode()));
        } else if (c == u' ') {
            QTest::keyClick(widget, Qt::Key_Space, Qt::NoModifier);
        } else {
            QInputMethodEvent event;
            event.setCommitString(QString(c));
            QCoreApplication::sendEvent(widget, &event);
        }
    }
}

}  // namespace session_tests
