#pragma once
// What the tests of the default layout's pushed pages share (promotions, red packet, mail, app
// download, referral): the common fixture with the default layout in force, a window and a
// logged-in player, the layout's message box read off the top of the window, and the pictures of
// a gallery saved under $PELLORIN_GALLERY_DIR/<area> (else "gallery/<area>" beside the test).

#include "dialog/model_dialog.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/kit_fixture.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"
#include "support/gallery.h"
#include "support/screens.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <optional>

Q_DECLARE_METATYPE(test_support::Reply)

namespace page_tests {

using test_support::Reply;

inline Reply listOf(const QJsonArray& items) { return Reply::envelope(items); }

// A promotion as the site lists it, with fields of the caller's over the plain ones.
inline QJsonObject promotion(int id, const QJsonObject& extra = {})
{
    QJsonObject p{{"id", id}, {"title", QStringLiteral("Promo %1").arg(id)}, {"content", "Deposit and win"},
                  {"images_path", ""}, {"button_title", "More"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

struct Fixture : test_support::AppFixture {
    explicit Fixture(QSize size = {390, 844})
        : AppFixture(Options{.loggedIn = true, .window = true, .size = size})
    {
        kit_tests::useLayout(AppVersion::origin);
    }

    template <typename Page>
    Page* open(Page* page)
    {
        nav->openPage(page);
        return page;
    }

    // The message of the layout's message box on top, if that is what is on top.
    std::optional<QString> message() const
    {
        if (auto* box = onTop<ModelDialog>())
            return box->message();
        return std::nullopt;
    }
    void tapOk() const
    {
        if (auto* box = onTop<ModelDialog>())
            QTest::mouseClick(box->okButton(), Qt::LeftButton);
    }

    // Saves what the window shows as <name>_<width>x<height>.png in the gallery of `area`.
    bool savePicture(const QString& area, const QString& name) const
    {
        return test_support::grabToGallery(nav.get(), area, name);
    }
};

using test_support::inside;

}  // namespace page_tests
