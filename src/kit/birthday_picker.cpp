/*
 * Keeps typing out of a field by laying a child widget over it, and opens the day picker with the
 * layout's own look recoloured for the highlight. The two functions do not call each other: a
 * screen joins them by passing coverForTaps() a handler that calls pickBirthday().
 */
#include "kit/birthday_picker.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/date_picker.h"
#include "kit/form_field.h"
#include "kit/layout_kit.h"
#include "kit/tappable.h"

#include <QLineEdit>

namespace kit {

namespace {

class TapCover : public Tappable<QWidget> {
public:
    TapCover(QWidget* field, std::function<void()> onTap) : Tappable<QWidget>(std::move(onTap), field)
    {
        setTakesPresses(true);
        setGeometry(field->rect());
        // Nothing here puts the cover in a layout, so it follows the field's size through the
        // field's resize events; without them a grown field would have an uncovered strip.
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
};

}  // namespace

QWidget* coverForTaps(FormField* field, std::function<void()> onTap)
{
    // The cover stops only the mouse; without this the Tab key could still bring the cursor into
    // the text.
    field->edit()->setFocusPolicy(Qt::NoFocus);
    return new TapCover(field, std::move(onTap));
}

engine::Route* pickBirthday(QWidget* context, const QColor& highlight, std::function<void(QDate)> picked)
{
    const QDate today = QDate::currentDate();
    const PickerStyle look = variant(layoutKit().styles().picker, [&highlight](PickerStyle& s) {
        s.row.selectedFill = highlight;
        s.selectedText = Qt::white;
    });
    return pickDate(context,
                    {.title = i18n("dateOfbirth"),
                     .first = firstBirthday(),
                     .last = today,
                     .initial = today,
                     .locale = QLocale(engine::Localization::instance().currentCode())},
                    look, std::move(picked));
}

}  // namespace kit
