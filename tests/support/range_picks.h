#pragma once
// A date-range picker for the record screens' tests: it answers what the test chose (none: the
// player cancelled) at once, and notes what the screen offered it.

#include "kit/records/date_range_picker.h"

#include <optional>

namespace test_support {

struct FakePicker {
    std::optional<kit::DayRange> answer;
    std::optional<kit::RangePicker> offered;

    kit::RangePick pick()
    {
        return [this](QWidget*, kit::RangePicker offer) -> QCoro::Task<std::optional<kit::DayRange>> {
            return answerWith(this, offer);
        };
    }
    static QCoro::Task<std::optional<kit::DayRange>> answerWith(FakePicker* self, kit::RangePicker offer)
    {
        self->offered = offer;
        co_return self->answer;
    }
};

}  // namespace test_support
