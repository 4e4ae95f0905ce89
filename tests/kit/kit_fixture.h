#pragma once
// What the screen-kit tests add to the shared fixture: a window whose route table makes a page of
// every name, the build's layout switched per case, and the message boxes of both layouts read
// and tapped the same way.
#include "component/linear_button.h"
#include "dialog/hint_dialog_frame.h"
#include "engine/navigator.h"
#include "kit/layout_kit.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"
#include "template5_app/t5_dialog/dialog_msg.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <memory>

namespace kit_tests {

inline QWidget* named(const QString& name)
{
    auto* w = new QLabel(name);
    w->setObjectName(name);
    return w;
}

// A route table in which every name is a page of that name; the window starts on "/".
inline engine::Navigator* openWindow(test_support::AppFixture& app, QSize size = {390, 844})
{
    engine::Navigator* nav = app.openWindow(
        [](const engine::RouteSettings& s) -> engine::PageBuilder {
            const QString path = engine::routes::pathOf(s.name);
            return [path] { return named(path); };
        },
        size);
    nav->openNamed(QStringLiteral("/"));
    return nav;
}

inline void useLayout(AppVersion layout)
{
    AuthManager::instance().app().appVersion = layout;
    kit::resetLayoutKitForTesting();
}

// A fresh fixture without a window, with `layout` in force.
inline std::unique_ptr<test_support::AppFixture> fixtureIn(AppVersion layout)
{
    auto app = std::make_unique<test_support::AppFixture>();
    useLayout(layout);
    return app;
}

// A tap on the barrier beside a dialog.
inline void tapBeside(engine::Navigator* nav)
{
    const QPoint corner(3, 3);
    QWidget* target = nav->childAt(corner);
    if (!target)
        target = nav;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(nav, corner));
}

inline void backRequest(engine::Navigator* nav) { QTest::keyClick(nav, Qt::Key_Escape); }

// The message box of any layout on a route.
struct Box {
    QString title;
    QString text;
    QAbstractButton* ok = nullptr;
};

inline std::optional<Box> boxOf(const engine::Route* route)
{
    if (!route)
        return std::nullopt;
    if (auto* bunny = qobject_cast<DialogBunnyGirl*>(route->content()))
        return Box{bunny->title().value_or(QString()), bunny->message(), bunny->okButton()};
    if (auto* msg = qobject_cast<DialogMsg*>(route->content()))
        return Box{msg->title(), msg->message(), msg->okButton()};
    if (auto* hint = qobject_cast<HintDialogFrame*>(route->content()))
        return Box{hint->title(), hint->message(), hint->okButton()};
    return std::nullopt;
}

}  // namespace kit_tests
