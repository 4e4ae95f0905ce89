#include "kit/birthday_picker.h"

#include "engine/navigator.h"
#include "kit/form_field.h"
#include "kit/layout_kit.h"
#include "kit/tappable.h"
#include "kit/money/profile_form.h"
#include "services/settings.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace kit {

namespace {

class TapCover : public Tappable<QWidget> {
public:
    TapCover(QWidget* field, std::function<void()> onTap) : Tappable<QWidget>(std::move(onTap), field)
    {
        setGeometry(field->rect());
        field->installEventFilter(this);
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            setGeometry(static_cast<QWidget*>(watched)->rect());
        return QWidget::eventFilter(watched, event);
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace

QWidget* coverForTaps(FormField* field, std::function<void()> onTap)
{
    field->edit()->setFocusPolicy(Qt::NoFocus);
    return new TapCover(field, std::move(onTap));
}

engine::Route* pickBirthday(QWidget* context, const QColor& highlight, std::function<void(QDate)> picked)
{
    auto* calendar = new QCalendarWidget;
    calendar->setLocale(QLocale(Settings::instance().currentLocale()));
    calendar->setDateRange(ProfileForm::firstBirthday(), QDate::currentDate());
    calendar->setSelectedDate(QDate::currentDate());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    QPalette palette = calendar->palette();
    palette.setColor(QPalette::Highlight, highlight);
    calendar->setPalette(palette);
    QPointer<engine::Route> route = layoutKit().framed(calendar, context);
    QPointer<QWidget> owner(context);
    QObject::connect(calendar, &QCalendarWidget::activated, calendar, [owner, route, picked = std::move(picked)](QDate day) {
        const std::function<void(QDate)> tell = picked;  // the frame may take the calendar with it
        if (route)
            route->close();
        if (owner && tell)
            tell(day);
    });
    return route;
}

}  // namespace kit
