/*
 * Turns the recorded chrome requests into strings that a test can compare. Both lists are built
 * anew from requests on each call, with describe() supplying the text for orientations.
 */
#include "doubles/recording_chrome.h"

namespace test_doubles {

// Names follow the order in which the container yields them, so the same orientations in another
// order give a different string.
QString RecordingChrome::describe(const engine::Orientations& orientations)
{
    QStringList names;
    for (engine::DeviceOrientation orientation : orientations) {
        switch (orientation) {
        case engine::DeviceOrientation::portraitUp:
            names.append(QStringLiteral("portraitUp"));
            break;
        case engine::DeviceOrientation::portraitDown:
            names.append(QStringLiteral("portraitDown"));
            break;
        case engine::DeviceOrientation::landscapeLeft:
            names.append(QStringLiteral("landscapeLeft"));
            break;
        case engine::DeviceOrientation::landscapeRight:
            names.append(QStringLiteral("landscapeRight"));
            break;
        }
    }
    return names.join(QLatin1Char(' '));
}

RecordingChrome* RecordingChrome::current()
{
    // The pointer form of dynamic_cast yields nullptr on a mismatch, where a reference cast would
    // throw.
    return dynamic_cast<RecordingChrome*>(&engine::systemChrome());
}

QStringList RecordingChrome::orientationRequests() const
{
    QStringList out;
    for (const Request& request : requests) {
        if (request.kind == Request::Kind::orientations)
            out.append(describe(request.orientations));
    }
    return out;
}

QStringList RecordingChrome::all() const
{
    QStringList out;
    for (const Request& request : requests) {
        // HexArgb puts alpha first: opaque red reads "bar #ffff0000".
        out.append(request.kind == Request::Kind::orientations
                       ? describe(request.orientations)
                       : QStringLiteral("bar ") + request.color.name(QColor::HexArgb));
    }
    return out;
}

}  // namespace test_doubles
