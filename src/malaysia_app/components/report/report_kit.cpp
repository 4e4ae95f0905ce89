#include "malaysia_app/components/report/report_kit.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/failure_handler.h"
#include "kit/snack_bar.h"
#include "malaysia_app/style/my_palette.h"
#include "malaysia_app/style/my_style.h"
#include "kit/money/currency.h"
#include "util/money_text.h"
#include "util/settled_task.h"

#include <QClipboard>
#include <QGuiApplication>

namespace report_kit {

namespace {

// The notes go over the whole window, above the dialogs, as a phone's notes do.
QWidget* noteHost(QWidget* context)
{
    return engine::Navigator::of(context);
}

}  // namespace

bool endsSession(QWidget* context, const std::exception_ptr& error)
{
    if (!isSessionExpiry(error))
        return false;
    kit::sessionEnded(context);
    return true;
}

QString getAmount(std::optional<qint64> amount)
{
    return money_text::getAmount(amount, kit::siteCurrency());
}

QString getAmountRange(std::optional<qint64> minAmount, std::optional<qint64> maxAmount)
{
    return money_text::getAmountRange(minAmount, maxAmount, kit::siteCurrency());
}

void copy(QWidget* context, const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    kit::SnackBar::show(noteHost(context), i18n("copiedTitle") + QLatin1Char(' ') + text, noteStyle(),
                        QStringLiteral("copiedNote"));
}

void showWarning(QWidget* context, const QString& key)
{
    kit::SnackBar::show(noteHost(context), i18n(key), warningStyle(), QStringLiteral("warningNote"));
}

kit::SnackBarStyle noteStyle()
{
    return my_style::styleSet().snackBar;
}

kit::SnackBarStyle warningStyle()
{
    return kit::variant(noteStyle(), [](kit::SnackBarStyle& s) { s.fill = QColor::fromRgba(my_palette::warningBar); });
}

}  // namespace report_kit
