#pragma once
// The system chrome as the tests see it: every request kept in the order it came, nothing
// applied. installAll() installs a fresh one with every set of doubles; a test reads what was
// asked and when through current().

#include "engine/system_chrome.h"

#include <QColor>
#include <QList>
#include <QStringList>

namespace test_doubles {

class RecordingChrome : public engine::SystemChrome {
public:
    struct Request {
        enum class Kind { orientations, navigationBarColor };
        Kind kind;
        engine::Orientations orientations;  // for orientations
        QColor color;                       // for navigationBarColor
    };
    QList<Request> requests;

    void setPreferredOrientations(const engine::Orientations& orientations) override
    {
        requests.append({Request::Kind::orientations, orientations, {}});
    }
    void setNavigationBarColor(const QColor& color) override
    {
        requests.append({Request::Kind::navigationBarColor, {}, color});
    }

    // The orientation requests in order, each written as its names ("landscapeRight landscapeLeft
    // portraitUp"), so that a failed comparison shows them.
    QStringList orientationRequests() const;
    // Every request in order: orientation requests as above, colours as "bar #aarrggbb".
    QStringList all() const;
    void clear() { requests.clear(); }

    static QString describe(const engine::Orientations& orientations);
    // The one installed; nullptr when the chrome in force is not a recording one.
    static RecordingChrome* current();
};

}  // namespace test_doubles
