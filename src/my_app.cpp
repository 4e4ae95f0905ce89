#include "my_app.h"

#include "engine/localization.h"
#include "kit/button.h"
#include "kit/layout_kit.h"
#include "main.h"
#include "platform/launch_frame.h"
#include "services/auth_manager.h"
#include "util/theme/theme_manager.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QLabel>
#include <QScroller>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace route_table {

namespace {
QHash<int, engine::RouteGenerator>& branches()
{
    static QHash<int, engine::RouteGenerator> table;
    return table;
}
}  // namespace

void setBranch(AppVersion layout, engine::RouteGenerator generator)
{
    branches().insert(enumIndex(layout), std::move(generator));
}

engine::RouteGenerator branch(AppVersion layout)
{
    return branches().value(enumIndex(layout));
}

}  // namespace route_table

void HoriScrollBehavior::apply(QAbstractScrollArea* area)
{
    if (!area)
        return;
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    QScrollerProperties properties = QScroller::scroller(area->viewport())->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.0);
    QScroller::scroller(area->viewport())->setScrollerProperties(properties);
}

// ---------------------------------------------------------------------------------------------

namespace {
constexpr int kFailureMargin = 32;
// The texts keep to a readable column on a wide window instead of one long line.
constexpr int kFailureColumnMaxWidth = 440;
constexpr int kFailureTitlePx = 22;
constexpr int kFailureMessagePx = 15;
constexpr int kFailureDetailPx = 13;
constexpr int kFailureSpacing = 14;
constexpr int kRetryHeight = 44;

kit::TextStyle sized(const kit::TextStyle& body, qreal size, QColor color, QFont::Weight weight = QFont::Normal)
{
    return kit::variant(body, [&](kit::TextStyle& s) {
        s.fontSize = size;
        s.color = std::move(color);
        s.weight = weight;
    });
}
}  // namespace

StartupFailurePage::StartupFailurePage(QWidget* parent) : QWidget(parent)
{
    // The layout's colours: the page follows the launch frame, which shows its background too.
    const kit::StyleSet& styles = kit::layoutKit().styles();
    const kit::Palette& colours = styles.palette;
    setObjectName(QStringLiteral("startupFailure"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colours.background);
    setPalette(pal);

    title_ = new QLabel(i18n("startupFailedTitle"));
    kit::applyText(title_, sized(styles.body, kFailureTitlePx, colours.text, QFont::Bold));
    title_->setAlignment(Qt::AlignCenter);
    title_->setWordWrap(true);

    message_ = new QLabel(i18n("startupFailedMessage"));
    kit::applyText(message_, sized(styles.body, kFailureMessagePx, colours.text));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);

    detail_ = new QLabel;
    kit::applyText(detail_, sized(styles.body, kFailureDetailPx, colours.mutedText));
    detail_->setAlignment(Qt::AlignCenter);
    detail_->setWordWrap(true);
    detail_->setTextFormat(Qt::PlainText);

    retry_ = new kit::Button(i18n("retryButton"), kit::variant(styles.button, [](kit::ButtonStyle& s) {
        s.size = QSize(0, kRetryHeight);
        s.padding = QMargins(32, 0, 32, 0);
    }));
    retry_->setObjectName(QStringLiteral("retryButton"));
    connect(retry_, &QAbstractButton::clicked, this, &StartupFailurePage::onRetryClicked);
    // While a retry is on its way the button gives way to the layout's waiting indicator, in the
    // same place, so the player sees that the tap did something.
    working_ = new platform::WaitingIndicator(colours.accent);
    working_->setObjectName(QStringLiteral("retryWorking"));
    auto* action = new QWidget;
    action->setFixedHeight(kRetryHeight);
    auto* actionLayout = new QHBoxLayout(action);
    actionLayout->setContentsMargins(0, 0, 0, 0);
    actionLayout->addWidget(retry_, 0, Qt::AlignCenter);
    actionLayout->addWidget(working_, 0, Qt::AlignCenter);
    working_->hide();

    auto* column = new QWidget;
    column->setMaximumWidth(kFailureColumnMaxWidth);
    auto* texts = new QVBoxLayout(column);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(kFailureSpacing);
    texts->addWidget(title_);
    texts->addWidget(message_);
    texts->addWidget(detail_);
    texts->addSpacing(kFailureSpacing);
    texts->addWidget(action);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kFailureMargin, kFailureMargin, kFailureMargin, kFailureMargin);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(column, 100);  // up to its cap; the two sides share the rest
    row->addStretch(1);
    layout->addStretch(2);
    layout->addLayout(row);
    layout->addStretch(3);
}

void StartupFailurePage::setDetail(const QString& detail)
{
    detail_->setText(detail);
    detail_->setVisible(!detail.isEmpty());
}

void StartupFailurePage::setBusy(bool busy)
{
    retry_->setEnabled(!busy);
    retry_->setVisible(!busy);
    working_->setVisible(busy);
}

bool StartupFailurePage::isBusy() const
{
    return !retry_->isEnabled();
}

void StartupFailurePage::onRetryClicked()
{
    if (!retry_->isEnabled())
        return;
    setBusy(true);
    emit retryRequested();
}

// ---------------------------------------------------------------------------------------------

MyApp::MyApp(QWidget* parent) : QWidget(parent), navigator_(new engine::Navigator(this))
{
    engine::Navigator::setRoot(navigator_);
    navigator_->setRouteGenerator(&MyApp::setRoutes);
    resize(parent ? parent->size() : platform::LaunchFrame::kDefaultSize);
    refresh();
    // The title is the site's; it does not change with the language, but the pages built after a
    // switch are, and they read the colours again.
    connect(&engine::Localization::instance(), &engine::Localization::localeChanged, this, &MyApp::refresh);
}

MyApp::~MyApp() = default;

QString MyApp::initialRoute()
{
    if (main_routine::startCode())
        return QStringLiteral("/register");
    if (main_routine::startShareCode())
        return QStringLiteral("/share");
    return QStringLiteral("/");
}

engine::PageBuilder MyApp::setRoutes(const engine::RouteSettings& settings)
{
    // The table the layout in force registered itself; a layout value that has registered none
    // is served by the default layout's table, as the three first layouts always were.
    engine::RouteGenerator generator = route_table::branch(AuthManager::instance().app().appVersion);
    if (!generator)
        generator = route_table::branch(AppVersion::origin);
    if (!generator)
        return {};
    return generator(engine::RouteSettings{engine::routes::pathOf(settings.name), settings.arguments});
}

void MyApp::start()
{
    if (failure_)
        failure_->deleteLater();
    failure_ = nullptr;
    refresh();
    QString first = initialRoute();
    engine::PageBuilder builder = navigator_->resolve(first);
    if (!builder) {
        first = QStringLiteral("/");
        builder = navigator_->resolve(first);
    }
    QWidget* page = builder ? builder() : nullptr;
    if (!page) {
        qWarning().noquote() << "the route table has no route for" << first;
        return;
    }
    // A page that lies over the home page (the default layout's sign-up and share pages) has the
    // home page beneath it here too: closing it must not leave an empty window.
    const bool overRoot = first != QLatin1String("/") && page->property(engine::Route::kOverRoot).toBool();
    engine::Route* root =
        overRoot ? navigator_->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none()) : nullptr;
    // What showed before (the start-up failure) goes.
    const QList<engine::Route*> before = navigator_->routes();
    navigator_->openPage(page, first);
    for (engine::Route* route : before) {
        if (route != root)
            navigator_->removeRoute(route);
    }
}

StartupFailurePage* MyApp::showStartupFailure(const QString& detail)
{
    if (!failure_) {
        failure_ = new StartupFailurePage;
        connect(failure_, &StartupFailurePage::retryRequested, this, &MyApp::retryRequested);
        navigator_->openPage(failure_, QStringLiteral("startupFailure"));
    }
    failure_->setDetail(detail);
    failure_->setBusy(false);
    return failure_;
}

QColor MyApp::primaryColor() const
{
    if (!kit::hasLayoutKit(AuthManager::instance().app().appVersion))
        return ThemeManager::instance().backgroundColor();
    return kit::layoutKit().windowColor();
}

void MyApp::refresh()
{
    const auto& info = AuthManager::instance().siteInfo();
    // The window's title: the launch frame's when the root is in it.
    window()->setWindowTitle(info && info->title ? *info->title : QString());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, primaryColor());
    pal.setColor(QPalette::Highlight, primaryColor());
    setPalette(pal);
    setAutoFillBackground(true);
}

void MyApp::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    navigator_->setGeometry(rect());
}
