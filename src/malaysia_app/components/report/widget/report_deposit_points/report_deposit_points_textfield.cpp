#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"

#include "malaysia_app/components/report/report_form_style.h"

ReportDepositPointsTextFeild::ReportDepositPointsTextFeild(Options options, QWidget* parent)
    : kit::FormField(std::move(options), report_form_style::field(), parent)
{
    setContentsMargins(report_form_style::sideInset, 0, report_form_style::sideInset, 0);
}

ReportDepositPointsTextFeild* ReportDepositPointsTextFeild::amount(std::function<QString()> label,
                                                                   std::function<QString()> hint,
                                                                   std::function<AmountRule()> rule,
                                                                   text_rules::CharSet chars, QWidget* parent)
{
    Options options;
    options.label = std::move(label);
    options.hint = std::move(hint);
    options.check = refusing([rule = std::move(rule)](const QString& text) { return rule().accepts(text); });
    options.chars = chars;
    options.inputHints = Qt::ImhDigitsOnly;
    return new ReportDepositPointsTextFeild(std::move(options), parent);
}

kit::FormField::Check ReportDepositPointsTextFeild::refusing(std::function<bool(const QString&)> accepts)
{
    return [accepts = std::move(accepts)](const QString& text) -> std::optional<QString> {
        if (accepts(text))
            return std::nullopt;
        return QString();
    };
}
