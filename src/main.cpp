#include "main.h"

#include "engine/after_paint.h"
#include "engine/image_cache.h"
#include "engine/localization.h"
#include "engine/sized_pictures.h"
#include "engine/system_chrome.h"
#include "kit/layout_kit.h"
#include "launch_look.h"
#include "my_app.h"
#include "platform/launch_frame.h"
#include "platform/core_palette.h"
#include "platform/registry.h"
#include "util/theme/t5_theme_manager.h"
#include "services/app_preference.h"
#include "services/auth_manager.h"
#include "services/settings.h"
#include "services/site_service.h"
#include "util/theme/theme_manager.h"
#include "util/deep_link.h"
#include "util/used_exception.h"

#include <QCoroSignal>
#include <QDir>
#include <QFontMetricsF>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <memory>

namespace main_routine {

namespace {

struct State {
    std::optional<QString> startCode;
    std::optional<QString> startShareCode;
    Steps steps = defaultSteps();
    QPointer<MyApp> root;
    // The launch frame this routine made because no host had made one (tests).
    QPointer<platform::LaunchFrame> ownFrame;
};

State& state()
{
    static State s;
    return s;
}

QCoro::Task<void> fetchSiteInfoFromServer()
{
    co_await site_service::fetchInfo();
}

void restoreThemes()
{
    const AppPreference preference;
    // An index that does not name an entry reads as no saved theme, so start-up goes on with
    // the built-in default.
    if (const AppTheme* theme = preference.getTheme(); theme && !AuthManager::instance().app().fixedTheme)
        ThemeManager::instance().setCurrentTheme(*theme);
    if (const T5AppTheme* theme = preference.getT5Theme())
        T5ThemeManager::instance().setCurrentTheme(*theme);
}

// The detail line of the failure page: the transport's own words, without the class name that
// a general failure carries in its text.
QString failureText(const std::exception& error)
{
    if (const auto* plain = dynamic_cast<const PlainException*>(&error); plain && plain->message())
        return *plain->message();
    if (const auto* app = dynamic_cast<const AppException*>(&error))
        return app->text();
    return QString::fromUtf8(error.what());
}

// Sets up the fonts (the font database and the fonts the layout's first page draws with) that
// the first page would otherwise set up after the site has answered, while the GUI thread only
// waits for that answer.
void setUpTextFonts(const QList<QFont>& fonts)
{
    for (const QFont& font : fonts)
        QFontMetricsF(font).horizontalAdvance(QStringLiteral("Ag"));
}

// The window: the host's launch frame, or one made here when no host made one.
platform::LaunchFrame* launchFrame()
{
    if (platform::LaunchFrame* frame = platform::LaunchFrame::instance())
        return frame;
    state().ownFrame = new platform::LaunchFrame(launch_look::configured());
    return state().ownFrame;
}

MyApp* ensureRoot()
{
    if (!state().root) {
        platform::LaunchFrame* frame = launchFrame();
        state().root = new MyApp(frame);
        frame->setContent(state().root);
        // The image index is opened once the root's first frame is drawn: nothing on that frame
        // needs it, and opening it loads the database.
        engine::afterNextPaint(state().root, [] { engine::ImageCache::releaseIndex(); }, std::chrono::seconds(2));
    }
    return state().root;
}

}  // namespace

const std::optional<QString>& startCode()
{
    return state().startCode;
}

const std::optional<QString>& startShareCode()
{
    return state().startShareCode;
}

void getUrlSchemeCode()
{
    const deep_link::Codes codes =
        deep_link::codesOf(platform::services().deepLinks().initialLink(), deep_link::Arrival::atStart);
    state().startCode = codes.code;
    state().startShareCode = codes.shareCode;
}

Steps defaultSteps()
{
    return Steps{&fetchSiteInfoFromServer};
}

void setSteps(Steps steps)
{
    state().steps = std::move(steps);
}

Progress& Progress::instance()
{
    static Progress progress;
    return progress;
}

void Progress::set(Stage stage)
{
    stage_ = stage;
    emit stageChanged(stage);
}

MyApp* root()
{
    return state().root;
}

void shutdown()
{
    delete state().root;
    delete state().ownFrame;
}

void resetForTesting()
{
    delete state().root;
    delete state().ownFrame;
    state() = State{};
    engine::ImageCache::releaseIndex();
    Progress::instance().stage_ = Stage::NotStarted;
    Progress::instance().attempts_ = 0;
}

QCoro::Task<void> main()
{
    auto& progress = Progress::instance();
    auto& settings = Settings::instance();
    auto& l10n = engine::Localization::instance();

    engine::ImageCache::holdIndex();
    // The first page's pictures at the size they are drawn, kept from the last run.
    engine::sized_pictures::setFolder(
        QDir(platform::services().appDirectories().cacheDirectory()).filePath(QStringLiteral("pictures_at_size")));

    // The window shows at once: the launch frame (the host's, already drawn, or one made now)
    // stands until the first page, or the start-up failure, takes its place.
    launchFrame()->show();

    // 5-6. The saved themes, ahead of the steps they do not depend on (nothing shows them before
    // the first page): they name the first page's pictures, which are then decoded off the GUI
    // thread while the site answers. The decode took longer than all of that; started after it,
    // the first frame waited for it.
    restoreThemes();
    const bool hasKit = kit::hasLayoutKit(AuthManager::instance().app().appVersion);
    if (hasKit)
        kit::layoutKit().prepareFirstPage(launchFrame()->size(), launchFrame()->devicePixelRatioF());

    // 3. The codes of the start link.
    if (!state().startCode && !state().startShareCode)
        getUrlSchemeCode();

    // 4. The saved language, which the site request names, before that request.
    settings.restoreLocale(AppPreference().getLang());

    // 7. The site information; no page is built before it answers (the launch frame shows
    // meanwhile). On failure the root offers a retry, and start-up waits for it instead of
    // ending here.
    for (;;) {
        ++progress.attempts_;
        progress.set(Stage::FetchingSiteInfo);
        std::optional<QString> failure;
        try {
            QCoro::Task<void> answer = state().steps.fetchSiteInfo();
            if (progress.attempts_ == 1) {
                // 1-2 and the rest of 4, while the request is on its way: the translations in the
                // saved language (its table and the English one), so that a start-up failure
                // speaks the player's language. Nothing reads them before the answer.
                l10n.load();
                l10n.initialise(settings.currentLocale());
                // Posted: it runs while the GUI thread would otherwise only wait for the answer.
                if (hasKit)
                    QTimer::singleShot(0, [] { setUpTextFonts(kit::layoutKit().firstPageFonts()); });
            }
            co_await std::move(answer);
        } catch (const std::exception& error) {
            failure = failureText(error);
        }
        if (!failure)
            break;
        qWarning().noquote() << "start-up: the site information could not be fetched:" << *failure;
        QPointer<MyApp> app = ensureRoot();
        app->showStartupFailure(*failure);
        progress.set(Stage::Failed);
        // The page stays busy from the tap until the next answer, so one tap is one request.
        co_await qCoro(app.data(), &MyApp::retryRequested);
        if (!app)
            co_return;
    }

    // 10-11. The system bar's colour and the orientations start-up allows, before the first page
    // is built rather than after it: the Malaysia home page locks portrait while it lives, and the
    // start-up set asked for after it was built undid that lock. The launch frame has long been
    // drawn by now, so its frame does not wait for them; neither is awaited.
    engine::SystemChrome& chrome = engine::systemChrome();
    chrome.setNavigationBarColor(QColor::fromRgba(core_palette::navigationBar));
    chrome.setPreferredOrientations(engine::startupOrientations());

    // 8. The UI: the root with its first route, in the launch frame's place.
    MyApp* app = ensureRoot();
    app->start();

    // 9. The localisation service reports warnings and errors only.
    auto& category = const_cast<QLoggingCategory&>(lcLocalization());
    category.setEnabled(QtDebugMsg, false);
    category.setEnabled(QtInfoMsg, false);

    // 12. The grid-or-list choice.
    settings.isGameDisplayGrid();

    // 13. The request language: every request asks the session for it when it is sent.

    progress.set(Stage::Running);
}

}  // namespace main_routine
